// SPDX-License-Identifier: GPL-3.0-or-later
// "Spieler abmelden…": the player who leaves, chosen from those who would play the next round.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vemdo {

class AbmeldenDialog final : public QDialog {
    Q_OBJECT
public:
    AbmeldenDialog(const Turnierleitung& tl, QWidget* eltern);

    int nummer() const;  // 0 when nobody is left to withdraw
    void waehlen(int nr);

    QLabel hinweis;
    QComboBox spieler;
    QDialogButtonBox knoepfe;

private:
    QVBoxLayout spalte_;
};

}  // namespace vemdo
