// The formats of the table's lines, built in this one place for the window, the command line
// and the exports.
#pragma once

#include "core/turnier.h"

#include <string>

namespace vemdo {

std::string spieler_name(int p);                        // A_Sp_1 ... Z_Sp_26, A_Sp_27 ...
std::string rundenkopf(int r);                          // "Runde: 3"
std::string tischzeile(const tischtyp& tisch, int t);   // "12. Tisch: 17+233 - 4+98"
std::string mit_auslosung(std::string zeile, int wert); // the line, two tabs, "Auslosung: 2"
std::string freilos_zeile(const tischtyp& freilostisch, int anzahl_freilose);  // "Freilose: 57, 3, "

}  // namespace vemdo
