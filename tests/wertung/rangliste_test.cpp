// SPDX-License-Identifier: GPL-3.0-or-later
#include "wertung/rangliste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

namespace vemdo::wertung {
namespace {

using testing::ElementsAre;

// The arguments are victory points, own score and the opponents' score; a win is read from the two
// scores.
Rundeneintrag gespielt(std::int32_t sieg, std::int32_t eigen, std::int32_t fremd) {
    return {Teilnahme::gespielt, sieg, eigen, fremd};
}
// A bye has no opponents, so their score is 0. Its own points may exceed that without making it a
// win.
Rundeneintrag freilos(std::int32_t sieg, std::int32_t spiel) { return {Teilnahme::freilos, sieg, spiel, 0}; }

Spieler spieler(int nr, std::vector<Rundeneintrag> runden) { return {nr, "S" + std::to_string(nr), "", std::move(runden)}; }

std::vector<std::string> plaetze_und_nummern(const Rangliste& r) {
    std::vector<std::string> s;
    for (const Zeile& z : r.zeilen) s.push_back(platz_text(z) + " " + std::to_string(z.nr));
    return s;
}

// Victory points first, then game points, then games won; level in all three: a shared range.
TEST(Rangliste, OrdersByVictoryPointsThenGamePointsThenWinsAndSharesTheRangeOfLevelPlaces) {
    const std::vector<Spieler> s = {
        spieler(1, {gespielt(1, 50, 50), gespielt(2, 100, 0)}),   // 3 / 150 / one win
        spieler(2, {gespielt(2, 150, 0), gespielt(1, 0, 0)}),     // 3 / 150 / one win
        spieler(3, {gespielt(2, 60, 40), gespielt(2, 100, 0)}),   // 4 / 160 / two wins
        spieler(4, {gespielt(1, 75, 75), gespielt(2, 75, 25)}),   // 3 / 150 / one win
        spieler(5, {freilos(2, 150), gespielt(1, 0, 0)}),         // 3 / 150 / no win: after the three
        spieler(6, {gespielt(0, 0, 100), gespielt(0, 300, 500)}), // 0 / 300: game points count after victory points
        spieler(7, {gespielt(2, 70, 30), gespielt(2, 90, 10)}),   // 4 / 160 / two wins, level with 3
    };
    const Rangliste r = rangliste(s, 2);
    EXPECT_EQ(r.nach_runde, 2);
    // Players 3 and 7 are level at 4/160/2 and share places 1 to 2; the next three start at 3, not
    // at 2. Player 5 has the same 3/150 but no win, and so stands alone at 6.
    EXPECT_THAT(plaetze_und_nummern(r),
                ElementsAre("1.\u20132. 3", "1.\u20132. 7", "3.\u20135. 1", "3.\u20135. 2", "3.\u20135. 4", "6. 5", "7. 6"));
    EXPECT_EQ(r.zeilen[0].platz, 1);
    EXPECT_EQ(r.zeilen[0].platz_bis, 2);
    EXPECT_FALSE(r.zeilen[5].geteilt());
    EXPECT_EQ(r.zeilen[5].freilose, 1);
    // The bye is counted apart: player 5 was in two rounds, yet has one round played and one bye.
    EXPECT_EQ(r.zeilen[5].runden, 1);
    EXPECT_EQ(r.zeilen[2].siege, 1);
    EXPECT_EQ(r.zeilen[2].siegpunkte, 3);
    EXPECT_EQ(r.zeilen[2].spielpunkte, 150);
}

// Any ordered list, the season's too, shares places by the same rule and prints them alike.
TEST(Rangliste, PlacesOfAnyOrderedListShareRunsOfLevelEntries) {
    const std::vector<int> punkte = {9, 7, 7, 7, 4, 4, 1};
    // The rule is given only a length and a test for two positions being level. The three sevens
    // at positions 1 to 3 become places 2 to 4, and the fours continue at 5.
    const auto p = plaetze(punkte.size(), [&](std::size_t i, std::size_t j) { return punkte[i] == punkte[j]; });
    std::vector<std::string> texte;
    for (const Platzspanne& s : p) texte.push_back(platz_text(s.platz, s.platz_bis));
    EXPECT_THAT(texte, ElementsAre("1.", "2.\u20134.", "2.\u20134.", "2.\u20134.", "5.\u20136.", "5.\u20136.", "7."));
    // With no entries there is nothing to compare, and the result is empty even though the test
    // would call everything level.
    EXPECT_TRUE(plaetze(0, [](std::size_t, std::size_t) { return true; }).empty());
}

// The standings after an earlier round count only the rounds up to it.
TEST(Rangliste, AfterAnEarlierRoundOnlyItsRoundsCount) {
    const std::vector<Spieler> s = {spieler(1, {gespielt(2, 100, 0), gespielt(0, 0, 100)}),
                                    spieler(2, {gespielt(0, 0, 100), gespielt(2, 500, 0)}),
                                    spieler(3, {})};  // entered after both rounds
    const Rangliste nach_eins = rangliste(s, 1);
    // After round 1 player 2 has played and lost with 0 points, while player 3 was not there at
    // all. Both total 0/0/0, so they share places 2 to 3: absence is not ranked below a defeat.
    EXPECT_THAT(plaetze_und_nummern(nach_eins), ElementsAre("1. 1", "2.\u20133. 2", "2.\u20133. 3"));
    ASSERT_EQ(nach_eins.zeilen[0].je_runde.size(), 1u);
    // Player 3 brought no entries, yet the row has a cell for the round, marked as no
    // participation, so each row can be read by round number.
    EXPECT_EQ(nach_eins.zeilen[2].je_runde[0].teilnahme, Teilnahme::keine);
    // With round 2 counted, players 1 and 2 both have 2 victory points, and 500 game points beat
    // 100.
    EXPECT_THAT(plaetze_und_nummern(rangliste(s, 2)), ElementsAre("1. 2", "2. 1", "3. 3"));
    EXPECT_THAT(plaetze_und_nummern(rangliste(s, 0)), ElementsAre("1.\u20133. 1", "1.\u20133. 2", "1.\u20133. 3"));
}

// The sums wrap as the engine's do, so the standings agree with its totals at the extremes.
TEST(Rangliste, SumsWrapAsTheEngineAdds) {
    // The sum is one past the largest 32-bit value and must come out as the smallest. A plain
    // signed addition would be undefined behaviour here.
    const Rangliste r = rangliste({spieler(1, {gespielt(INT32_MAX, 0, 0), gespielt(1, 0, 0)})}, 2);
    EXPECT_EQ(r.zeilen[0].siegpunkte, INT32_MIN);
}

TEST(Rangliste, CellsMarksAndCsvSayWhatTheListShows) {
    EXPECT_EQ(eintrag_text(gespielt(0, -150, 250)), "-150") << "a negative score is a score";
    EXPECT_EQ(eintrag_text(freilos(1, 50)), "F");
    EXPECT_EQ(eintrag_text({Teilnahme::offen, 0, 0, 0}), "");
    EXPECT_EQ(eintrag_text({}), "");
    EXPECT_FALSE(gespielt(1, 50, 50).gewonnen());
    EXPECT_FALSE(freilos(2, 100).gewonnen());
    // A win needs just the higher score: -100 beats -200, although the entry carries no victory
    // points.
    EXPECT_TRUE(gespielt(0, -100, -200).gewonnen());

    // The last two values are the round of entry and whether the player has withdrawn. An entry
    // round of 2 in standings after round 1 is what brings the late mark.
    Spieler abgemeldet{1, "Anna; \"Anni\" Berg", "SV Nord; Süd", {gespielt(2, 100, 0)}, 1, true};
    Spieler spaet{2, "Bert", "", {{}}, 2, false};
    Spieler beides{3, "Carla", "", {{}}, 2, true};
    Spieler dabei{4, "Dora", "", {gespielt(0, 0, 100)}, 1, false};
    const Rangliste r = rangliste({abgemeldet, spaet, beides, dabei}, 1);
    std::vector<std::string> namen;
    for (const Zeile& z : r.zeilen) namen.push_back(name_mit_vermerk(z));
    // Anna leads with 2/100; the other three are level at 0/0/0 and keep the order they were
    // passed in.
    EXPECT_THAT(namen, ElementsAre("Anna; \"Anni\" Berg (abgemeldet)", "Bert (nachgemeldet)", "Carla (nachgemeldet, abgemeldet)",
                                   "Dora"));
    // The place column holds only the start of a range, so the three level players each show 2. A
    // field with a semicolon or quotation mark is quoted and its inner quotation marks doubled.
    // Dora played her round and has 1 under Runden, while the late entries have 0.
    EXPECT_EQ(als_csv(r),
              "Platz;Nr;Name;Verein;Siegpunkte;Spielpunkte;Siege;Runden;Freilose;Vermerk\n"
              "1;1;\"Anna; \"\"Anni\"\" Berg\";\"SV Nord; Süd\";2;100;1;1;0;abgemeldet\n"
              "2;2;Bert;;0;0;0;0;0;nachgemeldet\n"
              "2;3;Carla;;0;0;0;0;0;nachgemeldet, abgemeldet\n"
              "2;4;Dora;;0;0;0;1;0;\n");
}

}  // namespace
}  // namespace vemdo::wertung
