// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unterlagen/unterlagen_dialog.h"

#include <QPushButton>

#include <algorithm>

namespace vemdo {

namespace {

// Builds the dialog in which documents, rounds and paper are chosen, once for printing and once
// for PDF, and returns the choice through wahl(). The constructor sets everything from the given
// data; afterwards the controls' signals call pruefen, which allows or blocks the OK button, and
// rangliste_benennen, which writes the round into the standings' label. arten and alle_unterlagen
// run in parallel: the same index means the same document in both, so their order must match.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

namespace {

// art has to be in alle_unterlagen, otherwise the result is one past its last entry.
std::size_t index_von(Unterlage art) {
    return static_cast<std::size_t>(std::find(alle_unterlagen.begin(), alle_unterlagen.end(), art) - alle_unterlagen.begin());
}

}  // namespace

// ausgewertet_ is set to 0 when there are no standings, whatever the data says; rangliste_benennen
// then leaves the round out of the label.
UnterlagenDialog::UnterlagenDialog(Zweck zweck, const Unterlagen& u, QWidget* eltern)
    : QDialog(eltern), dokumente(QStringLiteral("Unterlagen")), runden(QStringLiteral("Runden")),
      knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), ausgewertet_(u.rangliste.empty() ? 0 : u.ausgewertet) {
    setWindowTitle(zweck == Zweck::drucken ? QStringLiteral("Drucken") : QStringLiteral("Als PDF speichern"));
    setObjectName(QStringLiteral("UnterlagenDialog"));
    for (std::size_t i = 0; i < alle_unterlagen.size(); ++i) {
        arten[i].setText(text(unterlage_titel(alle_unterlagen[i])));
        // The boxes are members that get a parent through the layout. Members are destroyed in
        // reverse order and a parent deletes the children it still has, so a parent must be
        // declared before its children.
        dokumente_spalte_.addWidget(&arten[i]);
        connect(&arten[i], &QCheckBox::toggled, this, &UnterlagenDialog::pruefen);
    }
    arten[0].setChecked(true);  // the table cards and the seat finder of the round: what an evening needs first
    arten[2].setChecked(true);
    QCheckBox& rangliste = arten[index_von(Unterlage::rangliste)];
    if (u.rangliste.empty()) {
        rangliste.setEnabled(false);
        rangliste.setToolTip(QStringLiteral("Die Rangliste gibt es, sobald Ergebnisse eingetragen sind."));
    }
    QCheckBox& preisliste = arten[index_von(Unterlage::preisliste)];
    if (!u.preise) {
        preisliste.setEnabled(false);
        preisliste.setToolTip(QStringLiteral("Die Preisliste gibt es, sobald in „Turnierdaten…“ Preisgeld festgelegt ist."));
    }
    dokumente.setLayout(&dokumente_spalte_);
    aufbau_.addWidget(&dokumente);

    runden_vorhanden_ = !u.runden.empty();
    // Without a round, 1 serves as both ends of the spin box's range.
    const int letzte = runden_vorhanden_ ? u.runden.back().nummer : 1;
    alle_runden.setText(runden_vorhanden_ ? QStringLiteral("Alle ausgelosten Runden (1 bis %1)").arg(letzte)
                                          : QStringLiteral("Alle ausgelosten Runden"));
    eine_runde.setText(QStringLiteral("Nur Runde:"));
    // The range comes before the value, because a spin box cuts a value to the range it has at
    // that moment, 0 to 99 by default.
    runde.setRange(runden_vorhanden_ ? u.runden.front().nummer : 1, letzte);
    runde.setValue(letzte);
    rundenwahl_.addButton(&alle_runden);
    rundenwahl_.addButton(&eine_runde);
    eine_runde.setChecked(true);
    connect(&alle_runden, &QRadioButton::toggled, &runde, &QSpinBox::setDisabled);
    // One button's signal is enough: the group is exclusive, so a change to either button toggles
    // alle_runden too.
    connect(&alle_runden, &QRadioButton::toggled, this, &UnterlagenDialog::rangliste_benennen);
    connect(&runde, &QSpinBox::valueChanged, this, &UnterlagenDialog::rangliste_benennen);
    eine_runde_zeile_.addWidget(&eine_runde);
    eine_runde_zeile_.addWidget(&runde);
    eine_runde_zeile_.addStretch();
    runden_spalte_.addWidget(&alle_runden);
    runden_spalte_.addLayout(&eine_runde_zeile_);
    runden.setLayout(&runden_spalte_);
    aufbau_.addWidget(&runden);

    papier.addItem(QStringLiteral("A4"));
    papier.addItem(QStringLiteral("Letter"));
    if (zweck == Zweck::pdf) {
        papier_zeile_.addRow(QStringLiteral("Papier:"), &papier);
        aufbau_.addLayout(&papier_zeile_);
    } else {
        papier.hide();  // the printer has its own page size
    }

    hinweis.setWordWrap(true);
    aufbau_.addWidget(&hinweis);
    knoepfe.button(QDialogButtonBox::Ok)
        ->setText(zweck == Zweck::drucken ? QStringLiteral("Vorschau…") : QStringLiteral("Speichern…"));
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    aufbau_.addWidget(&knoepfe);
    setLayout(&aufbau_);
    rangliste_benennen();
    // Ticking the boxes above has already called pruefen, before it was known whether rounds
    // exist; this call decides with the final values.
    pruefen();
}

void UnterlagenDialog::rangliste_benennen() {
    QCheckBox& rangliste = arten[index_von(Unterlage::rangliste)];
    const QString titel = text(unterlage_titel(Unterlage::rangliste));
    if (ausgewertet_ == 0) {
        rangliste.setText(titel);
        return;
    }
    // The standings after the chosen round, or after the last one complete before it.
    const int nach = eine_runde.isChecked() ? std::min(runde.value(), ausgewertet_) : ausgewertet_;
    rangliste.setText(QStringLiteral("%1 (nach Runde %2)").arg(titel).arg(nach));
}

void UnterlagenDialog::pruefen() {
    bool gewaehlt = false;
    // A disabled box does not count even if ticked, just as wahl() leaves it out.
    for (const QCheckBox& c : arten) gewaehlt |= c.isChecked() && c.isEnabled();
    // The standings and the prize list need no round of their own.
    bool nur_listen = gewaehlt;
    // One ticked document other than the two lists is enough to make a drawn round necessary. The
    // enabled state needs no check here, since only those two boxes are ever disabled.
    for (std::size_t i = 0; i < arten.size(); ++i)
        if (arten[i].isChecked() && alle_unterlagen[i] != Unterlage::rangliste && alle_unterlagen[i] != Unterlage::preisliste) nur_listen = false;
    const bool nur_rangliste = nur_listen;
    // Before the first round, the prize list alone can be chosen, but not together with the table
    // cards.
    const bool moeglich = gewaehlt && (runden_vorhanden_ || nur_rangliste);
    hinweis.setText(!runden_vorhanden_ ? QStringLiteral("Es ist noch keine Runde ausgelost.")
                    : !gewaehlt        ? QStringLiteral("Bitte mindestens eine Unterlage wählen.")
                                       : QString());
    knoepfe.button(QDialogButtonBox::Ok)->setEnabled(moeglich);
}

Unterlagenwahl UnterlagenDialog::wahl() const {
    Unterlagenwahl w;
    for (std::size_t i = 0; i < arten.size(); ++i)
        if (arten[i].isChecked() && arten[i].isEnabled()) w.auswahl.arten.push_back(alle_unterlagen[i]);
    // With all rounds chosen the list stays empty, which is how the two choices are told apart.
    if (eine_runde.isChecked()) w.auswahl.runden.push_back(runde.value());
    // Index 1 is Letter, by the order in which the entries were added. When printing, the hidden
    // box stays on its first entry, so the result is A4.
    w.papier = papier.currentIndex() == 1 ? Papier::letter : Papier::a4;
    return w;
}

}  // namespace vemdo
