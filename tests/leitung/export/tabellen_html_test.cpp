// SPDX-License-Identifier: GPL-3.0-or-later
// The standings as one HTML file for a club's website: on a narrow screen each row becomes a card
// headed by the name, every other column labelled with its heading by the style sheet alone.
#include "leitung/export/tabellen_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo {
namespace {

using ::testing::HasSubstr;

std::size_t anzahl(const std::string& s, const std::string& teil) {
    std::size_t n = 0;
    for (auto p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1)) ++n;
    return n;
}

TEST(TabellenHtml, NarrowScreensGetCardsHeadedByTheNameWithEachColumnsHeading) {
    Exporttabelle t;
    t.titel = "Serie";
    t.kopf = {"Platz", "Name", "Verein", "Abend 1"};
    t.zahlenspalte = {true, false, false, true};
    t.zeilen = {{"1", "Anna Acker", "", "3"}};
    const std::string html = als_html(t);
    EXPECT_THAT(html, HasSubstr("<main>\n<h1>Serie</h1>"));
    EXPECT_THAT(html, HasSubstr("<meta name=\"description\" content=\"Serie\">"));
    EXPECT_THAT(html, HasSubstr("td:nth-child(2){order:-1;flex-basis:100%;font-weight:bold}")) << "the first column of text is the name";
    EXPECT_THAT(html, HasSubstr("td:nth-child(1)::before{content:\"Platz: \"}"));
    EXPECT_THAT(html, HasSubstr("td:nth-child(4)::before{content:\"Abend 1: \"}"));
    EXPECT_THAT(html, HasSubstr("td:empty{display:none}")) << "a club left empty takes no room";
}

TEST(TabellenHtml, AHeadingEndsNeitherItsCssStringNorTheStyle) {
    Exporttabelle t;
    t.titel = "Serie";
    t.kopf = {"Name", "Abend \"2\" </style><script>x\\</script>"};
    t.zahlenspalte = {false, true};
    const std::string html = als_html(t);
    EXPECT_EQ(anzahl(html, "</style>"), 1u);
    EXPECT_EQ(anzahl(html, "<script"), 0u);
    EXPECT_THAT(html, HasSubstr("content:\"Abend \\22 2\\22  \\3c /style>\\3c script>x\\5c \\3c /script>: \"}"));
    EXPECT_THAT(html, HasSubstr("<th class=\"z\">Abend &quot;2&quot; &lt;/style&gt;&lt;script&gt;x\\&lt;/script&gt;</th>"));
}

}  // namespace
}  // namespace vemdo
