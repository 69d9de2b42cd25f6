// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/zeilenformat.h"

namespace vemdo {

namespace {
// Builds the texts of single table lines from numbers and seats. The functions keep no state and
// add no line break, so the caller ends the lines.
constexpr int buchstaben = 26;
}

std::string spieler_name(int p) {
    // p counts from 1; player 27 gives 26 % 26 = 0 and starts again at A.
    std::string name(1, static_cast<char>('A' + (p - 1) % buchstaben));
    return name + "_Sp_" + zahl(p);
}

std::string rundenkopf(int r) { return "Runde: " + zahl(r); }

std::string tischzeile(const tischtyp& tisch, int t) {
    return zahl(t) + ". Tisch: " + zahl(tisch.sitz[1]) + "+" + zahl(tisch.sitz[2]) + " - " + zahl(tisch.sitz[3]) +
           "+" + zahl(tisch.sitz[4]);
}

std::string mit_auslosung(std::string zeile, int wert) { return zeile + "\t\tAuslosung: " + zahl(wert); }

std::string freilos_zeile(const tischtyp& freilostisch, int anzahl_freilose) {
    std::string zeile = "Freilose: ";
    // The count is capped at the seats of one table, which keeps the index in range.
    for (int s = 1; s <= anzahl_freilose && s <= plaetze; ++s) zeile += zahl(freilostisch.sitz[s]) + ", ";
    return zeile;
}

}  // namespace vemdo
