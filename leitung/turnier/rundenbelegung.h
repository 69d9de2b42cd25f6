// SPDX-License-Identifier: GPL-3.0-or-later
// One stored round: the seats of its full tables with their results, and its byes.
#pragma once

#include "core/turnier.h"
#include "generator/tabellenlauf.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vemdo {

struct Tischbelegung {
    std::array<int, plaetze> sitze{};  // seats 1 to 4 at index 0 to 3: Team A = 1+2, Team B = 3+4
    std::optional<Ergebnis> ergebnis;  // none until entered
};

struct Rundenbelegung {
    std::vector<Tischbelegung> tische;  // the full tables 1, 2, ... in order
    std::vector<int> freilose;          // 0 to 3 players, in the bye table's seat order
    std::uint64_t zufall_vorher = 0;    // the generator's draws before this round was drawn

    int anzahl_tische() const { return static_cast<int>(tische.size()) + (freilose.empty() ? 0 : 1); }
    bool vollstaendig() const;          // every full table has its result
};

// Where a player sits in a round: table and seat 1 to 4, or seat 1 to 3 of the bye table.
struct Sitzplatz {
    int tisch = 0;
    int platz = 0;
    bool freilos = false;
};

std::optional<Sitzplatz> sitzplatz(const Rundenbelegung& runde, int nr);
// Every player's place in the round at once, by number (index 0 unused): for all players, one
// pass over the round instead of one per player.
std::vector<std::optional<Sitzplatz>> sitzplaetze(const Rundenbelegung& runde, int hoechste_nr);

}  // namespace vemdo
