// SPDX-License-Identifier: GPL-3.0-or-later
// "Spieler abmelden…": the player who leaves, chosen from those who would play the next round,
// found by number, name or club as the desk's search finds him.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace vemdo {

class AbmeldenDialog final : public QDialog {
    Q_OBJECT
public:
    AbmeldenDialog(const Turnierleitung& tl, QWidget* eltern);

    int nummer() const;  // 0 when nobody is left to withdraw or found
    void waehlen(int nr);

    QLabel hinweis;
    QLineEdit suche;     // narrows the choice to the players it finds
    QLabel ergebnis;     // "nicht gefunden" while it finds nobody
    QComboBox spieler;
    QDialogButtonBox knoepfe;

private:
    struct Eintrag {
        int nr;
        std::string name, verein;
        QString text;
    };
    void suchen(const QString& text);

    std::vector<Eintrag> eintraege_;
    QVBoxLayout spalte_;
};

}  // namespace vemdo
