// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/export/ranglisten_export.h"
#include "leitung/serie/serienwertung.h"
#include "tests/leitung/serie_hilfe.h"
#include "text/faltung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace vemdo::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Scores whole seasons and compares the standings with tables worked out by hand. Most tests build
// a season in a temporary folder, load its evenings and pass both to serie_werten; others make the
// evenings in memory. Because the evenings are separate from the season data, a test can change
// the rule or the verbunden and getrennt lists and score the same evenings again. The result
// carries rows, notes and suggested pairs of entries, and each is checked. The tests at the end
// cover reading the rule texts, refusing bad season files and keeping evening paths relative.
std::string kopf = "Platz;Name;Verein;Wertung;Abend 1;Abend 2;Abend 3;Abend 4;Abend 5\n";

// Puts the heading in front and ends each row with a newline, as the CSV does. An empty list would
// give the heading alone.
std::string zeilen(const std::vector<std::string>& z) {
    std::string s = kopf;
    for (const auto& x : z) s += x + "\n";
    return s;
}

// One scoring rule, written as the texts that regel() takes, and the standings it must produce.
struct Regelfall {
    const char* wertung;
    const char* punkte;
    // In an evening column an empty cell means not played and brackets mean played but not
    // counted: under "beste:3" Eva's (1);(0);3;3;3 adds up to 9. A row with an empty place is
    // listed below the ranked players without a rank of its own.
    std::vector<std::string> erwartet;
};

// Only carries the parameter. Its cases run under the prefix Regeln, which keeps them apart from
// the plain tests that use the same suite name.
class Serienwertung : public ::testing::TestWithParam<Regelfall> {};

