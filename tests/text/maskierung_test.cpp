// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/formular.h"
#include "text/maskierung.h"

#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

TEST(Maskierung, HtmlEscapesAllFiveAndLeavesTheRest) {
    EXPECT_EQ(html_text(R"(<a href="x">Tom & Jerry's</a>)"), "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&#39;s&lt;/a&gt;");
    EXPECT_EQ(html_text("Jörg 李"), "Jörg 李");
}

// A heading in a style sheet's content: ends neither its string nor the style element.
TEST(Maskierung, CssStringsEndNeitherThemselvesNorTheStyleElement) {
    EXPECT_EQ(css_text("Abend \"2\" </style>\\\n"), "\"Abend \\22 2\\22  \\3c /style>\\5c \\a \"");
    EXPECT_EQ(css_text("Jörg 李: "), "\"Jörg 李: \"");
}

// What a reader of the file would split, join or skip is quoted; anything else stays as it is.
TEST(Maskierung, CsvQuotesWhatAReaderWouldMisread) {
    const struct { const char* feld; const char* csv; } faelle[] = {
        {"Anna Beck", "Anna Beck"},
        {"", ""},
        {"Beck; Anna", "\"Beck; Anna\""},
        {"Anna \"Nane\" Beck", "\"Anna \"\"Nane\"\" Beck\""},
        {"Zeile\nzwei", "\"Zeile\nzwei\""},
        {"Zeile\r", "\"Zeile\r\""},
        {"#Anna", "\"#Anna\""},   // a reader skips a line beginning with "#" as a comment
        {"Anna #2", "Anna #2"},
    };
    for (const auto& f : faelle) EXPECT_EQ(csv_feld(f.feld), f.csv) << f.feld;
    EXPECT_EQ(csv_zeile({"#1", "a;b", "c"}), "\"#1\";\"a;b\";c\n");
}

TEST(Formular, DecodesWhatABrowserSendsAndRefusesTheMalformed) {
    const auto felder = formular_lesen("a=60&&b=40&q=M%C3%BCller+Hans&%61=x&");
    ASSERT_TRUE(felder);
    ASSERT_EQ(felder->size(), 4u);
    EXPECT_EQ((*felder)[0].name, "a");
    EXPECT_EQ((*felder)[0].wert, "60");
    EXPECT_EQ((*felder)[2].wert, "Müller Hans");
    EXPECT_EQ((*felder)[3].name, "a") << "a name is decoded as its value";
    EXPECT_EQ(formular_lesen("")->size(), 0u);
    for (const char* kaputt : {"a", "a=%4", "a=%", "a=%zz", "a=1&b"}) EXPECT_FALSE(formular_lesen(kaputt)) << kaputt;
    EXPECT_EQ(formular_dekodiert("100%25+"), "100% ");
}

}  // namespace
}  // namespace vemdo::test
