// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/namensschluessel.h"

#include "generator/zeichen.h"

#include <algorithm>
#include <array>

namespace vemdo {

namespace {

// Turns a name into a string whose plain byte order is the order of the lists. sortierschluessel
// splits the name, sends both parts through falten, joins them with the separator byte and appends
// the name as typed; namen_falten gives the folded text alone. anfangsbuchstabe reads the front of
// a finished key and relies on falten having made A to Z lower case. Nothing is kept between
// calls.
constexpr char trenner = '\x01';  // below every letter: "Mai" before "Maier"

struct Faltung {
    char32_t von, bis;   // a range of code points
    std::string_view zu;  // their base letters
};

// Latin-1 and Latin Extended-A: each letter to its base letters in lower case.
constexpr std::array<Faltung, 46> faltungen{{
    {0xC0, 0xC5, "a"},    {0xC6, 0xC6, "ae"},   {0xC7, 0xC7, "c"},    {0xC8, 0xCB, "e"},    {0xCC, 0xCF, "i"},
    {0xD0, 0xD0, "d"},    {0xD1, 0xD1, "n"},    {0xD2, 0xD6, "o"},    {0xD8, 0xD8, "o"},    {0xD9, 0xDC, "u"},
    {0xDD, 0xDD, "y"},    {0xDE, 0xDE, "th"},   {0xDF, 0xDF, "ss"},   {0xE0, 0xE5, "a"},    {0xE6, 0xE6, "ae"},
    {0xE7, 0xE7, "c"},    {0xE8, 0xEB, "e"},    {0xEC, 0xEF, "i"},    {0xF0, 0xF0, "d"},    {0xF1, 0xF1, "n"},
    {0xF2, 0xF6, "o"},    {0xF8, 0xF8, "o"},    {0xF9, 0xFC, "u"},    {0xFD, 0xFD, "y"},    {0xFE, 0xFE, "th"},
    {0xFF, 0xFF, "y"},    {0x100, 0x105, "a"},  {0x106, 0x10D, "c"},  {0x10E, 0x111, "d"},  {0x112, 0x11B, "e"},
    {0x11C, 0x123, "g"},  {0x124, 0x127, "h"},  {0x128, 0x131, "i"},  {0x132, 0x133, "ij"}, {0x134, 0x135, "j"},
    {0x136, 0x138, "k"},  {0x139, 0x142, "l"},  {0x143, 0x14B, "n"},  {0x14C, 0x151, "o"},  {0x152, 0x153, "oe"},
    {0x154, 0x159, "r"},  {0x15A, 0x161, "s"},  {0x162, 0x167, "t"},  {0x168, 0x173, "u"},  {0x174, 0x175, "w"},
    {0x176, 0x178, "y"},
}};
// Stands outside the table and is tested after it in falten, as is the long s below.
constexpr Faltung z_faltung{0x179, 0x17E, "z"};
constexpr char32_t langes_s = 0x17F;

// Combining marks: an accent typed as a mark of its own sorts like the letter without it.
constexpr bool zeichen_zusatz(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

// nach_wert: a number sorts by its value, its count of digits first ("9" before "10").
void falten(std::string& aus, std::string_view text, bool nach_wert) {
    while (!text.empty()) {
        if (nach_wert && text.front() >= '0' && text.front() <= '9') {
            // When digits run to the end of the text, the search gives npos and min cuts it to the
            // length.
            const std::size_t n = std::min(text.find_first_not_of("0123456789"), text.size());
            // "9" becomes "19" and "10" becomes "210", so the shorter number comes first. From
            // nine digits on the count stays 9, and such numbers compare digit by digit.
            aus += static_cast<char>('0' + std::min<std::size_t>(n, 9));
            aus += text.substr(0, n);
            text.remove_prefix(n);
            continue;
        }
        const auto z = utf8_zeichen(text);
        if (!z) {  // not UTF-8: the byte as it is
            aus += text.front();
            text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(z->laenge);
        const char32_t c = z->wert;
        // The mark is dropped, so "u" followed by a combining diaeresis folds to "u", just as the
        // single letter ü does.
        if (zeichen_zusatz(c)) continue;
        if (c >= 'A' && c <= 'Z') { aus += static_cast<char>(c - 'A' + 'a'); continue; }
        // sortierschluessel splits at blanks before it folds, so the surname in "Anna Meier-Lang"
        // is still "Meier-Lang" as a whole.
        if (c == '-') { aus += ' '; continue; }
        std::string_view basis;
        // The ranges do not overlap, so at most one matches and the loop needs no break.
        for (const Faltung& f : faltungen)
            if (c >= f.von && c <= f.bis) basis = f.zu;
        if (c >= z_faltung.von && c <= z_faltung.bis) basis = z_faltung.zu;
        if (c == langes_s) basis = "s";
        // Whatever has no base letters here, such as a blank or a Greek letter, goes in unchanged.
        if (!basis.empty()) aus += basis;
        else utf8_anfuegen(aus, c);
    }
}

// Trims blanks only, not tabs; the result points into s, and text of blanks alone gives an empty
// view.
std::string_view ohne_raender(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::string namen_falten(std::string_view text) {
    std::string aus;
    falten(aus, text, false);
    return aus;
}

std::string sortierschluessel(std::string_view name, Namensfolge folge) {
    std::string schluessel;
    const std::string_view ganz = ohne_raender(name);
    if (folge == Namensfolge::wie_eingegeben) {
        falten(schluessel, ganz, true);
    } else {
        std::string_view nachname = ganz, rest;
        // A comma wins over the last blank: "Müller, Anna" and "Anna Müller" both begin with
        // "muller", separator, "anna". A single word is all surname and leaves rest empty.
        if (const auto komma = ganz.find(','); komma != std::string_view::npos) {
            nachname = ohne_raender(ganz.substr(0, komma));
            rest = ohne_raender(ganz.substr(komma + 1));
        } else if (const auto leer = ganz.rfind(' '); leer != std::string_view::npos) {
            // ganz has no blank at its end, so the last word cannot be empty.
            nachname = ganz.substr(leer + 1);
            rest = ohne_raender(ganz.substr(0, leer));
        }
        falten(schluessel, nachname, true);
        schluessel += trenner;
        falten(schluessel, rest, true);
    }
    schluessel += trenner;
    schluessel += name;
    return schluessel;
}

std::string anfangsbuchstabe(std::string_view schluessel) {
    // A key starts with the separator when there is no surname, as for an empty name or ", Anna";
    // it files under no letter.
    if (schluessel.empty() || schluessel.front() == trenner) return {};
    const char c = schluessel.front();
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    // Takes the whole character, not just its first byte; a byte that is not UTF-8 stands alone.
    const auto z = utf8_zeichen(schluessel);
    return std::string(schluessel.substr(0, z ? z->laenge : 1));
}

}  // namespace vemdo
