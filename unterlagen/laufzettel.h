// SPDX-License-Identifier: GPL-3.0-or-later
// Player slips, as many to a page as fit, with cut lines: number and name, and for every chosen
// round the table, seat, team, partner and opponents, with a box for the points; a bye says
// "Freilos". A player seated in none of the chosen rounds gets no slip.
#pragma once

#include "unterlagen/dokument.h"

#include <map>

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
    double zettel_hoehe_ = 0;
    int je_seite_ = 1;

    void zettel_malen(QPainter& p, const QRectF& feld, const Spielerdaten& t) const;
    void zeile_malen(QPainter& p, const QRectF& zeile, std::size_t runde, int spieler) const;
};

}  // namespace vemdo
