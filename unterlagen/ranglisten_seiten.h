// SPDX-License-Identifier: GPL-3.0-or-later
// The standings: place, number, name, club, victory points, game points and one column per
// round; a shared place reads "3.–5." on every row that shares it. With more rounds than fit
// beside the rest, each row takes as many lines as its rounds need.
#pragma once

#include "unterlagen/dokument.h"

namespace vemdo {

// The place as printed: "3." alone, "3.–5." when shared.
QString platz_text(const std::vector<Rangzeile>& zeilen, std::size_t i);

class Ranglistenseiten final : public Dokument {
public:
    Ranglistenseiten(const Unterlagen& u, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::rangliste); }
    int seitenzahl() const override;
    void seite_malen(QPainter& p, int seite) const override;

private:
    int runden_je_zeile_ = 1;
    int zeilen_je_spieler_ = 1;
    double zeilen_hoehe_ = 0;  // of one line of a row
    int je_seite_ = 1;

    void kopf_malen(QPainter& p, const QRectF& zeile) const;
    void zeile_malen(QPainter& p, const QRectF& zeile, std::size_t i) const;
    std::vector<QRectF> rundenzellen(const QRectF& block, int linie) const;
};

}  // namespace vemdo
