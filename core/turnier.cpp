// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turnier.h"

namespace vemdo {

// Empties the tables of every round and each player's points, opponent lists and meeting counts,
// and turns integers into short decimal text. The reset leaves names, dabei, tisch, platz, the
// ranking and the counters such as runde untouched.
void turnier_zuruecksetzen(Turnier& tu) {
    for (int r = 1; r <= max_runden; ++r) {
        for (int t = 1; t <= tisch_slots; ++t) {
            tischtyp& tisch = tu.tisch(r, t);
            for (int s = 1; s <= plaetze; ++s) tisch.sitz[s] = 0;
            // The struct's default of 0 would stand for a recorded result; kein_resultat makes
            // gespielt refuse the table.
            tisch.resultat_a = kein_resultat;
            tisch.resultat_b = kein_resultat;
        }
    }
    for (int p = 1; p <= max_spieler; ++p) {
        spielertyp& sp = tu.sp(p);
        sp.siegpunkte = 0;
        sp.spielpunkte = 0;
        sp.gegnerliste.clear();
        sp.partnerliste = "P: ";
    }
    tu.begegnungen = {};
    tu.partnerzahl = {};
}

namespace {
constexpr std::size_t max_zahl_laenge = 10;
}

std::string zahl(std::int32_t n) {
    std::string s = std::to_string(n);
    if (s.size() > max_zahl_laenge) s.resize(max_zahl_laenge);
    return s;
}

std::string zahl_breit(std::int32_t n, int w) {
    std::string s = std::to_string(n);
    if (w > 0 && s.size() < static_cast<std::size_t>(w)) s.insert(0, static_cast<std::size_t>(w) - s.size(), ' ');
    if (s.size() > max_zahl_laenge) s.resize(max_zahl_laenge);
    return s;
}

}  // namespace vemdo
