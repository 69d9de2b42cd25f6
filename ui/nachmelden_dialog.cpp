// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nachmelden_dialog.h"

#include "leitung/teilnehmer.h"

#include <QPushButton>

namespace vemdo {

// Any text, an empty one too, closes the dialog as accepted; what was typed stays in the public
// fields. With ab_runde 4 the hint promises 0 points for rounds 1 to 3.
NachmeldenDialog::NachmeldenDialog(int ab_runde, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setWindowTitle(QStringLiteral("Spieler nachmelden"));
    setObjectName(QStringLiteral("NachmeldenDialog"));
    hinweis.setWordWrap(true);
    hinweis.setText(QStringLiteral("Spielt ab Runde %1 mit, mit 0 Punkten für die Runden davor.").arg(ab_runde));
    name.setMaxLength(max_textlaenge);
    verein.setMaxLength(max_textlaenge);
    // Only the wording changes: the buttons keep their roles, so accepted and rejected still come
    // from them.
    knoepfe.button(QDialogButtonBox::Ok)->setText(QStringLiteral("Nachmelden"));
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    felder_.addRow(QStringLiteral("Name:"), &name);
    felder_.addRow(QStringLiteral("Verein:"), &verein);
    spalte_.addWidget(&hinweis);
    spalte_.addLayout(&felder_);
    spalte_.addWidget(&knoepfe);
    // Makes the member widgets children of the dialog; as members they are destroyed before its
    // base class could delete them.
    setLayout(&spalte_);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace vemdo
