// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/text_pruefung.h"

#include "leitung/turnier/teilnehmer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

std::string mal(const std::string& s, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += s;
    return t;
}

TEST(Zeichenzahl, CountsTheCharactersAPersonSees) {
    const struct { const char* fall; std::string text; std::size_t zeichen; } faelle[] = {
        {"ASCII", "Anna Beck", 9},
        {"Umlaut als ein Zeichen", "Jörg", 4},
        {"Umlaut als Buchstabe und Zeichen", "Jo\u0308rg", 4},
        {"zwei Zeichen auf einem Buchstaben", "e\u0301\u0323", 1},
        {"vietnamesisch zerlegt", "Nguye\u0302\u0303n", 6},
        {"Zeichen am Anfang", "\u0301a", 2},
        {"chinesisch", "李 小龍", 4},
        {"Hindi mit Vokalzeichen", "\u0928\u093F\u0924\u093F\u0928", 3},
        {"Emoji mit Hautton", "\U0001F44D\U0001F3FD", 1},
        {"Familie aus verbundenen Emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},
        {"zwei Flaggen", "\U0001F1E9\U0001F1EA\U0001F1E6\U0001F1F9", 2},
        {"Variante", "\u2764\uFE0F", 1},
        {"kein UTF-8", "A\xFF" "B", 3},
    };
    for (const auto& f : faelle) EXPECT_EQ(zeichenzahl(f.text), f.zeichen) << f.fall;
}

// The limit of names and clubs counts characters as seen: 60 letters with accents typed as
// marks of their own pass, the 61st is refused with the count a person would make.
TEST(Zeichenzahl, TheLengthLimitOfNamesCountsSeenCharacters) {
    const struct { std::string text; bool gut; const char* meldung; } faelle[] = {
        {mal("a\u0301", max_textlaenge), true, ""},
        {mal("e\u0301\u0323", max_textlaenge), true, ""},
        {mal("é", max_textlaenge), true, ""},
        {mal("a", max_textlaenge), true, ""},
        {mal("a\u0301", max_textlaenge + 1), false, "der Name ist länger als 60 Zeichen (61)"},
        {mal("\U0001F44D\U0001F3FD", max_textlaenge + 1), false, "der Name ist länger als 60 Zeichen (61)"},
    };
    for (const auto& f : faelle) {
        const auto r = text_pruefen(f.text, "Name", false);
        EXPECT_EQ(r.ok(), f.gut) << f.text;
        EXPECT_EQ(r.meldung(), f.gut ? "" : f.meldung) << f.text;
    }
}

}  // namespace
}  // namespace vemdo::test
