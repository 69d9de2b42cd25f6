// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/wertung_dialog.h"

#include <QPushButton>

namespace vemdo {

// The tournament is only read here, to fill the fields. What the user edits stays in the public
// members wertung and vereine_trennen, and accept() stores nothing by itself.
WertungDialog::WertungDialog(const Turnierleitung& tl, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setWindowTitle(QStringLiteral("Wertung"));
    setObjectName(QStringLiteral("WertungDialog"));
    hinweis.setWordWrap(true);
    hinweis.setText(QStringLiteral("Die Wertung gilt für alle Runden; der Stand wird neu berechnet."));
    wertung.setzen(tl.wertung());
    vereine_trennen.setText(QStringLiteral("Vereinskameraden nicht an einen Tisch"));
    vereine_trennen.setChecked(tl.vereine_trennen());
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    // The layout and the widgets in it are members of the dialog, so they are destroyed before its
    // QDialog base and have left its child list by then; Qt does not delete them a second time.
    spalte_.addWidget(&hinweis);
    spalte_.addWidget(&wertung);
    spalte_.addWidget(&vereine_trennen);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace vemdo
