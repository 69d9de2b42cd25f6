// SPDX-License-Identifier: GPL-3.0-or-later
// The round plan to hang up: per chosen round, one row per table with the four names by team in
// large type, and the byes at the end.
#pragma once

#include "unterlagen/dokument.h"

namespace vemdo {

class Aushang final : public Dokument {
public:
    Aushang(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::aushang); }
    int seitenzahl() const override { return std::max(1, static_cast<int>(seiten_.size())); }
    void seite_malen(QPainter& p, int seite) const override;

private:
    struct Seite {
        const Rundenplan* runde;
        std::size_t erster;  // first row: tables, then one for the byes
        int teil, teile;
    };
    std::vector<Seite> seiten_;
    double zeilen_hoehe_ = 0;
    int je_seite_ = 1;

    static std::size_t zeilen(const Rundenplan& r) { return r.tische.size() + (r.freilose.empty() ? 0 : 1); }
    void tisch_malen(QPainter& p, const QRectF& zeile, const Tischdaten& t) const;
    void freilose_malen(QPainter& p, const QRectF& zeile, const Rundenplan& r) const;
};

}  // namespace vemdo
