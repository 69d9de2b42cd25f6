// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/qr_code.h"

#include "text/maskierung.h"

#include <qrencode.h>

#include <memory>

namespace vemdo {

std::optional<QrMatrix> QrMatrix::aus_text(const std::string& text) {
    // Digits and upper-case runs (a link's address and its code) in their denser modes, the rest
    // in 8-bit mode, every byte of the UTF-8 text as it is: readers take it back unchanged, and
    // the code is a size smaller.
    if (text.empty()) return std::nullopt;
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!code)
        return std::nullopt;
    const int b = code->width;
    std::vector<bool> module(static_cast<std::size_t>(b * b));
    for (std::size_t i = 0; i < module.size(); ++i)
        module[i] = (code->data[i] & 1) != 0;
    return QrMatrix(b, std::move(module));
}

std::string qr_svg(const QrMatrix& m, const std::string& beschriftung) {
    const int seite = m.breite() + 2 * qr_ruhezone;
    const std::string s = std::to_string(seite);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + s + " " + s +
                      "\" shape-rendering=\"crispEdges\" role=\"img\" aria-label=\"" + html_text(beschriftung) +
                      "\"><rect width=\"" + s + "\" height=\"" + s + "\" fill=\"#fff\"/><path fill=\"#000\" d=\"";
    for (int y = 0; y < m.breite(); ++y)
        for (int x = 0; x < m.breite(); ++x)
            if (m.dunkel(x, y)) {
                svg += 'M';
                svg += std::to_string(x + qr_ruhezone);
                svg += ' ';
                svg += std::to_string(y + qr_ruhezone);
                svg += "h1v1h-1z";
            }
    svg += "\"/></svg>";
    return svg;
}

std::string qr_bloecke(const QrMatrix& m) {
    // Outside the matrix is the quiet zone, light like the background.
    auto dunkel = [&m](int x, int y) {
        return x >= 0 && y >= 0 && x < m.breite() && y < m.breite() && m.dunkel(x, y);
    };
    // Light modules print as blocks, dark ones as blanks: a dark terminal shows the code right,
    // and light terminals read it inverted, which phone readers take as well.
    std::string aus;
    for (int y = -qr_ruhezone; y < m.breite() + qr_ruhezone; y += 2) {
        for (int x = -qr_ruhezone; x < m.breite() + qr_ruhezone; ++x) {
            const bool oben = !dunkel(x, y), unten = !dunkel(x, y + 1);
            aus += oben && unten ? "\u2588" : oben ? "\u2580" : unten ? "\u2584" : " ";
        }
        aus += '\n';
    }
    return aus;
}

}  // namespace vemdo
