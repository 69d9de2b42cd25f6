// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/abmelden_dialog.h"

#include "ui/bausteine/spielersuche.h"

#include <QPushButton>

namespace vemdo {

// Offers the players who would play the next round and narrows them while the user types. The
// constructor copies them once into eintraege_, so later searches no longer need the tournament.
// Each change of the search text refills the combo box from that list, with the start number as
// item data, from which nummer() reads the choice back.
AbmeldenDialog::AbmeldenDialog(const Turnierleitung& tl, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setWindowTitle(QStringLiteral("Spieler abmelden"));
    setObjectName(QStringLiteral("AbmeldenDialog"));
    // The first round not yet drawn: with 3 rounds drawn, the withdrawal counts from round 4.
    const int ab = tl.gezogene_runden() + 1;
    hinweis.setText(QStringLiteral("Abmelden ab Runde %1:").arg(ab));
    for (const Teilnehmer& t : tl.teilnehmer()) {
        if (!t.spielt_in(ab)) continue;
        QString eintrag = QStringLiteral("%1 – %2").arg(t.nr).arg(QString::fromStdString(t.name));
        if (!t.verein.empty()) eintrag += QStringLiteral(" (%1)").arg(QString::fromStdString(t.verein));
        eintraege_.push_back({t.nr, t.name, t.verein, eintrag});
    }
    suche.setObjectName(QStringLiteral("Suche"));
    suche.setPlaceholderText(QStringLiteral("Nummer, Name oder Verein"));
    suche.setClearButtonEnabled(true);
    ergebnis.setObjectName(QStringLiteral("Suchergebnis"));
    knoepfe.button(QDialogButtonBox::Ok)->setText(QStringLiteral("Abmelden"));
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    spalte_.addWidget(&hinweis);
    spalte_.addWidget(&suche);
    spalte_.addWidget(&ergebnis);
    spalte_.addWidget(&spieler);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&suche, &QLineEdit::textChanged, this, &AbmeldenDialog::suchen);
    // Fills the box for the first time, as textChanged has not fired yet; the empty search lets
    // everybody through.
    suchen({});
}

void AbmeldenDialog::suchen(const QString& text) {
    const Spielersuche gesucht(text.trimmed());
    // Must be read before clear(), which drops the current choice along with the items.
    const int vorher = nummer();
    spieler.clear();
    for (const Eintrag& e : eintraege_)
        if (gesucht.passt(e.nr, e.name, e.verein)) spieler.addItem(e.text, e.nr);
    // Keeps the chosen player while the search still finds him. Otherwise the first hit stays
    // current, since a combo box selects the first item added to it when empty.
    waehlen(vorher);
    // An empty list without a search means that nobody is left to withdraw, which is no failed
    // search and gets no message.
    ergebnis.setText(spieler.count() == 0 && !gesucht.leer() ? QStringLiteral("„%1“ nicht gefunden.").arg(text.trimmed()) : QString());
    ergebnis.setVisible(!ergebnis.text().isEmpty());
    // Keeps the button from confirming while there is nobody to choose.
    knoepfe.button(QDialogButtonBox::Ok)->setEnabled(spieler.count() > 0);
}

int AbmeldenDialog::nummer() const { return spieler.count() > 0 ? spieler.currentData().toInt() : 0; }

// A number that is not in the current list leaves the choice as it is.
void AbmeldenDialog::waehlen(int nr) {
    const int i = spieler.findData(nr);
    if (i >= 0) spieler.setCurrentIndex(i);
}

}  // namespace vemdo