// Each line worked out from the five evenings by hand: a player's evening points, which of
// them count, the total, and the tie-breaks (game points, then evenings won, then shared).
const Regelfall regelfaelle[] = {
    // Every evening counts; Ines and Frank are level on 4 and 380 game points, Ines won evening 2.
    {"summe", "sieg", {"1;Anna Acker;Kreuz Ass;10;3;3;1;3;0", "2;Eva Ernst;Kreuz Ass;10;1;0;3;3;3",
                       "3;Hans Horn;Herz Dame;8;1;3;3;;1", "4;Bert Bach;Herz Dame;7;3;0;1;0;3",
                       "5;Mia Moll;Kreuz Ass;7;;;3;1;3", "6;Karl Meyer;Kreuz Ass;7;3;;3;1;0",
                       "7;Jan Ober;Herz Dame;6;0;0;;3;3", "8;Carla Christ;Kreuz Ass;5;0;3;1;0;1",
                       "9;Dörte Dorn;Herz Dame;5;0;0;1;3;1", "10;Ines Igel;Kreuz Ass;4;0;3;0;;1",
                       "11;Frank Fuchs;Herz Dame;4;1;3;0;0;0", "12;Lena Lind;Herz Dame;4;;3;0;1;0",
                       "13;Nils Sand;Herz Dame;4;3;0;;1;", "14;Gabi Graf;Kreuz Ass;1;1;0;0;0;"}},
    // The best three: Frank's third evening is one of three with 0, the earliest (evening 3) counts,
    // though evenings 4 and 5 brought more game points. Ines and Lena share place 10.
    {"beste:3", "sieg", {"1;Eva Ernst;Kreuz Ass;9;(1);(0);3;3;3", "2;Anna Acker;Kreuz Ass;9;3;3;(1);3;(0)",
                         "3;Mia Moll;Kreuz Ass;7;;;3;1;3", "4;Karl Meyer;Kreuz Ass;7;3;;3;1;(0)",
                         "5;Hans Horn;Herz Dame;7;1;3;3;;(1)", "6;Bert Bach;Herz Dame;7;3;(0);1;(0);3",
                         "7;Jan Ober;Herz Dame;6;0;(0);;3;3", "8;Carla Christ;Kreuz Ass;5;(0);3;1;(0);1",
                         "9;Dörte Dorn;Herz Dame;5;(0);(0);1;3;1", "10;Ines Igel;Kreuz Ass;4;0;3;(0);;1",
                         "10;Lena Lind;Herz Dame;4;;3;0;1;(0)", "12;Nils Sand;Herz Dame;4;3;0;;1;",
                         "13;Frank Fuchs;Herz Dame;4;1;3;0;(0);(0)", "14;Gabi Graf;Kreuz Ass;1;1;0;0;(0);"}},
    // The average from four evenings on: Mia (3 evenings, 7/3) and Nils (3, 4/3) stand below, unranked.
    {"schnitt:4", "sieg", {"1;Anna Acker;Kreuz Ass;2,00;3;3;1;3;0", "2;Eva Ernst;Kreuz Ass;2,00;1;0;3;3;3",
                           "3;Hans Horn;Herz Dame;2,00;1;3;3;;1", "4;Karl Meyer;Kreuz Ass;1,75;3;;3;1;0",
                           "5;Jan Ober;Herz Dame;1,50;0;0;;3;3", "6;Bert Bach;Herz Dame;1,40;3;0;1;0;3",
                           "7;Carla Christ;Kreuz Ass;1,00;0;3;1;0;1", "8;Dörte Dorn;Herz Dame;1,00;0;0;1;3;1",
                           "9;Ines Igel;Kreuz Ass;1,00;0;3;0;;1", "10;Lena Lind;Herz Dame;1,00;;3;0;1;0",
                           "11;Frank Fuchs;Herz Dame;0,80;1;3;0;0;0", "12;Gabi Graf;Kreuz Ass;0,25;1;0;0;0;",
                           ";Mia Moll;Kreuz Ass;2,33;;;3;1;3", ";Nils Sand;Herz Dame;1,33;3;0;;1;"}},
    // Points by place 10, 8, 6, 5, 4, 3, 2, 1: partners share a place, so places 1.–2. give
    // (10 + 8) / 2 = 9, 3.–4. 5,5, 5.–6. 3,5, 7.–8. 1,5 and four level on 5.–8. (4 + 3 + 2 + 1) / 4 = 2,5.
    {"summe", "platz:10,8,6,5,4,3,2,1", {"1;Eva Ernst;Kreuz Ass;26;2,5;0;9;9;5,5", "2;Anna Acker;Kreuz Ass;22,5;5,5;5,5;2,5;9;0",
                                         "3;Mia Moll;Kreuz Ass;20,5;;;9;2,5;9", "4;Karl Meyer;Kreuz Ass;17;9;;5,5;2,5;0",
                                         "5;Bert Bach;Herz Dame;15;5,5;1,5;2,5;0;5,5", "6;Jan Ober;Herz Dame;14,5;0;0;;5,5;9",
                                         "7;Hans Horn;Herz Dame;14;2,5;3,5;5,5;;2,5", "8;Dörte Dorn;Herz Dame;12;0;1,5;2,5;5,5;2,5",
                                         "9;Ines Igel;Kreuz Ass;11,5;0;9;0;;2,5", "10;Lena Lind;Herz Dame;11,5;;9;0;2,5;0",
                                         "11;Nils Sand;Herz Dame;11,5;9;0;;2,5;", "12;Carla Christ;Kreuz Ass;10,5;0;5,5;2,5;0;2,5",
                                         "13;Frank Fuchs;Herz Dame;6;2,5;3,5;0;0;0", "14;Gabi Graf;Kreuz Ass;2,5;2,5;0;0;0;"}},
    // The best two by game points, victory points breaking ties: Carla's 100 of evening 3 counts
    // before the equal 100 of evening 5; Hans is ahead of Carla on 6 victory points to 4.
    {"beste:2", "spiel", {"1;Mia Moll;Kreuz Ass;330;;;170;(100);160", "2;Eva Ernst;Kreuz Ass;310;(100);(50);170;140;(120)",
                          "3;Anna Acker;Kreuz Ass;290;(120);150;(100);140;(80)", "4;Jan Ober;Herz Dame;280;(60);(40);;120;160",
                          "4;Karl Meyer;Kreuz Ass;280;140;;140;(100);(40)", "6;Ines Igel;Kreuz Ass;260;(60);160;(60);;100",
                          "6;Lena Lind;Herz Dame;260;;160;(60);100;(40)", "8;Hans Horn;Herz Dame;250;(100);110;140;;(100)",
                          "9;Carla Christ;Kreuz Ass;250;(80);150;100;(80);(100)", "10;Bert Bach;Herz Dame;240;120;(90);(100);(60);120",
                          "11;Nils Sand;Herz Dame;240;140;(40);;100;", "12;Dörte Dorn;Herz Dame;220;(80);(90);100;120;(100)",
                          "13;Frank Fuchs;Herz Dame;210;100;110;(30);(60);(80)", "14;Gabi Graf;Kreuz Ass;180;100;(50);(30);80;"}},
};

