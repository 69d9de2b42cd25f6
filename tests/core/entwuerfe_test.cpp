// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/entwuerfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vemdo {
namespace {

std::string groesse(int n, int r) { return std::to_string(n) + " x " + std::to_string(r); }

// Every round seats n / 4 full tables of distinct players from 0 to n - 1, and each round's byes
// go to players with no more byes so far than anybody seated.
void pruefe_runden(const Entwurf& e, int n, int r) {
    ASSERT_EQ(static_cast<int>(e.size()), r) << groesse(n, r);
    std::vector<int> freilose(static_cast<std::size_t>(n), 0);
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Entwurfsrunde& runde = e[i];
        ASSERT_EQ(static_cast<int>(runde.size()), n / plaetze) << groesse(n, r) << ", round " << i;
        std::vector<char> sitzt(static_cast<std::size_t>(n), 0);
        for (const Entwurfstisch& t : runde)
            for (int p : t) {
                ASSERT_TRUE(p >= 0 && p < n) << groesse(n, r) << ", round " << i;
                ASSERT_FALSE(sitzt[static_cast<std::size_t>(p)]) << groesse(n, r) << ": player " << p << " twice in round " << i;
                sitzt[static_cast<std::size_t>(p)] = 1;
            }
        int wenigste_sitzend = r + 1, hoechste_frei = -1;
        for (int p = 0; p < n; ++p) {
            const int f = freilose[static_cast<std::size_t>(p)];
            if (sitzt[static_cast<std::size_t>(p)]) wenigste_sitzend = std::min(wenigste_sitzend, f);
            else hoechste_frei = std::max(hoechste_frei, f);
        }
        EXPECT_LE(hoechste_frei, wenigste_sitzend) << groesse(n, r) << ": unfair byes in round " << i;
        for (int p = 0; p < n; ++p)
            if (!sitzt[static_cast<std::size_t>(p)]) ++freilose[static_cast<std::size_t>(p)];
    }
}

// How often each pair meets, as an n x n table.
std::vector<int> treffen(const Entwurf& e, int n) {
    std::vector<int> m(static_cast<std::size_t>(n * n), 0);
    for (const Entwurfsrunde& runde : e)
        for (const Entwurfstisch& t : runde)
            for (int a : t)
                for (int b : t)
                    if (a != b) ++m[static_cast<std::size_t>(a * n + b)];
    return m;
}

TEST(Entwuerfe, EveryDesignKeepsItsPromiseInEveryPrefixOfItsRounds) {
    for (const Entwurfsgroesse& g : entwurfsgroessen())
        for (int r = 1; r <= g.runden; ++r) {
            const std::optional<Entwurf> e = entwurf(g.spieler, r);
            ASSERT_TRUE(e) << groesse(g.spieler, r);
            pruefe_runden(*e, g.spieler, r);
            EXPECT_LE(entwurf_wiederholungen(*e, g.spieler), g.wiederholungen) << groesse(g.spieler, r);
        }
}

// At (n - 1) / 3 rounds a resolvable design seats every pair exactly once.
TEST(Entwuerfe, ResolvableDesignsSeatEveryPairExactlyOnce) {
    for (int n : {16, 28, 40, 52}) {
        const int r = (n - 1) / 3;
        const std::optional<Entwurf> e = entwurf(n, r);
        ASSERT_TRUE(e) << groesse(n, r);
        pruefe_runden(*e, n, r);
        const std::vector<int> m = treffen(*e, n);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) ASSERT_EQ(m[static_cast<std::size_t>(a * n + b)], 1) << groesse(n, r) << ": " << a << ", " << b;
    }
}

// 24 players over 8 rounds take 288 seats beside a mate where 276 pairs exist: at best each player
// meets one other twice and everybody else once, which the stored schedule does.
TEST(Entwuerfe, TwentyFourPlayersOverEightRoundsMeetOneMateEachTwice) {
    const int n = 24, r = 8;
    const std::optional<Entwurf> e = entwurf(n, r);
    ASSERT_TRUE(e);
    pruefe_runden(*e, n, r);
    const std::vector<int> m = treffen(*e, n);
    for (int a = 0; a < n; ++a) {
        int einmal = 0, zweimal = 0;
        for (int b = 0; b < n; ++b) {
            if (b == a) continue;
            const int k = m[static_cast<std::size_t>(a * n + b)];
            einmal += k == 1 ? 1 : 0;
            zweimal += k == 2 ? 1 : 0;
        }
        EXPECT_EQ(einmal, n - 2) << "player " << a;
        EXPECT_EQ(zweimal, 1) << "player " << a;
    }
    EXPECT_EQ(entwurf_wiederholungen(*e, n), n / 2);
}

