// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gruendlich.h"
#include "core/konstruktion.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/core/turnierlauf.h"

namespace vemdo {
namespace {

// Small budgets: the tests prove behaviour, the benchmark proves quality and speed.
GruendlichVorgaben vorgaben(std::uint32_t seed, std::int64_t schritte = 20'000) {
    GruendlichVorgaben v;
    v.seed = seed;
    v.schritte = schritte;
    v.arbeiter = 2;
    // The limit is generous so that the step budget ends the search. If the clock ended it, the
    // result would depend on the machine's speed and the same seed could give different tables.
    v.zeitgrenze = std::chrono::minutes(10);
    return v;
}

// Plays the plan through the state as the table run does and checks what the engine's own
// tournaments always satisfy; returns the sum of the counts the run would print.
std::int64_t durchspielen(const Auslosungsplan& plan) {
    testlauf::Testturnier t(plan.spieler);
    Turnier& tu = *t.tu;
    std::int64_t gedruckt = 0;
    for (int r = 1; r <= plan.anzahl_runden(); ++r) {
        runde_initialisieren(tu, t.u);
        plan_paaren(tu, t.u, plan);
        // Player numbers start at 1, so the extra element leaves index 0 unused.
        std::vector<int> gesehen(static_cast<std::size_t>(plan.spieler + 1), 0);
        for (int tisch = 1; tisch <= tu.anzahl_tische; ++tisch) {
            // Full tables come first and the byes share the one table after them. With 63 players,
            // tables 1 to 15 seat four each and table 16 seats three.
            const int belegt = tisch <= tu.volle_tische ? plaetze : tu.anzahl_freilose;
            for (int s = 1; s <= belegt; ++s) {
                const int p = tu.tisch(r, tisch).sitz[s];
                EXPECT_TRUE(p >= 1 && p <= plan.spieler) << "round " << r;
                // A failed EXPECT does not leave the function, so the range is tested again before
                // the number is used as an index.
                if (p >= 1 && p <= plan.spieler) ++gesehen[static_cast<std::size_t>(p)];
                // A seat is recorded twice, at the table and with the player, and the two records
                // must agree.
                EXPECT_EQ(tu.sp(p).tisch, tisch);
                EXPECT_EQ(tu.sp(p).platz, s);
            }
        }
        for (int p = 1; p <= plan.spieler; ++p) EXPECT_EQ(gesehen[static_cast<std::size_t>(p)], 1) << "round " << r;
        // An empty seat 1 ends the walk over the tables, so the last slot has to stay free even
        // when the field fills all the others.
        EXPECT_EQ(tu.tisch(r, tisch_slots).sitz[1], 0);
        // The values must be summed before the round is closed: auslosungswert counts the meetings
        // booked so far, and once this round is evaluated its own meetings would be among them.
        for (int tisch = 1; tisch <= tu.volle_tische; ++tisch) gedruckt += auslosungswert(tu, tisch);
        testlauf::runde_abschliessen(tu, t.u, testlauf::null_zu_null);
        int wenigste = max_runden, meiste = 0;
        for (int p = 1; p <= plan.spieler; ++p) {
            // The diagonal of partnerzahl counts byes. A spread of at most 1 after each round
            // means that nobody has a second bye while someone is still without a first.
            wenigste = std::min<int>(wenigste, tu.partnerzahl[p][p]);
            meiste = std::max<int>(meiste, tu.partnerzahl[p][p]);
        }
        if (plan.spieler > 0) {
            EXPECT_LE(meiste - wenigste, 1) << "byes after round " << r;
        }
    }
    return gedruckt;
}

// A field to draw; 0 players and 0 rounds are both valid and must give a plan with the requested
// number of rounds.
struct Groesse {
    int spieler, runden;
};

class GruendlichGroessen : public testing::TestWithParam<Groesse> {};

TEST_P(GruendlichGroessen, SeatsEveryoneOnceFairlyAndCountsWhatThePrintedLinesShow) {
    const Groesse g = GetParam();
    const GruendlichErgebnis e = gruendlich_auslosen(g.spieler, g.runden, vorgaben(3));
    ASSERT_EQ(e.plan.anzahl_runden(), g.runden);
    EXPECT_TRUE(freilose_fair(e.plan));
    // The reported value is confirmed in two ways: bewerten counts the finished plan anew, and
    // durchspielen sums what auslosungswert returns while the plan is played round by round.
    EXPECT_EQ(bewerten(e.plan), e.wert);
    EXPECT_EQ(durchspielen(e.plan), e.wert.begegnungen);
    EXPECT_FALSE(e.zeitgrenze_erreicht);
}

// Sizes without tables, with one table, with 1 to 3 byes, a developed base round (28, 63),
// an affine plane (16), developed designs (40, 60) with one more round (60 x 20) and extra
// players seated into them (43, 61), one player fewer (27, 47), rounds beyond a design (52 x 20),
// and the largest field.
INSTANTIATE_TEST_SUITE_P(Groessen, GruendlichGroessen,
                         testing::Values(Groesse{0, 3}, Groesse{3, 4}, Groesse{5, 6}, Groesse{10, 20},
                                         Groesse{16, 5}, Groesse{28, 9}, Groesse{61, 20}, Groesse{62, 7},
                                         Groesse{63, 20}, Groesse{280, 20}, Groesse{40, 0}, Groesse{40, 13},
                                         Groesse{60, 19}, Groesse{60, 20}, Groesse{43, 13}, Groesse{47, 15},
                                         Groesse{52, 20}, Groesse{27, 8}));

// Without byes, and with byes that the search passes on (37 players over 12 rounds).
TEST(Gruendlich, SameSeedGivesTheSameTableDifferentSeedsDiffer) {
    for (const Groesse g : {Groesse{32, 10}, Groesse{37, 12}}) {
        const GruendlichErgebnis a = gruendlich_auslosen(g.spieler, g.runden, vorgaben(7));
        const GruendlichErgebnis b = gruendlich_auslosen(g.spieler, g.runden, vorgaben(7));
        const GruendlichErgebnis c = gruendlich_auslosen(g.spieler, g.runden, vorgaben(8));
        // The seatings themselves are compared, since two different tables can have the same
        // repeat counts.
        EXPECT_EQ(a.plan.runden, b.plan.runden) << g.spieler << " x " << g.runden;
        EXPECT_NE(a.plan.runden, c.plan.runden) << g.spieler << " x " << g.runden;
    }
}

TEST(Gruendlich, NeverWorseThanTheEngineOnTheSameSeed) {
    for (const Groesse g : {Groesse{10, 20}, Groesse{32, 10}, Groesse{61, 20}, Groesse{60, 7}}) {
        for (std::uint32_t seed = 1; seed <= 3; ++seed) {
            const GruendlichErgebnis e = gruendlich_auslosen(g.spieler, g.runden, vorgaben(seed, 2'000));
            // The engine's plan is drawn here again from the same seed. wert_engine must match it,
            // or the comparison in the next line would refer to another schedule.
            const Wiederholungen engine = bewerten(engine_plan(g.spieler, g.runden, seed));
            EXPECT_EQ(e.wert_engine, engine);
            EXPECT_LE(e.wert, engine) << g.spieler << " x " << g.runden << " seed " << seed;
        }
    }
}

TEST(Gruendlich, BuiltSchedulesAndSmallFieldsReachNoRepeat) {
    for (const Groesse g : {Groesse{16, 5}, Groesse{64, 20}, Groesse{20, 5}, Groesse{40, 13}, Groesse{40, 6},
                            Groesse{60, 19}, Groesse{52, 17}, Groesse{63, 20}}) {
        const GruendlichErgebnis e = gruendlich_auslosen(g.spieler, g.runden, vorgaben(1, 400'000));
        // A default Wiederholungen holds no repeats, so this asks for zero in every count and not
        // just for few meetings.
        EXPECT_EQ(e.wert, Wiederholungen{}) << g.spieler << " x " << g.runden;
    }
}

TEST(Gruendlich, BuiltSchedulesSeatEveryoneFairlyWithFewRepeats) {
    // hoechstens bounds the repeated meetings. The 45 for 60 x 20 can be reached like this: after
    // 19 rounds only the pairs inside 20 groups of three are unmet, and a last round that seats
    // one whole group and one other player at each of 15 tables repeats 3 meetings per table.
    struct Fall {
        int spieler, runden;
        std::int64_t hoechstens;
    };
    // Designs, a round after one, a part of one, extra players seated into them, one player left
    // out of them (his table mates sit out).
    for (const Fall f : {Fall{40, 13, 0}, Fall{60, 19, 0}, Fall{60, 20, 45}, Fall{32, 10, 5}, Fall{64, 20, 0},
                         Fall{40, 5, 0}, Fall{41, 13, 6}, Fall{61, 20, 45}, Fall{62, 20, 45}, Fall{63, 20, 0},
                         Fall{39, 13, 0}, Fall{15, 5, 0}, Fall{59, 20, 45}, Fall{31, 10, 5}, Fall{52, 17, 0},
                         Fall{68, 20, 0}, Fall{47, 15, 0}, Fall{27, 8, 0}}) {
        Wuerfel w(5);
        const std::optional<Auslosungsplan> plan = konstruierter_plan(f.spieler, f.runden, w);
        // The check has to end the test here, because the lines below dereference the plan.
        ASSERT_TRUE(plan.has_value()) << f.spieler << " x " << f.runden;
        EXPECT_EQ(plan->anzahl_runden(), f.runden);
        EXPECT_TRUE(freilose_fair(*plan));
        // Playing the plan also checks every seat and the spread of byes, so a wrongly seated plan
        // fails even when its count is low enough.
        EXPECT_LE(durchspielen(*plan), f.hoechstens) << f.spieler << " x " << f.runden;
    }
    // The builder returns no plan for some sizes, so its callers must check the result. 40 x 0 is
    // one of them, yet gruendlich_auslosen answers that size with a plan of no rounds.
    for (const Groesse g : {Groesse{13, 8}, Groesse{18, 14}, Groesse{30, 20}, Groesse{40, 0}}) {
        Wuerfel w(5);
        EXPECT_FALSE(konstruierter_plan(g.spieler, g.runden, w).has_value()) << g.spieler << " x " << g.runden;
    }
}

TEST(Gruendlich, RoundsBeyondADesignKeepItsRoundsAndLeaveTheRestToTheSearch) {
    // 52 players meet nobody twice over 17 rounds; three more rounds force at least 234 repeats.
    Wuerfel w(5);
    const std::optional<Auslosungsplan> plan = konstruierter_plan(52, 20, w);
    ASSERT_TRUE(plan.has_value());
    // The first 17 rounds are played as a plan of their own. They hold 17 * 13 * 6 = 1326 pairs,
    // exactly the 52 * 51 / 2 that exist, so zero repeats means each pair has met once.
    EXPECT_EQ(durchspielen(Auslosungsplan{52, {plan->runden.begin(), plan->runden.begin() + 17}}), 0);
    const GruendlichErgebnis e = gruendlich_auslosen(52, 20, vorgaben(1, 400'000));
    EXPECT_TRUE(freilose_fair(e.plan));
    // Twenty rounds hold 20 * 13 * 6 = 1560 pairs and only 1326 are different, which forces the
    // 234 repeats; the search may end up to 6 above that.
    EXPECT_LE(e.wert.begegnungen, 240);
}

TEST(Gruendlich, ATimeLimitOrAStopRequestEndsTheSearchEarlyWithTheBestScheduleSoFar) {
    // The settings take only the address of the flag, so it has to outlive the calls. It is set
    // from the start.
    const std::atomic<bool> halt{true};
    for (const bool angehalten : {false, true}) {
        GruendlichVorgaben v = vorgaben(2, 50'000'000);
        // Each pass leaves one cause for the early end: a limit of zero without a flag, or a set
        // flag with an hour still to go.
        v.zeitgrenze = angehalten ? std::chrono::hours(1) : std::chrono::milliseconds(0);
        if (angehalten) v.abbrechen = &halt;
        const GruendlichErgebnis e = gruendlich_auslosen(32, 10, v);
        // The field also reports a stop request, not just an expired limit.
        EXPECT_TRUE(e.zeitgrenze_erreicht) << angehalten;
        EXPECT_TRUE(freilose_fair(e.plan)) << angehalten;
        EXPECT_LE(e.wert, e.wert_engine) << angehalten;
    }
}

TEST(Gruendlich, ProgressAddsUpToTheTotalSteps) {
    std::atomic<std::int64_t> fortschritt{0};
    GruendlichVorgaben v = vorgaben(4);
    v.fortschritt = &fortschritt;
    gruendlich_auslosen(32, 10, v);
    // The total is computed from the settings alone, without the field size, and must be met
    // exactly when nothing cuts the search short.
    EXPECT_EQ(fortschritt.load(), gruendlich_gesamtschritte(v));
}

TEST(Gruendlich, RepeatsCountedInOrderOfImportance) {
    // 1+2 - 3+4, 5+6 - 7+8, then 1+2 - 3+5, 4+6 - 7+8: pairs 1-2, 1-3, 2-3, 6-7, 6-8, 7-8 meet again.
    const Auslosungsplan plan{8, {{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 5, 4, 6, 7, 8}}};
    const Wiederholungen w = bewerten(plan);
    EXPECT_EQ(w.begegnungen, 6);
    EXPECT_EQ(w.partner, 2);  // 1+2 and 7+8 partnered again
    EXPECT_EQ(w.gegner, 4);   // 1-3, 2-3, 6-7 and 6-8 opposed again
    // The plan has just two rounds, so each of the 6 repeats falls in consecutive rounds.
    EXPECT_EQ(w.folgerunden, 6);
    // The first count decides before the others are looked at: 3 beats 4 even with 9 in all the
    // later ones.
    EXPECT_LT((Wiederholungen{3, 9, 9, 9}), (Wiederholungen{4, 0, 0, 0}));
}

TEST(Gruendlich, UnfairByesAreRecognised) {
    // 5 players: player 5 sits out twice before the others had one bye.
    EXPECT_FALSE(freilose_fair({5, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}}));
    // Seats are filled four at a time and the entry left over sits out: player 5 in round 1, then
    // player 1, so nobody has two byes.
    EXPECT_TRUE(freilose_fair({5, {{1, 2, 3, 4, 5}, {5, 2, 3, 4, 1}}}));
}

}  // namespace
}  // namespace vemdo
