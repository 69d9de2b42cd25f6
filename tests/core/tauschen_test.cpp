// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tauschen.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/core/turnierlauf.h"

namespace vemdo {
namespace {

using Sitze = std::array<int, plaetze>;
using Paare = std::vector<std::pair<int, int>>;

// Records the pairs in the order of the callbacks, so the tests can check the order of the visit
// as well as its completeness.
Paare tischpaare(int volle_tische) {
    Paare paare;
    tischpaare_durchlaufen(volle_tische, [&](int t1, int t2) { paare.emplace_back(t1, t2); });
    return paare;
}

// Each distance d takes two runs. The first starts at blocks of d tables and skips the next d, the
// second starts at the skipped ones, so no table occurs twice within a run. With 5 tables and d =
// 1 the first run is {1, 2}, {3, 4} and the second {2, 3}, {4, 5}.
TEST(Tischpaare, VisitsEveryPairOnceByDistanceInTwoRuns) {
    EXPECT_EQ(tischpaare(5), (Paare{{1, 2}, {3, 4}, {2, 3}, {4, 5}, {1, 3}, {2, 4}, {3, 5}, {1, 4}, {2, 5}, {1, 5}}));
    // With 7 tables and distance 2 the first run starts at 1, 2 and 5, as a start at 6 would need
    // a table 8; the second run starts at 3 and 4.
    Paare abstand_2;
    for (const auto& p : tischpaare(7))
        if (p.second - p.first == 2) abstand_2.push_back(p);
    EXPECT_EQ(abstand_2, (Paare{{1, 3}, {2, 4}, {5, 7}, {3, 5}, {4, 6}}));
    EXPECT_TRUE(tischpaare(0).empty());
    EXPECT_TRUE(tischpaare(1).empty());

    const Paare alle = tischpaare(max_tische);
    std::array<std::array<int, tisch_slots + 1>, tisch_slots + 1> gesehen{};
    for (const auto& [t1, t2] : alle) {
        ASSERT_LT(t1, t2);
        ASSERT_LE(t2, max_tische);
        ++gesehen[t1][t2];
    }
    // The right total alone could hide one pair visited twice and another left out, so the loop
    // below also wants each cell to be exactly 1.
    EXPECT_EQ(alle.size(), std::size_t{max_tische * (max_tische - 1) / 2});
    for (int t1 = 1; t1 <= max_tische; ++t1)
        for (int t2 = t1 + 1; t2 <= max_tische; ++t2) ASSERT_EQ(gesehen[t1][t2], 1) << t1 << "," << t2;
}

// Counts the seats written.
struct SitzZaehler final : Rundenansicht {
    int sitze = 0;
    void rang_zeilen_setzen(int) override {}
    void tisch_zeilen_setzen(int) override {}
    // An exchange of two players writes two seats: a count of 2 means one exchange, 0 means none.
    void sitz_geaendert() override { ++sitze; }
};

// Full tables of round 1, set up by hand, with their players' victory points.
class Tauschrunde : public ::testing::TestWithParam<Tauschweg> {
protected:
    std::unique_ptr<Turnier> tu = testlauf::neues_turnier(max_spieler);
    FesteEinstellungen einstellungen;
    SitzZaehler ansicht;
    Zufall zufall;
    // Declared after the three members it is built from, because members are initialised in order
    // of declaration. It refers to them, so a setting changed later in a test still reaches the
    // sweep.
    Umgebung u{einstellungen, ansicht, zufall};
    Tischbereiche bereiche;

