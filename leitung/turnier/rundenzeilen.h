// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn rounds as the table's lines, in the format of the table run (numbers, not names),
// and a list "Nr – Name" to go with them.
#pragma once

#include "generator/lauf_schnittstellen.h"
#include "leitung/turnier/turnierleitung.h"

#include <string>
#include <vector>

namespace vemdo {

// Round r: heading, table lines (with "Auslosung: " and the earlier meetings when asked), the bye
// line and the empty line, exactly as the table run writes a round.
std::vector<std::string> runde_zeilen(const Turnierleitung& tl, int r, bool mit_auslosung = true);

// Every drawn round as the table run writes them for that many rounds, spacing included.
void tabelle_schreiben(const Turnierleitung& tl, Eingabequelle& ein, Ausgabeziel& aus);

// "12 – Anna Beck (SC Nord)" for every player of round r, by number.
std::vector<std::string> namen_zeilen(const Turnierleitung& tl, int r);

}  // namespace vemdo
