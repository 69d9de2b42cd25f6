// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/qr_zeichnen.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vemdo {

namespace {

// Black first, white second: the only colour table Qt's PDF writer keeps as one bit a pixel.
constexpr int dunkel = 0, hell = 1;

QRectF quadrat_in(const QRectF& r) {
    const double seite = std::min(r.width(), r.height());
    return QRectF(r.center().x() - seite / 2, r.center().y() - seite / 2, seite, seite);
}

}  // namespace

void qr_zeichnen(QPainter& p, const QRectF& r, const QrMatrix& m) {
    const QRectF feld = quadrat_in(r);
    const double modul = feld.width() / (m.breite() + 2 * qr_ruhezone);
    p.save();
    p.fillRect(feld, Qt::white);
    // One path of all squares, filled once: neighbours share edges without hairline gaps.
    QPainterPath pfad;
    pfad.setFillRule(Qt::WindingFill);
    for (int y = 0; y < m.breite(); ++y)
        for (int x = 0; x < m.breite(); ++x)
            if (m.dunkel(x, y))
                pfad.addRect(QRectF(feld.x() + (x + qr_ruhezone) * modul, feld.y() + (y + qr_ruhezone) * modul, modul, modul));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(pfad);
    p.restore();
}

QImage qr_bild(const QrMatrix& m) {
    QImage bild(m.breite(), m.breite(), QImage::Format_Mono);
    bild.setColorTable({QColor(Qt::black).rgba(), QColor(Qt::white).rgba()});
    bild.fill(hell);
    for (int y = 0; y < m.breite(); ++y)
        for (int x = 0; x < m.breite(); ++x)
            if (m.dunkel(x, y)) bild.setPixel(x, y, dunkel);
    return bild;
}

void qr_bild_zeichnen(QPainter& p, const QRectF& r, const QImage& bild) {
    const QRectF feld = quadrat_in(r);
    const double modul = feld.width() / (bild.width() + 2 * qr_ruhezone);
    p.save();
    p.fillRect(feld, Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(feld.adjusted(qr_ruhezone * modul, qr_ruhezone * modul, -qr_ruhezone * modul, -qr_ruhezone * modul), bild);
    p.restore();
}

}  // namespace vemdo