// At (n - 3) / 3 rounds a group divisible design seats every pair at most once, and the pairs
// that never meet split the players into groups of three.
TEST(Entwuerfe, GroupDivisibleDesignsLeaveOnlyGroupsOfThreeUnmet) {
    for (int n : {24, 36, 48, 60, 72}) {
        const int r = std::min((n - 3) / 3, max_runden);
        const std::optional<Entwurf> e = entwurf(n, r);
        ASSERT_TRUE(e) << groesse(n, r);
        pruefe_runden(*e, n, r);
        EXPECT_EQ(entwurf_wiederholungen(*e, n), 0) << groesse(n, r);
        if (r != (n - 3) / 3) continue;
        const std::vector<int> m = treffen(*e, n);
        for (int a = 0; a < n; ++a) {
            std::vector<int> ungetroffen;
            for (int b = 0; b < n; ++b)
                if (b != a && m[static_cast<std::size_t>(a * n + b)] == 0) ungetroffen.push_back(b);
            ASSERT_EQ(ungetroffen.size(), 2u) << groesse(n, r) << ": player " << a;
            EXPECT_EQ(m[static_cast<std::size_t>(ungetroffen[0] * n + ungetroffen[1])], 0) << groesse(n, r) << ": player " << a;
        }
    }
}

// Beyond (n - 1) / 3 rounds the design's rounds come again, so the meetings spread over the pairs
// as evenly as counting allows: nothing has fewer repeats.
TEST(Entwuerfe, RoundsBeyondAResolvableDesignRepeatNoMoreThanCountingForces) {
    for (int n : {16, 28, 40, 52})
        for (int r = (n - 1) / 3 + 1; r <= max_runden; ++r) {
            const std::optional<Entwurf> e = entwurf(n, r);
            ASSERT_TRUE(e) << groesse(n, r);
            pruefe_runden(*e, n, r);
            const std::int64_t sitzpaare = std::int64_t{r} * (n / plaetze) * 6, paare = std::int64_t{n} * (n - 1) / 2;
            const std::int64_t q = sitzpaare / paare, rest = sitzpaare % paare;
            EXPECT_EQ(entwurf_wiederholungen(*e, n), rest * (q + 1) * q / 2 + (paare - rest) * q * (q - 1) / 2) << groesse(n, r);
        }
}

TEST(Entwuerfe, SizesReachTheirRepeats) {
    struct Fall {
        int n, r;
        std::int64_t hoechstens;
    };
    const std::vector<Fall> faelle{
        {16, 5, 0}, {28, 9, 0}, {36, 11, 0}, {40, 13, 0}, {48, 15, 0}, {52, 17, 0}, {60, 19, 0}, {64, 20, 0}, {68, 20, 0},
        {76, 20, 0}, {88, 20, 0},
        // extra players seated into the design of four players fewer
        {17, 5, 3}, {29, 9, 2}, {39, 11, 10}, {41, 13, 3}, {49, 15, 2}, {53, 17, 3}, {55, 17, 20}, {69, 20, 2}, {89, 20, 0},
        // one player left out of a design, his table-mates sitting out
        {15, 5, 0}, {39, 13, 0}, {51, 17, 0}, {59, 19, 0}, {63, 20, 0},
        // a last round of whole groups after a group divisible design
        {36, 12, 27}, {48, 16, 36}, {60, 20, 45},
        // base rounds and schedules for sizes without a design
        {21, 6, 1}, {24, 8, 18}, {25, 8, 15}, {32, 10, 5}, {33, 11, 11}, {44, 14, 14}, {45, 14, 9}, {56, 18, 36}, {80, 20, 0}, {94, 20, 0},
        {105, 20, 0}, {123, 20, 0}, {200, 20, 0}, {279, 20, 0},
    };
    for (const Fall& f : faelle) {
        const std::optional<Entwurf> e = entwurf(f.n, f.r);
        ASSERT_TRUE(e) << groesse(f.n, f.r);
        pruefe_runden(*e, f.n, f.r);
        EXPECT_LE(entwurf_wiederholungen(*e, f.n), f.hoechstens) << groesse(f.n, f.r);
    }
}

TEST(Entwuerfe, SizesOutsideTheRangeHaveNoDesign) {
    EXPECT_FALSE(entwurf(52, 0));
    EXPECT_FALSE(entwurf(52, max_runden + 1));
    EXPECT_FALSE(entwurf(plaetze - 1, 1));
    EXPECT_FALSE(entwurf(max_spieler + 1, 1));
}

TEST(Entwuerfe, RepeatsCountEveryEarlierMeeting) {
    // Players 0 and 1 meet three times (0 + 1 + 2 earlier meetings), 0-2 and 1-2 twice (1 each).
    const Entwurf e{{{0, 1, 2, 3}}, {{0, 1, 4, 5}}, {{0, 1, 2, 6}}};
    EXPECT_EQ(entwurf_wiederholungen(e, 7), 3 + 1 + 1);
}

}  // namespace
}  // namespace vemdo
