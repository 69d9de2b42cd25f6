// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of the round view's cells: the table grid (one row per table of the current round)
// and the ranking grid (one row per ranked player), straight from the tournament state.
#pragma once

#include "core/turnier.h"
#include "ui/formular/leinwand.h"

namespace vemdo {

inline constexpr int tischfarben_anzahl = 33;

// The colour of table t (t >= 1); the 33 colours repeat from table 34 on.
Farbe tischfarbe(int t);

// The cell of player p at rect; rang is the rank put in front, 0 for none.
void spieler_zeichnen(const Turnier& tu, int rang, int p, Leinwand& canvas, const QRect& rect);

// One cell of the ranking grid.
void rang_zelle_zeichnen(const Turnier& tu, Leinwand& canvas, int arow, const QRect& rect, bool selected);

// One cell of the table grid; zeilen is the grid's row count, whose last row is the bye row
// when the round has byes.
void tisch_zelle_zeichnen(const Turnier& tu, int zeilen, Leinwand& canvas, int acol, int arow, const QRect& rect);

}  // namespace vemdo
