// SPDX-License-Identifier: GPL-3.0-or-later
// The plain seating table as pages: its lines as they stand, tabs expanded, as many to a page as
// fit; the empty lines of the spacing stay where the table has them.
#pragma once

#include "unterlagen/dokument.h"

#include <string>

namespace vemdo {

class Tabellenseiten final : public Dokument {
public:
    static constexpr double schrift_punkte = 11.0;

    Tabellenseiten(const Unterlagen& u, const std::vector<std::string>& zeilen, const Satz& satz);
    QString titel() const override { return QStringLiteral("Tabelle"); }
    int seitenzahl() const override;
    void seite_malen(QPainter& p, int seite) const override;

private:
    const std::vector<std::string>& zeilen_;
    double zeilen_hoehe_ = 0;
    int je_seite_ = 1;
};

}  // namespace vemdo
