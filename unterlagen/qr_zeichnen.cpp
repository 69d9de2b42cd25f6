// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/qr_zeichnen.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vemdo {

void qr_zeichnen(QPainter& p, const QRectF& r, const QrMatrix& m) {
    const double seite = std::min(r.width(), r.height());
    // The quiet zone counts on both sides: a code of 21 modules divides the square by 21 + 8 = 29.
    const double modul = seite / (m.breite() + 2 * qr_ruhezone);
    const QPointF ecke(r.center().x() - seite / 2, r.center().y() - seite / 2);
    p.save();
    p.fillRect(QRectF(ecke, QSizeF(seite, seite)), Qt::white);
    // One path of all squares, filled once: neighbours share edges without hairline gaps.
    QPainterPath pfad;
    // Rounding can make neighbours overlap; the default odd-even rule would leave such slivers
    // white, winding keeps them black.
    pfad.setFillRule(Qt::WindingFill);
    for (int y = 0; y < m.breite(); ++y)
        for (int x = 0; x < m.breite(); ++x)
            if (m.dunkel(x, y))
                pfad.addRect(QRectF(ecke.x() + (x + qr_ruhezone) * modul, ecke.y() + (y + qr_ruhezone) * modul, modul, modul));
    // A pen would add an outline and thicken the dark modules into the light ones.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(pfad);
    p.restore();
}

}  // namespace vemdo
