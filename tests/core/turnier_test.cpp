// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turnier.h"

#include <gtest/gtest.h>

#include <memory>

namespace vemdo {
namespace {

// Fills a Turnier with leftovers, resets it and checks both what turnier_zuruecksetzen clears and
// what it must leave to its callers. Results, points, lists and count matrices start afresh, while
// names, flags, current seats, ranking and counters survive. The remaining tests pin down the
// state before a first reset and the small helpers for text, minimum, maximum and wrapping sums.
TEST(TurnierZuruecksetzen, EmptiesEverySlotPlayerAndMatrixCell) {
    auto tu = std::make_unique<Turnier>();
    for (auto& runde : tu->runden)
        for (auto& tisch : runde) tisch = {{0, 7, 8, 9, 10}, 3, 4};
    tu->spieler[280].siegpunkte = 5;
    tu->spieler[280].spielpunkte = -5;
    tu->spieler[1].gegnerliste = "2.3;";
    // The marks include row 0, the last corner and cells set in one half only, so clearing just
    // players 1 to n or one triangle would be noticed.
    tu->partnerzahl[0][0] = 1;
    tu->partnerzahl[280][280] = 2;
    tu->begegnungen[0][17] = 3;
    tu->begegnungen[17][280] = 4;

    turnier_zuruecksetzen(*tu);

    for (int r = 1; r <= max_runden; ++r) {
        for (int t = 1; t <= tisch_slots; ++t) {
            const tischtyp& tisch = tu->tisch(r, t);
            for (int s = 1; s <= plaetze; ++s) ASSERT_EQ(tisch.sitz[s], 0) << r << "/" << t;
            // -1 means no result yet, which keeps 0 : 0 usable as a real result.
            ASSERT_EQ(tisch.resultat_a, -1);
            ASSERT_EQ(tisch.resultat_b, -1);
        }
    }
    for (int p = 1; p <= max_spieler; ++p) {
        ASSERT_EQ(tu->sp(p).siegpunkte, 0);
        ASSERT_EQ(tu->sp(p).spielpunkte, 0);
        // The partner list restarts with its prefix, the opponent list with nothing.
        ASSERT_EQ(tu->sp(p).partnerliste, "P: ");
        ASSERT_EQ(tu->sp(p).gegnerliste, "");
    }
    for (int i = 0; i <= max_spieler; ++i)
        for (int j = 0; j <= max_spieler; ++j) {
            ASSERT_EQ(tu->partnerzahl[i][j], 0) << i << "," << j;
            ASSERT_EQ(tu->begegnungen[i][j], 0) << i << "," << j;
        }
}

TEST(TurnierZuruecksetzen, LeavesNamesFlagsSeatsRankingAndCountersAlone) {
    auto tu = std::make_unique<Turnier>();
    tu->spieler[60] = {"H_Sp_60", 3, 4, true, 12, 3, "x", "y"};
    tu->rangliste[1] = 60;
    tu->anzahl_spieler = 60;
    tu->anzahl_rang = 60;
    tu->anzahl_tische = 15;
    tu->volle_tische = 15;
    tu->anzahl_freilose = 0;
    tu->runde = 8;

    turnier_zuruecksetzen(*tu);

    EXPECT_EQ(tu->spieler[60].name, "H_Sp_60");
    EXPECT_TRUE(tu->spieler[60].dabei);
    EXPECT_EQ(tu->spieler[60].tisch, 12);
    EXPECT_EQ(tu->spieler[60].platz, 3);
    EXPECT_EQ(tu->rangliste[1], 60);
    EXPECT_EQ(tu->anzahl_spieler, 60);
    EXPECT_EQ(tu->anzahl_rang, 60);
    EXPECT_EQ(tu->anzahl_tische, 15);
    EXPECT_EQ(tu->volle_tische, 15);
    EXPECT_EQ(tu->runde, 8);
}

// A new Turnier has results of 0, not -1, and a partner list without its prefix, so a reset has to
// come before play.
TEST(TurnierStart, HoldsZeroResultsBeforeTheFirstReset) {
    auto tu = std::make_unique<Turnier>();
    EXPECT_EQ(tu->runden[1][1].resultat_a, 0);
    EXPECT_EQ(tu->runden[20][71].resultat_b, 0);
    EXPECT_EQ(tu->spieler[1].partnerliste, "");
}

// The lowest value needs eleven characters and loses its last digit.
TEST(Zahl, WritesPlainDecimalOfAtMostTenCharacters) {
    const struct { std::int32_t n; const char* text; } faelle[] = {
        {0, "0"}, {-5, "-5"}, {280, "280"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-214748364"},
    };
    for (const auto& f : faelle) EXPECT_EQ(zahl(f.n), f.text) << f.n;
}

// A number wider than w is not shortened to w. Padding comes before the cut: 5 at width 12 is
// eleven blanks and the digit, of which only ten blanks remain.
TEST(ZahlBreit, RightAlignsThenCutsToTenCharacters) {
    const struct { std::int32_t n; int w; const char* text; } faelle[] = {
        {7, 3, "  7"}, {42, 3, " 42"}, {280, 3, "280"}, {1234, 3, "1234"}, {-50, 3, "-50"},
        {5, 12, "          "}, {0, 0, "0"},
    };
    for (const auto& f : faelle) EXPECT_EQ(zahl_breit(f.n, f.w), f.text) << f.n << "/" << f.w;
}

TEST(Hilfsroutinen, MinMaxCombinePairsAndTauscheSwaps) {
    EXPECT_EQ(min4(3, -1, 7, 2), -1);
    EXPECT_EQ(max4(3, -1, 7, 2), 7);
    EXPECT_EQ(min2(4, 4), 4);
    EXPECT_EQ(max2(-4, -3), -3);
    int a = 1, b = 2;
    tausche(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string s = "P: ";
    anhaengen(s, "12,");
    EXPECT_EQ(s, "P: 12,");
}

// The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
TEST(Addiere32, WrapsInTwosComplement) {
    EXPECT_EQ(addiere_32(2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(addiere_32(-2147483647 - 1, -1), 2147483647);
    EXPECT_EQ(addiere_32(150, -50), 100);
}

}  // namespace
}  // namespace vemdo
