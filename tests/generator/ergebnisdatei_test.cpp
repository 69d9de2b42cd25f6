// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/ergebnisdatei.h"

#include "generator/anzeigetext.h"

#include <gtest/gtest.h>

namespace vemdo {
namespace {

// Gives ergebnisse_lesen a text together with the numbers of players and rounds, and checks what
// comes back. A good text yields a map from round and table to the scores of both teams. A bad one
// yields the number of the first faulty line and the reason, with no results at all. The last test
// does the same with very long lines.
TEST(Ergebnisdatei, ReadsResultsSkippingBlankAndCommentLines) {
    // The text mixes line endings, tabs and leading blanks, and its last line has no line break;
    // three results must still come out.
    const auto g = ergebnisse_lesen("# Runde Tisch A B\n\n1 1 150 -50\r\n  2\t3 -1 0\n   \n# 9 9 9 9\n20 15 1000 -900", 60, 20);
    ASSERT_FALSE(g.fehler.has_value()) << g.fehler->grund;
    const Ergebnisliste erwartet = {{{1, 1}, {150, -50}}, {{2, 3}, {-1, 0}}, {{20, 15}, {1000, -900}}};
    EXPECT_EQ(g.ergebnisse.size(), erwartet.size());
    for (const auto& [schluessel, e] : erwartet) {
        ASSERT_EQ(g.ergebnisse.count(schluessel), 1u);
        EXPECT_EQ(g.ergebnisse.at(schluessel).a, e.a);
        EXPECT_EQ(g.ergebnisse.at(schluessel).b, e.b);
    }
}

TEST(Ergebnisdatei, SkipsAByteOrderMarkAtTheStartOnly) {
    // The literal is split because a hex escape takes in all hex digits that follow: "\xBF1" would
    // be read as one oversized character.
    const auto g = ergebnisse_lesen("\xEF\xBB\xBF" "1 2 150 -50\r\n", 60, 7);
    ASSERT_FALSE(g.fehler.has_value()) << g.fehler->grund;
    EXPECT_EQ(g.ergebnisse.at({1, 2}).a, 150);
    const auto mitten = ergebnisse_lesen("1 2 0 0\n\xEF\xBB\xBF" "1 3 0 0\n", 60, 7);
    ASSERT_TRUE(mitten.fehler.has_value());
    EXPECT_EQ(mitten.fehler->zeile, 2u);
}

TEST(Ergebnisdatei, NamesTheFirstBadLineAndWhy) {
    const struct { const char* text; int spieler, runden, zeile; const char* grund; } faelle[] = {
        {"1 1 0\n", 60, 7, 1, "erwartet vier ganze Zahlen \"Runde Tisch A B\""},
        {"1 1 0 0 0\n", 60, 7, 1, "erwartet vier ganze Zahlen \"Runde Tisch A B\""},
        {"#\n1 1 a 0\n", 60, 7, 2, "\"a\" ist keine ganze Zahl"},
        {"1 1 2147483648 0\n", 60, 7, 1, "\"2147483648\" liegt außerhalb von 32 Bit"},
        {"0 1 0 0\n", 60, 7, 1, "Runde 0 liegt außerhalb von 1 bis 7"},
        {"8 1 0 0\n", 60, 7, 1, "Runde 8 liegt außerhalb von 1 bis 7"},
        {"1 16 0 0\n", 61, 7, 1, "Tisch 16 ist kein voller Tisch (1 bis 15)"},
        {"1 0 0 0\n", 60, 7, 1, "Tisch 0 ist kein voller Tisch (1 bis 15)"},
        {"1 1 0 0\n", 3, 7, 1, "Tisch 1: die Runden haben keinen vollen Tisch"},
        {"1 2 0 0\n\n1 2 5 5\n", 60, 7, 3, "Runde 1, Tisch 2 steht schon in Zeile 1"},
        {"1 1 0 \x1b[2J\n", 60, 7, 1, "\"\\x1b[2J\" ist keine ganze Zahl"},
    };
    for (const auto& f : faelle) {
        const auto g = ergebnisse_lesen(f.text, f.spieler, f.runden);
        ASSERT_TRUE(g.fehler.has_value()) << f.text;
        EXPECT_EQ(g.fehler->zeile, f.zeile) << f.text;
        EXPECT_EQ(g.fehler->grund, f.grund) << f.text;
        // A valid line before the faulty one is not handed out either, as the case with the
        // repeated table shows.
        EXPECT_TRUE(g.ergebnisse.empty());
    }
}

// A line of millions of fields is answered at its fifth, and a field is shown as far as a
// message line takes it.
TEST(Ergebnisdatei, AnswersHugeLinesWithoutTakingThemApart) {
    std::string viele;
    for (int i = 0; i < 1'000'000; ++i) viele += "1 ";
    const auto g = ergebnisse_lesen(viele, 60, 7);
    ASSERT_TRUE(g.fehler.has_value());
    EXPECT_EQ(g.fehler->grund, "erwartet vier ganze Zahlen \"Runde Tisch A B\"");
    // Exactly four fields, so the line passes the count and its last field reaches the number
    // check.
    const auto lang = ergebnisse_lesen("1 1 0 " + std::string(1u << 20, 'z'), 60, 7);
    ASSERT_TRUE(lang.fehler.has_value());
    EXPECT_EQ(lang.fehler->grund, "\"" + std::string(anzeigetext_hoechstens, 'z') + "…\" ist keine ganze Zahl");
}

}  // namespace
}  // namespace vemdo
