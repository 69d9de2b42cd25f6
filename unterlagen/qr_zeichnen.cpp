// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/qr_zeichnen.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>

namespace vemdo {

namespace {

// Black first, white second: the only colour table Qt's PDF writer keeps as one bit a pixel.
constexpr int dunkel = 0, hell = 1;

// The square is centred in r with the shorter side as its edge: 40 by 30 gives 30 by 30, inset 5
// at left and right.
QRectF quadrat_in(const QRectF& r) {
    const double seite = std::min(r.width(), r.height());
    return QRectF(r.center().x() - seite / 2, r.center().y() - seite / 2, seite, seite);
}

}  // namespace

void qr_zeichnen(QPainter& p, const QRectF& r, const QrMatrix& m) {
    const QRectF feld = quadrat_in(r);
    const double modul = feld.width() / (m.breite() + 2 * qr_ruhezone);
    p.save();
    // White goes under the quiet zone too, so the code reads on a coloured background.
    p.fillRect(feld, Qt::white);
    // One path of all squares, filled once: neighbours share edges without hairline gaps.
    QPainterPath pfad;
    // All squares run the same way round, so where rounding makes two overlap the winding rule
    // keeps the spot filled; the odd-even default would leave it white.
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
    // A new QImage holds arbitrary bits; on a 1-bit image fill takes the colour index, not a
    // colour.
    bild.fill(hell);
    for (int y = 0; y < m.breite(); ++y)
        for (int x = 0; x < m.breite(); ++x)
            if (m.dunkel(x, y)) bild.setPixel(x, y, dunkel);
    return bild;
}

// Both images must come from qr_bild with equal width, and abstand must be at least a's height.
// Two codes of 25 modules with abstand 40 give 65 rows: a in 0 to 24, white in 25 to 39, b in 40
// to 64.
QImage qr_bilder_uebereinander(const QImage& a, const QImage& b, int abstand) {
    QImage bild(a.width(), abstand + b.height(), QImage::Format_Mono);
    bild.setColorTable(a.colorTable());
    bild.fill(hell);
    // Whole rows are copied as packed bits, which works because both images share format and
    // colour table.
    const auto zeilen = [&](const QImage& quelle, int ab) {
        for (int y = 0; y < quelle.height(); ++y)
            std::memcpy(bild.scanLine(ab + y), quelle.constScanLine(y), static_cast<std::size_t>(std::min(bild.bytesPerLine(), quelle.bytesPerLine())));
    };
    zeilen(a, 0);
    zeilen(b, abstand);
    return bild;
}

void qr_bild_zeichnen(QPainter& p, const QRectF& r, const QImage& bild) {
    // A square image is one code; a pair is taller than wide and takes r as it is, its height
    // following from the module size.
    const QRectF feld = bild.width() == bild.height() ? quadrat_in(r) : r;
    const double modul = feld.width() / (bild.width() + 2 * qr_ruhezone);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRectF(feld.left() + qr_ruhezone * modul, feld.top() + qr_ruhezone * modul, bild.width() * modul, bild.height() * modul), bild);
    p.restore();
}

}  // namespace vemdo
