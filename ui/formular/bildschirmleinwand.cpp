// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/bildschirmleinwand.h"

#include <QPainter>

namespace vemdo {

// Only the five system colours named here follow the palette; any other value is split into its
// red, green and blue parts.
QColor farbe_aufloesen(Farbe f, const QPalette& palette) {
    switch (f) {
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case clHighlight: return palette.color(QPalette::Highlight);
    case clHighlightText: return palette.color(QPalette::HighlightedText);
    case clBtnFace: return palette.color(QPalette::Button);
    default: return QColor(farbe_rot(f), farbe_gruen(f), farbe_blau(f));
    }
}

// Painter and palette are held by reference and must outlive the canvas. The brush starts as the
// palette's base colour, so a fill before the first pinsel_farbe is defined.
BildschirmLeinwand::BildschirmLeinwand(QPainter& painter, const QPalette& palette)
    : painter_(painter), palette_(palette), pinsel_(palette.color(QPalette::Base)) {}

void BildschirmLeinwand::pinsel_farbe(Farbe f) { pinsel_ = farbe_aufloesen(f, palette_); }

void BildschirmLeinwand::schrift_farbe(Farbe f) { painter_.setPen(farbe_aufloesen(f, palette_)); }

void BildschirmLeinwand::schrift_fett(bool fett) {
    QFont font = painter_.font();
    font.setBold(fett);
    painter_.setFont(font);
}

void BildschirmLeinwand::rechteck_fuellen(const QRect& r) { painter_.fillRect(r, pinsel_); }

void BildschirmLeinwand::text_aus(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    // Opaque text: the box behind the glyphs takes the brush colour, as the cell fills do.
    painter_.setBackgroundMode(Qt::OpaqueMode);
    painter_.setBackground(pinsel_);
    // The caller's y is the top of the text, while drawText expects the baseline: with y = 10 and
    // an ascent of 12 the baseline lies at 22.
    painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), text);
}

}  // namespace vemdo
