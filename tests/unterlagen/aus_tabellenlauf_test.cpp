// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/aus_tabellenlauf.h"

#include "generator/lauf_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vemdo::test {
namespace {

// Compares the data for the printed documents with the state of the generator run they are built
// from. laufen() produces a Lauf, whose tu holds tables and sums per player, and
// unterlagen_aus_lauf() turns it into players, round plans and standings. The state counts rounds,
// tables and seats from 1, while the vectors in Unterlagen count from 0, hence the shifts by one
// throughout.
TEST(UnterlagenAusDemLauf, EveryRoundHoldsEveryPlayerOnceAtTheSeatsOfTheState) {
    const Lauf l = laufen(eingaben(62, 5), 3);
    const Unterlagen u = unterlagen_aus_lauf(*l.tu, {"Turnier", "1.1.2027", nullptr});
    ASSERT_EQ(u.spieler.size(), 62u);
    EXPECT_EQ(u.spieler[26].name, "A_Sp_27");
    ASSERT_EQ(u.runden.size(), 5u);
    for (const Rundenplan& r : u.runden) {
        // A multiset, so that a player seated twice shows up as well as one left out. Two byes and
        // 15 tables of four must give the numbers 1 to 62 exactly once.
        std::multiset<int> gesehen(r.freilose.begin(), r.freilose.end());
        EXPECT_EQ(r.freilose.size(), 2u);
        ASSERT_EQ(r.tische.size(), 15u);
        for (const Tischdaten& t : r.tische) {
            EXPECT_FALSE(t.ergebnis) << "0 : 0 of a run without results is no result";
            for (int s = 1; s <= 4; ++s) {
                EXPECT_EQ(t.sitz[static_cast<std::size_t>(s - 1)], l.tu->tisch(r.nummer, t.nummer).sitz[s]);
                gesehen.insert(t.sitz[static_cast<std::size_t>(s - 1)]);
            }
        }
        std::multiset<int> alle;
        for (int p = 1; p <= 62; ++p) alle.insert(p);
        EXPECT_EQ(gesehen, alle) << "Runde " << r.nummer;
    }
    EXPECT_TRUE(u.rangliste.empty());
}

TEST(UnterlagenAusDemLauf, NoRoundsWithoutARunOrAfterARunOfNoRounds) {
    const Lauf leer = laufen(eingaben(0, 7));
    EXPECT_TRUE(unterlagen_aus_lauf(*leer.tu, {}).runden.empty());
    // A run of 0 rounds after a longer one leaves the counter behind emptied tables.
    Lauf l = laufen(eingaben(20, 4));
    KeineAnsicht ansicht;
    Zufall zufall(1);
    FesteEinstellungen e;
    FesteEingaben ein = eingaben(20, 0);
    tabelle_erzeugen(*l.tu, Umgebung{e, ansicht, zufall}, ein, l.aus);
    // After four rounds the counter stands one past the last, and the run of 0 rounds does not set
    // it back. Checked so that the test keeps hold of the case it is about.
    EXPECT_EQ(l.tu->runde, 5);
    EXPECT_TRUE(unterlagen_aus_lauf(*l.tu, {}).runden.empty());
}

// Results decide the standings by the one rule; level players share the range of their places.
TEST(UnterlagenAusDemLauf, StandingsFollowThePointsAndShareLevelPlaces) {
    // The variable has the same name as the namespace. wertung::Zeile still compiles, because the
    // name before :: is looked up among namespaces and types only.
    FesteEinstellungen wertung;
    wertung.v_sieg = 2;
    wertung.v_unentschieden = 1;
    // Keyed by round and table. Table 2 of round 2 is left without a result, so the list covers a
    // win for either team, a draw and a table not played.
    Ergebnisliste ergebnisse;
    ergebnisse[{1, 1}] = {100, 50};
    ergebnisse[{1, 2}] = {70, 70};
    ergebnisse[{2, 1}] = {30, 90};
    const Lauf l = laufen(eingaben(9, 2), 5, ergebnisse, wertung);
    const Unterlagen u = unterlagen_aus_lauf(*l.tu, {"T", "", &wertung});
    ASSERT_EQ(u.rangliste.size(), 9u);
    for (std::size_t i = 1; i < u.rangliste.size(); ++i) {
        const wertung::Zeile& a = u.rangliste[i - 1];
        const wertung::Zeile& b = u.rangliste[i];
        const bool level = a.siegpunkte == b.siegpunkte && a.spielpunkte == b.spielpunkte && a.siege == b.siege;
        EXPECT_TRUE(wertung::steht_vor(a, b));
        // Level players keep the place of the one before them, and the next one takes his position
        // in the list: after two players on place 2 comes place 4.
        EXPECT_EQ(b.platz, level ? a.platz : static_cast<int>(i) + 1);
        if (level) EXPECT_TRUE(a.geteilt() && b.geteilt());
    }
    for (const wertung::Zeile& z : u.rangliste) {
        EXPECT_EQ(z.siegpunkte, l.tu->sp(z.nr).siegpunkte) << "the rounds evaluated once more add up to the run's sums";
        EXPECT_EQ(z.spielpunkte, l.tu->sp(z.nr).spielpunkte);
        ASSERT_EQ(z.je_runde.size(), 2u);
        for (std::size_t r = 0; r < 2; ++r) {
            const Rundenplan& plan = u.runden[r];
            const bool frei = std::find(plan.freilose.begin(), plan.freilose.end(), z.nr) != plan.freilose.end();
            EXPECT_EQ(wertung::eintrag_text(z.je_runde[r]) == "F", frei);
        }
    }
    // The winners of round 1, table 1 carry their 100 points.
    const Tischdaten& t = u.runden[0].tische[0];
    const auto zeile = [&](int nr) {
        return *std::find_if(u.rangliste.begin(), u.rangliste.end(), [nr](const wertung::Zeile& z) { return z.nr == nr; });
    };
    // Places 0 and 1 of the seats are team A and 2 and 3 team B, so seat 0 carries the 100 and
    // seat 3 the 50.
    EXPECT_EQ(wertung::eintrag_text(zeile(t.sitz[0]).je_runde[0]), "100");
    EXPECT_EQ(wertung::eintrag_text(zeile(t.sitz[3]).je_runde[0]), "50");
    EXPECT_TRUE(zeile(t.sitz[0]).je_runde[0].gewonnen());
    EXPECT_FALSE(zeile(t.sitz[3]).je_runde[0].gewonnen());
}

}  // namespace
}  // namespace vemdo::test
