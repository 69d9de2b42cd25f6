// SPDX-License-Identifier: GPL-3.0-or-later
// The documents' data from the tournament state after a table run: the generated names, the
// drawn rounds and, when the run had real results, the standings by victory and game points.
#pragma once

#include "core/turnier.h"
#include "unterlagen/unterlagen_daten.h"

namespace vemdo {

struct Laufangaben {
    std::string turniername;
    std::string datum;
    bool mit_ergebnissen = false;  // false: every 0 : 0 of the run is no result, and no standings
};

Unterlagen unterlagen_aus_lauf(const Turnier& tu, const Laufangaben& angaben);

// Standings of the given players from their points, places shared where both sums are level;
// je_runde is taken from the results of every round in u.runden.
std::vector<Rangzeile> rangliste_aus_punkten(const Unterlagen& u, const std::vector<std::int64_t>& siegpunkte,
                                                   const std::vector<std::int64_t>& spielpunkte);

}  // namespace vemdo
