// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paarung.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/core/turnierlauf.h"

namespace vemdo {
namespace {

using Sitze = std::array<int, plaetze>;

// A ranking set by hand: players 1 to n in the given order, with the counts of the round set-up.
std::unique_ptr<Turnier> gerankt(const std::vector<int>& reihenfolge, int runde = 1) {
    auto tu = testlauf::neues_turnier(static_cast<int>(reihenfolge.size()));
    tu->runde = runde;
    tu->anzahl_rang = static_cast<int>(reihenfolge.size());
    for (int i = 1; i <= tu->anzahl_rang; ++i) tu->rangliste[i] = reihenfolge[i - 1];
    // The table count is rounded up: 7 players give (7 + 3) / 4 = 2 tables, 7 % 4 = 3 byes and so
    // 1 full table; 8 players give 2 tables, both full. The counts are set by hand because
    // runde_initialisieren would rank the players anew and lose the given order.
    tu->anzahl_tische = (tu->anzahl_rang + 3) / 4;
    tu->anzahl_freilose = tu->anzahl_rang % 4;
    tu->volle_tische = tu->anzahl_freilose == 0 ? tu->anzahl_tische : tu->anzahl_tische - 1;
    return tu;
}

Sitze sitze(const Turnier& tu, int t) {
    // Index 0 of sitz is no seat and is left out.
    const auto& s = tu.tisch(tu.runde, t).sitz;
    return {s[1], s[2], s[3], s[4]};
}

TEST(Freilose, FirstRoundGivesThemToTheBottomOfTheRanking) {
    // Byes are dealt from the bottom upwards, so the ranking ending in 6, 3, 5 fills the seats as
    // 5, 3, 6. They go to the table after the last full one, which is table 1 when there are fewer
    // than four players.
    const struct { std::vector<int> rang; int tisch; Sitze freilos; } faelle[] = {
        {{4, 2, 7, 1, 6, 3, 5}, 2, {5, 3, 6, 0}},
        {{2, 1, 3, 4, 5}, 2, {5, 0, 0, 0}},
        {{3, 1, 2}, 1, {2, 1, 3, 0}},
        {{1}, 1, {1, 0, 0, 0}},
    };
    for (const auto& f : faelle) {
        auto tu = gerankt(f.rang);
        KeineAnsicht ansicht;
        freilose_vergeben(*tu, ansicht);
        EXPECT_EQ(sitze(*tu, f.tisch), f.freilos);
        for (int s = 1; s <= tu->anzahl_freilose; ++s) EXPECT_EQ(tu->sp(f.freilos[s - 1]).platz, s);
    }
}

TEST(Freilose, FewestByesFirstThenTheWalkStartsAgainAtTheBottom) {
    // Round 3 of 7 players: all but player 4 (ranked second) had a bye.
    auto tu = gerankt({1, 4, 2, 3, 5, 6, 7}, 3);
    for (int p : {1, 2, 3, 5, 6, 7}) tu->partnerzahl[p][p] = 1;
    KeineAnsicht ansicht;
    freilose_vergeben(*tu, ansicht);
    // Player 4 alone has no bye and comes first. After that everybody stands at one, so the walk
    // begins again at the bottom with 7 and 6.
    EXPECT_EQ(sitze(*tu, 2), (Sitze{4, 7, 6, 0}));
}

TEST(Erstsetzung, FillsFullTablesInRankOrderAroundTheByes) {
    auto tu = gerankt({2, 1, 3, 4, 5});
    KeineAnsicht ansicht;
    // The byes have to be given first, because erstsetzung seats the remaining players and leaves
    // player 5 at table 2.
    freilose_vergeben(*tu, ansicht);
    erstsetzung(*tu, ansicht);
    EXPECT_EQ(sitze(*tu, 1), (Sitze{2, 1, 3, 4}));
    EXPECT_EQ(sitze(*tu, 2), (Sitze{5, 0, 0, 0}));
    EXPECT_EQ(tu->sp(3).tisch, 1);
    EXPECT_EQ(tu->sp(3).platz, 3);
}

TEST(Paaren, SmallRoundsAreAllByesOrOneArrangedTable) {
    const struct { std::vector<int> rang; Sitze tisch1; } faelle[] = {
        {{}, {0, 0, 0, 0}},
        {{2, 1}, {1, 2, 0, 0}},
        {{4, 3, 2, 1}, {4, 3, 2, 1}},  // nobody met: every split costs 0 and the ranking order stays
    };
    for (const auto& f : faelle) {
        testlauf::Testturnier tt(0);
        // Testturnier is needed for its environment u; its empty tournament is replaced by the
        // ranked one.
        tt.tu = gerankt(f.rang);
        Turnier* tu = tt.tu.get();
        paaren(*tu, tt.u);
        EXPECT_EQ(sitze(*tu, 1), f.tisch1);
        EXPECT_EQ(sitze(*tu, 2), (Sitze{0, 0, 0, 0}));
    }
}

// A second pairing of a paired round must neither hang in the bye walk nor seat anybody twice.
TEST(Paaren, PairingARoundTwiceEnds) {
    testlauf::Testturnier tt(7, 3u);
    Turnier& tu = *tt.tu;
    testlauf::runde_paaren(tu, tt.u);
    // This is a copy, as the calls below write to the same round.
    const auto vorher = tu.runden[1];
    runde_initialisieren(tu, tt.u);
    paaren(tu, tt.u);
    paaren(tu, tt.u);
    // Seven players need two tables; the third slot shows that nobody spilled over into the next
    // one.
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(tu.runden[1][t].sitz, vorher[t].sitz);
}

TEST(Auslosungswert, CountsEveryEarlierMeetingOfTheFour) {
    auto tu = gerankt({1, 2, 3, 4});
    KeineAnsicht ansicht;
    for (int s = 1; s <= 4; ++s) setz(*tu, ansicht, s, 1, s);
    EXPECT_EQ(auslosungswert(*tu, 1), 0);
    // A meeting is stored in both halves of the matrix but counts once, so these two pairs give 2
    // and not 4.
    tu->begegnungen[1][2] = tu->begegnungen[2][1] = 1;  // partners once
    tu->begegnungen[3][4] = tu->begegnungen[4][3] = 1;  // opponents once
    EXPECT_EQ(auslosungswert(*tu, 1), 2);
    // The two zeros stand for empty places and add nothing, which leaves the one meeting of
    // players 1 and 2.
    EXPECT_EQ(begegnungssumme(*tu, 1, 2, 0, 0), 1);
}

TEST(Setz, WritesBothSidesAndLeavesTheFormerHolderPointingThere) {
    auto tu = gerankt({1, 2, 3, 4});
    // This view counts the seat notifications and ignores the rows.
    struct : Rundenansicht {
        int sitze = 0;
        void rang_zeilen_setzen(int) override {}
        void tisch_zeilen_setzen(int) override {}
        void sitz_geaendert() override { ++sitze; }
    } ansicht;
    setz(*tu, ansicht, 1, 1, 3);
    setz(*tu, ansicht, 2, 1, 3);
    EXPECT_EQ(tu->tisch(1, 1).sitz[3], 2);
    EXPECT_EQ(tu->sp(2).tisch, 1);
    EXPECT_EQ(tu->sp(2).platz, 3);
    // setz does not clear the player it displaces: the table names player 2 while player 1 still
    // points to the same seat. Whoever calls it must seat player 1 elsewhere to make both records
    // agree again.
    EXPECT_EQ(tu->sp(1).tisch, 1);
    EXPECT_EQ(tu->sp(1).platz, 3);
    EXPECT_EQ(ansicht.sitze, 2);
}

}  // namespace
}  // namespace vemdo
