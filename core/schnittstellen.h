// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine asks of its surroundings: the scoring settings (asked afresh at every use),
// the round view that follows the seating, and the one pseudo-random generator (core/zufall.h).
#pragma once

#include "core/zufall.h"

#include <cstdint>

namespace vemdo {

class Einstellungen {
public:
    virtual ~Einstellungen() = default;
    virtual std::int32_t sieg() const = 0;            // S_Sieg: a win below 1000
    virtual std::int32_t sieg_1000() const = 0;       // S_1000: a win with 1000 or more
    virtual std::int32_t unentschieden() const = 0;   // S_Unentschieden
    virtual std::int32_t freilos() const = 0;         // S_Freilos: victory points for a bye
    virtual std::int32_t spielp_freilos() const = 0;  // S_Spielp_Freilos: game points for a bye
    virtual std::int32_t siegpdiff() const = 0;       // S_Siegpdiff: allowance of the second sweep
    virtual bool tausch_summenoptimiert() const = 0;  // Tausch_Summenoptimiert
};

// Plain values, as the window's hidden controls hold them by default.
struct FesteEinstellungen final : Einstellungen {
    std::int32_t v_sieg = 0, v_sieg_1000 = 0, v_unentschieden = 0, v_freilos = 0, v_spielp_freilos = 0,
                 v_siegpdiff = 0;
    bool v_tausch_summenoptimiert = true;

    std::int32_t sieg() const override { return v_sieg; }
    std::int32_t sieg_1000() const override { return v_sieg_1000; }
    std::int32_t unentschieden() const override { return v_unentschieden; }
    std::int32_t freilos() const override { return v_freilos; }
    std::int32_t spielp_freilos() const override { return v_spielp_freilos; }
    std::int32_t siegpdiff() const override { return v_siegpdiff; }
    bool tausch_summenoptimiert() const override { return v_tausch_summenoptimiert; }
};

// The round view: row counts after the round set-up, repaints after every seat.
class Rundenansicht {
public:
    virtual ~Rundenansicht() = default;
    virtual void rang_zeilen_setzen(int zeilen) = 0;   // Rang_Grid row count, then repaint
    virtual void tisch_zeilen_setzen(int zeilen) = 0;  // Tisch_Grid row count, then repaint
    virtual void sitz_geaendert() = 0;                 // repaint both grids after a seat
};

struct KeineAnsicht final : Rundenansicht {
    void rang_zeilen_setzen(int) override {}
    void tisch_zeilen_setzen(int) override {}
    void sitz_geaendert() override {}
};

}  // namespace vemdo
