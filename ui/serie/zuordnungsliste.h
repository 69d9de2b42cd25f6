// SPDX-License-Identifier: GPL-3.0-or-later
// Below the season's standings: every entry without a member number that the season took for a
// member by name and club, all at once, each to confirm (one player) or to keep apart.
#pragma once

#include "leitung/serie/serie.h"
#include "leitung/serie/serienwertung.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <vector>

namespace vemdo {

class Zuordnungsliste final : public QWidget {
    Q_OBJECT
public:
    using Aenderung = std::function<Resultat<void>(const Serienaenderung&)>;
    enum Spalte { spalte_gleich, spalte_name, spalte_verein, spalte_mitglied, spalte_abende, spalten };

    explicit Zuordnungsliste(Aenderung aendern, QWidget* eltern = nullptr);
    // Hidden while there is nothing to decide.
    void zeigen(const std::vector<Namenszuordnung>& z);
    // Checked rows are joined in the season file, the others kept apart.
    void uebernehmen();

    QLabel titel, meldung;
    QTableWidget tabelle;
    QPushButton knopf;

private:
    Aenderung aendern_;
    std::vector<Namenszuordnung> zuordnungen_;
    QVBoxLayout spalte_;
};

}  // namespace vemdo
