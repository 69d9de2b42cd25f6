// SPDX-License-Identifier: GPL-3.0-or-later
// The scorings a new tournament starts from when nobody chose one: named, so that the window and
// the command line can say which one a tournament got, and a scoring told in words.
#pragma once

#include "core/schnittstellen.h"

#include <string>
#include <vector>

namespace vemdo {

struct Wertungsvorlage {
    std::string name;
    FesteEinstellungen wertung;
};

// The program's own presets; the first is the one a tournament gets when nothing else is chosen.
const std::vector<Wertungsvorlage>& eingebaute_wertungen();

// "Sieg 2, ab 1000 Punkten 3, Unentschieden 1, Freilos 2 Siegpunkte und 0 Spielpunkte"; a scoring
// without any victory points says so.
std::string wertung_text(const FesteEinstellungen& w);

bool gleiche_wertung(const FesteEinstellungen& x, const FesteEinstellungen& y);

}  // namespace vemdo
