// SPDX-License-Identifier: GPL-3.0-or-later
// The desk's round: one row per full table with its number, both teams (number, name, club) and
// the points entered so far; the rows of tables with a result are marked, and so are those whose
// phones disagree or whose confirmed report waits for the desk (a sign and a colour).
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <optional>
#include <set>
#include <vector>

namespace vemdo {

class Rundenmodell final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Spalte { spalte_tisch, spalte_team_a, spalte_team_b, spalte_a, spalte_b, spalten };

    struct Spieler {
        int nr = 0;
        QString name, verein;
    };
    struct Zeile {
        std::array<Spieler, plaetze> sitze;
        std::optional<Ergebnis> ergebnis;
        Tischstand meldung;  // the phones' reports of the table
    };
    // What the phones' reports of a row ask of the desk.
    enum class Meldezeichen { keins, widerspruch, wartet };
    static Meldezeichen meldezeichen(const Zeile& z);

    // Round r of the tournament (1 to its drawn rounds).
    void setzen(const Turnierleitung& tl, int r);
    void aktuell_setzen(int zeile);  // the table being entered, shown highlighted
    // A row grown to hold a note below its entry keeps its players at its top (-1: none).
    void oben_setzen(int zeile);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& i, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation o, int rolle) const override;

    const Zeile& zeile(int i) const { return zeilen_[static_cast<std::size_t>(i)]; }
    const std::vector<Spieler>& freilose() const { return freilose_; }
    // Whether row i shows a player whose number, name or club contains the text.
    bool passt(int i, const QString& suche) const;

    static QString spieler_text(const Spieler& s);

private:
    std::vector<Zeile> zeilen_;
    std::vector<Spieler> freilose_;
    int aktuell_ = -1;
    int oben_ = -1;
};

bool spieler_passt(const Rundenmodell::Spieler& s, const QString& suche);

}  // namespace vemdo
