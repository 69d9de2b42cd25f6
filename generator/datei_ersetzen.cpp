// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/datei_ersetzen.h"

#include "generator/deskriptor.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vemdo {

namespace {

namespace fs = std::filesystem;

constexpr mode_t neue_datei_rechte = 0666;  // narrowed by the umask, as any new file
constexpr int versuche = 100;
constexpr int verweise_hoechstens = 40;  // the kernel's own limit for a chain of links
constexpr int verknuepft = 0;

// The file a symbolic link (or a chain of them) points to, so that the link itself stays;
// none for a loop or a link that cannot be read.
std::optional<fs::path> verweisen_folgen(fs::path p) {
    for (int i = 0; i < verweise_hoechstens; ++i) {
        std::error_code fehler;
        if (!fs::is_symlink(p, fehler)) return p;
        const fs::path ziel = fs::read_symlink(p, fehler);
        if (fehler) return std::nullopt;
        p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
    }
    return std::nullopt;
}

fs::path ordner_von(const fs::path& ziel) { return ziel.parent_path().empty() ? fs::path(".") : ziel.parent_path(); }

constexpr std::string_view zwilling_anfang = ".vemdo-";

// The process that wrote a twin, from its name ".vemdo-PID-N"; none for any other name.
std::optional<pid_t> zwilling_von(std::string_view name) {
    if (name.substr(0, zwilling_anfang.size()) != zwilling_anfang) return std::nullopt;
    name.remove_prefix(zwilling_anfang.size());
    const std::size_t strich = name.find('-');
    if (strich == 0 || strich == std::string_view::npos || strich + 1 == name.size()) return std::nullopt;
    if (name.find_first_not_of("0123456789-") != std::string_view::npos || name.find('-', strich + 1) != std::string_view::npos)
        return std::nullopt;
    pid_t pid = 0;
    for (const char c : name.substr(0, strich)) {
        if (pid > 4'000'000) return std::nullopt;  // beyond any process number
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// A writer killed between the link and the rename leaves its twin; once its process is gone it
// is nobody's, and the next write into the folder takes it away.
void verwaiste_zwillinge_entfernen(const fs::path& ordner) {
    std::error_code fehler;
    for (fs::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const auto pid = zwilling_von(it->path().filename().native());
        if (!pid || *pid == ::getpid() || *pid <= 0) continue;
        if (::kill(*pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(it->path().c_str());
    }
}

// Short whatever the target's name, so that a target of the longest allowed name still has a twin.
fs::path kurzer_name(const fs::path& ziel) {
    static unsigned zaehler = 0;
    return ordner_von(ziel) / (std::string(zwilling_anfang) + std::to_string(::getpid()) + "-" + std::to_string(++zaehler));
}

bool alles_schreiben(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A replaced file keeps its permissions.
void rechte_uebernehmen(int fd, const fs::path& ziel) {
    struct stat st {};
    if (::stat(ziel.c_str(), &st) == 0 && S_ISREG(st.st_mode)) (void)::fchmod(fd, st.st_mode & 07777);
}

bool inhalt_ablegen(int fd, const fs::path& ziel, std::string_view inhalt) {
    rechte_uebernehmen(fd, ziel);
    return alles_schreiben(fd, inhalt) && ::fsync(fd) == 0;
}

// A file the user has made read-only stays as it is, as writing it in place would refuse too
// (the mode bits count even for root, who may write anything).
bool schreibgeschuetzt(const fs::path& ziel) {
    struct stat st {};
    if (::stat(ziel.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::access(ziel.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
}

// Gives the nameless file a name; the error number, or verknuepft. Through /proc any user may,
// without it only a privileged one.
int verknuepfen(int fd, const fs::path& name) {
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return verknuepft;
    if (errno == EEXIST) return EEXIST;
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return verknuepft;
    return errno;
}

// A new target gets its name in one step; an existing one is replaced through a short-lived
// twin, as a link cannot replace a name. None: nameless files cannot be linked here.
std::optional<Schreibergebnis> an_seinen_platz(int fd, const fs::path& ziel) {
    const int direkt = verknuepfen(fd, ziel);
    if (direkt == verknuepft) return Schreibergebnis::geschrieben;
    if (direkt != EEXIST) return std::nullopt;
    for (int i = 0; i < versuche; ++i) {
        const fs::path zwilling = kurzer_name(ziel);
        const int e = verknuepfen(fd, zwilling);
        if (e == EEXIST) continue;
        if (e != verknuepft) return std::nullopt;
        if (std::rename(zwilling.c_str(), ziel.c_str()) == 0) return Schreibergebnis::geschrieben;
        ::unlink(zwilling.c_str());
        return Schreibergebnis::nicht_erstellt;
    }
    return Schreibergebnis::nicht_erstellt;
}

// None: the file system has no nameless files (or cannot name them); the named way follows.
std::optional<Schreibergebnis> unbenannt_ersetzen(const fs::path& ziel, std::string_view inhalt) {
    Deskriptor d(::open(ordner_von(ziel).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, neue_datei_rechte));
    if (!d.offen()) return std::nullopt;
    if (!inhalt_ablegen(d.fd(), ziel, inhalt)) return Schreibergebnis::schreibfehler;
    return an_seinen_platz(d.fd(), ziel);
}

Schreibergebnis benannt_ersetzen(const fs::path& ziel, std::string_view inhalt) {
    for (int i = 0; i < versuche; ++i) {
        const fs::path zwilling = kurzer_name(ziel);
        Deskriptor d(::open(zwilling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, neue_datei_rechte));
        if (!d.offen() && errno == EEXIST) continue;
        if (!d.offen()) return Schreibergebnis::nicht_erstellt;
        const bool ok = inhalt_ablegen(d.fd(), ziel, inhalt);
        if (!d.schliessen() || !ok) {
            ::unlink(zwilling.c_str());
            return Schreibergebnis::schreibfehler;
        }
        if (std::rename(zwilling.c_str(), ziel.c_str()) == 0) return Schreibergebnis::geschrieben;
        ::unlink(zwilling.c_str());
        return Schreibergebnis::nicht_erstellt;
    }
    return Schreibergebnis::nicht_erstellt;
}

}  // namespace

Schreibergebnis datei_ersetzen(const std::string& pfad, std::string_view inhalt, Zwischendatei zwischen) {
    if (pfad.empty()) return Schreibergebnis::nicht_erstellt;
    const auto ziel = verweisen_folgen(fs::path(pfad));
    if (!ziel || schreibgeschuetzt(*ziel)) return Schreibergebnis::nicht_erstellt;
    std::optional<Schreibergebnis> e;
    if (zwischen == Zwischendatei::unbenannt_wo_moeglich) e = unbenannt_ersetzen(*ziel, inhalt);
    if (!e) e = benannt_ersetzen(*ziel, inhalt);
    if (*e == Schreibergebnis::geschrieben) verwaiste_zwillinge_entfernen(ordner_von(*ziel));
    return *e;
}

}  // namespace vemdo
