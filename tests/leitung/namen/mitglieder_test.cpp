// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/datei_hilfe.h"
#include "leitung/namen/mitglieder.h"
#include "leitung/export/tabellen_export.h"
#include "leitung/datei/turnierdatei.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using ::testing::HasSubstr;

// Sends member lists out to JSON and CSV and back, and checks that the same members return, that
// bad lists are refused with the place of the error, and that a member number survives in a
// tournament file. This list is shared by several tests and holds the awkward values: quotes, a
// semicolon, umlauts, an empty number, an empty club and an inactive member. The readers hand back
// either a list or an error text, so the tests check the list before they look inside it. The last
// test covers the general table export and its decimal numbers.
const std::vector<Mitglied> verein = {
    {"17", "Anna Acker", "Kreuz Ass", true},
    {"", "Bert \"Bube\" Bach", "Herz; Dame", true},
    {"A-3", "Jürgen Öz", "", false},
};

TEST(Mitglieder, TheListSurvivesItsFileAndTheSpreadsheet) {
    TempOrdner ordner("mitglieder");
    const std::string pfad = (ordner.pfad / "mitglieder.json").string();
    ASSERT_EQ(mitglieder_speichern(verein, pfad), Schreibergebnis::geschrieben);
    const GeleseneMitglieder g = mitglieder_oeffnen(pfad);
    ASSERT_TRUE(g.mitglieder) << g.fehler;
    EXPECT_EQ(*g.mitglieder, verein);

    const std::string csv = mitglieder_als_csv(verein);
    // The spreadsheet starts with the name and has the number third, while Mitglied starts with
    // the number. A change to either order must be matched in the conversion.
    EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBFName;Verein;Mitgliedsnummer;Aktiv\n"));
    // Quotes inside a field are doubled and the field is wrapped in quotes; a semicolon alone is
    // also enough for wrapping. Bert's missing number leaves an empty field between two
    // semicolons.
    EXPECT_THAT(csv, HasSubstr("\"Bert \"\"Bube\"\" Bach\";\"Herz; Dame\";;ja\n"));
    const GeleseneMitglieder zurueck = mitglieder_aus_csv(csv);
    ASSERT_TRUE(zurueck.mitglieder) << zurueck.fehler;
    EXPECT_EQ(*zurueck.mitglieder, verein);
}

// A name beginning with "#" would read back as a comment line: written quoted, read as a name;
// every member that goes out comes back, and a line that is a comment stays one.
TEST(Mitglieder, ANameBeginningWithAHashSurvivesTheSpreadsheet) {
    const struct { const char* name; const char* verein; const char* nummer; } faelle[] = {
        {"#Anna", "Kreuz Ass", "1"},
        {"# Bert", "", ""},
        {"#", "#Herz", "#3"},
        {"Carla #2", "Pik", "4"},
        {"Dora", "#", ""},
    };
    std::vector<Mitglied> hinaus;
    // The cases list name, club, number, but Mitglied begins with the number, hence the changed
    // order here.
    for (const auto& f : faelle) hinaus.push_back({f.nummer, f.name, f.verein, true});
    const std::string csv = mitglieder_als_csv(hinaus);
    EXPECT_THAT(csv, HasSubstr("\n\"#Anna\";Kreuz Ass;1;ja\n"));
    const GeleseneMitglieder zurueck = mitglieder_aus_csv(csv);
    ASSERT_TRUE(zurueck.mitglieder) << zurueck.fehler;
    EXPECT_EQ(*zurueck.mitglieder, hinaus);

    // Typed by hand rather than exported: only two columns, and blanks before a quoted name. The
    // quote decides: "#Anna" in quotes is a name, bare #Bert starts a comment.
    const GeleseneMitglieder hand = mitglieder_aus_csv("Name;Verein\n\"#Anna\";Nord\n#Bert;Süd\n  \"# Carla\"\n");
    ASSERT_TRUE(hand.mitglieder) << hand.fehler;
    ASSERT_EQ(hand.mitglieder->size(), 2u) << "the unquoted line is a comment";
    EXPECT_EQ((*hand.mitglieder)[0].name, "#Anna");
    EXPECT_EQ((*hand.mitglieder)[1].name, "# Carla");
}

