// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "core/engine.h"
#include "tests/core/turnierlauf.h"

namespace vemdo {
namespace {

using Sitze = std::array<int, plaetze>;

// Every test starts from a new tournament of max_spieler players. The five point settings differ
// from one another, so an expected total shows which of them was added.
class Auswertung : public ::testing::Test {
protected:
    std::unique_ptr<Turnier> tu = testlauf::neues_turnier(max_spieler);
    FesteEinstellungen e;

    Auswertung() {
        e.v_sieg = 2;
        e.v_sieg_1000 = 5;
        e.v_unentschieden = 1;
        e.v_freilos = 3;
        e.v_spielp_freilos = 40;
    }
    // Seat numbers start at 1, hence the 0 put before the four players. a is the result of seats 1
    // and 2, b that of seats 3 and 4. The write goes straight into the stored round and bypasses
    // the players' own tisch and platz.
    void tisch(int r, int t, Sitze s, std::int32_t a, std::int32_t b) {
        tu->tisch(r, t) = {{0, s[0], s[1], s[2], s[3]}, a, b};
    }
    int beg(int i, int j) const { return tu->begegnungen[i][j]; }
    int pz(int i, int j) const { return tu->partnerzahl[i][j]; }
};

TEST_F(Auswertung, PlayedTableAndALaterByeAsInTheWorkedExample) {
    // Tables 1 and 2 must be occupied, because the evaluation ends at the first table whose seat 1
    // is empty and would not reach table 3.
    tisch(1, 1, {1, 2, 3, 4}, 0, 0);
    tisch(1, 2, {6, 8, 9, 10}, 0, 0);
    tisch(1, 3, {5, 12, 7, 30}, 150, -50);
    runde_auswerten(*tu, e, 1);

    const struct { int p, sieg, spiel; const char* partner; const char* gegner; } erwartet[] = {
        {5, 2, 150, "P: 12,", "7.30;"},
        {12, 2, 150, "P: 5,", "7.30;"},
        {7, 0, -50, "P: 30,", "5.12;"},
        {30, 0, -50, "P: 7,", "5.12;"},
    };
    for (const auto& x : erwartet) {
        EXPECT_EQ(tu->sp(x.p).siegpunkte, x.sieg) << x.p;
        EXPECT_EQ(tu->sp(x.p).spielpunkte, x.spiel) << x.p;
        EXPECT_EQ(tu->sp(x.p).partnerliste, x.partner) << x.p;
        EXPECT_EQ(tu->sp(x.p).gegnerliste, x.gegner) << x.p;
    }
    const int vier[] = {5, 12, 7, 30};
    // Ordered pairs cover both halves of the symmetric matrix. Partners count as having met too,
    // so 5 and 12 stand at 1 just like 5 and 7.
    for (int i : vier)
        for (int j : vier) EXPECT_EQ(beg(i, j), i == j ? 0 : 1) << i << "," << j;
    EXPECT_EQ(pz(5, 12), 1);
    EXPECT_EQ(pz(12, 5), 1);
    EXPECT_EQ(pz(7, 30), 1);
    EXPECT_EQ(pz(30, 7), 1);
    EXPECT_EQ(pz(5, 7), 0);
    // The diagonal counts a player's byes, and none has been evaluated yet.
    EXPECT_EQ(pz(5, 5), 0);

    tisch(2, 1, {1, 2, 3, 4}, 0, 0);
    tisch(2, 2, {5, 0, 0, 0}, -1, -1);
    runde_auswerten(*tu, e, 2);
    EXPECT_EQ(tu->sp(5).partnerliste, "P: 12,F,");
    EXPECT_EQ(tu->sp(5).gegnerliste, "7.30;");
    EXPECT_EQ(pz(5, 5), 1);
    // Totals carry over from round 1: the win's 2 plus the bye's 3, and the result 150 plus the
    // bye's 40.
    EXPECT_EQ(tu->sp(5).siegpunkte, 2 + 3);
    EXPECT_EQ(tu->sp(5).spielpunkte, 150 + 40);
    // Empty seats hold 0, which must not be booked as an opponent.
    EXPECT_EQ(beg(5, 0), 0);
}

TEST_F(Auswertung, WinnerOwnResultDecidesBetweenTheTwoWinValues) {
    // The winning side's own result picks the value: 999 earns 2 and 1000 earns 5. At -300 : -200
    // the second pair wins with a negative result, and 1500 : 1500 stays a draw worth 1 despite
    // the high numbers.
    const struct { std::int32_t a, b; Sitze sieg; } faelle[] = {
        {0, 0, {1, 1, 1, 1}},      {150, -50, {2, 2, 0, 0}},  {999, -899, {2, 2, 0, 0}},
        {1000, -900, {5, 5, 0, 0}}, {-50, 150, {0, 0, 2, 2}},  {-900, 1000, {0, 0, 5, 5}},
        {-300, -200, {0, 0, 2, 2}}, {1500, 1500, {1, 1, 1, 1}},
    };
    for (const auto& f : faelle) {
        // Points accumulate, so each case needs a tournament of its own.
        tu = testlauf::neues_turnier(max_spieler);
        tisch(1, 1, {1, 2, 3, 4}, f.a, f.b);
        runde_auswerten(*tu, e, 1);
        for (int s = 1; s <= plaetze; ++s) {
            EXPECT_EQ(tu->sp(s).siegpunkte, f.sieg[s - 1]) << f.a << ":" << f.b << " seat " << s;
            EXPECT_EQ(tu->sp(s).spielpunkte, s <= 2 ? f.a : f.b) << f.a << ":" << f.b << " seat " << s;
        }
    }
}

TEST_F(Auswertung, TableWithoutAResultOrWithoutFourPlayersIsAByeTable) {
    tisch(1, 1, {1, 2, 3, 4}, -1, 7);       // full, but no result
    tisch(1, 2, {5, 6, 0, 0}, 100, 0);      // a bye table that was given a result
    runde_auswerten(*tu, e, 1);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(pz(p, p), 1) << p;
        EXPECT_EQ(tu->sp(p).partnerliste, "P: F,") << p;
        EXPECT_EQ(tu->sp(p).gegnerliste, "") << p;
        // The entered 7 and 100 earn nothing: both tables are credited with the bye values 3 and
        // 40 instead.
        EXPECT_EQ(tu->sp(p).siegpunkte, 3) << p;
        EXPECT_EQ(tu->sp(p).spielpunkte, 40) << p;
    }
    // Index 0 is included because seats 3 and 4 of table 2 hold 0 and must leave no trace in
    // either matrix.
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j) {
            EXPECT_EQ(beg(i, j), 0) << i << "," << j;
            if (i != j) {
                EXPECT_EQ(pz(i, j), 0) << i << "," << j;
            }
        }
    EXPECT_EQ(pz(0, 0), 0);
}

