// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/schranke.h"

#include "core/turnier.h"

#include <algorithm>

namespace vemdo {

namespace {

// Fewest repeats when `treffen` meetings fall on `paare` pairs: as evenly as possible, and a pair
// that meets k times repeats k (k - 1) / 2 times.
std::int64_t gleich_verteilt(std::int64_t treffen, std::int64_t paare) {
    if (paare <= 0) return 0;
    const std::int64_t q = treffen / paare, rest = treffen % paare;
    return rest * (q + 1) * q / 2 + (paare - rest) * q * (q - 1) / 2;
}

}  // namespace

std::int64_t untere_schranke(int n, int r) {
    if (n < plaetze || r <= 0) return 0;
    const std::int64_t tischpaare = 6;  // pairs at one table
    const std::int64_t alle = gleich_verteilt(tischpaare * (n / plaetze) * r, static_cast<std::int64_t>(n) * (n - 1) / 2);
    // Fair byes: every player sits out the same number of rounds, give or take one.
    const std::int64_t byes = static_cast<std::int64_t>(r) * (n % plaetze);
    const std::int64_t wenige = byes / n, mehr = byes % n;  // `mehr` players have one bye more
    const auto je_spieler = [&](std::int64_t freilose) { return gleich_verteilt((plaetze - 1) * (r - freilose), n - 1); };
    // Each repeat is seen from both of its players.
    const std::int64_t beide = (n - mehr) * je_spieler(wenige) + mehr * je_spieler(wenige + 1);
    return std::max(alle, (beide + 1) / 2);
}

}  // namespace vemdo
