// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/rtf_schreiber.h"

#include "generator/zeichen.h"
#include "generator/zeilenformat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vemdo {

// Builds a plain document from lines and writes any document as RTF. The writer first collects the
// typefaces, whose positions in that list become the font numbers of the header and of each run.
// Each paragraph then restates its tab stops and each run its whole style, so nothing carries over
// from the one before. Texts, typeface names included, are decoded from UTF-8 one code point at a
// time, and each is written as itself, as a control word, as a Windows-1252 byte or as Unicode.
RtfDokument dokument_aus_zeilen(const std::vector<std::string>& zeilen, const std::string& schrift, int halbpunkte) {
    RtfDokument dok;
    dok.absaetze.reserve(zeilen.size());
    for (const auto& z : zeilen) dok.absaetze.push_back(Absatz{{Textlauf{z, schrift, halbpunkte}}});
    // The same column after "Auslosung: " as in the window's saved table.
    dok.tabstopps.assign(auslosung_tabstopps.begin(), auslosung_tabstopps.end());
    return dok;
}

namespace {

constexpr char32_t ersatzzeichen = 0xFFFD;
constexpr char32_t zeilentrenner = 0x2028;

// From 0xA0 to 0xFF byte and code point are equal; for the rest the position in the table gives
// the byte, so index 5 becomes 0x85.
std::optional<unsigned> cp1252_byte(char32_t c) {
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned>(c);
    // The unused bytes stand for C1 controls: a text never gets them as a byte.
    const auto* it = std::find(cp1252_80_9f.begin(), cp1252_80_9f.end(), c);
    if (c > 0xFF && it != cp1252_80_9f.end()) return 0x80u + static_cast<unsigned>(it - cp1252_80_9f.begin());
    return std::nullopt;
}

// Next code point of UTF-8 text; a malformed sequence yields U+FFFD and skips one byte.
char32_t naechstes_zeichen(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte tell the length; 0 means a continuation byte or one that
    // cannot start a sequence.
    const int laenge = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (laenge == 0 || i + static_cast<std::size_t>(laenge) > s.size()) { ++i; return ersatzzeichen; }
    if (laenge == 1) { ++i; return b0; }
    // Keeps the payload bits of the first byte. For E2 82 AC the mask is 0x0F and c starts as 0x2;
    // the next bytes make it 0x82, then 0x20AC.
    char32_t c = b0 & (0x7Fu >> laenge);
    for (int k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) { ++i; return ersatzzeichen; }
        c = (c << 6) | (b & 0x3Fu);
    }
    // The smallest value each length may carry, to refuse overlong forms: C0 80 decodes to 0,
    // below 0x80. Here i already stands behind the whole sequence, so it yields one replacement
    // character.
    constexpr std::array<char32_t, 5> kleinster = {0, 0, 0x80, 0x800, 0x10000};
    i += static_cast<std::size_t>(laenge);
    if (c < kleinster[static_cast<std::size_t>(laenge)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return ersatzzeichen;
    return c;
}

void hex_escape(std::string& out, unsigned byte) {
    constexpr std::string_view ziffern = "0123456789abcdef";
    out += "\\'";
    out += ziffern[byte >> 4];
    out += ziffern[byte & 0xF];
}

// \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows instead.
void unicode_escape(std::string& out, char32_t einheit) {
    out += "\\u" + std::to_string(static_cast<std::int16_t>(static_cast<std::uint16_t>(einheit))) + "?";
}

void zeichen_schreiben(std::string& out, char32_t c) {
    // These three are RTF syntax and must be caught before the printable range below, which would
    // write them bare.
    if (c == '\\' || c == '{' || c == '}') { out += '\\'; out += static_cast<char>(c); return; }
    if (c == '\t') { out += "\\tab "; return; }
    if (c == '\n' || c == zeilentrenner) { out += "\\line "; return; }
    if (c >= 0x20 && c < 0x7F) { out += static_cast<char>(c); return; }
    if (c < 0x20 || c == 0x7F) return;  // other control characters have no place in a paragraph
    if (const auto b = cp1252_byte(c)) { hex_escape(out, *b); return; }
    if (c <= 0xFFFF) { unicode_escape(out, c); return; }
    const char32_t v = c - 0x10000;
    unicode_escape(out, 0xD800 + (v >> 10));
    unicode_escape(out, 0xDC00 + (v & 0x3FF));
}

void text_schreiben(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) zeichen_schreiben(out, naechstes_zeichen(text, i));
}

std::vector<std::string> schriften(const RtfDokument& dok) {
    std::vector<std::string> liste;
    for (const auto& a : dok.absaetze)
        for (const auto& l : a.laeufe)
            if (std::find(liste.begin(), liste.end(), l.schrift) == liste.end()) liste.push_back(l.schrift);
    return liste;
}

void kopf_schreiben(std::string& out, const std::vector<std::string>& schriftliste) {
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (std::size_t f = 0; f < schriftliste.size(); ++f) {
        out += "{\\f" + std::to_string(f) + "\\fnil\\fcharset0 ";
        text_schreiben(out, schriftliste[f]);
        out += ";}";
    }
    out += "}\n";
}

void lauf_schreiben(std::string& out, const Textlauf& l, const std::vector<std::string>& schriftliste) {
    const auto f = std::find(schriftliste.begin(), schriftliste.end(), l.schrift) - schriftliste.begin();
    out += "\\plain\\f" + std::to_string(f) + "\\fs" + std::to_string(l.halbpunkte);
    if (l.fett) out += "\\b";
    if (l.kursiv) out += "\\i";
    if (l.unterstrichen) out += "\\ul";
    // The space ends the last control word; without it a text starting with a digit would extend
    // the font size.
    out += ' ';
    text_schreiben(out, l.text);
}

}  // namespace

std::string rtf_erzeugen(const RtfDokument& dok) {
    const auto schriftliste = schriften(dok);
    std::string out;
    kopf_schreiben(out, schriftliste);
    for (const auto& a : dok.absaetze) {
        // \pard also clears the tab stops, so they are repeated for each paragraph.
        out += "\\pard";
        for (const int stopp : dok.tabstopps) out += "\\tx" + std::to_string(stopp);
        for (const auto& l : a.laeufe) lauf_schreiben(out, l, schriftliste);
        out += "\\par\n";
    }
    out += "}\n";
    return out;
}

}  // namespace vemdo