TEST_P(Serienwertung, RanksTheSeasonFromTheEveningFilesByItsRule) {
    const Regelfall& f = GetParam();
    TempOrdner ordner("serienwertung");
    const Seriendaten s = serie_anlegen(ordner.pfad, regel(f.wertung, f.punkte));
    // The evenings are named relative to the season file, so loading them needs its path as well
    // as its data.
    const std::string serienpfad = (ordner.pfad / "Herbst.vds").string();
    const Serienstand st = serie_werten(s, abende_laden(s, serienpfad));
    // Comparing the whole text checks order, places, totals, brackets and number format at once;
    // one wrong tie-break shows up as swapped rows.
    EXPECT_EQ(serienstand_als_csv(st), zeilen(f.erwartet));
}

// GoogleTest wants each case name unique and free of punctuation, so "platz:10,8" turns into
// "platz_10_8". The name consists of both rule texts; two cases with the same pair would clash.
std::string fallname(const ::testing::TestParamInfo<Regelfall>& i) {
    std::string n = std::string(i.param.wertung) + "_" + i.param.punkte;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Regeln, Serienwertung, ::testing::ValuesIn(regelfaelle), fallname);

TEST(Serienwertung, SharedPlacesShareThePlacePointsAndSaySo) {
    TempOrdner ordner("serie_geteilt");
    const Seriendaten s = serie_anlegen(ordner.pfad, regel("summe", "platz:10,8,6,5,4,3,2,1"));
    // A file name different from the one in the other tests does no harm here, since the evenings
    // are found from the folder the path lies in.
    const Serienstand st = serie_werten(s, abende_laden(s, (ordner.pfad / "S.vds").string()));
    EXPECT_THAT(st.hinweise, Contains("Abend 1: Platz 1.–2. geteilt, je 9 Punkte ((10 + 8) / 2)"));
    EXPECT_THAT(st.hinweise, Contains("Abend 1: Platz 5.–8. geteilt, je 2,5 Punkte ((4 + 3 + 2 + 1) / 4)"));
    // The rule lists points for eight places only. Places beyond the list earn 0, and the sharing
    // is still noted: (0 + 0) / 2 for places 11 and 12.
    EXPECT_THAT(st.hinweise, Contains("Abend 2: Platz 11.–12. geteilt, je 0 Punkte ((0 + 0) / 2)"));
    const Exporttabelle t = serien_exporttabelle(st, Exportziel::anzeige);
    // The note under the table spells out the rule but stops after six place values and puts an
    // ellipsis for the rest.
    EXPECT_THAT(t.hinweise, Contains("Wertung: Summe aller Abende, Punkte nach Platz (10, 8, 6, 5, 4, 3, …)."));
}

