#include "generator/datei_ersetzen.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vemdo {

namespace {

namespace fs = std::filesystem;

constexpr mode_t neue_datei_rechte = 0666;  // narrowed by the umask, as any new file
constexpr int versuche = 100;

struct Temp {
    std::string pfad;
    int fd = -1;
};

// A hidden name beside the target that nobody else uses; O_EXCL makes sure of that.
Temp temp_anlegen(const fs::path& ziel) {
    const fs::path ordner = ziel.parent_path().empty() ? fs::path(".") : ziel.parent_path();
    static unsigned zaehler = 0;
    for (int i = 0; i < versuche; ++i) {
        std::string name = ".";
        name += ziel.filename().string();
        name += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++zaehler);
        Temp t{(ordner / name).string(), -1};
        t.fd = ::open(t.pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, neue_datei_rechte);
        if (t.fd >= 0 || errno != EEXIST) return t;
    }
    return {};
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
void rechte_uebernehmen(int fd, const std::string& ziel) {
    struct stat st {};
    if (::stat(ziel.c_str(), &st) == 0 && S_ISREG(st.st_mode)) (void)::fchmod(fd, st.st_mode & 07777);
}

// A file the user has made read-only stays as it is, as writing it in place would refuse too
// (the mode bits count even for root, who may write anything).
bool schreibgeschuetzt(const std::string& ziel) {
    struct stat st {};
    if (::stat(ziel.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return ::access(ziel.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
}

}  // namespace

Schreibergebnis datei_ersetzen(const std::string& pfad, std::string_view inhalt) {
    if (pfad.empty() || schreibgeschuetzt(pfad)) return Schreibergebnis::nicht_erstellt;
    const Temp t = temp_anlegen(fs::path(pfad));
    if (t.fd < 0) return Schreibergebnis::nicht_erstellt;
    rechte_uebernehmen(t.fd, pfad);
    const bool ok = alles_schreiben(t.fd, inhalt) && ::fsync(t.fd) == 0;
    const bool geschlossen = ::close(t.fd) == 0;
    if (!ok || !geschlossen) {
        ::unlink(t.pfad.c_str());
        return Schreibergebnis::schreibfehler;
    }
    if (std::rename(t.pfad.c_str(), pfad.c_str()) != 0) {
        ::unlink(t.pfad.c_str());
        return Schreibergebnis::nicht_erstellt;
    }
    return Schreibergebnis::geschrieben;
}

}  // namespace vemdo
