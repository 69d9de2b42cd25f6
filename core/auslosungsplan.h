// SPDX-License-Identifier: GPL-3.0-or-later
// A whole tournament's seating as a plain schedule, with the counting of its repeats. The search,
// the built schedules and the thorough drawing all work on it; it knows nothing of the engine.
#pragma once

#include "core/turnier.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace vemdo {

// For each round the seats of its full tables (four per table, seats 1 to 4 in order) followed by
// the players with a bye. Player numbers count from 1.
struct Auslosungsplan {
    int spieler = 0;
    std::vector<std::vector<std::int32_t>> runden;

    int anzahl_runden() const { return static_cast<int>(runden.size()); }
    int volle_tische() const { return spieler / plaetze; }
    int freilose() const { return spieler % plaetze; }
};

// In a round's seats, slot s (from 0) sits at the table of slots tischanfang(s) to tischende(s) - 1.
template <class I>
constexpr I tischanfang(I s) { return s - s % static_cast<I>(plaetze); }
template <class I>
constexpr I tischende(I s) { return tischanfang(s) + static_cast<I>(plaetze); }

// The walk over a round's played tables in a schedule: f(s, u, als_partner) for the six pairs of
// slots s < u of each full table among the first `voll` slots, table by table in seat order.
template <class F>
constexpr void tischpaare(int voll, F&& f) {
    for (int t = 0; t < voll; t += plaetze) sitzpaare([&](int k, int l, bool als_partner) { f(t + k, t + l, als_partner); });
}

// The repeats of a schedule, compared in this order of importance.
struct Wiederholungen {
    std::int64_t begegnungen = 0;  // sum of the printed counts of earlier meetings over all rounds
    std::int64_t partner = 0;      // the same, counting earlier partnerships of partners only
    std::int64_t gegner = 0;       // the same, counting earlier meetings as opponents only
    std::int64_t folgerunden = 0;  // pairs at one table in two consecutive rounds
    auto operator<=>(const Wiederholungen&) const = default;
};

// Repeats counted from scratch.
Wiederholungen bewerten(const Auslosungsplan& plan);

// Whether every round gives its byes to players with the fewest byes so far.
bool freilose_fair(const Auslosungsplan& plan);

}  // namespace vemdo
