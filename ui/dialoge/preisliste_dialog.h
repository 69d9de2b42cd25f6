// SPDX-License-Identifier: GPL-3.0-or-later
// "Preisliste": place, name, club and prize of every player who wins money, with the pot below;
// provisional until the tournament is finished.
#pragma once

#include "leitung/turnier/turnier_preisliste.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vemdo {

class PreislisteDialog final : public QDialog {
    Q_OBJECT
public:
    PreislisteDialog(const Turnierleitung& tl, QWidget* eltern);

    static constexpr int spalte_platz = 0, spalte_name = 1, spalte_verein = 2, spalte_preis = 3;

    QLabel titel;
    QTableWidget tabelle;
    QLabel summe;
    QDialogButtonBox knoepfe;

private:
    QVBoxLayout spalte_;
};

}  // namespace vemdo
