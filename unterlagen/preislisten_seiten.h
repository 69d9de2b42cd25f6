// SPDX-License-Identifier: GPL-3.0-or-later
// The prize list: place, name, club and prize of every player who wins money, and the pot it
// shares out, under "Preisliste" (provisional until the tournament is finished).
#pragma once

#include "unterlagen/dokument.h"

namespace vemdo {

class Preislistenseiten final : public Dokument {
public:
    Preislistenseiten(const Unterlagen& u, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::preisliste); }
    int seitenzahl() const override;
    void seite_malen(QPainter& p, int seite) const override;

private:
    double zeilen_hoehe_ = 0;
    int je_seite_ = 1;

    void zeile_malen(QPainter& p, const QRectF& zeile, const QStringList& texte, bool fett) const;
};

}  // namespace vemdo
