// SPDX-License-Identifier: GPL-3.0-or-later
// Score sheets, four to a page with cut lines: one per table and round, and one small note per
// round that names the players with a bye.
#pragma once

#include "unterlagen/dokument.h"

namespace vemdo {

class Tischkarten final : public Dokument {
public:
    static constexpr int spalten = 2, zeilen = 2;  // cards across and down a page
    static constexpr int je_seite = spalten * zeilen;

    Tischkarten(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::tischkarten); }
    int seitenzahl() const override;
    void seite_malen(QPainter& p, int seite) const override;

private:
    struct Karte {
        const Rundenplan* runde;
        const Tischdaten* tisch;  // none: the round's bye note
    };
    std::vector<Karte> karten_;

    void karte_malen(QPainter& p, const QRectF& feld, const Karte& k) const;
    double kopf_malen(QPainter& p, const QRectF& feld, const Karte& k) const;
    QRectF team_code_feld(const QRectF& zeile) const;
    double team_malen(QPainter& p, QRectF zeile, const Tischdaten& t, int erster_sitz, bool mit_code) const;
    std::vector<QRectF> sitzzellen(const QRectF& zeile, const QFont& nummer_f) const;
    void spielraster_malen(QPainter& p, const QRectF& feld, const Tischdaten& t) const;
    void unterschriften_malen(QPainter& p, const QRectF& feld) const;
    void freilose_malen(QPainter& p, QRectF feld, const Rundenplan& r) const;
};

}  // namespace vemdo
