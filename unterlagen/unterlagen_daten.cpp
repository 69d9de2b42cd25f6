// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/unterlagen_daten.h"

#include <algorithm>

namespace vemdo {

namespace {

// Looks up players and rounds by number with a binary search, and keeps or recomputes the
// standings; the lists must be sorted by ascending number.
template <class T>
const T* nach_nummer(const std::vector<T>& liste, int nummer) {
    const auto it = std::lower_bound(liste.begin(), liste.end(), nummer,
                                     [](const T& e, int n) { return e.nummer < n; });
    return it != liste.end() && it->nummer == nummer ? &*it : nullptr;
}

}  // namespace

const Spielerdaten* Unterlagen::spieler_nr(int nummer) const { return nach_nummer(spieler, nummer); }
const Rundenplan* Unterlagen::runde(int nummer) const { return nach_nummer(runden, nummer); }

wertung::Rangliste Unterlagen::rangliste_nach(int k) const {
    // With 5 rounds counted, k = 3 is recomputed, while 0, 5 and 7 give the stored standings.
    if (k <= 0 || k >= ausgewertet || wertung.empty()) return {ausgewertet, rangliste, endstand};
    return wertung::rangliste(wertung, k);
}

void rangliste_setzen(Unterlagen& u, std::vector<wertung::Spieler> spieler, int ausgewertet) {
    u.ausgewertet = ausgewertet;
    u.wertung = std::move(spieler);
    // Reads u.wertung, as spieler has been moved from; endstand stays untouched.
    u.rangliste = wertung::rangliste(u.wertung, ausgewertet).zeilen;
}

}  // namespace vemdo
