// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bausteine/eingabetabelle.h"

namespace vemdo {

// Confines keyboard movement to cells that take input: a cell counts only if it has an item and
// that item carries the editable flag. The starting cell of a row is found by searching from the
// left, while Tab and Shift+Tab treat the whole table as one row-by-row sequence.
bool Eingabetabelle::aenderbar(int zeile, int spalte) const {
    const QTableWidgetItem* z = item(zeile, spalte);
    return z && (z->flags() & Qt::ItemIsEditable);
}

int Eingabetabelle::erste_aenderbare(int zeile) const {
    for (int s = 0; s < columnCount(); ++s)
        if (aenderbar(zeile, s)) return s;
    return -1;
}

void Eingabetabelle::beginnen(int zeile) {
    if (zeile < 0 || zeile >= rowCount()) return;
    if (const int s = erste_aenderbare(zeile); s >= 0) setCurrentCell(zeile, s);
}

void Eingabetabelle::zeigen_auf(int zeile) {
    beginnen(zeile);
    scrollTo(currentIndex());
    setFocus(Qt::OtherFocusReason);
}

QModelIndex Eingabetabelle::moveCursor(CursorAction aktion, Qt::KeyboardModifiers mod) {
    if (aktion != MoveNext && aktion != MovePrevious) return QTableWidget::moveCursor(aktion, mod);
    const int schritt = aktion == MoveNext ? 1 : -1;
    const int zellen = rowCount() * columnCount();
    const QModelIndex jetzt = currentIndex();
    // Without a current cell both directions try cell 0 first, as -1 + 1 and 1 - 1 both give 0.
    int stelle = jetzt.isValid() ? jetzt.row() * columnCount() + jetzt.column() : -schritt;
    for (int i = 0; i < zellen; ++i) {
        // Adding zellen keeps the sum from going negative: in 3 rows of 4 columns, Shift+Tab from
        // cell 0 gives (0 - 1 + 12) % 12 = 11, which is row 2, column 3.
        stelle = (stelle + schritt + zellen) % zellen;  // on past the last field to the first, as Tab does
        if (aenderbar(stelle / columnCount(), stelle % columnCount())) return model()->index(stelle / columnCount(), stelle % columnCount());
    }
    return jetzt;
}

}  // namespace vemdo
