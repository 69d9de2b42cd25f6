// SPDX-License-Identifier: GPL-3.0-or-later
// The seat finder of each chosen round: every player of the tournament alphabetically (then by
// number) with table and seat, or "Freilos", in two or three columns in type large enough to
// read from a metre away; one page per round where it fits.
#pragma once

#include "unterlagen/dokument.h"

namespace vemdo {

struct Platzeintrag {
    int nummer = 0;
    QString name;
    int tisch = 0;  // 0: a bye
    int sitz = 0;
};

// The entries of one round in the order of the list.
std::vector<Platzeintrag> platzliste_eintraege(const Unterlagen& u, const Rundenplan& r);

class Platzliste final : public Dokument {
public:
    static constexpr double groesste_schrift = 24.0, kleinste_lesbare_schrift = 12.0;

    Platzliste(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::platzliste); }
    int seitenzahl() const override { return std::max(1, static_cast<int>(seiten_.size())); }
    void seite_malen(QPainter& p, int seite) const override;

private:
    struct Satzbild {  // how one round is set
        double punkte = 0;
        int spalten = 0;
        int zeilen = 0;  // per column
        double zahl_breite = 0;  // of each of the columns Nr., Tisch and Platz
    };
    struct Seite {
        std::size_t runde;  // index into listen_
        std::size_t erster;
        int teil, teile;    // the page's place among its round's pages
    };
    std::vector<const Rundenplan*> runden_;
    std::vector<std::vector<Platzeintrag>> listen_;
    std::vector<Satzbild> bilder_;
    std::vector<Seite> seiten_;

    Satzbild setzen(const std::vector<Platzeintrag>& liste) const;
    double zahl_breite(double punkte) const;
};

}  // namespace vemdo
