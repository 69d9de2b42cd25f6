// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/preisliste_dialog.h"

#include "ui/bausteine/tabellenzelle.h"

#include <QPushButton>

namespace vemdo {

namespace {

// Builds a read-only prize table with a heading above it and the money totals below. The
// constructor does all the work: it has turnier_preisliste compute the list once, fills one row
// per entry and takes the totals from the same result, so rows and sums belong together. The
// dialog keeps no reference to the tournament and does not refresh itself.
constexpr QSize groesse{560, 420};

QString euro(Cent c) { return QString::fromStdString(betrag_text(c)) + QStringLiteral(" €"); }

}  // namespace

PreislisteDialog::PreislisteDialog(const Turnierleitung& tl, QWidget* eltern) : QDialog(eltern), knoepfe(QDialogButtonBox::Close) {
    setWindowTitle(QStringLiteral("Preisliste"));
    setObjectName(QStringLiteral("PreislisteDialog"));
    const Preisliste p = turnier_preisliste(tl);
    // Without a prize rule the heading says where to set one, even for a finished tournament, and
    // the line with pot and payout is left out.
    const bool regel = tl.preisregel().art != Preisart::keine;
    titel.setText(!regel ? QStringLiteral("Kein Preisgeld festgelegt (Turnier → Turnierdaten… oder vemdo-tabelle --preise).")
                  : tl.abgeschlossen() ? QStringLiteral("Preisliste – Endstand")
                                       : QStringLiteral("Preisliste (vorläufig, das Turnier ist nicht abgeschlossen)"));
    tabelle_einrichten(tabelle, {QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Verein"), QStringLiteral("Preis")});
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle.setRowCount(static_cast<int>(p.zeilen.size()));
    for (int i = 0; i < tabelle.rowCount(); ++i) {
        const Preiszeile& z = p.zeilen[static_cast<std::size_t>(i)];
        zelle_setzen(tabelle, i, spalte_platz, QString::fromStdString(wertung::platz_text(z.platz, z.platz_bis)));
        zelle_setzen(tabelle, i, spalte_name, QString::fromStdString(z.name));
        zelle_setzen(tabelle, i, spalte_verein, QString::fromStdString(z.verein));
        zelle_setzen(tabelle, i, spalte_preis, euro(z.preis));
        // The alignment belongs to the cell's item, so this has to come after zelle_setzen: item()
        // gives null for a cell that has none.
        tabelle.item(i, spalte_preis)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    spalten_anpassen(tabelle);
    QString s = QStringLiteral("Preisgeld: %1").arg(QString::fromStdString(preisregel_text(tl.preisregel())));
    if (regel) s += QStringLiteral("\nTopf %1, ausgezahlt %2").arg(euro(p.topf), euro(p.ausgezahlt));
    if (p.rest > 0) s += QStringLiteral(", nicht ausgezahlt %1").arg(euro(p.rest));
    summe.setText(s);
    knoepfe.button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    // The widgets are members that the layout only arranges. The members go before the QDialog
    // base and take themselves out of their parent, so none is deleted twice.
    spalte_.addWidget(&titel);
    spalte_.addWidget(&tabelle);
    spalte_.addWidget(&summe);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    resize(groesse);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace vemdo