TEST(Mitglieder, ImportReadsTheColumnsAsTheNamesListDoes) {
    // Windows-1252 from a spreadsheet, tabs, no header, a missing "Aktiv" meaning active.
    const std::string csv = "J\xFCrgen \xD6z\tSkat 1\t9\tnein\nAnna Acker\tKreuz Ass\t17\n# Kommentar\nGast\n";
    // Bytes FC and D6 are ü and Ö in Windows-1252 and must come back as UTF-8. The rows have four,
    // three and one columns; missing ones at the end become an empty club, an empty number and
    // active.
    const GeleseneMitglieder g = mitglieder_aus_csv(csv);
    ASSERT_TRUE(g.mitglieder) << g.fehler;
    EXPECT_EQ(*g.mitglieder, (std::vector<Mitglied>{{"9", "Jürgen Öz", "Skat 1", false}, {"17", "Anna Acker", "Kreuz Ass", true}, {"", "Gast", "", true}}));
}

TEST(Mitglieder, RefusesABadListWithItsPlace) {
    const struct {
        std::string inhalt;
        bool csv;
        const char* fehler;
    } faelle[] = {
        {"Name;Verein;Mitgliedsnummer\nAnna;A;17\nBert;B;17\n", true, "Mitglied 2: die Mitgliedsnummer „17“ ist schon vergeben"},
        {"Anna;A;17;vielleicht\n", true, "Zeile 1: „Aktiv“ ist „vielleicht“, erwartet ja oder nein"},
        {"Anna;A;\"17\n", true, "Zeile 1: ein Anführungszeichen ist nicht geschlossen"},
        {";A;17\n", true, "Zeile 1: "},
        {R"({"format": "vemdo-serie", "version": 1})", false, "keine Mitgliederliste"},
        {R"({"format": "vemdo-mitglieder", "version": 1, "mitglieder": [{"nr": "1", "name": "A", "verein": ""}]})", false,
         "Mitglied 1: „aktiv“ fehlt"},
        {R"({"format": "vemdo-mitglieder", "version": 1, "mitglieder": [{"nr": 1, "name": "A", "verein": "", "aktiv": true}]})", false,
         "Mitglied 1: „nr“ ist kein Text"},
        {R"({"format": "vemdo-mitglieder", "version": 1e400, "mitglieder": []})", false, "ist die Zahl 1e400 zu groß"},
        {R"({"format": "vemdo-mitglieder", "version": 1, "version": 1, "mitglieder": []})", false, "„version“ steht zweimal"},
    };
    for (const auto& f : faelle) {
        // The csv flag picks the reader; both return the same type, so one pair of checks serves
        // all cases.
        const GeleseneMitglieder g = f.csv ? mitglieder_aus_csv(f.inhalt) : mitglieder_aus_text(f.inhalt);
        EXPECT_FALSE(g.mitglieder) << f.inhalt;
        EXPECT_THAT(g.fehler, HasSubstr(f.fehler)) << f.inhalt;
    }
}

