// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/text_pruefung.h"

#include "generator/zeichen.h"
#include "leitung/turnier/teilnehmer.h"


namespace vemdo {

bool ist_utf8(std::string_view s) {
    while (!s.empty()) {
        const auto z = utf8_zeichen(s);
        if (!z) return false;
        s.remove_prefix(z->laenge);
    }
    return true;
}

std::string windows_1252_als_utf8(std::string_view s) {
    std::string aus;
    aus.reserve(s.size() + s.size() / 2);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        utf8_anfuegen(aus, c >= 0x80 && c <= 0x9F ? cp1252_80_9f[c - 0x80] : char32_t{c});
    }
    return aus;
}

namespace {

struct Bereich32 {
    char32_t von, bis;
};

// Code points that extend the character before them: combining marks of the common scripts,
// the vowel signs of Indic and Thai script, joiners, variation selectors, emoji modifiers, tags.
constexpr Bereich32 erweiternde[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
    {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4},
    {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0900, 0x0903}, {0x093A, 0x093C}, {0x093E, 0x094F}, {0x0951, 0x0957},
    {0x0962, 0x0963}, {0x0981, 0x0983}, {0x09BC, 0x09BC}, {0x09BE, 0x09CD}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},
    {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0x302A, 0x302F},
    {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0x1F3FB, 0x1F3FF}, {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
};
constexpr char32_t verbinder = 0x200D;  // zero width joiner: the next character belongs to this one
constexpr Bereich32 regionale{0x1F1E6, 0x1F1FF};

bool erweitert(char32_t c) {
    for (const Bereich32& b : erweiternde)
        if (c >= b.von && c <= b.bis) return true;
    return false;
}

}  // namespace

std::size_t zeichenzahl(std::string_view utf8) {
    std::size_t n = 0;
    bool nach_verbinder = false;
    bool offene_flagge = false;  // a first regional letter waiting for its second
    while (!utf8.empty()) {
        const auto z = utf8_zeichen(utf8);
        const char32_t c = z ? z->wert : 0xFFFD;
        utf8.remove_prefix(z ? z->laenge : 1);
        const bool regional = c >= regionale.von && c <= regionale.bis;
        const bool gehoert_dazu = n > 0 && (erweitert(c) || nach_verbinder || (regional && offene_flagge));
        if (!gehoert_dazu) ++n;
        offene_flagge = regional && !(gehoert_dazu && offene_flagge);
        nach_verbinder = c == verbinder;
    }
    return n;
}

std::string_view beschnitten(std::string_view s) {
    const auto anfang = s.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(" \t") - anfang + 1);
}

Resultat<void> text_pruefen(std::string_view text, std::string_view was, bool darf_leer_sein) {
    const std::string der = "der " + std::string(was);
    for (std::string_view rest = text; !rest.empty();) {
        const auto z = utf8_zeichen(rest);
        if (!z) return fehlschlag(der + " ist kein gültiges UTF-8");
        if (steuerzeichen(z->wert)) return fehlschlag(der + " enthält ein Steuerzeichen");
        rest.remove_prefix(z->laenge);
    }
    if (!darf_leer_sein && beschnitten(text).empty()) return fehlschlag(der + " ist leer");
    if (const std::size_t n = zeichenzahl(text); n > static_cast<std::size_t>(max_textlaenge))
        return fehlschlag(der + " ist länger als " + std::to_string(max_textlaenge) + " Zeichen (" + std::to_string(n) + ")");
    return {};
}

}  // namespace vemdo
