// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/datei_einlesen.h"

#include "generator/deskriptor.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vemdo {

namespace {

constexpr std::size_t stueckgroesse = std::size_t{64} << 10;

// Reads what the descriptor gives until its end, refusing more than hoechstens bytes.
EingeleseneDatei bis_zum_ende(int fd, std::size_t hoechstens) {
    using Art = EingeleseneDatei::Art;
    EingeleseneDatei e;
    std::array<char, stueckgroesse> puffer{};
    while (true) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > hoechstens - e.inhalt.size()) return {Art::zu_gross, {}};
        e.inhalt.append(puffer.data(), static_cast<std::size_t>(n));
    }
    e.art = Art::gelesen;
    return e;
}

}  // namespace

EingeleseneDatei datei_einlesen(const std::string& pfad, std::size_t hoechstens, Quelle quelle) {
    using Art = EingeleseneDatei::Art;
    // Opening a pipe without a writer would wait for one; without blocking it opens at once.
    const bool nur_datei = quelle == Quelle::nur_datei;
    const Deskriptor d(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | (nur_datei ? O_NONBLOCK : 0)));
    struct stat st {};
    // A folder opens and reads as empty or fails late; it is no file to read.
    if (!d.offen() || ::fstat(d.fd(), &st) != 0 || S_ISDIR(st.st_mode)) return {};
    if (nur_datei && !S_ISREG(st.st_mode)) return {Art::keine_datei, {}};
    return bis_zum_ende(d.fd(), hoechstens);
}

EingeleseneDatei eingabe_einlesen(std::size_t hoechstens) { return bis_zum_ende(STDIN_FILENO, hoechstens); }

}  // namespace vemdo
