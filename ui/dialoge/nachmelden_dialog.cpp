// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/nachmelden_dialog.h"

#include "leitung/turnier/teilnehmer.h"

#include <QPushButton>

namespace vemdo {

// Asks for the name and club of a late player and closes with OK once the tournament would take
// them. The constructor lays out the fields; accept then puts both texts to nachmelden_pruefen and
// shows its reason if it refuses. The player is not entered here: tl_ is const, and the texts stay
// in the fields.
NachmeldenDialog::NachmeldenDialog(const Turnierleitung& tl, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), tl_(tl) {
    setWindowTitle(QStringLiteral("Spieler nachmelden"));
    setObjectName(QStringLiteral("NachmeldenDialog"));
    hinweis.setWordWrap(true);
    // With 3 rounds drawn, the text names round 4.
    hinweis.setText(QStringLiteral("Spielt ab Runde %1 mit, mit 0 Punkten für die Runden davor.").arg(tl.gezogene_runden() + 1));
    name.setMaxLength(max_feldlaenge);
    verein.setMaxLength(max_feldlaenge);
    knoepfe.button(QDialogButtonBox::Ok)->setText(QStringLiteral("Nachmelden"));
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    felder_.addRow(QStringLiteral("Name:"), &name);
    felder_.addRow(QStringLiteral("Verein:"), &verein);
    spalte_.addWidget(&hinweis);
    spalte_.addLayout(&felder_);
    fehler.setStyleSheet(QStringLiteral("color: #c00000"));
    fehler.setWordWrap(true);
    spalte_.addWidget(&fehler);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    // accept is virtual, so OK reaches the override below although the base class is named.
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void NachmeldenDialog::accept() {
    // The tournament's own check decides: a refused player keeps the dialog and what was typed.
    // Whether the name is somebody in the roster the window asks afterwards.
    if (const auto grund = tl_.nachmelden_pruefen(name.text().toStdString(), verein.text().toStdString(), true); !grund.ok()) {
        fehler.setText(QString::fromStdString(grund.meldung()));
        return;
    }
    QDialog::accept();
}

}  // namespace vemdo
