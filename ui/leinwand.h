// The few drawing operations the round view's handlers use; over QPainter on screen, recorded
// in tests.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

namespace vemdo {

// A colour as the window system's colour word: red in the lowest byte ($00BBGGRR).
using Farbe = std::uint32_t;

class Leinwand {
public:
    virtual ~Leinwand() = default;
    virtual void pinsel_farbe(Farbe f) = 0;
    virtual void schrift_farbe(Farbe f) = 0;
    virtual void schrift_fett(bool fett) = 0;
    virtual void rechteck_fuellen(const QRect& r) = 0;           // with the brush colour
    virtual void text_aus(int x, int y, const QString& text) = 0;  // on the brush colour
};

}  // namespace vemdo
