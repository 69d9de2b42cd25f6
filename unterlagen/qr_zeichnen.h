// SPDX-License-Identifier: GPL-3.0-or-later
// A QR code on paper or screen: vector squares, sharp at any resolution.
#pragma once

#include "unterlagen/qr_code.h"

#include <QRectF>

class QPainter;

namespace vemdo {

// Fills the largest square in r (quiet zone included) with the code, dark on white.
void qr_zeichnen(QPainter& p, const QRectF& r, const QrMatrix& m);

}  // namespace vemdo
