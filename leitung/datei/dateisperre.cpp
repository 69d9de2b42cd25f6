// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/dateisperre.h"

#include "generator/anzeigetext.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vemdo {

namespace {

// Lets one process at a time hold a file, through flock() on a lock file beside it. versuchen()
// opens the lock file, locks it, checks that the path still names the locked file and only then
// writes the holder's three lines; warten() repeats this while another holds it. fd_ is the state
// they share: -1 means not held, and as the lock hangs on the open descriptor, closing it ends the
// lock. inhaber() only reads and takes no lock, so it also works while another process holds the
// file.
constexpr mode_t sperrdatei_rechte = 0644;
constexpr int versuche = 100;  // a lock file removed between its opening and its locking is opened anew
constexpr std::size_t inhalt_hoechstens = 1024;
constexpr std::chrono::milliseconds warteschritt{25};

std::string rechnername() {
    std::array<char, 256> name{};
    // One byte less than the array is offered, so the last one stays zero and a name cut short
    // still ends.
    if (::gethostname(name.data(), name.size() - 1) != 0) return "unbekannt";
    return name.data();
}

// Device and inode together identify a file. A path that is gone counts as a different file.
bool gleiche_datei(int fd, const std::string& pfad) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(pfad.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void inhalt_schreiben(int fd, const std::string& inhalt) {
    // Fails on a descriptor opened only for reading: the content then stays as it was, and the
    // lock holds all the same.
    if (::ftruncate(fd, 0) != 0) return;
    std::string_view rest = inhalt;
    off_t ort = 0;
    while (!rest.empty()) {
        // A write may take only a part: if 12 of 30 bytes went, the next round writes the other 18
        // at offset 12.
        const ssize_t n = ::pwrite(fd, rest.data(), rest.size(), ort);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(n));
        ort += n;
    }
}

// A lock file that another user made can still be locked, though not written.
int sperrdatei_oeffnen(const std::string& pfad) {
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and with it the
    // lock. A symbolic link at this path fails with an error other than EACCES and is not tried
    // again.
    const int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, sperrdatei_rechte);
    if (fd >= 0 || errno != EACCES) return fd;
    return ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

std::string naechste_zeile(std::string_view& rest) {
    const std::size_t ende = rest.find('\n');
    std::string zeile(rest.substr(0, ende));
    rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    return zeile;
}

// A file reached through a symbolic link is locked beside the file itself, as it is also written
// there, so that every name of it shares one lock.
std::string sperrort(const std::string& datei) {
    std::error_code fehler;
    if (!std::filesystem::is_symlink(datei, fehler)) return datei;
    const std::filesystem::path ziel = std::filesystem::canonical(datei, fehler);
    // A link whose target does not exist has no canonical path; the lock then lies beside the
    // link.
    return fehler ? datei : ziel.string();
}

}  // namespace

std::string sperrinhaber_text(const std::optional<Sperrinhaber>& inhaber) {
    if (!inhaber) return "gesperrt";
    return "gesperrt von " + anzeigetext(inhaber->programm) + ", Prozess " + std::to_string(inhaber->prozess) + " auf " +
           anzeigetext(inhaber->rechner);
}

Dateisperre::Dateisperre(const std::string& datei, std::string programm)
    : sperrdatei_(sperrort(datei) + std::string(sperrdatei_endung)), programm_(std::move(programm)) {}

Dateisperre::~Dateisperre() { freigeben(); }

Dateisperre::Dateisperre(Dateisperre&& andere) noexcept
    : sperrdatei_(std::move(andere.sperrdatei_)), programm_(std::move(andere.programm_)), fd_(std::exchange(andere.fd_, -1)) {}

Dateisperre& Dateisperre::operator=(Dateisperre&& andere) noexcept {
    if (this == &andere) return *this;
    // Must come before the members are overwritten: it removes the lock file by the old path and
    // closes the old descriptor.
    freigeben();
    sperrdatei_ = std::move(andere.sperrdatei_);
    programm_ = std::move(andere.programm_);
    fd_ = std::exchange(andere.fd_, -1);
    return *this;
}

Sperrstand Dateisperre::versuchen() {
    // A second open would have a lock of its own and run into the one this object already holds.
    if (gehalten()) return Sperrstand::gehalten;
    for (int i = 0; i < versuche; ++i) {
        const int fd = sperrdatei_oeffnen(sperrdatei_);
        if (fd < 0) return Sperrstand::unmoeglich;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Kept before close(), which may change errno.
            const int fehler = errno;
            ::close(fd);
            return fehler == EWOULDBLOCK ? Sperrstand::besetzt : Sperrstand::unmoeglich;
        }
        // Its holder let go of it and removed it meanwhile: this one locks no file anybody sees.
        if (!gleiche_datei(fd, sperrdatei_)) {
            ::close(fd);
            continue;
        }
        // The third line break completes the entry; inhaber() takes nothing with fewer.
        inhalt_schreiben(fd, std::to_string(::getpid()) + "\n" + programm_ + "\n" + rechnername() + "\n");
        fd_ = fd;
        return Sperrstand::gehalten;
    }
    return Sperrstand::besetzt;
}

Sperrstand Dateisperre::warten(std::chrono::milliseconds frist) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (true) {
        const Sperrstand s = versuchen();
        // The time is checked after the attempt, so a frist of 0 still tries once. With 60 ms the
        // tries come at about 0, 25, 50 and 75 ms. unmoeglich ends the wait at once.
        if (s != Sperrstand::besetzt || std::chrono::steady_clock::now() >= ende) return s;
        std::this_thread::sleep_for(warteschritt);
    }
}

void Dateisperre::freigeben() {
    if (!gehalten()) return;
    // Removed while still locked, so that nobody takes a file that is on its way out.
    if (gleiche_datei(fd_, sperrdatei_)) ::unlink(sperrdatei_.c_str());
    ::close(std::exchange(fd_, -1));
}

std::optional<Sperrinhaber> Dateisperre::inhaber() const {
    const int fd = ::open(sperrdatei_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    std::array<char, inhalt_hoechstens> puffer{};
    const ssize_t n = ::read(fd, puffer.data(), puffer.size());
    ::close(fd);
    if (n <= 0) return std::nullopt;
    std::string_view rest(puffer.data(), static_cast<std::size_t>(n));
    if (std::count(rest.begin(), rest.end(), '\n') < 3) return std::nullopt;  // still being written
    Sperrinhaber s;
    const std::string prozess = naechste_zeile(rest);
    const auto [ende, fehler] = std::from_chars(prozess.data(), prozess.data() + prozess.size(), s.prozess);
    // The whole line must be a positive number: "12x", an empty line and "0" all give no holder.
    if (fehler != std::errc() || ende != prozess.data() + prozess.size() || s.prozess <= 0) return std::nullopt;
    s.programm = naechste_zeile(rest);
    s.rechner = naechste_zeile(rest);
    return s;
}

}  // namespace vemdo
