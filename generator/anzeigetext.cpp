// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/anzeigetext.h"

#include <array>

namespace vemdo {

namespace {

constexpr std::string_view auslassung = "…";

bool folgebyte(unsigned char c, unsigned char von = 0x80, unsigned char bis = 0xBF) { return c >= von && c <= bis; }

// Length of the well-formed UTF-8 character at the start of s, 0 when it is none; the ranges
// of the second byte keep out overlong forms and surrogates.
std::size_t utf8_laenge(std::string_view s) {
    const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return 1;
    std::size_t n = 0;
    unsigned char von = 0x80, bis = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, von = c == 0xE0 ? 0xA0 : 0x80, bis = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, von = c == 0xF0 ? 0x90 : 0x80, bis = c == 0xF4 ? 0x8F : 0xBF;
    if (n == 0 || s.size() < n || !folgebyte(b(1), von, bis)) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (!folgebyte(b(i))) return 0;
    return n;
}

// C0, DEL and the C1 controls (U+0080 to U+009F) move the cursor or steer the terminal.
bool steuerzeichen(std::string_view zeichen) {
    const auto c = static_cast<unsigned char>(zeichen[0]);
    if (zeichen.size() == 1) return c < 0x20 || c == 0x7F;
    return zeichen.size() == 2 && c == 0xC2 && static_cast<unsigned char>(zeichen[1]) < 0xA0;
}

std::string maskiert(std::string_view zeichen) {
    if (zeichen == "\n") return "\\n";
    if (zeichen == "\t") return "\\t";
    if (zeichen == "\r") return "\\r";
    constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string s;
    for (const char z : zeichen) {
        const auto c = static_cast<unsigned char>(z);
        s += "\\x";
        s += hex[c >> 4];
        s += hex[c & 0xF];
    }
    return s;
}

}  // namespace

std::string anzeigetext(std::string_view roh) {
    std::string aus;
    while (!roh.empty()) {
        const std::size_t n = utf8_laenge(roh);
        const std::string_view zeichen = roh.substr(0, n == 0 ? 1 : n);
        const std::string stueck = n == 0 || steuerzeichen(zeichen) ? maskiert(zeichen) : std::string(zeichen);
        if (aus.size() + stueck.size() > anzeigetext_hoechstens) return aus += auslassung;
        aus += stueck;
        roh.remove_prefix(zeichen.size());
    }
    return aus;
}

}  // namespace vemdo
