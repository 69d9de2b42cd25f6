// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/tabellenseiten.h"

#include <QPainter>

#include <algorithm>

namespace vemdo {

Tabellenseiten::Tabellenseiten(const Unterlagen& u, const std::vector<std::string>& zeilen, const Satz& satz)
    : Dokument(u, satz), zeilen_(zeilen) {
    zeilen_hoehe_ = satz.zeilenhoehe(satz.schrift(schrift_punkte));
    je_seite_ = std::max(1, static_cast<int>(satz.flaeche().height() / zeilen_hoehe_));
}

int Tabellenseiten::seitenzahl() const {
    const int n = static_cast<int>(zeilen_.size());
    return std::max(1, (n + je_seite_ - 1) / je_seite_);
}

void Tabellenseiten::seite_malen(QPainter& p, int seite) const {
    const QRectF f = satz().flaeche();
    const QFont font = satz().schrift(schrift_punkte);
    for (int k = 0; k < je_seite_; ++k) {
        const std::size_t i = static_cast<std::size_t>(seite * je_seite_ + k);
        if (i >= zeilen_.size()) break;
        const QString zeile = als_qstring(zeilen_[i]);
        if (zeile.isEmpty()) continue;
        satz().schreiben(p, QRectF(f.left(), f.top() + k * zeilen_hoehe_, f.width(), zeilen_hoehe_), zeile, font,
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs);
    }
}

}  // namespace vemdo
