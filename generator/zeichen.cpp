// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/zeichen.h"

namespace vemdo {

// Decodes one UTF-8 character at the front of a text and encodes one code point at the end of
// another. The decoder takes the length, the first value bits and the smallest permitted value
// from the lead byte, then adds six bits per following byte.
std::optional<Utf8Zeichen> utf8_zeichen(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return Utf8Zeichen{c, 1};
    std::size_t n = 0;
    char32_t w = 0, kleinster = 0;
    if ((c & 0xE0) == 0xC0) { n = 2; w = c & 0x1F; kleinster = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 3; w = c & 0x0F; kleinster = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 4; w = c & 0x07; kleinster = 0x10000; }
    else return std::nullopt;
    // Checked before the loop, which would otherwise read past the end of a cut-off character.
    if (s.size() < n) return std::nullopt;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return std::nullopt;
        w = (w << 6) | (b(i) & 0x3F);
    }
    // The bytes C0 AF give 0x2F, below the two-byte minimum 0x80, and are refused.
    if (w < kleinster || w > 0x10FFFF || (w >= 0xD800 && w <= 0xDFFF)) return std::nullopt;
    return Utf8Zeichen{w, n};
}

// The caller must pass a valid code point, as none is refused here. 0x20AC becomes E2 82 AC.
void utf8_anfuegen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace vemdo
