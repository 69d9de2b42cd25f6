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
constexpr double groessen_je_punkt = 100;  // sizes are told apart to a hundredth of a point

}  // namespace

Satz::Satz(const QPaintDevice& geraet, const QString& familie)
    : geraet_(geraet), familie_(familie), px_je_mm_(geraet.logicalDpiX() / mm_je_zoll) {
    const QRectF seite(0, 0, geraet.width(), geraet.height());
    const double fuss = mm(fuss_hoehe_mm);
    flaeche_ = seite.adjusted(0, 0, 0, -fuss);
    fuss_ = QRectF(seite.left(), seite.bottom() - fuss, seite.width(), fuss);
}

const Satz::Schnitt& Satz::schnitt(double punkte, bool fett) const {
    auto& s = schnitte_[{std::lround(punkte * groessen_je_punkt), fett}];
    if (!s) {
        QFont f(familie_);
        f.setPointSizeF(punkte);
        f.setBold(fett);
        // Exact advances: the same widths on the screen, in the preview and in the PDF.
        f.setHintingPreference(QFont::PreferNoHinting);
        s = std::make_unique<Schnitt>(Schnitt{f, QFontMetricsF(f, &geraet_), {}});
    }
    return *s;
}

double Satz::breite(const QFont& f, const QString& text) const {
    const Schnitt& s = schnitt(f);
    const auto it = s.breiten.constFind(text);
    if (it != s.breiten.constEnd()) return *it;
    const double w = s.metrik.horizontalAdvance(text);
    s.breiten.insert(text, w);
    return w;
}

double Satz::zeilenhoehe(const QFont& f) const { return schnitt(f).metrik.height(); }

// The painter builds a new font for the device at every setFont; the same face twice in a row
// (the common case) keeps the one it has.
void Satz::schrift_setzen(QPainter& p, const QFont& f) const {
    if (gesetzt_ && &p == maler_ && f == *gesetzt_) return;
    p.setFont(f);
    maler_ = &p;
    gesetzt_ = f;
}

// One line placed by hand: the text layout behind drawText(QRectF, ...) costs several times more.
void Satz::einzeilig(QPainter& p, const QRectF& r, const QString& text, const QFont& f, double w, int ausrichtung) const {
    const QFontMetricsF& m = schnitt(f).metrik;
    double x = r.left();
    if (ausrichtung & Qt::AlignRight) x = r.right() - w;
    else if (ausrichtung & Qt::AlignHCenter) x = r.left() + (r.width() - w) / 2;
    double y = r.top() + (r.height() - m.ascent() - m.descent()) / 2 + m.ascent();
    if (ausrichtung & Qt::AlignTop) y = r.top() + m.ascent();
    else if (ausrichtung & Qt::AlignBottom) y = r.bottom() - m.descent();
    schrift_setzen(p, f);
    p.drawText(QPointF(x, y), text);
}

void Satz::schreiben(QPainter& p, const QRectF& kasten, const QString& text, const QFont& f, int ausrichtung) const {
    if (text.isEmpty()) return;
    const QRectF r = kasten.adjusted(mm(innen_mm), 0, -mm(innen_mm), 0);
    const int flags = ausrichtung | Qt::TextDontClip;
    const double w = breite(f, text);
    if (w <= r.width()) return einzeilig(p, r, text, f, w, ausrichtung);
    // The width grows with the size; start just below the size at which it would fit.
    double pt = std::floor(f.pointSizeF() * r.width() / w / schritt) * schritt;
    for (; pt >= kleinste_schrift; pt -= schritt) {
        const QFont g = schrift(pt, f.bold());
        const double wg = breite(g, text);
        if (wg <= r.width()) return einzeilig(p, r, text, g, wg, ausrichtung);
    }
    // Wrapped: at word boundaries at any size that allows it, else anywhere.
    for (const int umbruch : {int(Qt::TextWordWrap), int(Qt::TextWrapAnywhere)}) {
        for (pt = f.pointSizeF(); pt >= kleinste_schrift; pt -= schritt) {
            const QFont g = schrift(pt, f.bold());
            const QRectF b = schnitt(g).metrik.boundingRect(r, flags | umbruch, text);
            if (b.height() <= r.height() && b.width() <= r.width() + spiel) {
                schrift_setzen(p, g);
                p.drawText(r, flags | umbruch, text);
                return;
            }
        }
    }
    schrift_setzen(p, schrift(kleinste_schrift, f.bold()));
    p.drawText(r, flags | Qt::TextWrapAnywhere, text);
}

}  // namespace vemdo
