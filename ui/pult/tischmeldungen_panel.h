// SPDX-License-Identifier: GPL-3.0-or-later
// "Tischmeldungen": the current round's tables with the state of the reports their teams sent
// from the phones, the conflicts first; a click opens the desk's entry of that table. The panel
// only shows: what the desk does with it goes out through its signals.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace vemdo {

class TischmeldungenPanel final : public QWidget {
    Q_OBJECT
public:
    enum Spalte { spalte_tisch, spalte_stand, spalte_team_a, spalte_team_b, spalten };

    explicit TischmeldungenPanel(QWidget* eltern = nullptr);

    // The tournament as it stands now (nullptr: none open).
    void zeigen(const Turnierleitung* tl);

    QTableWidget& liste() { return liste_; }
    QLabel& statuszeile() { return status_; }
    QCheckBox& sofort() { return sofort_; }
    QPushButton& uebernehmen() { return uebernehmen_; }
    // Beside the reports: the round's steps at its tables, newest first ("21:43:05 Tisch 7: Team A meldet 60 : 40").
    QListWidget& verlauf() { return verlauf_; }
    // The table shown in row zeile.
    int tisch_in_zeile(int zeile) const;

    // "12 von 70 Tischen bestätigt, 1 Widerspruch"
    static QString zaehlung_text(int bestaetigt, int tische, int widersprueche, int wartend);
    // "Runde 3: 12 von 70 Tischen bestätigt, 1 Widerspruch" for the round being played.
    static QString runde_gezaehlt(const Turnierleitung* tl);
    // "Team A meldet 60 : 40, Team B meldet 50 : 50" for the desk's entry.
    static QString meldungen_text(const Tischstand& s);

signals:
    void tischGewaehlt(int t, const QString& meldungen);
    void uebernehmenGewuenscht();
    void sofortGesetzt(bool sofort);

private:
    void gewaehlt(int zeile);
    void zeile_setzen(int zeile, int t, const Tischstand& s);
    void verlauf_zeigen(const Turnierleitung* tl);

    QLabel status_;
    QTableWidget liste_;
    QCheckBox sofort_;
    QPushButton uebernehmen_;
    QLabel verlauf_titel_;
    QListWidget verlauf_;
    std::vector<std::pair<int, QString>> zeilen_;  // table and reports of each row
    QVBoxLayout layout_;
};

}  // namespace vemdo
