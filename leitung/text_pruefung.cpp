// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/text_pruefung.h"

#include "leitung/teilnehmer.h"

#include <array>
#include <cstdint>

namespace vemdo {

namespace {

// The code point at the start of s and its length in bytes; nothing for a bad sequence.
struct Zeichen {
    char32_t wert;
    std::size_t laenge;
};

// s must not be empty, since its first byte is read unchecked; both callers loop only while text
// remains. The lead byte gives the length n, the payload bits and the smallest value that needs
// this length. Each further byte adds six bits: C3 BC starts with w = 3 and ends as (3 << 6) |
// 0x3C = 0xFC, "ü".
std::optional<Zeichen> dekodieren(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c < 0x80) return Zeichen{c, 1};
    std::size_t n = 0;
    char32_t w = 0, kleinster = 0;
    // kleinster exposes overlong forms later: C0 80 would decode to 0, below the 0x80 that a
    // two-byte form must reach.
    if ((c & 0xE0) == 0xC0) { n = 2; w = c & 0x1F; kleinster = 0x80; }
    else if ((c & 0xF0) == 0xE0) { n = 3; w = c & 0x0F; kleinster = 0x800; }
    else if ((c & 0xF8) == 0xF0) { n = 4; w = c & 0x07; kleinster = 0x10000; }
    else return std::nullopt;
    // A sequence cut off at the end of the text must stop here, before the loop reads past s.
    if (s.size() < n) return std::nullopt;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return std::nullopt;
        w = (w << 6) | (b(i) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no characters.
    if (w < kleinster || w > 0x10FFFF || (w >= 0xD800 && w <= 0xDFFF)) return std::nullopt;
    return Zeichen{w, n};
}

bool steuerzeichen(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Writes three bytes at most, which is enough for its one caller: no code point in the
// Windows-1252 table exceeds U+2122. The euro sign U+20AC becomes E2 82 AC.
void anfuegen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// 0x80 to 0x9F of Windows-1252; its five unused bytes keep their C1 control code (and are refused).
constexpr std::array<char16_t, 32> cp1252_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

bool ist_utf8(std::string_view s) {
    while (!s.empty()) {
        const auto z = dekodieren(s);
        if (!z) return false;
        s.remove_prefix(z->laenge);
    }
    return true;
}

std::string windows_1252_als_utf8(std::string_view s) {
    std::string aus;
    // Only an estimate: ASCII stays one byte while other bytes grow to two or three, and the
    // string still grows if this is too little.
    aus.reserve(s.size() + s.size() / 2);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // Outside 0x80 to 0x9F a Windows-1252 byte equals its code point, so FC becomes U+00FC;
        // only that range needs the table.
        anfuegen(aus, c >= 0x80 && c <= 0x9F ? cp1252_80_9f[c - 0x80] : char32_t{c});
    }
    return aus;
}

// Counts every byte that is not a continuation byte (10xxxxxx), so "für" has four bytes but counts
// as three. It does not check the sequences, so the number is exact only for valid UTF-8.
std::size_t zeichenzahl(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The result points into s and lives no longer than the text behind it.
std::string_view beschnitten(std::string_view s) {
    const auto anfang = s.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(" \t") - anfang + 1);
}

// The first problem found is the one reported. The decoding loop has to come first, because the
// character count further down relies on valid UTF-8. Tabs and line breaks are below 0x20 and so
// are refused as control characters.
std::optional<std::string> text_fehler(std::string_view text, std::string_view was, bool darf_leer_sein) {
    const std::string der = "der " + std::string(was);
    for (std::string_view rest = text; !rest.empty();) {
        const auto z = dekodieren(rest);
        if (!z) return der + " ist kein gültiges UTF-8";
        if (steuerzeichen(z->wert)) return der + " enthält ein Steuerzeichen";
        rest.remove_prefix(z->laenge);
    }
    // Text of nothing but spaces counts as empty too.
    if (!darf_leer_sein && beschnitten(text).empty()) return der + " ist leer";
    // The length is that of the untrimmed text, in characters and not bytes; exactly
    // max_textlaenge still passes.
    if (const std::size_t n = zeichenzahl(text); n > static_cast<std::size_t>(max_textlaenge))
        return der + " ist länger als " + std::to_string(max_textlaenge) + " Zeichen (" + std::to_string(n) + ")";
    return std::nullopt;
}

}  // namespace vemdo
