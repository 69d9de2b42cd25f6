// SPDX-License-Identifier: GPL-3.0-or-later
// A schedule developed from one base round: the players form c orbits of m points each (m the
// number of developed rounds) and up to one fixed point per table; round i shifts every orbit
// point by i. Two players' meetings then depend only on their orbits and their distance, so the
// search over the one base round sees the repeats of all m rounds at once. Byes come from distinct
// orbits: each orbit point sits out exactly once per bye seat of its orbit, always among those
// with the fewest byes.
#pragma once

#include "core/auslosungsplan.h"
#include "core/suchtakt.h"
#include "core/wuerfel.h"

#include <cstdint>
#include <vector>

namespace vemdo {

class Zyklus {
public:
    // Whether n players can be developed over r rounds.
    static bool passt(int n, int r);
    // Whether a base round has more pairs than classes that repeat nobody, so that repeats are
    // forced (the distance R/2 within an orbit always meets twice).
    static bool erzwungen(int n, int r);

    Zyklus(int n, int r, Wuerfel& w);

    // Repeats of all developed rounds.
    std::int64_t wert() const { return wert_; }

    // Tabu search: each step takes the best exchange that moves a player of a repeated class,
    // a player may not return to the table it just left for a while. Counted in evaluations;
    // returns false when `weiter` stopped it.
    bool tabu(std::int64_t schritte, Wuerfel& w, const Weiter& weiter);

    // The developed rounds, then (only without byes) `extra` random rounds for the annealing to fit in.
    Auslosungsplan plan(Wuerfel& w, int extra) const;

private:
    struct Klasse {
        std::size_t k = 0;
        std::int64_t paare = 0, faktor = 1;  // pairs in the class; meetings per occurrence
    };

    void neu_zaehlen();
    bool in_konflikt(int a) const;
    bool tauschbar(int a, int b) const;
    void tauschen(int a, int b);
    void mates(int a, int b, int d);
    Klasse klasse(int s, int u) const;
    void zaehlen(int s, int u, int d);

    int n_, r_, c_, f_, voll_;
    std::vector<int> zaehler_;
    std::vector<int> pos_;  // slot -> point: orbit point k * R + a, or fixed point c * R + f
    std::int64_t wert_ = 0;
};

}  // namespace vemdo