TEST(Mitglieder, TheRosterKeepsTheMemberNumberAndOldFilesOpenWithout) {
    Neuanlage neu = Turnierleitung::anlegen({als_namenseintrag(verein[0]), {"Gast", "", ""}, {"C", "", "M3"}, {"D", "", ""}}, Turniervorgaben{});
    ASSERT_TRUE(neu.turnier) << neu.fehler;
    const std::string text = turnier_als_text(*neu.turnier);
    EXPECT_THAT(text, HasSubstr(R"("nr":1,"name":"Anna Acker","verein":"Kreuz Ass","ab_runde":1,"bis_runde":20,"mitglied":"17"})"));
    // The closing brace directly after bis_runde shows that an empty member number is left out of
    // the file altogether. Reading such an entry gives an empty text, which is how files without
    // the key still open.
    EXPECT_THAT(text, HasSubstr(R"("nr":2,"name":"Gast","verein":"","ab_runde":1,"bis_runde":20})"));
    const GelesenesTurnier g = turnier_aus_text(text);
    ASSERT_TRUE(g.turnier) << g.fehler;
    EXPECT_EQ(g.turnier->teilnehmer()[0].mitglied, "17");
    EXPECT_EQ(g.turnier->teilnehmer()[1].mitglied, "");
    EXPECT_EQ(g.turnier->teilnehmer()[2].mitglied, "M3");

    std::string kaputt = text;
    // Replaces the four characters "17", quotes included, by a bare 17, so the JSON stays well
    // formed and only the type of the value is wrong.
    kaputt.replace(kaputt.find("\"17\""), 4, "17");
    EXPECT_THAT(turnier_aus_text(kaputt).fehler, HasSubstr("„mitglied“ ist kein Text"));
}

TEST(Tabellenexport, CsvOpensInGermanSpreadsheetsAndHtmlStandsAlone) {
    Exporttabelle t;
    t.titel = "Rangliste <Herbst> & Co";
    t.kopf = {"Platz", "Name", "Wertung"};
    t.zahlenspalte = {true, false, true};
    t.zeilen = {{"1", "Anna \"A\" Acker", dezimal(17.5, 2)}, {"2", "Bert; Bach", dezimal(2.0 / 3, 2, true)}};
    t.hinweise = {"Abend 3 (Herbst-3.vdt) fehlt"};
    // The decimal comma needs no quoting because the separator is a semicolon. 2/3 to two places
    // gives 0,67.
    EXPECT_EQ(als_csv(t), "\xEF\xBB\xBFPlatz;Name;Wertung\n1;\"Anna \"\"A\"\" Acker\";17,5\n2;\"Bert; Bach\";0,67\n");
    EXPECT_EQ(als_csv(t, false).substr(0, 5), "Platz");
    const std::string html = als_html(t);
    EXPECT_THAT(html, HasSubstr("<title>Rangliste &lt;Herbst&gt; &amp; Co</title>"));
    EXPECT_THAT(html, HasSubstr("<td class=\"z\">17,5</td>"));
    EXPECT_THAT(html, HasSubstr("<td>Anna &quot;A&quot; Acker</td>"));
    EXPECT_THAT(html, HasSubstr("<p class=\"hinweis\">Abend 3 (Herbst-3.vdt) fehlt</p>"));
    // The page must load nothing from elsewhere, so none of the usual ways to refer to another
    // resource may appear in it.
    for (const char* fremd : {"http", "src=", "<link", "@import", "url("}) EXPECT_THAT(html, ::testing::Not(HasSubstr(fremd))) << fremd;

    // Without fest, zeros at the end are dropped, so 26 stays "26"; with it, 2 becomes "2,00".
    // -0.001 rounds to zero and must lose its sign. 1000000.125 is exact in binary and lies
    // halfway between two results, so ",13" pins rounding away from zero; rounding to even would
    // give ",12".
    const struct {
        double wert;
        int stellen;
        bool fest;
        const char* text;
    } zahlen[] = {{17.5, 2, false, "17,5"}, {26, 2, false, "26"}, {2, 2, true, "2,00"}, {7.0 / 3, 2, true, "2,33"},
                  {-0.001, 2, false, "0"}, {-12.25, 2, false, "-12,25"}, {1e6 + 0.125, 2, false, "1000000,13"}};
    for (const auto& z : zahlen) EXPECT_EQ(dezimal(z.wert, z.stellen, z.fest), z.text) << z.wert;
}

}  // namespace
}  // namespace vemdo::test
