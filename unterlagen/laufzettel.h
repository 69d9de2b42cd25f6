// SPDX-License-Identifier: GPL-3.0-or-later
// Player slips, as many to a page as fit, with cut lines: number and name, and for every chosen
// round the table, seat, team, partner and opponents, with a box for the points; a bye says
// "Freilos". A player seated in none of the chosen rounds gets no slip.
#pragma once

#include "unterlagen/dokument.h"

#include <map>
#include <optional>

namespace vemdo {

class Laufzettel final : public Dokument {
public:
    Laufzettel(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::laufzettel); }
    int seitenzahl() const override;
    void seite_malen(QPainter& p, int seite) const override;

private:
    struct Sitzplatz {
        const Tischdaten* tisch = nullptr;  // none: a bye
        int sitz = 0;                          // 1..4
    };
    std::vector<const Rundenplan*> runden_;
    std::vector<std::map<int, Sitzplatz>> plaetze_;  // per chosen round: player -> seat
    std::vector<const Spielerdaten*> spieler_;        // those with a seat in a chosen round, by number
    // Each slip's measures: a long name or club wraps and its row grows, so slips differ in height.
    struct Masse {
        double kopf = 0;              // the name line
        std::vector<double> zeilen;   // each chosen round's row
        double hoehe = 0;             // the whole slip with its margins
    };
    std::vector<Masse> masse_;                            // of spieler_
    std::vector<std::pair<std::size_t, std::size_t>> seiten_;  // slips [von, bis) of each page

    QRectF tabellenzeile(const QRectF& feld, double oben) const;  // the head row of a slip's table
    QString kopftext(const Spielerdaten& t) const;
    std::optional<Sitzplatz> platz(std::size_t runde, int spieler) const;
    Masse messen(const Spielerdaten& t) const;
    void zettel_malen(QPainter& p, const QRectF& feld, const Spielerdaten& t, const Masse& m) const;
    void zeile_malen(QPainter& p, const QRectF& zeile, std::size_t runde, int spieler) const;
};

}  // namespace vemdo
