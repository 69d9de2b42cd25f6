// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's prize list: its rule applied to its standings and the entry fees paid.
#pragma once

#include "leitung/turnier/preisgeld.h"
#include "leitung/turnier/turnierleitung.h"

#include <string>

namespace vemdo {

// The entry fees paid so far, the pot of a rule in per cent that names no amount.
Cent bezahlte_startgelder(const Turnierleitung& tl);

// The prizes by the tournament's rule over the standings after the evaluated rounds.
Preisliste turnier_preisliste(const Turnierleitung& tl);

// "Platz;Name;Verein;Preis", one line a player with a prize, the amount with a decimal comma.
std::string preisliste_als_csv(const Preisliste& p);

}  // namespace vemdo
