// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/export/ranglisten_export.h"
#include "wertung/rangliste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vemdo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks how one evening's ranking and a season's standings become export tables, CSV and HTML.
// Two fixtures feed the tests: a ranking that the scoring code computes from four players'
// results, and season rows filled in by hand, so that a season place here does not depend on how a
// season is scored. The first test runs both fixtures through every Exportziel it lists and
// compares the first cell of each row. The second compares the evening's CSV with and without its
// byte order mark, and with the text and headings the scoring code supplies itself.
wertung::Rundeneintrag gespielt(std::int32_t sieg, std::int32_t spiel, std::int32_t gegen) {
    return {wertung::Teilnahme::gespielt, sieg, spiel, gegen};
}

// Anna and Bert partners on 3 : 100, level on place 1; Carla alone third; Dora withdrawn.
Rangliste abend() {
    // Equal results for Anna and Bert make Carla's place 3, not 2. Dora keeps place 4 although her
    // last flag marks her as withdrawn; the flag shows up as "abgemeldet" in her CSV row.
    return wertung::rangliste({{1, "Anna", "SV Nord", {gespielt(3, 100, 50)}, 1, false},
                               {2, "Bert", "SV Nord", {gespielt(3, 100, 50)}, 1, false},
                               {3, "Carla", "", {gespielt(0, 50, 100)}, 1, false},
                               {4, "Dora", "", {gespielt(0, 40, 100)}, 1, true}},
                              1);
}

Serienstand serie_mit_geteiltem_platz() {
    Serienstand s;
    s.abende.push_back({"A.vdt", "Abend 1", "2026-10-01", std::nullopt});
    const auto zeile = [](int platz, int bis, const char* name) {
        Serienzeile z;
        z.platz = platz;
        z.platz_bis = bis;
        z.name = name;
        z.wertung = 3;
        z.abende.push_back({true, true, 3, platz, 1, 3, 100});
        return z;
    };
    // A place is shared when platz_bis lies above platz: 20 and 21 give "20.–21.", while 22 and 22
    // give plain "22.". The next place after two players on 20 is therefore 22.
    s.zeilen = {zeile(20, 21, "Anna"), zeile(20, 21, "Bert"), zeile(22, 22, "Carla")};
    return s;
}

// A person reads the place as the window and the paper write it; a spreadsheet and a script get its number.
TEST(Ranglistenexport, APersonReadsTheSharedPlaceAsOnPaperASpreadsheetItsNumber) {
    const struct {
        Exportziel ziel;
        std::vector<std::string> abend, serie;
    } faelle[] = {
        {Exportziel::anzeige, {"1.–2.", "1.–2.", "3.", "4."}, {"20.–21.", "20.–21.", "22."}},
        {Exportziel::tabellenkalkulation, {"1", "1", "3", "4"}, {"20", "20", "22"}},
        {Exportziel::ausgabe, {"1", "1", "3", "4"}, {"20", "20", "22"}},
    };
    const Serienstand st = serie_mit_geteiltem_platz();
    for (const auto& f : faelle) {
        std::vector<std::string> abend_plaetze, serien_plaetze;
        // The place is the first column in both tables, so front() picks it out of each row.
        for (const auto& z : abend_exporttabelle(abend(), "Herbst", f.ziel).zeilen) abend_plaetze.push_back(z.front());
        for (const auto& z : serien_exporttabelle(st, f.ziel).zeilen) serien_plaetze.push_back(z.front());
        EXPECT_EQ(abend_plaetze, f.abend) << static_cast<int>(f.ziel);
        EXPECT_EQ(serien_plaetze, f.serie) << static_cast<int>(f.ziel);
    }
    // The table cell and serienplatz_text must give the same text for a row, or a place would read
    // differently depending on where it is shown.
    for (std::size_t i = 0; i < st.zeilen.size(); ++i)
        EXPECT_EQ(serien_exporttabelle(st, Exportziel::anzeige).zeilen[i].front(), serienplatz_text(st.zeilen[i]));
    const std::string html = als_html(serien_exporttabelle(st, Exportziel::anzeige));
    EXPECT_THAT(html, HasSubstr("<td class=\"z\">20.–21.</td><td>Anna</td>"));
    // The negative check catches a page that falls back to the bare lower place 20 for a shared
    // one.
    EXPECT_THAT(html, Not(HasSubstr("<td class=\"z\">20</td>")));
}

// The file and the standard output have the same columns; only the file starts with a byte order mark.
TEST(Ranglistenexport, TheEveningsCsvHasTheSameColumnsInAFileAndOnTheStandardOutput) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string datei = abend_als_csv(abend(), "Herbst", true), ausgabe = abend_als_csv(abend(), "Herbst", false);
    // This has to stop the test on failure: substr(bom.size()) below throws if the text is shorter
    // than the three bytes of the mark.
    ASSERT_EQ(datei.substr(0, bom.size()), bom);
    EXPECT_EQ(datei.substr(bom.size()), ausgabe);
    EXPECT_EQ(ausgabe.substr(0, ausgabe.find('\n')), "Platz;Nr;Name;Verein;Siegpunkte;Spielpunkte;Siege;Runden;Freilose;Vermerk");
    // Dora has no club, so two semicolons follow her name. Then come 0 victory points, 40 game
    // points, 0 wins, 1 round and 0 byes.
    EXPECT_THAT(ausgabe, HasSubstr("\n4;4;Dora;;0;40;0;1;0;abgemeldet\n"));
    EXPECT_EQ(ausgabe, wertung::als_csv(abend()));
    const Exporttabelle html = abend_exporttabelle(abend(), "Herbst", Exportziel::anzeige);
    EXPECT_EQ(html.kopf, wertung::spaltenkoepfe());
    // zahlenspalte runs parallel to kopf, one flag for each heading, so a new column needs an
    // entry in both.
    EXPECT_EQ(html.zahlenspalte.size(), html.kopf.size());
}

}  // namespace
}  // namespace vemdo
