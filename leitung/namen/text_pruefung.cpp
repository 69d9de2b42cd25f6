// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/text_pruefung.h"

#include "generator/zeichen.h"
#include "leitung/turnier/teilnehmer.h"


namespace vemdo {

// Checks and converts text from outside before the rest of the program works with it. ist_utf8 and
// text_pruefen step through the text character by character with utf8_zeichen and stop at the
// first bad one; empty text is valid UTF-8. windows_1252_als_utf8 goes byte by byte, since there
// each byte is one character.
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
        // Only 0x80 to 0x9F need the table; elsewhere the byte is the code point, 0xFC giving ü.
        // The unsigned copy keeps the index from going negative where char is signed.
        utf8_anfuegen(aus, c >= 0x80 && c <= 0x9F ? cp1252_80_9f[c - 0x80] : char32_t{c});
    }
    return aus;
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
    // Text of blanks and tabs alone counts as empty too.
    if (!darf_leer_sein && beschnitten(text).empty()) return fehlschlag(der + " ist leer");
    // Counts characters, not bytes, and runs only after the loop has found the text to be valid
    // UTF-8.
    if (const std::size_t n = zeichenzahl(text); n > static_cast<std::size_t>(max_textlaenge))
        return fehlschlag(der + " ist länger als " + std::to_string(max_textlaenge) + " Zeichen (" + std::to_string(n) + ")");
    return {};
}

}  // namespace vemdo
