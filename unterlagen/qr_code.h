// SPDX-License-Identifier: GPL-3.0-or-later
// A text as a QR matrix: the one encoder behind the codes on paper, on the screen, on the
// phone pages and in the terminal. Plain C++ so that the server can use it without Qt Gui.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vemdo {

inline constexpr int qr_ruhezone = 4;  // modules of white around the code that readers need

class QrMatrix {
public:
    // The code for text (UTF-8) at error correction level M; nullopt when the text is empty or
    // too long for any QR version.
    static std::optional<QrMatrix> aus_text(const std::string& text);

    int breite() const { return breite_; }  // modules per side, without the quiet zone
    bool dunkel(int x, int y) const { return module_[static_cast<std::size_t>(y * breite_ + x)]; }

private:
    QrMatrix(int breite, std::vector<bool> module) : breite_(breite), module_(std::move(module)) {}
    int breite_;
    std::vector<bool> module_;
};

// An inline SVG of the code with its quiet zone, one path of unit squares, scaled by the page.
std::string qr_svg(const QrMatrix& m, const std::string& beschriftung);

// The code as lines of UTF-8 half blocks (two module rows a line), dark on a light terminal.
std::string qr_bloecke(const QrMatrix& m);

}  // namespace vemdo
