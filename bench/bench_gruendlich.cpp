// SPDX-License-Identifier: GPL-3.0-or-later
// Thorough drawing against the engine: median repeated meetings over seeds 1 to 5 per size, with
// the least possible by counting seats and the time each took. A printed table rather than a timed
// test, since these machines are shared. With --breit: a sweep over every field of 16 to 100
// players at the most rounds that could repeat nobody and at 20 rounds, seed 1, with the total
// distance to the bounds.
#include "core/gruendlich.h"
#include "core/schranke.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using vemdo::Wiederholungen;

// Runs the thorough search on chosen fields and sets its repeated meetings against the counted
// lower bound. tabelle goes through a fixed list of sizes, draws each with several seeds by both
// engine and search, and judges the median against that size's target. breit takes every size in a
// range with one run per round count and sums the distances to the bound. main picks one of the
// two from the first argument.
struct Groesse {
    int spieler, runden;
    long ziel;  // at most this many repeated meetings (median)
};

constexpr std::array<Groesse, 27> groessen{{
    {16, 5, 0},    {20, 5, 0},    {60, 7, 0},    {100, 20, 0},  {280, 20, 0},  {28, 9, 0},   {32, 10, 8},
    {40, 13, 10},  {60, 19, 12},  {60, 20, 40},  {64, 20, 0},   {61, 20, 45},  {62, 20, 45}, {63, 20, 20},
    {10, 20, 525}, {52, 17, 0},   {68, 20, 2},   {48, 15, 6},   {44, 14, 14},  {56, 18, 30}, {36, 12, 24},
    {33, 11, 15},  {25, 8, 11},   {24, 8, 12},   {52, 20, 236}, {45, 14, 10},  {21, 6, 1},
}};
constexpr int seeds = 5;
constexpr int breit_von = 16, breit_bis = 100;

// Uses the steady clock, so t must come from the same clock; a change of the system time does not
// disturb the result.
double sekunden_seit(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Takes its own copy, because sorting would otherwise reorder the caller's values. The vector must
// not be empty. Five seeds give the element at index 2, the true middle; an even count would give
// the upper of the two middle values.
template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void tabelle() {
    std::printf("%-9s %6s %8s %9s %8s %9s %9s %8s %7s %6s %s\n", "size", "bound", "engine", "eng. s", "search",
                "max s", "partner", "opp.", "consec", "fair", "target");
    for (const Groesse& g : groessen) {
        std::vector<long> engine, suche, partner, gegner, folge;
        double engine_zeit = 0, suche_zeit = 0;
        bool fair = true, fruehzeitig = false;
        // The same seed goes to engine and search, so both columns rest on the same five seeds.
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            auto t0 = std::chrono::steady_clock::now();
            const Wiederholungen e = vemdo::bewerten(vemdo::engine_plan(g.spieler, g.runden, seed));
            // Times are the slowest of the seeds, not the median. The engine's time also includes
            // bewerten, while the search is timed for gruendlich_auslosen alone, its result
            // arriving already valued.
            engine_zeit = std::max(engine_zeit, sekunden_seit(t0));
            vemdo::GruendlichVorgaben v;
            v.seed = seed;
            t0 = std::chrono::steady_clock::now();
            const vemdo::GruendlichErgebnis r = vemdo::gruendlich_auslosen(g.spieler, g.runden, v);
            suche_zeit = std::max(suche_zeit, sekunden_seit(t0));
            engine.push_back(e.begegnungen);
            suche.push_back(r.wert.begegnungen);
            partner.push_back(r.wert.partner);
            gegner.push_back(r.wert.gegner);
            folge.push_back(r.wert.folgerunden);
            // One unfair plan among the seeds is enough to turn the whole row to NO; likewise one
            // run stopped by the time limit marks the row.
            fair = fair && vemdo::freilose_fair(r.plan);
            fruehzeitig = fruehzeitig || r.zeitgrenze_erreicht;
        }
        // Only this median decides between met and MISSED. The partner, opponent and
        // consecutive-round medians are taken separately, so the figures of one row may stem from
        // different seeds.
        const long m = median(suche);
        std::printf("%3dx%-5d %6ld %8ld %9.3f %8ld %9.3f %9ld %8ld %7ld %6s <=%ld %s%s\n", g.spieler, g.runden,
                    static_cast<long>(vemdo::untere_schranke(g.spieler, g.runden)), median(engine), engine_zeit, m,
                    suche_zeit, median(partner), median(gegner), median(folge), fair ? "yes" : "NO", g.ziel,
                    m <= g.ziel ? "met" : "MISSED", fruehzeitig ? " (stopped by the time limit)" : "");
        // A row can take long to compute; flushing shows it at once even when the output goes to a
        // pipe or file.
        std::fflush(stdout);
    }
}

void breit() {
    long abstand = 0, summe = 0, schranken = 0;
    int groessen_zahl = 0, erreicht = 0;
    double laengste = 0;
    std::printf("%-9s %6s %8s %8s %7s\n", "size", "bound", "search", "distance", "s");
    for (int n = breit_von; n <= breit_bis; ++n) {
        const int fest = (n - 1) / 3;  // the most rounds in which nobody need meet anybody twice
        std::vector<int> runden;
        // Up to 60 players fest is at most 19, so the size runs twice, for instance 16 players at
        // 5 and at 20 rounds. From 61 on fest is no longer below 20 and only the run at 20
        // remains, which avoids measuring the same case twice.
        if (fest < vemdo::max_runden) runden.push_back(fest);
        runden.push_back(vemdo::max_runden);
        for (const int r : runden) {
            vemdo::GruendlichVorgaben v;
            const auto t0 = std::chrono::steady_clock::now();
            const vemdo::GruendlichErgebnis e = vemdo::gruendlich_auslosen(n, r, v);
            const double s = sekunden_seit(t0);
            const long schranke = static_cast<long>(vemdo::untere_schranke(n, r));
            const long wert = static_cast<long>(e.wert.begegnungen);
            std::printf("%3dx%-5d %6ld %8ld %8ld %7.3f%s\n", n, r, schranke, wert, wert - schranke, s,
                        e.zeitgrenze_erreicht ? " (stopped by the time limit)" : "");
            std::fflush(stdout);
            // The totals run over runs, not player counts: a size with two round counts enters
            // twice, also in groessen_zahl, which the last line prints as sizes.
            abstand += wert - schranke;
            summe += wert;
            schranken += schranke;
            erreicht += wert == schranke ? 1 : 0;
            ++groessen_zahl;
            laengste = std::max(laengste, s);
        }
    }
    std::printf("sizes %d, at the bound %d, repeats %ld, bounds %ld, distance %ld, longest %.3f s\n", groessen_zahl,
                erreicht, summe, schranken, abstand, laengste);
}

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument is looked at; anything else there, or nothing, gives the table.
    if (argc > 1 && std::strcmp(argv[1], "--breit") == 0)
        breit();
    else
        tabelle();
}
