// SPDX-License-Identifier: GPL-3.0-or-later
// "Rangliste": the standings after the evaluated rounds, as the one standings rule orders them
// and as the printed Rangliste shows them ("3.–5.", "(abgemeldet)").
#pragma once

#include "leitung/turnier_rangliste.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vemdo {

class RanglisteDialog final : public QDialog {
    Q_OBJECT
public:
    RanglisteDialog(const Rangliste& r, QWidget* eltern);

    static constexpr int spalte_platz = 0, spalte_nr = 1, spalte_name = 2, spalte_verein = 3,
                         spalte_siegpunkte = 4, spalte_spielpunkte = 5, spalte_siege = 6, spalte_runden = 7,
                         spalte_freilose = 8;

    QLabel titel;
    QTableWidget tabelle;
    QDialogButtonBox knoepfe;

private:
    QVBoxLayout spalte_;
};

}  // namespace vemdo