// Evening 3 gone or broken: named in the notes, its column empty, the totals without it.
TEST(Serienwertung, AMissingOrBrokenEveningIsNamedAndCountsAsNotPlayed) {
    // The same season as the first rule case, less evening 3. Anna drops from 10 to 9 and Eva from
    // 10 to 7, while Nils, who missed that evening, keeps 4. The column stays, so evenings 4 and 5
    // keep their numbers. Karl and Nils now share place 11, and the next place is 13.
    const std::vector<std::string> ohne_abend_3 = {
        "1;Anna Acker;Kreuz Ass;9;3;3;;3;0",  "2;Eva Ernst;Kreuz Ass;7;1;0;;3;3",    "3;Bert Bach;Herz Dame;6;3;0;;0;3",
        "4;Jan Ober;Herz Dame;6;0;0;;3;3",    "5;Hans Horn;Herz Dame;5;1;3;;;1",     "6;Carla Christ;Kreuz Ass;4;0;3;;0;1",
        "7;Dörte Dorn;Herz Dame;4;0;0;;3;1",   "8;Frank Fuchs;Herz Dame;4;1;3;;0;0",  "9;Ines Igel;Kreuz Ass;4;0;3;;;1",
        "10;Lena Lind;Herz Dame;4;;3;;1;0",   "11;Karl Meyer;Kreuz Ass;4;3;;;1;0",   "11;Nils Sand;Herz Dame;4;3;0;;1;",
        "13;Mia Moll;Kreuz Ass;4;;;;1;3",     "14;Gabi Graf;Kreuz Ass;1;1;0;;0;"};
    const struct {
        const char* inhalt;  // nullptr: the file is gone
        const char* hinweis;
    } faelle[] = {
        {nullptr, "Abend 3 (Herbst-3.vdt) fehlt"},
        {"{\"format\": \"vemdo-turnier\", ", "Abend 3 (Herbst-3.vdt) ist nicht lesbar: die Datei endet mitten im Inhalt"},
    };
    for (const auto& f : faelle) {
        TempOrdner ordner("serie_fehlt");
        const Seriendaten s = serie_anlegen(ordner.pfad, regel("summe", "sieg"));
        // Removed in both cases; the second then puts a file in its place whose JSON breaks off
        // after the first key. The season is built anew for each case, so neither sees the other's
        // damage.
        std::filesystem::remove(ordner.pfad / "Herbst-3.vdt");
        if (f.inhalt) std::ofstream(ordner.pfad / "Herbst-3.vdt") << f.inhalt;
        const Serienstand st = serie_werten(s, abende_laden(s, (ordner.pfad / "Herbst.vds").string()));
        EXPECT_EQ(serienstand_als_csv(st), zeilen(ohne_abend_3));
        ASSERT_FALSE(st.hinweise.empty());
        // The note on the unusable evening has to come first, ahead of the others.
        EXPECT_THAT(st.hinweise.front(), HasSubstr(f.hinweis));
    }
}

// Finds the row by its exact spelling; n skips that many earlier matches, since the count goes
// down only when the name fits. Gives nullptr when there is no such row. The pointer leads into st
// and is invalid once st is assigned again.
const Serienzeile* zeile_von(const Serienstand& st, const std::string& name, std::size_t n = 0) {
    for (const Serienzeile& z : st.zeilen)
        if (z.name == name && n-- == 0) return &z;
    return nullptr;
}

// One flag for each evening in season order, so that a test can compare a player's whole
// attendance in one go.
std::vector<bool> gespielt(const Serienzeile& z) {
    std::vector<bool> g;
    for (const Abendzelle& c : z.abende) g.push_back(c.gespielt);
    return g;
}

