// SPDX-License-Identifier: GPL-3.0-or-later
// A player's rounds, opened from the desk by a double click: table, partner, opponents, points.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vemdo {

class SpielerrundenDialog final : public QDialog {
    Q_OBJECT
public:
    SpielerrundenDialog(const Turnierleitung& tl, int nr, QWidget* eltern);

    QLabel titel;
    QTableWidget tabelle;
    QDialogButtonBox knoepfe;

private:
    QVBoxLayout spalte_;
};

}  // namespace vemdo
