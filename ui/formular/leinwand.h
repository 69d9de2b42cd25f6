// SPDX-License-Identifier: GPL-3.0-or-later
// The few drawing operations the round view's handlers use; over QPainter on screen, recorded
// in tests.
#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

namespace vemdo {

// A colour as the window system's colour word: red in the lowest byte ($00BBGGRR). A word with
// the high byte set names a system colour instead, resolved from the palette when drawn.
using Farbe = std::uint32_t;

inline constexpr Farbe systemfarbe_bit = 0xFF000000u;
inline constexpr Farbe clWindow = systemfarbe_bit | 5u;
inline constexpr Farbe clWindowText = systemfarbe_bit | 8u;
inline constexpr Farbe clHighlight = systemfarbe_bit | 13u;
inline constexpr Farbe clHighlightText = systemfarbe_bit | 14u;
inline constexpr Farbe clBtnFace = systemfarbe_bit | 15u;
inline constexpr Farbe clBlack = 0x00000000u;
inline constexpr Farbe clGray = 0x00808080u;
inline constexpr Farbe clMedGray = 0x00A4A0A0u;
inline constexpr Farbe clSilver = 0x00C0C0C0u;
inline constexpr Farbe clWhite = 0x00FFFFFFu;

constexpr int farbe_rot(Farbe f) { return static_cast<int>(f & 0xFFu); }
constexpr int farbe_gruen(Farbe f) { return static_cast<int>((f >> 8) & 0xFFu); }
constexpr int farbe_blau(Farbe f) { return static_cast<int>((f >> 16) & 0xFFu); }

class Leinwand {
public:
    virtual ~Leinwand() = default;
    virtual void pinsel_farbe(Farbe f) = 0;
    virtual void schrift_farbe(Farbe f) = 0;
    virtual void schrift_fett(bool fett) = 0;
    virtual void rechteck_fuellen(const QRect& r) = 0;           // with the brush colour
    virtual void text_aus(int x, int y, const QString& text) = 0;  // top-left at (x, y), on the brush colour
};

}  // namespace vemdo
