// SPDX-License-Identifier: GPL-3.0-or-later
// The phone pages' address on paper: large with the address in text on the notices and seat
// lists, small with a line for the players on every score sheet and slip, and each team's own
// report link on its score sheet. A document without an address draws none of them.
#pragma once

#include "unterlagen/satz.h"

#include <string>

class QPainter;

namespace vemdo {

inline constexpr const char* wo_sitze_ich_text = "Wo sitze ich? Telefon-Kamera auf den Code";
inline constexpr double adressleiste_mm = 34.0;  // the strip under a notice or a seat list
inline constexpr double kleiner_code_mm = 15.0;
inline constexpr double wo_sitze_ich_breite_mm = 33.0;  // the small code with its line beside it

// The strip's height on the page, 0 without an address.
double adressleiste_hoehe(const Satz& s, const std::string& adresse);
// f without the strip at its bottom.
QRectF ohne_adressleiste(const Satz& s, const QRectF& f, const std::string& adresse);
// The code large at the right of the strip at f's bottom, the address in large type beside it.
void adressleiste_malen(QPainter& p, const Satz& s, const QRectF& f, const std::string& adresse);

// The small code at the right of feld, "Wo sitze ich? …" to its left.
void wo_sitze_ich_malen(QPainter& p, const Satz& s, const QRectF& feld, const std::string& adresse);

// A link's code filling the largest square at the right of feld; false when the text makes no code.
bool link_code_malen(QPainter& p, const QRectF& feld, const std::string& link);
// Whether the text makes a code (kept for drawing it soon after).
bool code_moeglich(const std::string& link);
// Two links' codes in the squares oben and unten of the same size, unten below oben and the strip
// between them blank: one image where both codes have as many modules, placed to the nearest
// module, else one each.
void codepaar_malen(QPainter& p, const QRectF& oben, const QRectF& unten, const std::string& a, const std::string& b);

}  // namespace vemdo
