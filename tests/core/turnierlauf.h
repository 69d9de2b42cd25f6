// SPDX-License-Identifier: GPL-3.0-or-later
// Whole tournaments through the engine, round by round as the table generator plays them.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/paarung.h"

namespace vemdo::testlauf {

// A reset tournament of players 1 to n, all taking part, at round 1.
inline std::unique_ptr<Turnier> neues_turnier(int n) {
    auto tu = std::make_unique<Turnier>();
    turnier_zuruecksetzen(*tu);
    tu->anzahl_spieler = n;
    for (int p = 1; p <= n; ++p) tu->sp(p).dabei = true;
    tu->runde = 1;
    return tu;
}

// A tournament with all the engine reads besides the state: fixed settings, no view, a seeded generator.
struct Testturnier {
    std::unique_ptr<Turnier> tu;
    FesteEinstellungen einstellungen;
    KeineAnsicht ansicht;
    Zufall zufall;
    Umgebung u{einstellungen, ansicht, zufall};

    explicit Testturnier(int spieler, std::uint32_t seed = 5489u, const FesteEinstellungen& e = {})
        : tu(neues_turnier(spieler)), einstellungen(e), zufall(seed) {}
};

inline void runde_paaren(Turnier& tu, const Umgebung& u, Tauschweg weg = Tauschweg::schnell) {
    runde_initialisieren(tu, u);
    paaren(tu, u, weg);
}

// ergebnis() gives the two results of the next full table.
template <class Ergebnis>
void runde_abschliessen(Turnier& tu, const Umgebung& u, Ergebnis&& ergebnis) {
    for (int t = 1; t <= tu.volle_tische; ++t) {
        tischtyp& tisch = tu.tisch(tu.runde, t);
        const std::pair<std::int32_t, std::int32_t> e = ergebnis();
        tisch.resultat_a = e.first;
        tisch.resultat_b = e.second;
    }
    runde_auswerten(tu, u.einstellungen, tu.runde);
    ++tu.runde;
}

inline std::pair<std::int32_t, std::int32_t> null_zu_null() { return {0, 0}; }

inline void turnier_spielen(Turnier& tu, const Umgebung& u, int runden, Tauschweg weg = Tauschweg::schnell) {
    for (int r = 1; r <= runden; ++r) {
        runde_paaren(tu, u, weg);
        runde_abschliessen(tu, u, null_zu_null);
    }
}

}  // namespace vemdo::testlauf
