// SPDX-License-Identifier: GPL-3.0-or-later
// The pairing engine at full size: one pairing of 280 players after 19 evaluated rounds, and a
// whole tournament of 280 players and 20 rounds. Each with the fast exchange sweep and with the
// literal one that recomputes every table value at every candidate (same seatings).
#include <benchmark/benchmark.h>

#include "tests/core/turnierlauf.h"

namespace vemdo {
namespace {

constexpr std::uint32_t bench_seed = 20261222u;

void paaren_nach_19_runden(benchmark::State& state, Tauschweg weg) {
    testlauf::Testturnier tt(max_spieler, bench_seed);
    Turnier* tu = tt.tu.get();
    const Umgebung& u = tt.u;
    testlauf::turnier_spielen(*tu, u, max_runden - 1);
    runde_initialisieren(*tu, u);

    // What a pairing changes, to start every iteration from the same round.
    const runde_t leer = tu->runden[tu->runde];
    std::array<spielertyp, max_spieler + 1> spieler = tu->spieler;
    for (auto _ : state) {
        paaren(*tu, u, weg);
        benchmark::DoNotOptimize(tu->runden[tu->runde]);
        state.PauseTiming();
        tu->runden[tu->runde] = leer;
        for (int p = 1; p <= max_spieler; ++p) {
            tu->sp(p).tisch = spieler[p].tisch;
            tu->sp(p).platz = spieler[p].platz;
        }
        state.ResumeTiming();
    }
}

void ganzes_turnier(benchmark::State& state, Tauschweg weg) {
    testlauf::Testturnier tt(max_spieler);
    Turnier* tu = tt.tu.get();
    const Umgebung& u = tt.u;
    for (auto _ : state) {
        tt.zufall.seed(bench_seed);
        turnier_zuruecksetzen(*tu);
        tu->anzahl_spieler = max_spieler;
        for (int p = 1; p <= max_spieler; ++p) tu->sp(p).dabei = true;
        tu->runde = 1;
        testlauf::turnier_spielen(*tu, u, max_runden, weg);
        benchmark::DoNotOptimize(tu->runden);
    }
}

BENCHMARK_CAPTURE(paaren_nach_19_runden, schnell, Tauschweg::schnell)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paaren_nach_19_runden, wortgetreu, Tauschweg::wortgetreu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ganzes_turnier, schnell, Tauschweg::schnell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ganzes_turnier, wortgetreu, Tauschweg::wortgetreu)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vemdo

BENCHMARK_MAIN();
