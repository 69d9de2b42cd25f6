// SPDX-License-Identifier: GPL-3.0-or-later
// Thorough drawing: a search over the whole tournament that lowers repeated meetings far below
// what the round-by-round engine reaches. It stays an addition: the engine remains the default,
// and the drawn schedule is written into the state round by round through `plan_paaren`, so that
// the evaluation, the printed counts and everything downstream stay the engine's.
#pragma once

#include "core/auslosungsplan.h"
#include "core/engine.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

namespace vemdo {

// Effort is counted in steps so that a seed draws the same table on every machine; the wall-clock
// limit is only a safety net, and hitting it is reported.
inline constexpr std::int64_t gruendlich_standard_schritte = 2'000'000;
inline constexpr int gruendlich_standard_arbeiter = 4;
inline constexpr std::chrono::milliseconds gruendlich_standard_zeitgrenze{2000};

struct GruendlichVorgaben {
    std::uint32_t seed = 1;
    std::int64_t schritte = gruendlich_standard_schritte;  // per worker
    int arbeiter = gruendlich_standard_arbeiter;           // fixed: the result never depends on cores
    std::chrono::milliseconds zeitgrenze = gruendlich_standard_zeitgrenze;
    std::atomic<std::int64_t>* fortschritt = nullptr;      // steps done by all workers, if wanted
    const std::atomic<bool>* abbrechen = nullptr;          // once true, the search ends as at the time limit
    const Einstellungen* einstellungen = nullptr;          // the engine's for its start; else defaults
};

struct GruendlichErgebnis {
    Auslosungsplan plan;
    Wiederholungen wert;
    Wiederholungen wert_engine;        // the engine's own draw for the same seed, the search's start
    bool zeitgrenze_erreicht = false;  // the wall-clock limit (or a stop request) ended the search early
};

// Steps that a search with these settings makes at most (for a progress display).
std::int64_t gruendlich_gesamtschritte(const GruendlichVorgaben& v);

// Draws n players (0 to 280) over r rounds (0 to 20).
GruendlichErgebnis gruendlich_auslosen(int n, int r, const GruendlichVorgaben& v);

// The engine's own draw with a fresh generator seeded with `seed`, every game 0 : 0.
Auslosungsplan engine_plan(int n, int r, std::uint32_t seed, const Einstellungen& e = FesteEinstellungen{});

// Seats round tu.runde from the plan in place of `paaren`, after `runde_initialisieren` has
// ranked players 1 to plan.spieler: full tables 1 to volle_tische, the byes at the last table.
void plan_paaren(Turnier& tu, const Umgebung& u, const Auslosungsplan& plan);

}  // namespace vemdo
