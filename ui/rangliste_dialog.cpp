// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rangliste_dialog.h"

#include "ui/tabellenzelle.h"

#include <QPushButton>

namespace vemdo {

namespace {

// Builds the standings window in one go: the constructor copies the rows into a read-only table
// and keeps no reference to the Rangliste. Later results therefore do not reach an open dialog; it
// has to be built anew. Rows are written in the order in which the standings deliver them.
constexpr QSize groesse{720, 560};

}  // namespace

RanglisteDialog::RanglisteDialog(const Rangliste& r, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Close) {
    setWindowTitle(QStringLiteral("Rangliste"));
    setObjectName(QStringLiteral("RanglisteDialog"));
    titel.setText(r.nach_runde > 0 ? QStringLiteral("Rangliste nach Runde %1").arg(r.nach_runde)
                                   : QStringLiteral("Rangliste: noch keine Runde ausgewertet"));
    // The headings must stand in the order of the spalte_ constants, 0 to 8, because the cells
    // below are addressed by those numbers.
    tabelle_einrichten(tabelle, {QStringLiteral("Platz"), QStringLiteral("Nr"), QStringLiteral("Name"),
                                 QStringLiteral("Verein"), QStringLiteral("Siegpunkte"), QStringLiteral("Spielpunkte"),
                                 QStringLiteral("Siege"), QStringLiteral("Runden"), QStringLiteral("Freilose")});
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle.setRowCount(static_cast<int>(r.zeilen.size()));
    for (int i = 0; i < tabelle.rowCount(); ++i) {
        const Ranglistenzeile& z = r.zeilen[static_cast<std::size_t>(i)];
        // The place is set as text, not as a number, since a shared place reads as a range.
        zelle_setzen(tabelle, i, spalte_platz, QString::fromStdString(wertung::platz_text(z)));
        zahl_setzen(tabelle, i, spalte_nr, z.nr);
        zelle_setzen(tabelle, i, spalte_name, QString::fromStdString(wertung::name_mit_vermerk(z)));
        zelle_setzen(tabelle, i, spalte_verein, QString::fromStdString(z.verein));
        zahl_setzen(tabelle, i, spalte_siegpunkte, z.siegpunkte);
        zahl_setzen(tabelle, i, spalte_spielpunkte, z.spielpunkte);
        zahl_setzen(tabelle, i, spalte_siege, z.siege);
        zahl_setzen(tabelle, i, spalte_runden, z.runden);
        zahl_setzen(tabelle, i, spalte_freilose, z.freilose);
    }
    spalten_anpassen(tabelle);
    // button() finds this one because knoepfe was constructed with Close; for a button not in the
    // box it returns a null pointer.
    knoepfe.button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    spalte_.addWidget(&titel);
    spalte_.addWidget(&tabelle);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    resize(groesse);
    // Close has the reject role in a QDialogButtonBox, so its click arrives as rejected, not as
    // accepted.
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace vemdo
