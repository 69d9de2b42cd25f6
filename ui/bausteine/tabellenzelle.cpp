// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bausteine/tabellenzelle.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace vemdo {

namespace {

// Fills and reads the cells of a QTableWidget and fits its width to the columns. Each setter puts
// a new item into the cell in place of the old one, so flags start from Qt's defaults and nothing
// of the former cell remains. Rows and columns must exist beforehand, as the table does not grow
// to take an item. The readers treat a cell without an item as empty text or as not ticked.
constexpr int fensterrand = 48;  // a dialog's frame and margins beside its table

// The table takes the item over.
QTableWidgetItem& neue_zelle(QTableWidget& tabelle, int zeile, int spalte) {
    auto item = std::make_unique<QTableWidgetItem>();
    QTableWidgetItem& ref = *item;
    tabelle.setItem(zeile, spalte, item.release());
    return ref;
}

}  // namespace

void zelle_setzen(QTableWidget& tabelle, int zeile, int spalte, const QString& text, bool aenderbar) {
    QTableWidgetItem& z = neue_zelle(tabelle, zeile, spalte);
    z.setText(text);
    if (!aenderbar) z.setFlags(z.flags() & ~Qt::ItemIsEditable);
}

void zahl_setzen(QTableWidget& tabelle, int zeile, int spalte, long long wert) {
    QTableWidgetItem& z = neue_zelle(tabelle, zeile, spalte);
    // Stored as a number, not as text, so that sorting would put 9 before 10.
    z.setData(Qt::DisplayRole, wert);
    z.setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    z.setFlags(z.flags() & ~Qt::ItemIsEditable);
}

void kaestchen_setzen(QTableWidget& tabelle, int zeile, int spalte, bool an, bool aenderbar) {
    QTableWidgetItem& z = neue_zelle(tabelle, zeile, spalte);
    // Replaces the default flags entirely: neither variant is editable, so no text can be typed
    // beside the box. Without ItemIsEnabled the box still shows its state but cannot be toggled.
    z.setFlags(aenderbar ? (Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable) : Qt::ItemIsSelectable);
    z.setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

QString zelle(const QTableWidget& tabelle, int zeile, int spalte) {
    const QTableWidgetItem* z = tabelle.item(zeile, spalte);
    return z ? z->text() : QString();
}

bool kaestchen(const QTableWidget& tabelle, int zeile, int spalte) {
    const QTableWidgetItem* z = tabelle.item(zeile, spalte);
    return z && z->checkState() == Qt::Checked;
}

void tabelle_einrichten(QTableWidget& tabelle, const QStringList& koepfe) {
    tabelle.setColumnCount(static_cast<int>(koepfe.size()));
    tabelle.setHorizontalHeaderLabels(koepfe);
    tabelle.verticalHeader()->hide();
    tabelle.horizontalHeader()->setStretchLastSection(true);
}

void spalten_anpassen(QTableWidget& tabelle) {
    tabelle.resizeColumnsToContents();
    // Starts with what the table needs besides its columns. The scroll bar is counted even if it
    // is not showing, so that it takes no room from the columns when it appears.
    int breite = 2 * tabelle.frameWidth() + tabelle.verticalScrollBar()->sizeHint().width();
    if (!tabelle.verticalHeader()->isHidden()) breite += tabelle.verticalHeader()->sizeHint().width();
    const QAbstractItemView& ansicht = tabelle;  // where the column's size hint is public
    const QHeaderView& kopf = *tabelle.horizontalHeader();
    const int letzte = tabelle.columnCount() - 1;
    for (int s = 0; s <= letzte; ++s) {
        // The heading counts as much as the cells: contents of 40 pixels under a heading of 70
        // need 70.
        const int inhalt = std::max(ansicht.sizeHintForColumn(s), kopf.sectionSizeHint(s));
        // The stretched last column falls back to the default width when there is no room to stretch.
        breite += s == letzte ? std::max(inhalt, kopf.defaultSectionSize()) : inhalt;
    }
    // On a screen with 1280 free pixels the table asks for at most 1280 - 48 = 1232, so that the
    // dialog around it still fits.
    if (const QScreen* schirm = tabelle.screen())
        breite = std::min(breite, schirm->availableGeometry().width() - fensterrand);
    tabelle.setMinimumWidth(breite);
}

}  // namespace vemdo
