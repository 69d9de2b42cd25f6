// SPDX-License-Identifier: GPL-3.0-or-later
// The standings after the evaluated rounds: victory points, then game points, then games won;
// players level in all three share a place and stand by number.
#pragma once

#include "leitung/turnierleitung.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vemdo {

struct Ranglistenzeile {
    int platz = 0;  // shown as "3."; level players share it
    int nr = 0;
    std::string name;
    std::string verein;
    std::int32_t siegpunkte = 0;
    std::int32_t spielpunkte = 0;
    int runden = 0;    // rounds played at a full table
    int freilose = 0;  // byes
    int siege = 0;     // games won: the tie-break
    bool abgemeldet = false;  // takes part in no further round
    std::vector<std::int32_t> spielpunkte_je_runde;  // index r - 1, 0 where not played
    std::vector<std::int32_t> siegpunkte_je_runde;
};

struct Rangliste {
    int nach_runde = 0;  // the evaluated rounds
    std::vector<Ranglistenzeile> zeilen;
};

// Every player who takes part in some round (a player struck off before round 1 is left out),
// after the evaluated rounds, or after the evaluated rounds up to nach_runde.
Rangliste turnier_rangliste(const Turnierleitung& tl);
Rangliste turnier_rangliste(const Turnierleitung& tl, int nach_runde);

// "Platz;Nr;Name;Siegpunkte;Spielpunkte;Runden;Freilose", one line a player, UTF-8.
std::string rangliste_als_csv(const Rangliste& r);

}  // namespace vemdo
