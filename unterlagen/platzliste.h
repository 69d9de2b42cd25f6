// SPDX-License-Identifier: GPL-3.0-or-later
// The seat finder of each chosen round: every player of the tournament in the tournament's order
// of names (by surname unless set otherwise), with table and seat, or "Freilos", in one or two
// columns in type large enough to read from two metres away; a round over several pages is
// split by letters, each page headed with its range ("A – F").
#pragma once

#include "unterlagen/dokument.h"

namespace vemdo {

struct Platzeintrag {
    int nummer = 0;
    QString name;
    int tisch = 0;  // 0: a bye
    int sitz = 0;
    QString buchstabe;  // the letter the name files under
};

// The entries of one round in the order of the list.
std::vector<Platzeintrag> platzliste_eintraege(const Unterlagen& u, const Rundenplan& r);

class Platzliste final : public Dokument {
public:
    static constexpr double groesste_schrift = 24.0, kleinste_lesbare_schrift = 20.0;

    Platzliste(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::platzliste); }
    int seitenzahl() const override { return std::max(1, static_cast<int>(seiten_.size())); }
    void seite_malen(QPainter& p, int seite) const override;

private:
    struct Satzbild {  // how one round is set
        double punkte = 0;
        int spalten = 0;
        double zahl_breite = 0;  // of each of the columns Nr., Tisch and Platz
        double zeile = 0;        // height of a row of one line
        std::vector<double> hoehen;  // of each entry's row
    };
    struct Seite {
        std::size_t runde;  // index into listen_
        std::vector<std::pair<std::size_t, std::size_t>> spalten;  // entries [von, bis) of each column
        int teil, teile;    // the page's place among its round's pages
    };
    std::vector<const Rundenplan*> runden_;
    std::vector<std::vector<Platzeintrag>> listen_;
    std::vector<Satzbild> bilder_;
    std::vector<Seite> seiten_;

    // Below the heading, above the strip with the phone pages' address.
    QRectF listenflaeche() const;

    Satzbild setzen(const std::vector<Platzeintrag>& liste) const;
    double zahl_breite(double punkte) const;
    double spaltenbreite(int spalten) const;
    double namen_breite(const Satzbild& b) const { return spaltenbreite(b.spalten) - 3 * b.zahl_breite; }
    void umbrechen(std::size_t runde);
    QString kopf(const Seite& s) const;
};

}  // namespace vemdo
