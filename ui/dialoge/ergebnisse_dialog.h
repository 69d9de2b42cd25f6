// SPDX-License-Identifier: GPL-3.0-or-later
// "Ergebnisse…": the full tables of a drawn round with both teams by name and their points, to
// enter the results of the round being played or to correct those of an earlier round.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "ui/bausteine/eingabetabelle.h"
#include "ui/bausteine/nachfrage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vemdo {

class ErgebnisseDialog final : public QDialog {
    Q_OBJECT
public:
    // nachfrage asks before scores far beyond the tournament's usual ones are taken.
    ErgebnisseDialog(const Turnierleitung& tl, int runde, Nachfrage& nachfrage, QWidget* eltern);

    using Eintrag = Ergebniseintrag;
    // The tables whose points differ from those recorded, in round and table order.
    std::vector<Eintrag> aenderungen() const { return aenderungen_; }

    void accept() override;  // keeps the dialog open while a field holds no number or a pair is refused

    static constexpr int spalte_tisch = 0, spalte_a = 1, spalte_b = 2, spalte_punkte_a = 3, spalte_punkte_b = 4;

    QSpinBox runde;
    Eingabetabelle tabelle;  // starts at Punkte A of the first table without a result
    QLabel fehler;
    QDialogButtonBox knoepfe;

private:
    using Texte = std::vector<std::pair<QString, QString>>;
    void runde_zeigen(int r);
    Texte eingaben() const;
    struct Fehler {
        QString text;
        int tisch;
    };
    // The entries of round r that change it; the first field without a number as an error.
    std::optional<Fehler> pruefen(int r, const Texte& texte, std::vector<Eintrag>& neu) const;
    // The refusal beside the table, the table shown with the focus in its field.
    void ablehnen(const QString& text, int r, int tisch);

    const Turnierleitung& tl_;
    Nachfrage& nachfrage_;
    int gezeigt_ = 0;
    std::map<int, Texte> eingaben_;  // what was typed into the rounds shown before
    std::vector<Eintrag> aenderungen_;
    QVBoxLayout spalte_;
    QFormLayout kopf_;
};

}  // namespace vemdo
