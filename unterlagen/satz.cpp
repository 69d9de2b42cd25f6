// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/satz.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vemdo {

namespace {

constexpr double mm_je_zoll = 25.4;
constexpr double schritt = 0.25;  // points per step when searching a size that fits
constexpr double spiel = 0.5;     // device pixels of rounding in a measured width
constexpr double innen_mm = 0.8;  // text keeps this far from the sides of its box

}  // namespace

Satz::Satz(const QPaintDevice& geraet, const QString& familie)
    : geraet_(geraet), familie_(familie), px_je_mm_(geraet.logicalDpiX() / mm_je_zoll) {
    const QRectF seite(0, 0, geraet.width(), geraet.height());
    const double fuss = mm(fuss_hoehe_mm);
    flaeche_ = seite.adjusted(0, 0, 0, -fuss);
    fuss_ = QRectF(seite.left(), seite.bottom() - fuss, seite.width(), fuss);
}

QFont Satz::schrift(double punkte, bool fett) const {
    QFont f(familie_);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    // Exact advances: the same widths on the screen, in the preview and in the PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double Satz::breite(const QFont& f, const QString& text) const {
    return QFontMetricsF(f, &geraet_).horizontalAdvance(text);
}

double Satz::zeilenhoehe(const QFont& f) const { return QFontMetricsF(f, &geraet_).height(); }

void Satz::schreiben(QPainter& p, const QRectF& kasten, const QString& text, const QFont& f, int ausrichtung) const {
    const QRectF r = kasten.adjusted(mm(innen_mm), 0, -mm(innen_mm), 0);
    const int flags = ausrichtung | Qt::TextDontClip;
    const double w = breite(f, text);
    if (w <= r.width()) {
        p.setFont(f);
        p.drawText(r, flags | Qt::TextSingleLine, text);
        return;
    }
    QFont g = f;
    // The width grows with the size; start just below the size at which it would fit.
    double pt = std::floor(f.pointSizeF() * r.width() / w / schritt) * schritt;
    for (; pt >= kleinste_schrift; pt -= schritt) {
        g.setPointSizeF(pt);
        if (breite(g, text) <= r.width()) {
            p.setFont(g);
            p.drawText(r, flags | Qt::TextSingleLine, text);
            return;
        }
    }
    // Wrapped: at word boundaries at any size that allows it, else anywhere.
    for (const int umbruch : {int(Qt::TextWordWrap), int(Qt::TextWrapAnywhere)}) {
        for (pt = f.pointSizeF(); pt >= kleinste_schrift; pt -= schritt) {
            g.setPointSizeF(pt);
            const QRectF b = QFontMetricsF(g, &geraet_).boundingRect(r, flags | umbruch, text);
            if (b.height() <= r.height() && b.width() <= r.width() + spiel) {
                p.setFont(g);
                p.drawText(r, flags | umbruch, text);
                return;
            }
        }
    }
    g.setPointSizeF(kleinste_schrift);
    p.setFont(g);
    p.drawText(r, flags | Qt::TextWrapAnywhere, text);
}

}  // namespace vemdo
