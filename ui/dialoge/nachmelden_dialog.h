// SPDX-License-Identifier: GPL-3.0-or-later
// "Spieler nachmelden…": name and club of a player who joins from the next round on.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vemdo {

class NachmeldenDialog final : public QDialog {
    Q_OBJECT
public:
    NachmeldenDialog(const Turnierleitung& tl, QWidget* eltern);

    void accept() override;  // keeps the dialog open while the tournament refuses the player

    QLabel hinweis;
    QLineEdit name, verein;
    QLabel fehler;
    QDialogButtonBox knoepfe;

private:
    const Turnierleitung& tl_;
    QVBoxLayout spalte_;
    QFormLayout felder_;
};

}  // namespace vemdo
