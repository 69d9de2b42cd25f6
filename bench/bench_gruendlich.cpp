// Thorough drawing against the engine: median repeated meetings over seeds 1 to 5 per size, with
// the time each took. A printed table rather than a timed test, since these machines are shared.
#include "core/gruendlich.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using vemdo::Wiederholungen;

struct Groesse {
    int spieler, runden;
    long ziel;  // at most this many repeated meetings (median)
};

constexpr std::array<Groesse, 15> groessen{{{16, 5, 0},   {20, 5, 0},   {60, 7, 0},   {100, 20, 0},
                                            {280, 20, 0}, {28, 9, 0},   {32, 10, 8},  {40, 13, 10},
                                            {60, 19, 12}, {60, 20, 40}, {64, 20, 0},  {61, 20, 45},
                                            {62, 20, 45}, {63, 20, 20}, {10, 20, 525}}};
constexpr int seeds = 5;

double sekunden_seit(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

template <class T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    std::printf("%-9s %8s %9s %8s %9s %9s %8s %7s %6s %s\n", "size", "engine", "eng. s", "search", "max s",
                "partner", "opp.", "consec", "fair", "target");
    for (const Groesse& g : groessen) {
        std::vector<long> engine, suche, partner, gegner, folge;
        double engine_zeit = 0, suche_zeit = 0;
        bool fair = true, fruehzeitig = false;
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            auto t0 = std::chrono::steady_clock::now();
            const Wiederholungen e = vemdo::bewerten(vemdo::engine_plan(g.spieler, g.runden, seed));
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
            fair = fair && vemdo::freilose_fair(r.plan);
            fruehzeitig = fruehzeitig || r.zeitgrenze_erreicht;
        }
        const long m = median(suche);
        std::printf("%3dx%-5d %8ld %9.3f %8ld %9.3f %9ld %8ld %7ld %6s <=%ld %s%s\n", g.spieler, g.runden,
                    median(engine), engine_zeit, m, suche_zeit, median(partner), median(gegner), median(folge),
                    fair ? "yes" : "NO", g.ziel, m <= g.ziel ? "met" : "MISSED",
                    fruehzeitig ? " (stopped by the time limit)" : "");
    }
}
