// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/wertungsvorlage.h"

namespace vemdo {

namespace {

// Supplies the built-in scorings, tells a scoring in words and compares two of them.
// wertung_text() and gleiche_wertung() look at the same seven fields, so a field added to the
// scoring needs a place in both, or two scorings that differ in it would pass as the same.
FesteEinstellungen vereinsabend() {
    FesteEinstellungen w;
    w.v_sieg = 2;
    w.v_sieg_1000 = 3;
    w.v_unentschieden = 1;
    w.v_freilos = 2;
    return w;
}

std::string zahl(std::int32_t x) { return std::to_string(x); }

}  // namespace

const std::vector<Wertungsvorlage>& eingebaute_wertungen() {
    // Built at the first call and kept to the end of the program, so the returned reference stays
    // valid. The order matters, as the first entry is the default.
    static const std::vector<Wertungsvorlage> vorlagen = {
        {"Vereinsabend", vereinsabend()},
        {"Nur Spielpunkte", FesteEinstellungen{}},
    };
    return vorlagen;
}

std::string wertung_text(const FesteEinstellungen& w) {
    const bool ohne_siegpunkte = w.v_sieg == 0 && w.v_sieg_1000 == 0 && w.v_unentschieden == 0 && w.v_freilos == 0;
    std::string s = ohne_siegpunkte ? std::string("keine Siegpunkte, die Rangliste zählt nur Spielpunkte")
                                    : "Sieg " + zahl(w.v_sieg) + ", ab 1000 Punkten " + zahl(w.v_sieg_1000) + ", Unentschieden " +
                                          zahl(w.v_unentschieden) + ", Freilos " + zahl(w.v_freilos) + " Siegpunkte";
    // From here on only what departs from the usual is told: a value of 50 adds "; Freilos 50
    // Spielpunkte", 0 adds nothing.
    if (w.v_spielp_freilos != 0) s += "; Freilos " + zahl(w.v_spielp_freilos) + " Spielpunkte";
    if (w.v_siegpdiff != 0) s += "; Punktedifferenz am selben Tisch " + zahl(w.v_siegpdiff);
    if (!w.v_tausch_summenoptimiert) s += "; Tausch streng";
    return s;
}

bool gleiche_wertung(const FesteEinstellungen& x, const FesteEinstellungen& y) {
    return x.v_sieg == y.v_sieg && x.v_sieg_1000 == y.v_sieg_1000 && x.v_unentschieden == y.v_unentschieden &&
           x.v_freilos == y.v_freilos && x.v_spielp_freilos == y.v_spielp_freilos && x.v_siegpdiff == y.v_siegpdiff &&
           x.v_tausch_summenoptimiert == y.v_tausch_summenoptimiert;
}

}  // namespace vemdo
