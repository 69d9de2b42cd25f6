// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's standings, ordered by the one standings rule (wertung/rangliste.h).
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "wertung/rangliste.h"

#include <string>
#include <vector>

namespace vemdo {

using Rangliste = wertung::Rangliste;
using Ranglistenzeile = wertung::Zeile;

// Every player who takes part in some round (a player struck off before round 1 is left out)
// with his entries of the evaluated rounds: what the standings after any of them are made from.
// mit_laufender_runde: the last drawn round too while it is in play, its tables with a result
// and its byes credited, the players at open tables with an open entry.
std::vector<wertung::Spieler> wertungsdaten(const Turnierleitung& tl, bool mit_laufender_runde = false);

// The standings after the evaluated rounds, or after the evaluated rounds up to nach_runde.
Rangliste turnier_rangliste(const Turnierleitung& tl);
Rangliste turnier_rangliste(const Turnierleitung& tl, int nach_runde);
// The standings as they stand now: the evaluated rounds and the results of the round in play
// entered so far (nach_runde is then that round); what the desk shows beside the round.
Rangliste turnier_rangliste_laufend(const Turnierleitung& tl);

// The standings as CSV, one line a player, UTF-8 (wertung::als_csv).
std::string rangliste_als_csv(const Rangliste& r);

}  // namespace vemdo
