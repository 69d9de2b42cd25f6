// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/anzeigetext.h"

#include <gtest/gtest.h>

namespace vemdo {
namespace {

// Passes raw text through anzeigetext and compares the one-line form it returns. Line breaks,
// control bytes and bytes that are not valid UTF-8 must come out as backslash escapes, while
// readable characters, umlauts included, pass unchanged. The second test checks how texts longer
// than anzeigetext_hoechstens are cut.
TEST(Anzeigetext, EscapesWhatWouldBreakOrSteerTheLineAndKeepsTheRest) {
    const struct { std::string_view roh, gezeigt; } faelle[] = {
        {"Ve_60_7.rtf", "Ve_60_7.rtf"},
        {"6\n0", "6\\n0"},
        {"a\tb\rc", "a\\tb\\rc"},
        {std::string_view("\0\x1b[31m\x7f", 7), "\\x00\\x1b[31m\\x7f"},
        {"Größe äöü €", "Größe äöü €"},
        {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},                  // the one-byte control sequence introducer
        {"\xff\xfe a \xc3", "\\xff\\xfe a \\xc3"},          // no UTF-8, and a character cut short
        {"\xe0\x80\xaf \xed\xa0\x80", "\\xe0\\x80\\xaf \\xed\\xa0\\x80"},  // overlong, surrogate
        {"\xf0\x9f\x83\x8f", "\xf0\x9f\x83\x8f"},           // beyond the first plane
    };
    for (const auto& f : faelle) EXPECT_EQ(anzeigetext(f.roh), f.gezeigt) << f.gezeigt;
}

TEST(Anzeigetext, CutsLongTextsWithAnEllipsisNeverInsideACharacterOrAnEscape) {
    const std::string genau(anzeigetext_hoechstens, 'x');
    EXPECT_EQ(anzeigetext(genau), genau);
    EXPECT_EQ(anzeigetext(genau + "y"), genau + "…");
    EXPECT_EQ(anzeigetext(std::string(1u << 20, 'a')), std::string(anzeigetext_hoechstens, 'a') + "…");
    // One byte of room is left. The ä takes two bytes and the escape \n two characters, so either
    // one is dropped whole and the ellipsis follows directly.
    const std::string vorne(anzeigetext_hoechstens - 1, 'x');
    EXPECT_EQ(anzeigetext(vorne + "ä"), vorne + "…");
    EXPECT_EQ(anzeigetext(vorne + "\n"), vorne + "…");
}

}  // namespace
}  // namespace vemdo
