// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the table generator on a fresh state with a fixed seed, as the tests need it.
#pragma once

#include "core/engine.h"
#include "generator/lauf_schnittstellen.h"
#include "generator/tabellenlauf.h"
#include "generator/zeilensammler.h"

#include <cstdint>
#include <memory>

namespace vemdo::test {

struct Lauf {
    std::unique_ptr<Turnier> tu = std::make_unique<Turnier>();
    Zeilensammler aus;
};

inline FesteEingaben eingaben(int spieler, int runden, bool zaehlen = true, int nachtischen = 2, int leerzeilen = 12) {
    FesteEingaben e;
    e.v_spieler = spieler;
    e.v_runden = runden;
    e.v_wiederbegegnungen = zaehlen;
    e.v_nachtischen = nachtischen;
    e.v_leerzeilen = leerzeilen;
    return e;
}

inline Lauf laufen(FesteEingaben ein, std::uint32_t seed = 1, const Ergebnisliste& ergebnisse = {},
                   const Einstellungen& einst = FesteEinstellungen{}) {
    Lauf l;
    KeineAnsicht ansicht;
    Zufall zufall(seed);
    tabelle_erzeugen(*l.tu, Umgebung{einst, ansicht, zufall}, ein, l.aus, ergebnisse);
    return l;
}

}  // namespace vemdo::test
