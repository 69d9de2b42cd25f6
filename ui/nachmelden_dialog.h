// SPDX-License-Identifier: GPL-3.0-or-later
// "Spieler nachmelden…": name and club of a player who joins from the next round on.
#pragma once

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
    NachmeldenDialog(int ab_runde, QWidget* eltern);

    QLabel hinweis;
    QLineEdit name, verein;
    QDialogButtonBox knoepfe;

private:
    QVBoxLayout spalte_;
    QFormLayout felder_;
};

}  // namespace vemdo
