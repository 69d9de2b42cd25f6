// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/engine.h"
#include "tests/core/turnierlauf.h"

namespace vemdo {
namespace {

// Records each notification as a letter and a number in the order of arrival, so that a test can
// compare the whole sequence at once. A changed seat carries no number and is stored with 0.
struct ZeilenAnsicht final : Rundenansicht {
    std::vector<std::pair<char, int>> aufrufe;
    void rang_zeilen_setzen(int z) override { aufrufe.emplace_back('R', z); }
    void tisch_zeilen_setzen(int z) override { aufrufe.emplace_back('T', z); }
    void sitz_geaendert() override { aufrufe.emplace_back('S', 0); }
};

// Copies the ranked players only: the list starts at index 1, and entries beyond anzahl_rang do
// not belong to the ranking.
std::vector<int> rangliste(const Turnier& tu) {
    return {tu.rangliste.begin() + 1, tu.rangliste.begin() + 1 + tu.anzahl_rang};
}

TEST(Rangwert, VictoryPointsThenGamePointsAtOneHundredThousandth) {
    auto tu = testlauf::neues_turnier(3);
    tu->sp(1).siegpunkte = 1;
    tu->sp(2).spielpunkte = 100000;
    tu->sp(3).siegpunkte = 2;
    tu->sp(3).spielpunkte = -50;
    // The comparison is exact because only equal values make players level: 1 victory point equals
    // 100000 / 100000 game points.
    EXPECT_EQ(rangwert(*tu, 1), rangwert(*tu, 2));
    // 2 - 50 / 100000 = 1.9995, so negative game points lower the value.
    EXPECT_DOUBLE_EQ(rangwert(*tu, 3), 1.9995);
}

TEST(RanglisteErstellen, SortsByFullPassesThenDrawsOncePerPositionOfALevelRun) {
    auto tu = testlauf::neues_turnier(4);
    const std::int32_t punkte[] = {3, 1, 3, 0};
    for (int p = 1; p <= 4; ++p) tu->sp(p).siegpunkte = punkte[p - 1];
    // The tournament is reused for all seeds. The expected order starts from 1, 3, 2, 4 each time,
    // so the ranking must be rebuilt and not continue from the previous draw.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Zufall zufall(seed);
        rangliste_erstellen(*tu, zufall);

        // Sorted: 1, 3, 2, 4; the run 1, 3 draws twice from {0, 1}, players 2 and 4 draw nothing.
        Zufall nachbau(seed);
        std::vector<int> erwartet{1, 3, 2, 4};
        for (int k = 0; k < 2; ++k) {
            // Each position of the level run swaps with a drawn position of the same run. Draws of
            // 1 and 0 swap the players and swap them back, leaving 1, 3; draws of 1 and 1 give 3,
            // 1.
            const int r = static_cast<int>(nachbau.ziehe(2));
            if (r != k) std::swap(erwartet[k], erwartet[r]);
        }
        EXPECT_EQ(rangliste(*tu), erwartet) << seed;
        // Equal next numbers show that both generators have advanced equally far. One extra draw
        // for player 2 or 4 would shift everything drawn later from the same seed.
        EXPECT_EQ(zufall.roh(), nachbau.roh()) << "draws consumed, seed " << seed;
    }
}

TEST(RanglisteErstellen, LevelPlayersEachDrawFromTheWholeRun) {
    auto tu = testlauf::neues_turnier(6);
    // Player 2 does not take part and gets no rank, which leaves five level players with 0 points.
    tu->sp(2).dabei = false;
    Zufall zufall(99u);
    rangliste_erstellen(*tu, zufall);

    Zufall nachbau(99u);
    std::vector<int> erwartet{1, 3, 4, 5, 6};
    // Each position draws from all five places, not from those still left, so the range stays 5
    // throughout. A shrinking range would produce other orders from the same seed.
    for (std::size_t k = 0; k < erwartet.size(); ++k) std::swap(erwartet[k], erwartet[nachbau.ziehe(5)]);
    EXPECT_EQ(rangliste(*tu), erwartet);
    EXPECT_EQ(zufall.roh(), nachbau.roh());
}

TEST(RundeInitialisieren, CountsTablesFullTablesAndByesAndSizesBothGrids) {
    const struct { int spieler, tische, volle, freilose; } faelle[] = {
        {0, 0, 0, 0}, {1, 1, 0, 1}, {2, 1, 0, 2}, {3, 1, 0, 3}, {4, 1, 1, 0},
        {5, 2, 1, 1}, {60, 15, 15, 0}, {61, 16, 15, 1}, {279, 70, 69, 3}, {280, 70, 70, 0},
    };
    for (const auto& f : faelle) {
        testlauf::Testturnier tt(f.spieler);
        const Turnier* tu = tt.tu.get();
        ZeilenAnsicht ansicht;
        runde_initialisieren(*tt.tu, {tt.einstellungen, ansicht, tt.zufall});
        EXPECT_EQ(tu->anzahl_rang, f.spieler);
        EXPECT_EQ(tu->anzahl_tische, f.tische) << f.spieler;
        EXPECT_EQ(tu->volle_tische, f.volle) << f.spieler;
        EXPECT_EQ(tu->anzahl_freilose, f.freilose) << f.spieler;
        // Each grid gets one row more than it has entries: 61 players give 62 rows, and their 16
        // tables give 17. Comparing the whole list also fixes the order of the two calls and rules
        // out seat notifications in a round not yet paired.
        EXPECT_EQ(ansicht.aufrufe, (std::vector<std::pair<char, int>>{{'R', f.spieler + 1}, {'T', f.tische + 1}}));
        // All players are level, so their order is drawn by lot; only after sorting can the list
        // be checked for holding each number exactly once.
        std::vector<int> sortiert = rangliste(*tu);
        std::sort(sortiert.begin(), sortiert.end());
        for (int i = 0; i < f.spieler; ++i) ASSERT_EQ(sortiert[i], i + 1);
    }
}

TEST(RundeInitialisieren, ClearsSeatsOfExistingPlayersOnlyAndRestoresAPairedRound) {
    testlauf::Testturnier tt(8, 5u);
    Turnier* tu = tt.tu.get();
    const Umgebung& u = tt.u;
    tu->sp(3).dabei = false;
    // An old seat of a player who no longer takes part has to be cleared as well, or he would
    // still point to a table.
    tu->sp(3).tisch = 9, tu->sp(3).platz = 2;
    tu->sp(9).tisch = 4, tu->sp(9).platz = 1;  // beyond anzahl_spieler: nobody touches it
    runde_initialisieren(*tu, u);
    EXPECT_EQ(tu->anzahl_rang, 7);
    EXPECT_EQ(std::count(tu->rangliste.begin() + 1, tu->rangliste.begin() + 8, 3), 0);
    EXPECT_EQ(tu->sp(3).tisch, 0);
    EXPECT_EQ(tu->sp(3).platz, 0);
    EXPECT_EQ(tu->sp(9).tisch, 4);

    paaren(*tu, u);
    std::array<std::pair<int, int>, 9> vorher{};
    for (int p = 1; p <= 8; ++p) vorher[p] = {tu->sp(p).tisch, tu->sp(p).platz};
    const auto sitze = tu->runden[1];
    // The repeated call has to find the seats again in the stored round. Seven players take one
    // full table and one bye table, hence the two slots compared below, while player 3 stays at 0,
    // 0.
    runde_initialisieren(*tu, u);
    EXPECT_EQ(tu->runden[1][1].sitz, sitze[1].sitz);
    EXPECT_EQ(tu->runden[1][2].sitz, sitze[2].sitz);
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(std::make_pair(tu->sp(p).tisch, tu->sp(p).platz), vorher[p]) << p;
}

TEST(RundeInitialisieren, PlayerCountBeyondTheTablesReadsAsTheTables) {
    // A count above the tables is read as max_spieler and a negative one as 0.
    for (const auto& [anzahl, rang] : {std::pair{1000, max_spieler}, std::pair{-5, 0}}) {
        testlauf::Testturnier tt(max_spieler);
        tt.tu->anzahl_spieler = anzahl;
        runde_initialisieren(*tt.tu, tt.u);
        EXPECT_EQ(tt.tu->anzahl_rang, rang) << anzahl;
        paaren(*tt.tu, tt.u);
        // Even the largest field must leave the last slot empty, since an empty seat 1 ends the
        // walk over the tables.
        EXPECT_EQ(tt.tu->tisch(1, tisch_slots).sitz[1], 0);
    }
}

TEST(RundeInitialisieren, RoundBeyondTheStoredOnesIsRankedButReadsNoSeats) {
    // 0 and -3 lie below the first stored round, and 21 lies just past the last.
    for (int runde : {0, 21, -3}) {
        testlauf::Testturnier tt(10);
        Turnier* tu = tt.tu.get();
        tu->runde = runde;
        runde_initialisieren(*tu, tt.u);
        // Ranking and counting do not depend on the round: 10 players still give (10 + 3) / 4 = 3
        // tables.
        EXPECT_EQ(tu->anzahl_tische, 3);
        for (int p = 1; p <= 10; ++p) EXPECT_EQ(tu->sp(p).tisch, 0);
        paaren(*tu, tt.u);  // nothing to pair in a round that is not stored
        for (int p = 1; p <= 10; ++p) EXPECT_EQ(tu->sp(p).tisch, 0);
    }
}

}  // namespace
}  // namespace vemdo
