// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/anzeigetext.h"

#include "generator/zeichen.h"

#include <array>

namespace vemdo {

namespace {

// Takes the text apart one UTF-8 character at a time, turns each into a piece (itself or its
// escape) and appends pieces until the next one would pass the byte limit.
constexpr std::string_view auslassung = "…";

std::string maskiert(std::string_view zeichen) {
    if (zeichen == "\n") return "\\n";
    if (zeichen == "\t") return "\\t";
    if (zeichen == "\r") return "\\r";
    constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string s;
    for (const char z : zeichen) {
        // Without the cast, a byte from 0x80 up could be negative and index outside hex.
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
        const std::optional<Utf8Zeichen> z = utf8_zeichen(roh);
        // A malformed sequence gives up a single byte, so decoding starts again at the next.
        const std::string_view zeichen = roh.substr(0, z ? z->laenge : 1);
        const std::string stueck = !z || steuerzeichen(z->wert) ? maskiert(zeichen) : std::string(zeichen);
        // Pieces go in whole or not at all, so a cut never splits a character or an escape.
        if (aus.size() + stueck.size() > anzeigetext_hoechstens) return aus += auslassung;
        aus += stueck;
        roh.remove_prefix(zeichen.size());
    }
    return aus;
}

}  // namespace vemdo
