// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/rtf_schreiber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo {
namespace {

using testing::HasSubstr;

// Builds small documents, turns them into RTF with rtf_erzeugen and compares the text. This helper
// makes a document of a single line and cuts out what stands between the opening control words and
// the last \par, so the first test sees only the escaped characters. The second test assembles its
// document by hand to check header, font table and styles.
std::string koerper(const std::string& text) {
    const std::string rtf = rtf_erzeugen(dokument_aus_zeilen({text}, "Arial", 24));
    const std::string anfang = "\\pard\\tx4320\\tx5040\\plain\\f0\\fs24 ";  // the table's stops open every line
    const auto a = rtf.find(anfang);
    const auto e = rtf.rfind("\\par\n");
    return rtf.substr(a + anfang.size(), e - a - anfang.size());
}

TEST(RtfSchreiber, EscapesEveryCharacterSoThatAnyReaderDecodesIt) {
    const struct { const char* text; const char* rtf; } faelle[] = {
        {"1. Tisch: 17+233 - 4+98", "1. Tisch: 17+233 - 4+98"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"x\t\tAuslosung: 2", "x\\tab \\tab Auslosung: 2"},
        {"Grüße, Müller, Straße", "Gr\\'fc\\'dfe, M\\'fcller, Stra\\'dfe"},
        {"€ – „x“", "\\'80 \\'96 \\'84x\\'93"},
        {"Ω", "\\u937?"},
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"},  // outside the basic plane: a surrogate pair
        {"a\xFFz", "a\\u-3?z"},                       // broken UTF-8 becomes the replacement character
        {" x", " x"},
    };
    for (const auto& f : faelle) EXPECT_EQ(koerper(f.text), f.rtf) << f.text;
}

TEST(RtfSchreiber, WritesHeaderFontTableParagraphsAndStyles) {
    RtfDokument dok;
    dok.absaetze.push_back(Absatz{{Textlauf{"Runde: 1", "MS Sans Serif", 24}}});
    dok.absaetze.push_back(Absatz{{Textlauf{"", "MS Sans Serif", 24}}});
    // Sizes are half points, so 21 means 10.5 points.
    Textlauf fett{"fett", "Liberation Serif", 21, true, false, false};
    Textlauf rest{"schräg unten", "MS Sans Serif", 24, false, true, true};
    dok.absaetze.push_back(Absatz{{fett, rest}});
    const std::string rtf = rtf_erzeugen(dok);
    EXPECT_THAT(rtf, testing::StartsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    EXPECT_THAT(rtf, HasSubstr("{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}{\\f1\\fnil\\fcharset0 Liberation Serif;}}"));
    // This document has no tab stops, so \plain follows \pard directly, and the empty text still
    // yields its own paragraph.
    EXPECT_THAT(rtf, HasSubstr("\\pard\\plain\\f0\\fs24 Runde: 1\\par\n\\pard\\plain\\f0\\fs24 \\par\n"));
    // The \plain before the second run resets the bold of the first, which would otherwise carry
    // on.
    EXPECT_THAT(rtf, HasSubstr("\\pard\\plain\\f1\\fs21\\b fett\\plain\\f0\\fs24\\i\\ul schr\\'e4g unten\\par\n"));
    EXPECT_THAT(rtf, testing::EndsWith("}\n"));
    EXPECT_EQ(std::count(rtf.begin(), rtf.end(), '{'), std::count(rtf.begin(), rtf.end(), '}'));
}

}  // namespace
}  // namespace vemdo
