// SPDX-License-Identifier: GPL-3.0-or-later
// The documents' data from a tournament being run: its players with clubs, the rounds handed out
// with the results entered, and the standings once a round is evaluated.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "unterlagen/unterlagen_daten.h"

#include <string>

namespace vemdo {

// The tournament's title and date; without them the file's name and the day of printing.
Unterlagen unterlagen_aus_turnier(const Turnierleitung& tl, const std::string& dateiname, const std::string& druckdatum);

}  // namespace vemdo