// Jan has no member number; his entry of evening 4 ("jan ober") is kept apart, then joined again.
TEST(Serienwertung, TheOrganiserJoinsOrSeparatesEntriesInTheSeasonFile) {
    TempOrdner ordner("serie_verbinden");
    Seriendaten s = serie_anlegen(ordner.pfad, regel("summe", "sieg"));
    const std::string pfad = (ordner.pfad / "Herbst.vds").string();
    // Loaded once and scored three times below: only the season data changes, so any difference in
    // the standings comes from the organiser's choices.
    const auto abende = abende_laden(s, pfad);
    const Eintragsbezug jan_abend_4{"Herbst-4.vdt", 8};  // the eighth of evening 4's roster
    // Index 3 is evening 4. The entry is looked up by its number, not by its position, and the two
    // checks after it make sure that number 8 really is Jan in his other spelling.
    const auto jan_4 = std::find_if(abende[3].eintraege.begin(), abende[3].eintraege.end(), [](const Abendeintrag& e) { return e.nr == 8; });
    ASSERT_NE(jan_4, abende[3].eintraege.end());
    ASSERT_EQ(jan_4->name, "jan ober");
    s.getrennt = {jan_abend_4};
    Serienstand st = serie_werten(s, abende);
    // Fourteen players, and one more row for the entry kept apart.
    ASSERT_EQ(st.zeilen.size(), 15u);
    const Serienzeile* jan = zeile_von(st, "Jan Ober");
    const Serienzeile* getrennt = zeile_von(st, "jan ober");
    ASSERT_TRUE(jan && getrennt);
    EXPECT_EQ(gespielt(*jan), (std::vector<bool>{true, true, false, false, true}));
    EXPECT_EQ(gespielt(*getrennt), (std::vector<bool>{false, false, false, true, false}));

    // Kept in the file: the choice survives saving and reading.
    s.verbunden = {{{"Herbst-1.vdt", 10}, jan_abend_4}};
    // getrennt still names Jan's entry at this point, yet the standings go back to 14 rows: an
    // entry that is both separated and joined counts as joined.
    ASSERT_EQ(serie_speichern(s, pfad), Schreibergebnis::geschrieben);
    const GeleseneSerie g = serie_oeffnen(pfad);
    ASSERT_TRUE(g.serie) << g.fehler;
    // Compares all the season data, so both lists of choices must have come through the file.
    EXPECT_EQ(*g.serie, s);
    st = serie_werten(*g.serie, abende);
    EXPECT_EQ(st.zeilen.size(), 14u);
    EXPECT_EQ(gespielt(*zeile_von(st, "Jan Ober")), (std::vector<bool>{true, true, false, true, true}));
    EXPECT_TRUE(st.hinweise.empty());

    // Two players of one evening never become one; the standings say why.
    s.getrennt.clear();
    // Number 1 and number 2 both play in evening 1, so the request is turned down with a note and
    // the count of rows stays at 14. With getrennt cleared, Jan's two spellings fall together
    // again by themselves.
    s.verbunden = {{{"Herbst-1.vdt", 1}, {"Herbst-1.vdt", 2}}};
    st = serie_werten(s, abende);
    EXPECT_EQ(st.zeilen.size(), 14u);
    EXPECT_THAT(st.hinweise, Contains("Nr. 1 (Herbst-1.vdt) und Nr. 2 (Herbst-1.vdt) bleiben getrennt: beide spielen an Abend 1"));
}

