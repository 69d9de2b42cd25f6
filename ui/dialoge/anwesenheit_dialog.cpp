// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/anwesenheit_dialog.h"

#include "ui/bausteine/tabellenzelle.h"

#include <QPushButton>

namespace vemdo {

namespace {

// Shows the roster for editing and reports the edits as differences from vorher_, a copy taken
// when the dialog was built. Row i of the table stands for vorher_[i] throughout, so the rows must
// not be sorted, inserted or removed. The dialog never changes the tournament itself: accept()
// only tries the edits out, and aenderungen() and abwesend() hand them over. Whether a round has
// been drawn is settled once, at construction, and decides the hint and whether the boxes can be
// ticked.
constexpr QSize groesse{520, 560};

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

AnwesenheitDialog::AnwesenheitDialog(const Turnierleitung& tl, QWidget* eltern)
    : QDialog(eltern),
      knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
      tl_(tl),
      vorher_(tl.teilnehmer()),
      vor_runde_1_(tl.gezogene_runden() == 0) {
    setWindowTitle(QStringLiteral("Anwesenheit"));
    setObjectName(QStringLiteral("AnwesenheitDialog"));
    hinweis.setWordWrap(true);
    hinweis.setText(vor_runde_1_ ? QStringLiteral("Wer nicht gekommen ist, bekommt hier vor der ersten Runde kein "
                                                  "Häkchen bei „anwesend“. Namen und Vereine lassen sich ändern.")
                                 : QStringLiteral("Namen und Vereine lassen sich ändern; wer geht, wird über "
                                                  "„Spieler abmelden…“ abgemeldet."));
    tabelle_einrichten(tabelle, {QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Verein"),
                                 QStringLiteral("anwesend")});
    tabelle.setRowCount(static_cast<int>(vorher_.size()));
    for (int i = 0; i < tabelle.rowCount(); ++i) {
        const Teilnehmer& t = vorher_[static_cast<std::size_t>(i)];
        zahl_setzen(tabelle, i, spalte_nr, t.nr);
        zelle_setzen(tabelle, i, spalte_name, text(t.name), true);
        zelle_setzen(tabelle, i, spalte_verein, text(t.verein), true);
        // Once a round is drawn the box still shows whether the player takes part, but it is
        // disabled.
        kaestchen_setzen(tabelle, i, spalte_anwesend, t.nimmt_teil(), vor_runde_1_);
    }
    // Has to follow the filling, because the widths are measured from the cells' contents.
    spalten_anpassen(tabelle);
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    spalte_.addWidget(&hinweis);
    spalte_.addWidget(&tabelle);
    fehler.setStyleSheet(QStringLiteral("color: #c00000"));
    fehler.setWordWrap(true);
    spalte_.addWidget(&fehler);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    resize(groesse);
    // accept() is virtual, so Ok runs the override below with its check, although the connection
    // names QDialog::accept.
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AnwesenheitDialog::accept() {
    // The tournament's own check decides, on a copy: a refused text keeps the dialog and all edits.
    Turnierleitung probe = tl_;
    // The changes go one after another into the same copy, so each is checked with the earlier
    // ones already in place. The first refusal ends the check.
    for (const Aenderung& a : aenderungen()) {
        if (const Antwort x = probe.spieler_aendern(a.nr, a.name, a.verein); !x) {
            fehler.setText(text(x.meldung));
            return;
        }
    }
    QDialog::accept();
}

// Compares the exact texts with the copy from the start: an added space counts as a change, while
// a name altered and typed back does not. Start numbers come from vorher_, not from the table.
std::vector<AnwesenheitDialog::Aenderung> AnwesenheitDialog::aenderungen() const {
    std::vector<Aenderung> a;
    for (int i = 0; i < tabelle.rowCount(); ++i) {
        const Teilnehmer& t = vorher_[static_cast<std::size_t>(i)];
        const std::string name = zelle(tabelle, i, spalte_name).toStdString();
        const std::string verein = zelle(tabelle, i, spalte_verein).toStdString();
        if (name != t.name || verein != t.verein) a.push_back({t.nr, name, verein});
    }
    return a;
}

// After the first draw the boxes are fixed, yet a player who no longer takes part would still be
// listed here. The result therefore says who did not come only while anwesenheit_aenderbar() is
// true.
std::vector<int> AnwesenheitDialog::abwesend() const {
    std::vector<int> nummern;
    for (int i = 0; i < tabelle.rowCount(); ++i)
        if (!kaestchen(tabelle, i, spalte_anwesend)) nummern.push_back(vorher_[static_cast<std::size_t>(i)].nr);
    return nummern;
}

}  // namespace vemdo
