// SPDX-License-Identifier: GPL-3.0-or-later
// The formats of the table's lines, built in this one place for the window, the command line
// and the exports.
#pragma once

#include "core/turnier.h"

#include <array>
#include <string>

namespace vemdo {

std::string spieler_name(int p);                        // A_Sp_1 ... Z_Sp_26, A_Sp_27 ...
std::string rundenkopf(int r);                          // "Runde: 3"
std::string tischzeile(const tischtyp& tisch, int t);   // "12. Tisch: 17+233 - 4+98"
std::string mit_auslosung(std::string zeile, int wert); // the line, two tabs, "Auslosung: 2"

// The stops that the two tabs of a table line reach, in twips (1/1440 inch) from the left edge:
// the first lies beyond the longest table line of 280 players at 12 points, even in a wide face,
// so that "Auslosung: " always starts at the second and the counts form one column.
inline constexpr std::array<int, 2> auslosung_tabstopps = {4320, 5040};
std::string freilos_zeile(const tischtyp& freilostisch, int anzahl_freilose);  // "Freilose: 57, 3, "

}  // namespace vemdo
