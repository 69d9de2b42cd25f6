// SPDX-License-Identifier: GPL-3.0-or-later
// The standings: place, number, name with its mark, club, victory points, game points, games
// won and one column per round; a shared place reads "3.–5." on every row that shares it, as in
// the window. With more rounds than fit beside the rest, each row takes as many lines as its
// rounds need.
#pragma once

#include "unterlagen/dokument.h"

namespace vemdo {

class Ranglistenseiten final : public Dokument {
public:
    // nach_runde: the standings after that round; 0 or beyond the evaluated ones: after the last.
    Ranglistenseiten(const Unterlagen& u, int nach_runde, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::rangliste); }
    int seitenzahl() const override;
    void seite_malen(QPainter& p, int seite) const override;

private:
    wertung::Rangliste stand_;
    int runden_je_zeile_ = 1;
    int zeilen_je_spieler_ = 1;
    double zeilen_hoehe_ = 0;  // of one line of a row
    int je_seite_ = 1;

    void kopf_malen(QPainter& p, const QRectF& zeile) const;
    void zeile_malen(QPainter& p, const QRectF& zeile, std::size_t i) const;
    std::vector<QRectF> rundenzellen(const QRectF& block, int linie) const;
};

}  // namespace vemdo
