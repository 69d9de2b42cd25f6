// SPDX-License-Identifier: GPL-3.0-or-later
// Whole seeded tournaments: the invariants of every round, and the fast exchange sweep making
// exactly the decisions of the literal one.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/core/turnierlauf.h"

namespace vemdo {
namespace {

// Plays whole seeded tournaments and checks them round by round, then plays equal ones with both
// exchange sweeps and compares the outcome. One Wertung picks the engine's settings and the kind
// of results, so the two match. In each round the seats are checked after pairing and before the
// results go in, because closing the round moves tu.runde on; the byes are checked after that.
enum class Wertung { null, punkte, streng };

// The one seed feeds both the engine's generator and the separate generator of results.
struct Lauf {
    int spieler, runden;
    Wertung wertung;
    std::uint32_t seed;
};

// Both scoring variants share the same point values. They differ in v_siegpdiff, 2 against 0, and
// in whether a lower sum alone justifies an exchange.
FesteEinstellungen einstellungen(Wertung w) {
    FesteEinstellungen e;
    if (w == Wertung::null) return e;
    e.v_sieg = 2, e.v_sieg_1000 = 3, e.v_unentschieden = 1, e.v_freilos = 1, e.v_spielp_freilos = 50;
    e.v_siegpdiff = w == Wertung::punkte ? 2 : 0;
    e.v_tausch_summenoptimiert = w == Wertung::punkte;
    return e;
}

// Results of the full tables: 0 : 0 without scoring, otherwise wins of both kinds and draws.
struct Ergebnisse {
    Wertung wertung;
    std::mt19937 gen;
    std::pair<std::int32_t, std::int32_t> operator()() {
        if (wertung == Wertung::null) return {0, 0};
        // The remainder is cast before the subtraction so that it can go negative: 0 to 159
        // becomes -300 to 1290, and the other side gets 1300 down to -290. A remainder of 80 gives
        // 500 : 500, a draw too.
        const auto a = static_cast<std::int32_t>(gen() % 160) * 10 - 300;
        if (gen() % 6 == 0) return {a, a};
        return {a, 1000 - a};
    }
};

// Tables of every earlier round, per player: 0 for a bye.
using Tischverlauf = std::vector<std::array<int, max_spieler + 1>>;

// Call it between pairing and closing a round; verlauf must hold the earlier rounds only.
void sitzordnung_pruefen(const Turnier& tu, const Tischverlauf& verlauf) {
    std::array<int, max_spieler + 1> gesehen{};
    for (int t = 1; t <= tisch_slots; ++t) {
        for (int s = 1; s <= plaetze; ++s) {
            const int p = tu.tisch(tu.runde, t).sitz[s];
            // After the full tables comes one with the byes on its first seats. 13 players fill
            // three tables, and the fourth has only seat 1 taken.
            if (t > tu.anzahl_tische || (t > tu.volle_tische && s > tu.anzahl_freilose)) {
                ASSERT_EQ(p, 0) << "round " << tu.runde << " table " << t << " seat " << s;
                continue;
            }
            // The range is checked first because p indexes the arrays below.
            ASSERT_GE(p, 1);
            ASSERT_LE(p, tu.anzahl_spieler);
            ++gesehen[p];
            ASSERT_EQ(tu.sp(p).tisch, t);
            ASSERT_EQ(tu.sp(p).platz, s);
        }
    }
    for (int p = 1; p <= tu.anzahl_spieler; ++p) ASSERT_EQ(gesehen[p], 1) << "player " << p;
    for (int i = 1; i < tu.anzahl_rang; ++i) ASSERT_GE(rangwert(tu, tu.rangliste[i]), rangwert(tu, tu.rangliste[i + 1]));

    // The printed count of a table: the earlier rounds in which two of its players sat together.
    for (int t = 1; t <= tu.volle_tische; ++t) {
        const auto& s = tu.tisch(tu.runde, t).sitz;
        // The test for 0 keeps two players who both had a bye in a round from counting as having
        // met.
        int treffen = 0;
        for (int i = 1; i < plaetze; ++i)
            for (int j = i + 1; j <= plaetze; ++j)
                for (const auto& frueher : verlauf) treffen += frueher[s[i]] != 0 && frueher[s[i]] == frueher[s[j]];
        ASSERT_EQ(auslosungswert(tu, t), treffen) << "round " << tu.runde << " table " << t;
    }
}

// The diagonal of partnerzahl counts a player's byes; nobody may be more than one ahead of anybody
// else.
void freilose_pruefen(const Turnier& tu) {
    int wenigste = 255, meiste = 0;
    for (int p = 1; p <= tu.anzahl_spieler; ++p) {
        wenigste = std::min<int>(wenigste, tu.partnerzahl[p][p]);
        meiste = std::max<int>(meiste, tu.partnerzahl[p][p]);
    }
    if (tu.anzahl_spieler > 0) {
        ASSERT_LE(meiste - wenigste, 1) << "after round " << tu.runde - 1;
    }
}

// A pair can meet once a round at most, so no count exceeds max_runden. Row and column 0 belong to
// no player and stay zero.
void matrizen_pruefen(const Turnier& tu) {
    for (const zaehlmatrix* m : {&tu.partnerzahl, &tu.begegnungen}) {
        for (int i = 0; i <= max_spieler; ++i) {
            ASSERT_EQ((*m)[0][i], 0);
            ASSERT_EQ((*m)[i][0], 0);
            for (int j = 0; j <= max_spieler; ++j) {
                ASSERT_EQ((*m)[i][j], (*m)[j][i]) << i << "," << j;
                ASSERT_LE((*m)[i][j], max_runden);
            }
        }
    }
    for (int p = 1; p <= max_spieler; ++p) ASSERT_EQ(tu.begegnungen[p][p], 0);
}

void lauf_pruefen(const Lauf& l) {
    SCOPED_TRACE(::testing::Message() << l.spieler << " players, " << l.runden << " rounds, scoring "
                                      << static_cast<int>(l.wertung) << ", seed " << l.seed);
    testlauf::Testturnier tt(l.spieler, l.seed, einstellungen(l.wertung));
    Turnier* tu = tt.tu.get();
    const Umgebung& u = tt.u;
    Ergebnisse ergebnisse{l.wertung, std::mt19937(l.seed)};
    Tischverlauf verlauf;
    for (int r = 1; r <= l.runden; ++r) {
        testlauf::runde_paaren(*tu, u);
        // An ASSERT in a helper leaves only that helper; the wrapper ends this run as well.
        ASSERT_NO_FATAL_FAILURE(sitzordnung_pruefen(*tu, verlauf));
        // Added after the seat check, or the current round would count as an earlier meeting.
        auto& tische = verlauf.emplace_back();
        for (int p = 1; p <= l.spieler; ++p) tische[p] = tu->sp(p).tisch <= tu->volle_tische ? tu->sp(p).tisch : 0;
        // Passed as an lvalue, so its generator carries on from round to round.
        testlauf::runde_abschliessen(*tu, u, ergebnisse);
        ASSERT_NO_FATAL_FAILURE(freilose_pruefen(*tu));
    }
    EXPECT_EQ(tu->runde, l.runden + 1);
    ASSERT_NO_FATAL_FAILURE(matrizen_pruefen(*tu));
}

TEST(Turnierlauf, EveryRoundSeatsEachPlayerOnceAndKeepsTheCountsConsistent) {
    std::uint32_t seed = 1;
    // Sizes 0 to 3 fill no table at all, 279 leaves three byes and 280 is the largest field.
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 13, 22, 61, 143, 279, 280})
        for (Wertung w : {Wertung::null, Wertung::punkte, Wertung::streng})
            ASSERT_NO_FATAL_FAILURE(lauf_pruefen({n, max_runden, w, seed++}));
    for (int runden : {0, 1, 7, 19}) ASSERT_NO_FATAL_FAILURE(lauf_pruefen({60, runden, Wertung::null, seed++}));
}

