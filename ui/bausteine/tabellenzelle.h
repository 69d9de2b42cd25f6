// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the dialogs' tables: read-only texts, numbers right-aligned, a check box.
#pragma once

#include <QString>

class QTableWidget;

namespace vemdo {

void zelle_setzen(QTableWidget& tabelle, int zeile, int spalte, const QString& text, bool aenderbar = false);
void zahl_setzen(QTableWidget& tabelle, int zeile, int spalte, long long wert);
void kaestchen_setzen(QTableWidget& tabelle, int zeile, int spalte, bool an, bool aenderbar);
QString zelle(const QTableWidget& tabelle, int zeile, int spalte);
bool kaestchen(const QTableWidget& tabelle, int zeile, int spalte);
// Columns headed, rows unnumbered, the last column stretched.
void tabelle_einrichten(QTableWidget& tabelle, const QStringList& koepfe);
// Columns as wide as their contents, and the table at least as wide as all of them (within the
// screen), so that its dialog opens with every column in view.
void spalten_anpassen(QTableWidget& tabelle);

}  // namespace vemdo
