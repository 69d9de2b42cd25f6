// SPDX-License-Identifier: GPL-3.0-or-later
// "Verlauf": every step of the tournament, newest first, with its time, its source and the values
// before and after; filtered by table, player and source. A chosen step can be taken back, with
// the later steps that depend on it (the window asks first and runs it through the one runner).
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <vector>

namespace vemdo {

class VerlaufDialog final : public QDialog {
    Q_OBJECT
public:
    // runde, tisch > 0: that table's own history at first.
    VerlaufDialog(const Turnierleitung& tl, QWidget* eltern, int runde = 0, int tisch = 0);

    static constexpr int spalte_zeit = 0, spalte_quelle = 1, spalte_schritt = 2, spalte_runde = 3, spalte_tisch = 4,
                         spalte_vorher = 5, spalte_nachher = 6;

    void filtern();
    // After a step: the history as it is now.
    void aktualisieren(const Turnierleitung& tl);
    // The entry of the row chosen, 0 for none.
    int gewaehlt() const;
    int zeilen() const { return tabelle.rowCount(); }

    QLabel titel;
    QSpinBox runde, tisch;   // 0: every one
    QLineEdit spieler;       // a number or part of a name
    QComboBox quelle;        // "Alle Quellen", "Turnierleitung", "Telefon", "Kommandozeile"
    QTableWidget tabelle;
    QPushButton zuruecknehmen;
    QDialogButtonBox knoepfe;

signals:
    void zuruecknehmenGewaehlt(int nr);

private:
    bool passt(const Verlaufseintrag& e, const std::vector<int>& spieler_nummern) const;
    std::vector<int> gesuchte_spieler() const;
    bool sitzt_an(int nr, int r, int t) const;
    bool ohne_rueckweg(int nr) const;  // its patches are gone: it can no longer be taken back
    Turnierleitung tl_;  // a copy: the window's tournament is replaced by every step
    std::vector<int> nummern_;  // the entry of each row
};

}  // namespace vemdo