TEST_F(Auswertung, WalkStopsAtTheFirstEmptySeatOne) {
    // 70 full tables: all evaluated, slot 71 ends the walk.
    for (int t = 1; t <= max_tische; ++t) tisch(1, t, {4 * t - 3, 4 * t - 2, 4 * t - 1, 4 * t}, 0, 0);
    runde_auswerten(*tu, e, 1);
    // Each player sits at exactly one table and drew, so 1 is the only correct total; a skipped
    // table would leave 0.
    for (int p = 1; p <= max_spieler; ++p) ASSERT_EQ(tu->sp(p).siegpunkte, 1) << p;

    // A gap ends the walk even when later slots hold players; an empty table 1 changes nothing.
    tu = testlauf::neues_turnier(max_spieler);
    tisch(2, 1, {1, 2, 3, 4}, 0, 0);
    tisch(2, 3, {5, 6, 7, 8}, 0, 0);
    runde_auswerten(*tu, e, 2);
    EXPECT_EQ(tu->sp(4).siegpunkte, 1);
    EXPECT_EQ(tu->sp(5).siegpunkte, 0);
    // Round 3 has no players at table 1, so the walk ends before anything is added and player 1
    // keeps the point from round 2.
    runde_auswerten(*tu, e, 3);
    EXPECT_EQ(tu->sp(1).siegpunkte, 1);
    EXPECT_EQ(pz(0, 0), 0);
}

TEST_F(Auswertung, RoundOutsideTheStoredOnesChangesNothing) {
    for (int r : {0, 21, -1, INT_MIN}) runde_auswerten(*tu, e, r);
    // "P: " is the partner list before any entry, so an unchanged text means that no round was
    // evaluated.
    for (int p = 1; p <= max_spieler; ++p) ASSERT_EQ(tu->sp(p).partnerliste, "P: ");
}

TEST_F(Auswertung, PointSumsWrapInThirtyTwoBits) {
    tu->sp(1).siegpunkte = INT_MAX;
    tu->sp(1).spielpunkte = INT_MIN;
    // Overflow of a plain signed addition is undefined in C++, so the wrap has to come from the
    // functions themselves: INT_MAX + 1 gives INT_MIN, and INT_MIN - 1 gives INT_MAX.
    siegpunkte_addieren(*tu, 1, 1);
    spielpunkte_addieren(*tu, 1, -1);
    EXPECT_EQ(tu->sp(1).siegpunkte, INT_MIN);
    EXPECT_EQ(tu->sp(1).spielpunkte, INT_MAX);
    tisch(1, 1, {2, 3, 4, 5}, INT_MAX, INT_MIN);
    tu->sp(2).spielpunkte = 1;
    runde_auswerten(*tu, e, 1);
    EXPECT_EQ(tu->sp(2).spielpunkte, INT_MIN);
    // The win value follows from the table's result INT_MAX, not from the sum that has just
    // wrapped to a negative number.
    EXPECT_EQ(tu->sp(2).siegpunkte, 5);
}

}  // namespace
}  // namespace vemdo