    // Fill tables from 1 upward: volle_tische becomes the highest table filled so far, and every
    // table below it counts as full. The ranges are rebuilt last, once seats, points and table
    // count are in place.
    void besetze(int t, Sitze spieler, Sitze punkte = {}) {
        for (int s = 1; s <= plaetze; ++s) {
            setz(*tu, ansicht, spieler[s - 1], t, s);
            tu->sp(spieler[s - 1]).siegpunkte = punkte[s - 1];
        }
        tu->volle_tische = tu->anzahl_tische = std::max(tu->volle_tische, t);
        bereiche_setzen(*tu, bereiche);
    }
    // Writes both halves, since the engine keeps its count matrices symmetric.
    void begegnet(int a, int b, std::uint8_t n = 1) { tu->begegnungen[a][b] = tu->begegnungen[b][a] = n; }
    Sitze sitze(int t) const {
        const auto& s = tu->tisch(1, t).sitz;
        return {s[1], s[2], s[3], s[4]};
    }
    void durchgang(std::int32_t zugabe) {
        // besetze() writes seats through the same view, so the counter must restart here to count
        // only the sweep's own writes.
        ansicht.sitze = 0;
        tauschdurchgang(*tu, u, bereiche, zugabe, GetParam());
    }
};

TEST_P(Tauschrunde, FirstImprovingCandidateIsTakenAndLaterOnesSeeTheNewSeating) {
    besetze(1, {1, 2, 3, 4});
    besetze(2, {5, 6, 7, 8});
    begegnet(1, 2);
    durchgang(0);
    // (4, x) and (3, x) keep 1 and 2 together; (2, 1) separates them and nothing improves after it.
    EXPECT_EQ(sitze(1), (Sitze{1, 5, 3, 4}));
    EXPECT_EQ(sitze(2), (Sitze{2, 6, 7, 8}));
    EXPECT_EQ(ansicht.sitze, 2);
    // With a sum of 0 no later candidate can lower it further, which is why the sweep stops at one
    // exchange.
    EXPECT_EQ(auslosungswert(*tu, 1) + auslosungswert(*tu, 2), 0);
    for (int p : {2, 5}) EXPECT_EQ(tu->sp(p).tisch, p == 2 ? 2 : 1);
}

TEST_P(Tauschrunde, NoExchangeWhenNobodyHasMet) {
    besetze(1, {1, 2, 3, 4});
    besetze(2, {5, 6, 7, 8});
    besetze(3, {9, 10, 11, 12});
    durchgang(0);
    EXPECT_EQ(ansicht.sitze, 0);
}

// Points 3 and 5 belong to groups 1 and 2, so with no allowance 1 and 2 stay together. Allowance 2
// lets table 1 accept up to 3 + 2 = 5 and table 2 down to 5 - 2 = 3; players 2 and 5 change places
// and both ranges become 3 to 5.
TEST_P(Tauschrunde, AllowanceLetsPlayersCrossScoreGroupsAndWidensTheRanges) {
    const struct { std::int32_t zugabe; Sitze tisch1; std::int32_t min1, max1, min2, max2; } faelle[] = {
        {0, {1, 2, 3, 4}, 3, 3, 5, 5},
        {2, {1, 5, 3, 4}, 3, 5, 3, 5},
    };
    for (const auto& f : faelle) {
        tu = testlauf::neues_turnier(max_spieler);
        // besetze() only ever raises volle_tische, so each case starts it from zero.
        tu->volle_tische = 0;
        besetze(1, {1, 2, 3, 4}, {3, 3, 3, 3});
        besetze(2, {5, 6, 7, 8}, {5, 5, 5, 5});
        begegnet(1, 2);
        durchgang(f.zugabe);
        EXPECT_EQ(sitze(1), f.tisch1) << f.zugabe;
        EXPECT_EQ(bereiche.tisch_min[1], f.min1) << f.zugabe;
        EXPECT_EQ(bereiche.tisch_max[1], f.max1) << f.zugabe;
        EXPECT_EQ(bereiche.tisch_min[2], f.min2) << f.zugabe;
        EXPECT_EQ(bereiche.tisch_max[2], f.max2) << f.zugabe;
    }
}

// Player 1 (0 points) met everybody at table 1 and player 6 once; the others at table 1 have
// 3 points and may not move to the 0-point table 2.
TEST_P(Tauschrunde, UncheckedSumRuleRefusesAnExchangeThatWorsensATable) {
    const struct { bool summenoptimiert; Sitze tisch2; } faelle[] = {
        {true, {1, 5, 7, 8}},   // (1, 1) takes 5 (sums 3 + 0 -> 0 + 1), then (1, 2) takes 6
        {false, {5, 1, 7, 8}},  // (1, 1) would worsen table 2; (1, 2) is taken
    };
    for (const auto& f : faelle) {
        tu = testlauf::neues_turnier(max_spieler);
        tu->volle_tische = 0;
        einstellungen.v_tausch_summenoptimiert = f.summenoptimiert;
        besetze(1, {1, 2, 3, 4}, {0, 3, 3, 3});
        besetze(2, {5, 6, 7, 8});
        for (int p : {2, 3, 4}) begegnet(1, p);
        begegnet(1, 6);
        durchgang(0);
        // Both rules end with the same table 1; only the order at table 2 shows whether player 1
        // left in the first exchange or the second.
        EXPECT_EQ(sitze(1), (Sitze{6, 2, 3, 4})) << f.summenoptimiert;
        EXPECT_EQ(sitze(2), f.tisch2) << f.summenoptimiert;
    }
}

// a1 and a2 are the table values before the exchange, b1 and b2 after it. An equal sum is not
// enough: 1 + 0 to 0 + 1 is refused. Without v_tausch_summenoptimiert neither table may get worse,
// so 3 + 0 to 0 + 1 is refused although the sum falls from 3 to 1.
TEST(TauschLohnt, NeedsALowerSumAndUncheckedNoWorseTable) {
    const struct { int a1, a2, b1, b2; bool summenoptimiert, lohnt; } faelle[] = {
        {3, 0, 0, 1, true, true}, {3, 0, 0, 1, false, false}, {3, 0, 1, 0, false, true},
        {1, 0, 0, 1, true, false}, {2, 2, 1, 2, false, true},  {0, 0, 0, 0, true, false},
    };
    for (const auto& f : faelle) {
        FesteEinstellungen e;
        e.v_tausch_summenoptimiert = f.summenoptimiert;
        EXPECT_EQ(tausch_lohnt(e, f.a1, f.a2, f.b1, f.b2), f.lohnt)
            << f.a1 << " " << f.a2 << " " << f.b1 << " " << f.b2 << " " << f.summenoptimiert;
    }
}

// Runs without a parameter, so it must not call durchgang(), which needs GetParam(). Player 1 has
// 6 points and fits neither the range 0 to 3 of table 2 nor the score group of anybody there.
TEST_F(Tauschrunde, ScoreGroupOrRangeDecidesWhoMayMove) {
    besetze(1, {1, 2, 3, 4}, {6, 6, 3, 3});
    besetze(2, {5, 6, 7, 8}, {3, 3, 0, 0});
    for (int s2 = 1; s2 <= plaetze; ++s2) EXPECT_FALSE(tausch_zulaessig(*tu, bereiche, 1, 1, 2, s2, 0)) << s2;
    EXPECT_TRUE(tausch_zulaessig(*tu, bereiche, 1, 3, 2, 1, 0));   // 3 with 3: one score group
    EXPECT_FALSE(tausch_zulaessig(*tu, bereiche, 1, 3, 2, 3, 0));  // 0 lies outside 3 to 6
}

// The group is (points + 1) / 3 in integer division: 4 gives 5 / 3 = 1, 5 gives 6 / 3 = 2, and -2
// gives -1 / 3 = 0.
TEST(Punktgruppe, ThreePointsPerGroupTruncatedTowardZero) {
    const struct { std::int32_t punkte; int gruppe; } faelle[] = {
        {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {-1, 0}, {-2, 0}, {-4, -1},
        {2147483647, -715827882},  // the sum wraps like every point sum
    };
    auto tu = testlauf::neues_turnier(4);
    KeineAnsicht ansicht;
    setz(*tu, ansicht, 1, 1, 1);
    for (const auto& f : faelle) {
        tu->sp(1).siegpunkte = f.punkte;
        EXPECT_EQ(punktgruppe(*tu, 1, 1), f.gruppe) << f.punkte;
    }
}

// The lower bound is the smaller of minimum and maximum - allowance, the upper bound the larger of
// maximum and minimum + allowance. Range 3 to 5 with allowance 3 thus accepts 2 to 6, while 0 to 6
// is already wider than 3 and stays as it is. At the far end 5 - 2147483647 = -2147483642 is the
// last value accepted.
TEST(ImBereich, AllowanceStretchesOnlyANarrowRange) {
    Tischbereiche b;
    b.tisch_min[1] = 3, b.tisch_max[1] = 5;  // 2 wide
    b.tisch_min[2] = 0, b.tisch_max[2] = 6;  // 6 wide
    const struct { int t; std::int32_t v, zugabe; bool drin; } faelle[] = {
        {1, 3, 0, true},  {1, 5, 0, true},  {1, 2, 0, false}, {1, 6, 0, false}, {1, 2, 3, true},
        {1, 6, 3, true},  {1, 1, 3, false}, {1, 7, 3, false}, {2, 0, 3, true},  {2, 6, 3, true},
        {2, -1, 3, false}, {2, 7, 3, false},
        {1, 2147483647, 2147483647, true},  // 3 + allowance does not wrap
        {1, -2147483642, 2147483647, true}, {1, -2147483643, 2147483647, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(im_bereich(b, f.v, f.t, f.zugabe), f.drin) << f.t << " " << f.v << " " << f.zugabe;
}

// Runs each TEST_P above once per sweep, so both must produce the same seats. The lambda puts the
// name of the sweep into the test name in place of an index.
INSTANTIATE_TEST_SUITE_P(BeideWege, Tauschrunde, ::testing::Values(Tauschweg::schnell, Tauschweg::wortgetreu),
                         [](const auto& info) { return info.param == Tauschweg::schnell ? "schnell" : "wortgetreu"; });

// Players 1 to 4 with victory points 9, 7, 5, 3 unless given: best, second, third, fourth.
TEST(TischOrdnen, RanksThenChoosesTheCheapestSplitTiesToTheEarlier) {
    struct Treffen { int a, b; std::uint8_t partner, begegnet; };
    // X pairs best with fourth, Y best with third, Z best with second. Y replaces X, and Z the
    // winner so far, only when strictly cheaper. Z reached from X ends as {1, 2, 4, 3}, by way of
    // Y as {1, 2, 3, 4}, so the last two seats show the path taken.
    const struct { const char* fall; Sitze sitze, punkte; std::vector<Treffen> treffen; Sitze ergebnis; } faelle[] = {
        {"rank values 5 3 9 7", {1, 2, 3, 4}, {5, 3, 9, 7}, {}, {3, 2, 4, 1}},
        {"all level, nobody met", {4, 2, 1, 3}, {0, 0, 0, 0}, {}, {4, 2, 1, 3}},
        {"X cheapest", {1, 2, 3, 4}, {9, 7, 5, 3}, {}, {1, 4, 2, 3}},
        {"best and fourth partners: Y, Z only equal", {1, 2, 3, 4}, {9, 7, 5, 3}, {{1, 4, 1, 1}}, {1, 3, 2, 4}},
        {"X equal to Y, Z cheaper", {1, 2, 3, 4}, {9, 7, 5, 3}, {{1, 4, 1, 1}, {1, 3, 1, 1}}, {1, 2, 4, 3}},
        {"Y below X, Z below Y", {1, 2, 3, 4}, {9, 7, 5, 3}, {{1, 4, 2, 2}, {1, 3, 1, 1}}, {1, 2, 3, 4}},
        // -0.06 against -0.05 - 0.01 in doubles; in hundredths a tie, so X stays
        {"exact tie in hundredths", {1, 2, 3, 4}, {9, 7, 5, 3}, {{2, 3, 0, 6}, {1, 3, 0, 1}, {2, 4, 0, 5}}, {1, 4, 2, 3}},
        {"earlier meetings break a partner tie", {1, 2, 3, 4}, {9, 7, 5, 3}, {{1, 2, 0, 3}}, {1, 2, 4, 3}},
    };
    for (const auto& f : faelle) {
        auto tu = testlauf::neues_turnier(4);
        KeineAnsicht ansicht;
        for (int s = 1; s <= plaetze; ++s) {
            setz(*tu, ansicht, f.sitze[s - 1], 1, s);
            // Points are listed by player number, not by seat, hence the lookup through the seated
            // player.
            tu->sp(f.sitze[s - 1]).siegpunkte = f.punkte[f.sitze[s - 1] - 1];
        }
        for (const Treffen& t : f.treffen) {
            tu->partnerzahl[t.a][t.b] = tu->partnerzahl[t.b][t.a] = t.partner;
            tu->begegnungen[t.a][t.b] = tu->begegnungen[t.b][t.a] = t.begegnet;
        }
        tisch_ordnen(*tu, ansicht, 1);
        const auto& s = tu->tisch(1, 1).sitz;
        EXPECT_EQ((Sitze{s[1], s[2], s[3], s[4]}), f.ergebnis) << f.fall;
        // The seat stored with each player must follow the reordering, or player and table would
        // disagree.
        for (int k = 1; k <= plaetze; ++k) EXPECT_EQ(tu->sp(s[k]).platz, k) << f.fall;
    }
}

// Two partnerships and five meetings give 2 * 100 - 5 = 195. Player 0, the mark of an empty seat,
// has only zero counts and adds nothing.
TEST(Partnerwert, HundredthsOfPartnershipsLessMeetings) {
    auto tu = testlauf::neues_turnier(4);
    tu->partnerzahl[1][2] = 2;
    tu->begegnungen[1][2] = 5;
    EXPECT_EQ(partnerwert(*tu, 1, 2), 195);
    EXPECT_EQ(partnerwert(*tu, 3, 4), 0);
    EXPECT_EQ(partnerwert(*tu, 0, 4), 0);
}

}  // namespace
}  // namespace vemdo
