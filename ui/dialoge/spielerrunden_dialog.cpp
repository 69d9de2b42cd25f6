// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/spielerrunden_dialog.h"

#include "ui/bausteine/tabellenzelle.h"

#include <QPushButton>

namespace vemdo {

namespace {

// Lists the drawn rounds in which one player has a place, with table, partner, opponents and
// points. The constructor goes through the rounds from 1 upwards, has sitzplatz find the player
// and works out the other three seats from the seat number. name turns player numbers into text
// for the title and the cells. The table is filled once and not refreshed.
constexpr QSize groesse{640, 420};

// A number without a participant still gives a text: 7 becomes "7" and a blank, with no name after
// it.
QString name(const Turnierleitung& tl, int nr) {
    const Teilnehmer* t = tl.teilnehmer_nr(nr);
    return QStringLiteral("%1 %2").arg(nr).arg(t ? QString::fromStdString(t->name) : QString());
}

}  // namespace

SpielerrundenDialog::SpielerrundenDialog(const Turnierleitung& tl, int nr, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Close) {
    setObjectName(QStringLiteral("SpielerrundenDialog"));
    setWindowTitle(QStringLiteral("Runden von %1").arg(name(tl, nr)));
    titel.setText(windowTitle());
    tabelle_einrichten(tabelle, {QStringLiteral("Runde"), QStringLiteral("Tisch"), QStringLiteral("Partner"),
                                 QStringLiteral("Gegner"), QStringLiteral("Punkte")});
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 1; r <= tl.gezogene_runden(); ++r) {
        const std::optional<Sitzplatz> p = sitzplatz(tl.runde(r), nr);
        // A round without a place for the player gets no row. That is why the row comes from
        // rowCount and not from r.
        if (!p) continue;
        const int z = tabelle.rowCount();
        tabelle.insertRow(z);
        zahl_setzen(tabelle, z, 0, r);
        // A bye fills only the first two columns and leaves before tisch is used as an index.
        if (p->freilos) {
            zelle_setzen(tabelle, z, 1, QStringLiteral("Freilos"));
            continue;
        }
        const Tischbelegung& t = tl.runde(r).tische[static_cast<std::size_t>(p->tisch - 1)];
        // Seats count from 1, sitze from 0. Seats 1 and 2 are team A at indexes 0 and 1, seats 3
        // and 4 team B at 2 and 3. Seat 3 thus has its partner at index 3 and its opponents at 0
        // and 1.
        const bool team_a = p->platz <= 2;
        const std::size_t partner = team_a ? (p->platz == 1 ? 1 : 0) : (p->platz == 3 ? 3 : 2);
        const std::size_t g1 = team_a ? 2 : 0;
        zahl_setzen(tabelle, z, 1, p->tisch);
        zelle_setzen(tabelle, z, 2, name(tl, t.sitze[partner]));
        zelle_setzen(tabelle, z, 3, name(tl, t.sitze[g1]) + QStringLiteral(" und ") + name(tl, t.sitze[g1 + 1]));
        if (t.ergebnis) {
            // The player's own points come first: with a = 5 and b = 7, a player of team B reads 7
            // : 5. Without a result the cell stays empty.
            const auto eigen = team_a ? t.ergebnis->a : t.ergebnis->b, fremd = team_a ? t.ergebnis->b : t.ergebnis->a;
            zelle_setzen(tabelle, z, 4, QStringLiteral("%1 : %2").arg(eigen).arg(fremd));
        }
    }
    spalten_anpassen(tabelle);
    knoepfe.button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    spalte_.addWidget(&titel);
    spalte_.addWidget(&tabelle);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    resize(groesse);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace vemdo
