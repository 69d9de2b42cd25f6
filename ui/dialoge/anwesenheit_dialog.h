// SPDX-License-Identifier: GPL-3.0-or-later
// "Anwesenheit": the roster as a table (number, name, club, present). Before round 1 the players
// who did not come are struck off here; names and clubs can be mended at any time.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <vector>

namespace vemdo {

class AnwesenheitDialog final : public QDialog {
    Q_OBJECT
public:
    AnwesenheitDialog(const Turnierleitung& tl, QWidget* eltern);

    struct Aenderung {
        int nr = 0;
        std::string name, verein;
    };
    // The players whose name or club was changed, with their new texts.
    std::vector<Aenderung> aenderungen() const;
    // The numbers not ticked as present; only before round 1.
    std::vector<int> abwesend() const;
    bool anwesenheit_aenderbar() const { return vor_runde_1_; }

    void accept() override;  // keeps the dialog open while a name or club is refused

    static constexpr int spalte_nr = 0, spalte_name = 1, spalte_verein = 2, spalte_anwesend = 3;

    QLabel hinweis;
    QTableWidget tabelle;
    QLabel fehler;
    QDialogButtonBox knoepfe;

private:
    const Turnierleitung& tl_;
    std::vector<Teilnehmer> vorher_;
    bool vor_runde_1_;
    QVBoxLayout spalte_;
};

}  // namespace vemdo
