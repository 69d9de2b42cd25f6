// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/tabellenseiten.h"

#include <QPainter>

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace vemdo {

namespace {

// Prints a list of text lines, the same number to every full page: the constructor derives that
// number from the line height, and seite_malen() finds its lines from the page number alone. The
// lines are held by reference and must outlive the pages.
constexpr double tab_mm = 12.5;  // a tab moves to the next multiple of this, as in a word processor

}  // namespace

Tabellenseiten::Tabellenseiten(const Unterlagen& u, const std::vector<std::string>& zeilen, const Satz& satz)
    : Dokument(u, satz), zeilen_(zeilen) {
    zeilen_hoehe_ = satz.zeilenhoehe(satz.schrift(schrift_punkte));
    je_seite_ = std::max(1, static_cast<int>(satz.flaeche().height() / zeilen_hoehe_));
}

int Tabellenseiten::seitenzahl() const {
    const int n = static_cast<int>(zeilen_.size());
    // Rounds up: at 40 lines a page, 41 lines need 2 pages. No lines at all still give one empty
    // page.
    return std::max(1, (n + je_seite_ - 1) / je_seite_);
}

void Tabellenseiten::seite_malen(QPainter& p, int seite) const {
    const QRectF f = satz().flaeche();
    const QFont font = satz().schrift(schrift_punkte);
    for (int k = 0; k < je_seite_; ++k) {
        const std::size_t i = static_cast<std::size_t>(seite * je_seite_ + k);
        if (i >= zeilen_.size()) break;
        // The parts between tabs, each from its tab stop on.
        double x = f.left();
        const double stop = satz().mm(tab_mm);
        const QStringList teile = als_qstring(zeilen_[i]).split(u'\t');
        for (qsizetype t = 0; t < teile.size(); ++t) {
            // Always the next stop, never the current one: text ending at 30 mm goes on at 37.5
            // mm, and so does text ending exactly at 25 mm.
            if (t > 0) x = f.left() + (std::floor((x - f.left()) / stop) + 1) * stop;
            if (teile[t].isEmpty()) continue;
            const QRectF r(x, f.top() + k * zeilen_hoehe_, f.right() - x, zeilen_hoehe_);
            satz().schreiben(p, r, teile[t], font);
            x += satz().breite(font, teile[t]);
        }
    }
}

}  // namespace vemdo
