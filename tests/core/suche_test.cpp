// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/schranke.h"
#include "core/suche.h"
#include "core/zyklus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace vemdo {
namespace {

struct Schranke {
    int spieler, runden;
    std::int64_t wert;
};

class UntereSchranke : public testing::TestWithParam<Schranke> {};

TEST_P(UntereSchranke, CountsTheSeatsEachPlayerMustShare) {
    const Schranke f = GetParam();
    EXPECT_EQ(untere_schranke(f.spieler, f.runden), f.wert) << f.spieler << " x " << f.runden;
}

// Without a table or a second round nobody can repeat; four players repeat all six pairs a round;
// a field that fits its rounds (16 x 5, 52 x 17) repeats nobody, one round more forces repeats
// evenly (16 x 6); byes: five players over two rounds force the three who play twice to meet again,
// 33 x 11 the 22 players without a bye one repeat each, 10 x 20 sits every player out four times.
INSTANTIATE_TEST_SUITE_P(Faelle, UntereSchranke,
                         testing::Values(Schranke{0, 3, 0}, Schranke{3, 20, 0}, Schranke{4, 1, 0}, Schranke{8, 0, 0},
                                         Schranke{4, 2, 6}, Schranke{4, 3, 18}, Schranke{16, 5, 0}, Schranke{16, 6, 24},
                                         Schranke{52, 17, 0}, Schranke{5, 2, 3}, Schranke{33, 11, 11},
                                         Schranke{10, 20, 525}, Schranke{24, 8, 12}, Schranke{36, 12, 18},
                                         Schranke{52, 20, 234}, Schranke{60, 20, 30}, Schranke{280, 20, 0}));

// Players 1 to n in the same order every round: the worst start there is.
Auslosungsplan gleiche_runden(int n, int r) {
    std::vector<std::int32_t> runde(static_cast<std::size_t>(n));
    std::iota(runde.begin(), runde.end(), 1);
    return {n, std::vector<std::vector<std::int32_t>>(static_cast<std::size_t>(r), runde)};
}

// Byes per player over the whole schedule.
std::vector<int> freilose(const Auslosungsplan& plan) {
    std::vector<int> f(static_cast<std::size_t>(plan.spieler + 1), 0);
    for (const auto& runde : plan.runden)
        for (int s = plaetze * plan.volle_tische(); s < plan.spieler; ++s) ++f[static_cast<std::size_t>(runde[s])];
    return f;
}

// Players 1 to n in one order, turned by the number of byes from round to round: the byes pass
// along the order, the tables keep most of their players.
Auslosungsplan gedrehte_runden(int n, int r) {
    Auslosungsplan plan = gleiche_runden(n, r);
    for (int q = 0; q < r; ++q) {
        auto& runde = plan.runden[static_cast<std::size_t>(q)];
        std::rotate(runde.begin(), runde.begin() + (q * (n % plaetze)) % n, runde.end());
    }
    return plan;
}

// 13 and 23 players over 6 rounds: nobody needs a second bye, so byes may pass to players who have
// none; 10 players over 6 rounds give some a second bye, so the byes stay where they are.
TEST(Suche, KeepsItsCountsExactAndTheByesFair) {
    for (const int n : {8, 13, 23, 10}) {
        const Auslosungsplan start = gedrehte_runden(n, 6);
        ASSERT_TRUE(freilose_fair(start)) << n;
        Suche suche(start);
        EXPECT_EQ(suche.wert(), bewerten(start));
        Wuerfel w(9);
        EXPECT_TRUE(suche.gluehen(30'000, w, Wiederholungen{}, [] { return true; }, 400));
        suche.polieren();
        const Auslosungsplan plan = suche.bester_plan();
        EXPECT_EQ(suche.bester(), bewerten(plan)) << n;
        EXPECT_LT(suche.bester(), bewerten(start)) << n;
        EXPECT_TRUE(freilose_fair(plan)) << n;
        bool bewegt = false;
        for (std::size_t r = 0; r < plan.runden.size(); ++r)
            for (int s = plaetze * plan.volle_tische(); s < n; ++s) bewegt = bewegt || plan.runden[r][s] != start.runden[r][s];
        EXPECT_EQ(bewegt, n == 13 || n == 23) << n;
        const std::vector<int> f = freilose(plan);
        if (n != 10) {
            EXPECT_LE(*std::max_element(f.begin(), f.end()), 1) << n;
        }
    }
}

TEST(Suche, StopsWhenAskedAndReportsIt) {
    Suche suche(gleiche_runden(16, 5));
    Wuerfel w(1);
    EXPECT_FALSE(suche.gluehen(1'000'000, w, Wiederholungen{}, [] { return false; }, 400));
}

TEST(Zyklus, CountsTheRepeatsOfAllDevelopedRounds) {
    for (const auto& [n, r] : {std::pair{28, 9}, std::pair{63, 20}, std::pair{44, 14}, std::pair{30, 6}}) {
        ASSERT_TRUE(Zyklus::passt(n, r)) << n << " x " << r;
        Wuerfel w(3);
        Zyklus z(n, r, w);
        EXPECT_EQ(bewerten(z.plan(w, 0)).begegnungen, z.wert()) << n << " x " << r;
        EXPECT_TRUE(z.tabu(20'000, w, [] { return true; }));
        const Auslosungsplan plan = z.plan(w, 0);
        EXPECT_EQ(bewerten(plan).begegnungen, z.wert()) << n << " x " << r;
        EXPECT_TRUE(freilose_fair(plan)) << n << " x " << r;
    }
}

}  // namespace
}  // namespace vemdo
