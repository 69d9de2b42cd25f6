// SPDX-License-Identifier: GPL-3.0-or-later
// The desk's standings: place, number, name, club, victory points, game points, games won; the
// players of the table being entered are highlighted.
#pragma once

#include "leitung/turnier/turnier_rangliste.h"

#include <QAbstractTableModel>

#include <set>

namespace vemdo {

class Ranglistenmodell final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { spalte_platz, spalte_nr, spalte_name, spalte_verein, spalte_siegpunkte, spalte_spielpunkte, spalte_siege, spalten };

    void setzen(Rangliste stand);
    void hervorheben(std::set<int> nummern);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& i, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override;

    const Rangliste& stand() const { return stand_; }
    bool hervorgehoben(int zeile) const;
    bool passt(int zeile, const QString& suche) const;

private:
    Rangliste stand_;
    std::set<int> hervorgehoben_;
};

}  // namespace vemdo