// Everything a run leaves behind that the seating decides: the seats of every round, the points.
using Endstand = std::vector<std::int32_t>;

// Two calls with the same Lauf start from the same state and seed, which leaves the sweep as the
// only difference.
Endstand spielen(const Lauf& l, Tauschweg weg) {
    testlauf::Testturnier tt(l.spieler, l.seed, einstellungen(l.wertung));
    Turnier* tu = tt.tu.get();
    const Umgebung& u = tt.u;
    Ergebnisse ergebnisse{l.wertung, std::mt19937(l.seed)};
    for (int r = 1; r <= l.runden; ++r) {
        testlauf::runde_paaren(*tu, u, weg);
        testlauf::runde_abschliessen(*tu, u, ergebnisse);
    }
    Endstand stand;
    // Unplayed rounds and empty slots are included as zeros, so a seat filled by mistake shows up
    // too.
    for (int r = 1; r <= max_runden; ++r)
        for (int t = 1; t <= tisch_slots; ++t)
            for (int s = 1; s <= plaetze; ++s) stand.push_back(tu->tisch(r, t).sitz[s]);
    for (int p = 1; p <= l.spieler; ++p) {
        stand.push_back(tu->sp(p).siegpunkte);
        stand.push_back(tu->sp(p).spielpunkte);
    }
    return stand;
}

TEST(Turnierlauf, FastSweepSeatsExactlyAsTheLiteralSweep) {
    std::uint32_t seed = 1000;
    for (int n : {8, 13, 40, 61, 97, 150, 280}) {
        for (Wertung w : {Wertung::null, Wertung::punkte, Wertung::streng}) {
            // Four seeds up to 61 players and one above give 4 * 3 * 4 + 3 * 3 = 57 comparisons,
            // each of two whole tournaments.
            for (int wiederholung = 0; wiederholung < (n <= 61 ? 4 : 1); ++wiederholung) {
                const Lauf l{n, max_runden, w, seed++};
                EXPECT_TRUE(spielen(l, Tauschweg::schnell) == spielen(l, Tauschweg::wortgetreu))
                    << n << " players, scoring " << static_cast<int>(w) << ", seed " << l.seed;
            }
        }
    }
}

}  // namespace
}  // namespace vemdo
