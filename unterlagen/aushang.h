// SPDX-License-Identifier: GPL-3.0-or-later
// The round plan to hang up: per chosen round, one row per table with the four names by team in
// type to read from two metres (20 points and more), and the byes at the end; a round takes one
// page where it fits, else its rows are shared evenly among as few pages as take them.
#pragma once

#include "unterlagen/dokument.h"

namespace vemdo {

class Aushang final : public Dokument {
public:
    static constexpr double groesste_namen = 24.0, kleinste_namen = 20.0;

    Aushang(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz);
    QString titel() const override { return titel_von(Unterlage::aushang); }
    int seitenzahl() const override { return std::max(1, static_cast<int>(seiten_.size())); }
    void seite_malen(QPainter& p, int seite) const override;

private:
    struct Satzbild {  // how one round is set
        double punkte = 0;            // of the names
        std::vector<double> hoehen;   // of each row: tables, then one for the byes
    };
    struct Seite {
        std::size_t runde;  // index into runden_
        std::size_t erster, ende;  // rows [erster, ende)
        int teil, teile;
    };
    std::vector<const Rundenplan*> runden_;
    std::vector<Satzbild> bilder_;
    std::vector<Seite> seiten_;

    // Below the heading, above the strip with the phone pages' address.
    QRectF listenflaeche() const;

    static std::size_t zeilen(const Rundenplan& r) { return r.tische.size() + (r.freilose.empty() ? 0 : 1); }
    Satzbild setzen(const Rundenplan& r, double punkte) const;
    void umbrechen(std::size_t runde);
    QString freilos_text(const Rundenplan& r) const;
    void tisch_malen(QPainter& p, const QRectF& zeile, const Tischdaten& t, double punkte) const;
    void freilose_malen(QPainter& p, const QRectF& zeile, const Rundenplan& r, double punkte) const;
};

}  // namespace vemdo
