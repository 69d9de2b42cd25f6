// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/turnierdaten_dialog.h"

#include <QPushButton>

namespace vemdo {

TurnierdatenDialog::TurnierdatenDialog(const Turnierleitung& tl, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setWindowTitle(QStringLiteral("Turnierdaten"));
    setObjectName(QStringLiteral("TurnierdatenDialog"));
    angaben.setzen(tl.angaben());
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    spalte_.addWidget(&angaben);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

}  // namespace vemdo
