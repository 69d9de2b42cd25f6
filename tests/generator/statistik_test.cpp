// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/statistik.h"
#include "generator/tabelle_csv.h"
#include "lauf_hilfe.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vemdo::test {
namespace {

// Checks statistik_berechnen and the CSV output on two rounds set by hand, and the statistics also
// on a generated tournament. This helper seats four players at a table, the first two as team A,
// and gives both teams the same result; seats count from 1, and 0 is an empty seat. The expected
// numbers come from counting by hand, from the printed lines of a run or from the matrices that
// the engine keeps.
void setzen(Turnier& tu, int r, int t, std::array<int, 4> s, int a = 0) {
    tischtyp& tisch = tu.tisch(r, t);
    for (int k = 0; k < 4; ++k) tisch.sitz[static_cast<std::size_t>(k + 1)] = s[static_cast<std::size_t>(k)];
    tisch.resultat_a = a;
    tisch.resultat_b = a;
}

// Two rounds of nine players: the same partners meet again at both tables of round 2.
std::unique_ptr<Turnier> zwei_runden(int a_tisch_2_runde_2) {
    // runde ends up at 3, one past the last filled round. Player 9 sits alone in both rounds,
    // which gives him two byes.
    auto tu = std::make_unique<Turnier>();
    turnier_zuruecksetzen(*tu);
    tu->anzahl_spieler = 9;
    tu->runde = 3;
    setzen(*tu, 1, 1, {1, 2, 3, 4});
    setzen(*tu, 1, 2, {5, 6, 7, 8});
    setzen(*tu, 1, 3, {9, 0, 0, 0}, -1);
    setzen(*tu, 2, 1, {1, 2, 5, 6});
    setzen(*tu, 2, 2, {3, 4, 7, 8}, a_tisch_2_runde_2);
    setzen(*tu, 2, 3, {9, 0, 0, 0}, -1);
    return tu;
}

TEST(Statistik, CountsRepeatsOncePerExtraTimeFromThePlayedTables) {
    const auto gespielt = zwei_runden(0);
    // In round 2 the pairs 1-2 and 5-6 meet again at table 1, and 3-4 and 7-8 at table 2: two
    // repeats per table, four in all, each of them between partners.
    EXPECT_EQ(auslosungswerte_nachrechnen(*gespielt), (Auslosungswerte{{0, 0}, {2, 2}}));
    const Statistik st = statistik_berechnen(*gespielt);
    EXPECT_EQ(st.wiederbegegnungen, 4);
    EXPECT_EQ(st.partnerwiederholungen, 4);
    EXPECT_EQ(st.gegnerwiederholungen, 0);
    EXPECT_EQ(st.max_begegnungen, 2);
    EXPECT_EQ(st.freilose_min, 0);
    EXPECT_EQ(st.freilose_max, 2);

    // Team A's -1 makes the table a bye table for all four, as the evaluation counts it.
    const Statistik frei = statistik_berechnen(*zwei_runden(-1));
    // Table 2 of round 2 no longer counts as a meeting, so only 1-2 and 5-6 remain as repeats. Its
    // players have one bye each; player 1 still has none and player 9 two.
    EXPECT_EQ(frei.partnerwiederholungen, 2);
    EXPECT_EQ(frei.freilose_min, 0);
    EXPECT_EQ(frei.freilose_max, 2);
}

TEST(Statistik, ByeTableGivenAResultCountsAsByesAsTheEvaluationCountsIt) {
    const auto tu = zwei_runden(0);
    // Replaces the -1 by an ordinary result; the empty seats alone must still make it a bye table.
    setzen(*tu, 1, 3, {9, 0, 0, 0}, 0);
    setzen(*tu, 2, 3, {9, 0, 0, 0}, 0);
    const Statistik st = statistik_berechnen(*tu);
    EXPECT_EQ(st.freilose_max, 2);
    EXPECT_EQ(st.max_begegnungen, 2);
    EXPECT_EQ(st.wiederbegegnungen, 4);

    const FesteEinstellungen e;
    runde_auswerten(*tu, e, 1);
    runde_auswerten(*tu, e, 2);
    // The diagonal of partnerzahl holds a player's byes. The line below makes sure that the empty
    // seat 0 was not counted as someone he met.
    EXPECT_EQ(tu->partnerzahl[9][9], st.freilose_max);
    EXPECT_EQ(tu->begegnungen[9][0], 0);
}

TEST(Statistik, AgreesWithTheCountsOfARunAndTheEngineMatrices) {
    const Lauf l = laufen(eingaben(13, 12), 42);
    std::int64_t gedruckt = 0;
    // Adds up the numbers printed after "Auslosung: ", which is 11 characters long; stoi stops at
    // the first character that is no digit.
    for (const auto& z : l.aus.zeilen)
        if (const auto pos = z.find("Auslosung: "); pos != std::string::npos) gedruckt += std::stoi(z.substr(pos + 11));
    const Statistik st = statistik_berechnen(*l.tu);
    EXPECT_EQ(st.wiederbegegnungen, gedruckt);
    int hoechste = 0, fmin = 99, fmax = 0;
    std::int64_t partner = 0;
    for (int i = 1; i <= 13; ++i) {
        fmin = std::min<int>(fmin, l.tu->partnerzahl[i][i]);
        fmax = std::max<int>(fmax, l.tu->partnerzahl[i][i]);
        // Starting at i + 1 takes each pair once. The first time together is no repeat, so a pair
        // that partnered three times adds 2.
        for (int j = i + 1; j <= 13; ++j) {
            hoechste = std::max<int>(hoechste, l.tu->begegnungen[i][j]);
            partner += std::max(0, l.tu->partnerzahl[i][j] - 1);
        }
    }
    EXPECT_EQ(st.max_begegnungen, hoechste);
    EXPECT_EQ(st.partnerwiederholungen, partner);
    EXPECT_EQ(st.freilose_min, fmin);
    EXPECT_EQ(st.freilose_max, fmax);
}

TEST(TabelleCsv, OneRowPerTableWithTheByeRowLeftWithoutCount) {
    const auto tu = zwei_runden(0);
    EXPECT_EQ(tabelle_als_csv(*tu, true),
              "Runde;Tisch;A1;A2;B1;B2;Auslosung\n"
              "1;1;1;2;3;4;0\n1;2;5;6;7;8;0\n1;3;9;;;;\n"
              "2;1;1;2;5;6;2\n2;2;3;4;7;8;2\n2;3;9;;;;\n");
    // The header with its line break is 34 characters long, so the comparison starts at the first
    // row.
    EXPECT_EQ(tabelle_als_csv(*tu, false).substr(34, 12), "1;1;1;2;3;4;");
}

}  // namespace
}  // namespace vemdo::test