// A member number outweighs the name: the same number joins Meier and Meyer, different numbers
// part two players of the same name. Without numbers both name and club must agree, umlauts
// included, whatever the case. The keys of an entry with a number and one without differ even for
// the same name; bringing those together is left to serie_werten, as the next test shows.
TEST(Serienwertung, PlayersAreTheSameByMemberNumberElseByNameAndClubCaseAndBlanksAside) {
    const struct {
        std::string name_a, verein_a, nr_a, name_b, verein_b, nr_b;
        bool gleich;
    } faelle[] = {
        {"Karl Meier", "Kreuz Ass", "M11", "Karl Meyer", "Kreuz Ass", "M11", true},
        {"Karl Meier", "Kreuz Ass", "M11", "Karl Meier", "Kreuz Ass", "M12", false},
        {"Jan Ober", "Herz Dame", "", "jan  OBER", "herz dame", "", true},
        {"Jan Ober", "Herz Dame", "", "Jan Ober", "Pik Bube", "", false},
        {"Jürgen Öz", "Ära", "", "JÜRGEN ÖZ", "ÄRA", "", true},
        {"Jan Ober", "Herz Dame", "", "Jan Ober", "Herz Dame", "M10", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(spielerschluessel(f.name_a, f.verein_a, f.nr_a) == spielerschluessel(f.name_b, f.verein_b, f.nr_b), f.gleich)
            << f.name_a << " / " << f.name_b;
}

// Evening 2 was made from the members list and carries member numbers, evenings 1 and 3 do not:
// the same folded name and club is the member, unless two members share them. The organiser sees
// every such pair at once, keeps one apart or confirms it.
TEST(Serienwertung, AnEntryWithoutMemberNumberIsTheMemberOfTheSameNameAndClub) {
    // Builds an evening in memory without a file, with the optional second value left empty.
    const auto abend = [](const std::string& datei, std::vector<Abendeintrag> e) { return Abend{datei, std::nullopt, std::move(e)}; };
    const std::vector<Abend> abende{
        abend("1.vdt", {{1, "Sabine Jäger", "SV Köln-Mülheim", "", 1, 1, 3, 300},
                        {2, "Karl Meier", "Kreuz Ass", "", 2, 1, 2, 200},
                        {3, "Otto Gast", "", "", 3, 1, 1, 100},
                        {4, "Ida Zwei", "Herz", "", 4, 1, 0, 0}}),
        abend("2.vdt", {{1, "Sabine Jäger", "SV Köln-Mülheim", "M7", 1, 1, 3, 300},
                        {2, "KARL MEIER", "Kreuz Ass", "M8", 2, 1, 2, 200},
                        {3, "Ida Zwei", "Herz", "M1", 3, 1, 1, 100},
                        {4, "Ida Zwei", "Herz", "M2", 4, 1, 0, 0}}),
        abend("3.vdt", {{1, "Sabine Jaeger", "SV  Köln-Mülheim", "", 1, 1, 3, 300},
                        {2, "Karl Meier", "Kreuz Ass", "", 2, 1, 2, 200},
                        {3, "Otto Gast", "", "", 3, 1, 1, 100}}),
    };
    Seriendaten s;
    Serienstand st = serie_werten(s, abende);
    // Holds st by reference, so it counts in the newest standings after each scoring. It compares
    // folded names, which makes "Jäger" and "Jaeger" one name; zeile_von would tell them apart.
    const auto zeilen_namens = [&st](const std::string& name) {
        int n = 0;
        for (const Serienzeile& z : st.zeilen) n += namensschluessel(z.name) == namensschluessel(name) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(zeilen_namens("Sabine Jäger"), 1);
    // Her row carries the spelling of evening 3, while the member number below comes from evening
    // 2: one row gathers its data from several entries.
    EXPECT_EQ(gespielt(*zeile_von(st, "Sabine Jaeger")), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(zeile_von(st, "Sabine Jaeger")->mitglied, "M7");
    EXPECT_EQ(zeilen_namens("Karl Meier"), 1);
    EXPECT_EQ(zeilen_namens("Otto Gast"), 1);
    EXPECT_EQ(zeilen_namens("Ida Zwei"), 3) << "two members of that name and club: the entry without a number is not guessed";
    // One row each for Sabine, Karl and Otto, and three for Ida: her entry without a number and
    // the two members M1 and M2.
    EXPECT_EQ(st.zeilen.size(), 6u);
    // Sabine and Karl only. Otto has no member to be matched with, and Ida's case is ambiguous, so
    // no pair is suggested for her.
    ASSERT_EQ(st.zuordnungen.size(), 2u) << "every likely pair at once";
    // Chosen by member number so that the test does not depend on the order of the suggestions.
    const Namenszuordnung& karl = st.zuordnungen[0].mitglied == "M8" ? st.zuordnungen[0] : st.zuordnungen[1];
    EXPECT_EQ(karl.mitglied_eintrag, (Eintragsbezug{"2.vdt", 2}));
    EXPECT_EQ(karl.ohne_nummer, (std::vector<Eintragsbezug>{{"1.vdt", 2}, {"3.vdt", 2}}));

    // Karl kept apart; Sabine confirmed: neither is offered again.
    s.getrennt = karl.ohne_nummer;
    // A copy, whereas karl refers into st.zuordnungen. Both must be read before st is assigned
    // again below.
    const Namenszuordnung sabine = st.zuordnungen[0].mitglied == "M7" ? st.zuordnungen[0] : st.zuordnungen[1];
    s.verbunden = {{sabine.mitglied_eintrag, sabine.ohne_nummer[0], sabine.ohne_nummer[1]}};
    st = serie_werten(s, abende);
    // Each separated entry stands alone: the member M8, evening 1 and evening 3 make three rows,
    // although the last two agree in name and club.
    EXPECT_EQ(zeilen_namens("Karl Meier"), 3);
    EXPECT_EQ(zeilen_namens("Sabine Jäger"), 1);
    EXPECT_TRUE(st.zuordnungen.empty());
}

// Level players stand in the order of every alphabetical list: Ä with A, not after Z.
TEST(Serienwertung, LevelPlayersStandInGermanAlphabeticalOrder) {
    const Abend a{"1.vdt", std::nullopt, {{1, "Zoë Zander", "", "", 1, 3, 2, 100}, {2, "Änne Ärger", "", "", 1, 3, 2, 100},
                                          {3, "Bert Bach", "", "", 1, 3, 2, 100}}};
    // All three are level on points and place, so only the name can order them. In UTF-8 Ä begins
    // with a byte above every ASCII letter, so a plain byte comparison would put Änne last, and
    // the order of entry would put Zoë first.
    const Serienstand st = serie_werten(Seriendaten{}, {a});
    ASSERT_EQ(st.zeilen.size(), 3u);
    EXPECT_EQ(st.zeilen[0].name, "Änne Ärger");
    EXPECT_EQ(st.zeilen[1].name, "Bert Bach");
    EXPECT_EQ(st.zeilen[2].name, "Zoë Zander");
}

TEST(Serienwertung, AnEveningWithoutResultsIsNamedAndNotPlayed) {
    Neuanlage neu = Turnierleitung::anlegen(12, Turniervorgaben{});
    ASSERT_TRUE(neu.turnier);
    // The tournament has twelve players but no result entered.
    const Abend a = abend_aus_turnier("Leer.vdt", *neu.turnier);
    Seriendaten s;
    const Serienstand st = serie_werten(s, {a});
    // The twelve do not appear with 0 points; an evening without results brings no rows, only the
    // note.
    EXPECT_TRUE(st.zeilen.empty());
    EXPECT_THAT(st.hinweise, Contains("Abend 1 (Leer.vdt) hat noch keine Ergebnisse"));
}

TEST(Serienregel, ReadsWhatTheCommandLineAndTheFileWriteAndRefusesTheRest) {
    // The text must match in full: capitals, a count of 0, a missing or negative number and
    // anything after the digits, as in "0x5", are refused.
    const struct {
        const char* text;
        bool gut;
    } wertungen[] = {{"summe", true}, {"beste:5", true}, {"schnitt:3", true}, {"beste:0", false}, {"beste:", false},
                     {"beste:x", false}, {"schnitt:-1", false}, {"Summe", false}, {"beste:0x5", false}, {"", false}};
    for (const auto& w : wertungen) {
        Serienregel r;
        // The last argument is the name the message uses. The command line passes its option,
        // while the error for a season file speaks of „wertung“.
        const auto f = zaehlweise_lesen(w.text, r, "--wertung");
        EXPECT_EQ(f.ok(), w.gut) << w.text;
        if (f.ok()) {
            // Writing the rule gives back the very text it was read from, so a saved season reads
            // back with the same rule.
            EXPECT_EQ(zaehlweise_text(r), w.text);
        } else {
            EXPECT_THAT(f.meldung(), HasSubstr("--wertung erwartet summe, beste:N"));
        }
    }
    // A single place is enough for a list. An empty item, a negative number, a fraction and
    // "platz" without a list are refused.
    const struct {
        const char* text;
        bool gut;
    } punkte[] = {{"sieg", true}, {"spiel", true}, {"platz:20,18,16,15", true}, {"platz:5", true},
                  {"platz:", false}, {"platz:20,,16", false}, {"platz:20,-1", false}, {"platz:1.5", false}, {"platz", false}};
    for (const auto& p : punkte) {
        Serienregel r;
        const auto f = punkte_lesen(p.text, r, "--punkte");
        EXPECT_EQ(f.ok(), p.gut) << p.text;
        if (f.ok()) {
            EXPECT_EQ(punkte_text(r), p.text);
        }
    }
}

TEST(Seriendatei, RefusesABadFileWithItsPlace) {
    // Hides the CSV heading of the same name. This is the opening of a valid season file, and each
    // case that uses it supplies the remaining keys and the closing brace, or leaves the brace out
    // on purpose.
    const std::string kopf = R"({"format": "vemdo-serie", "version": 1, )";
    // The order runs from the whole file to its details: empty, another format, a newer version,
    // then single keys. Groups and evenings are counted from 1 in the messages. A number too large
    // for a double is refused even under the key "x", which the other cases do not have.
    const struct {
        std::string inhalt;
        const char* fehler;
    } faelle[] = {
        {"", "die Datei ist leer"},
        {R"({"format": "vemdo-turnier", "version": 1})", "keine Seriendatei von Vemdo Turnier"},
        {R"({"format": "vemdo-serie", "version": 2})", "die Datei hat die Version 2 einer neueren Programmversion"},
        {kopf + R"("name": "H", "wertung": "beste:0", "punkte": "sieg", "abende": []})", "„wertung“ erwartet summe"},
        {kopf + R"("name": "H", "wertung": "summe", "punkte": "sieg", "abende": [3]})", "Abend 1: kein Dateiname"},
        {kopf + R"("name": "H", "wertung": "summe", "punkte": "sieg", "abende": [], "verbunden": [[{"abend": "a", "nr": 0}, {"abend": "b", "nr": 1}]]})",
         "verbunden, Gruppe 1: „nr“ = 0 liegt außerhalb von 1 bis 280"},
        {kopf + R"("name": "H", "wertung": "summe", "abende": []})", "„punkte“ fehlt"},
        {kopf + R"("name": "H", "wertung": "summe", "punkte": "sieg", "abende": [])", "die Datei endet mitten im Inhalt"},
        {kopf + R"("name": "H", "wertung": "summe", "punkte": "sieg", "abende": [], "x": -1e400})", "ist die Zahl -1e400 zu groß"},
        {kopf + R"("name": "H", "name": "I", "wertung": "summe", "punkte": "sieg", "abende": []})", "„name“ steht zweimal"},
    };
    for (const auto& f : faelle) {
        const GeleseneSerie g = serie_aus_text(f.inhalt);
        // A refused file yields no season at all, not one filled in up to the error.
        EXPECT_FALSE(g.serie) << f.inhalt;
        EXPECT_THAT(g.fehler, HasSubstr(f.fehler)) << f.inhalt;
    }
}

TEST(Seriendatei, KeepsTheEveningsRelativeToTheSeasonFile) {
    EXPECT_EQ(abend_relativ("/club/2026/Herbst.vds", "/club/2026/Herbst-1.vdt"), "Herbst-1.vdt");
    EXPECT_EQ(abend_relativ("/club/2026/Herbst.vds", "/club/2026/abende/A.vdt"), "abende/A.vdt");
    // An evening outside the season's folder is reached by going up with "..", so the whole club
    // folder can be moved without breaking the season.
    EXPECT_EQ(abend_relativ("/club/2026/Herbst.vds", "/club/2025/A.vdt"), "../2025/A.vdt");
    // The way back: a relative name is joined to the folder of the season file, while an absolute
    // path, as in the next check, is kept as it is.
    EXPECT_EQ(abend_pfad("/club/2026/Herbst.vds", "abende/A.vdt"), "/club/2026/abende/A.vdt");
    EXPECT_EQ(abend_pfad("/club/2026/Herbst.vds", "/anderswo/A.vdt"), "/anderswo/A.vdt");
}

}  // namespace
}  // namespace vemdo::test
