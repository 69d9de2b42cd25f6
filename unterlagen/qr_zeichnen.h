// SPDX-License-Identifier: GPL-3.0-or-later
// A QR code on paper or screen: vector squares for the screen, and for paper one small 1-bit
// image, sharp at any resolution since it is scaled without smoothing.
#pragma once

#include "unterlagen/qr_code.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace vemdo {

// Fills the largest square in r (quiet zone included) with the code, dark on white.
void qr_zeichnen(QPainter& p, const QRectF& r, const QrMatrix& m);

// The code as an image of one pixel per module, without the quiet zone. A PDF stores an image
// once however often that same QImage (or a copy sharing its data) is drawn.
QImage qr_bild(const QrMatrix& m);
// Two codes' images of as many modules in one, b's first row abstand rows below a's, white between.
QImage qr_bilder_uebereinander(const QImage& a, const QImage& b, int abstand);
// Draws an image made by qr_bild into the largest square in r, quiet zone included (r must be blank:
// only the modules are painted), every module a hard-edged square; two codes one above the other
// fill r's width, their quiet zones inside r.
void qr_bild_zeichnen(QPainter& p, const QRectF& r, const QImage& bild);

}  // namespace vemdo
