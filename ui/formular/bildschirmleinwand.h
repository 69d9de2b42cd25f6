// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas of a grid on screen: the drawing operations over a QPainter, system colours taken
// from the grid's palette.
#pragma once

#include "ui/formular/leinwand.h"

#include <QColor>
#include <QPalette>

class QPainter;

namespace vemdo {

QColor farbe_aufloesen(Farbe f, const QPalette& palette);

class BildschirmLeinwand final : public Leinwand {
public:
    BildschirmLeinwand(QPainter& painter, const QPalette& palette);

    void pinsel_farbe(Farbe f) override;
    void schrift_farbe(Farbe f) override;
    void schrift_fett(bool fett) override;
    void rechteck_fuellen(const QRect& r) override;
    void text_aus(int x, int y, const QString& text) override;

private:
    QPainter& painter_;
    const QPalette& palette_;
    QColor pinsel_;
};

}  // namespace vemdo
