// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/aus_turnierleitung.h"

#include "leitung/turnier/turnier_rangliste.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vemdo::test {
namespace {

// Builds the tournament two tests share. Eleven players are entered and the last is struck off
// before the first draw, which leaves ten: two tables and two byes. Round 1 has results at both
// tables, 60 : 40 and 50 : 50, while round 2 is drawn and open.
Turnierleitung zwei_runden_mit_ergebnissen_der_ersten() {
    std::vector<Namenseintrag> namen;
    for (const char* n : {"Jürgen Weiß", "Anna Ärger", "Otto Öhler", "Ulla Übel", "Bernd Abel", "Karl Klein", "Maria Groß",
                          "Peter Pan", "Zora Zahn", "Ida Igel", "Fehlt Heute"})
        namen.push_back({n, namen.size() % 3 == 0 ? "SV Süßen" : ""});
    Turniervorgaben v;
    v.seed = 3;
    v.wertung.v_sieg = 2;
    v.wertung.v_unentschieden = 1;
    Turnierleitung tl = *Turnierleitung::anlegen(namen, v).turnier;
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that returns one.
    EXPECT_TRUE(tl.anwesenheit_setzen({11}));
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    // Two entries are enough because ten players fill two tables; the loop takes the table count
    // from the round and uses entry t - 1 for table t.
    const Ergebnis ergebnisse[] = {{60, 40}, {50, 50}};
    for (int t = 1; t <= static_cast<int>(tl.runde(1).tische.size()); ++t)
        EXPECT_TRUE(tl.ergebnis_eintragen(1, t, ergebnisse[t - 1].a, ergebnisse[t - 1].b));
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    return tl;
}

// Compares the converted rounds with the tournament's own, table by table, including which tables
// have no result.
TEST(UnterlagenAusDemTurnier, PlayersRoundsAndResultsAreThoseOfTheTournament) {
    const Turnierleitung tl = zwei_runden_mit_ergebnissen_der_ersten();
    const Unterlagen u = unterlagen_aus_turnier(tl, "Pokal", "1.1.2027");
    EXPECT_EQ(u.turniername, "Pokal");
    ASSERT_EQ(u.spieler.size(), 10u) << "the player struck off before round 1 is on no page";
    EXPECT_EQ(u.spieler[0].name, "Jürgen Weiß");
    EXPECT_EQ(u.spieler[0].verein, "SV Süßen");
    ASSERT_EQ(u.runden.size(), 2u);
    for (int r = 1; r <= 2; ++r) {
        // Rounds count from 1, the vector from 0.
        const Rundenplan& plan = u.runden[static_cast<std::size_t>(r - 1)];
        const Rundenbelegung& b = tl.runde(r);
        EXPECT_EQ(plan.nummer, r);
        EXPECT_EQ(plan.freilose, b.freilose);
        ASSERT_EQ(plan.tische.size(), b.tische.size());
        for (std::size_t t = 0; t < plan.tische.size(); ++t) {
            EXPECT_EQ(plan.tische[t].nummer, static_cast<int>(t) + 1);
            EXPECT_EQ(plan.tische[t].sitz, b.tische[t].sitze);
            EXPECT_EQ(plan.tische[t].ergebnis.has_value(), b.tische[t].ergebnis.has_value());
            if (plan.tische[t].ergebnis) {
                EXPECT_EQ(plan.tische[t].ergebnis->a, b.tische[t].ergebnis->a);
                EXPECT_EQ(plan.tische[t].ergebnis->b, b.tische[t].ergebnis->b);
            }
        }
    }
}

TEST(UnterlagenAusDemTurnier, StandingsCountTheEvaluatedRoundsAndShareTheModelsPlaces) {
    const Turnierleitung tl = zwei_runden_mit_ergebnissen_der_ersten();
    const Unterlagen u = unterlagen_aus_turnier(tl, "Pokal", "");
    const Rangliste rl = turnier_rangliste(tl);
    EXPECT_EQ(u.ausgewertet, 1) << "round 2 has no results yet";
    ASSERT_EQ(u.rangliste.size(), rl.zeilen.size());
    bool geteilt_gesehen = false;
    for (std::size_t i = 0; i < rl.zeilen.size(); ++i) {
        const wertung::Zeile& z = u.rangliste[i];
        EXPECT_EQ(z.nr, rl.zeilen[i].nr);
        EXPECT_EQ(wertung::platz_text(z), wertung::platz_text(rl.zeilen[i]));
        const auto gleich = std::count_if(rl.zeilen.begin(), rl.zeilen.end(), [&](const auto& x) { return x.platz == z.platz; });
        // A shared place runs from the first to the last it covers: if four players share place 3,
        // it ends at 3 + 4 - 1 = 6. With nobody level both ends are the same.
        EXPECT_EQ(z.platz_bis, z.platz + gleich - 1);
        geteilt_gesehen |= z.geteilt();
        ASSERT_EQ(z.je_runde.size(), 1u);
        const bool frei = std::count(u.runden[0].freilose.begin(), u.runden[0].freilose.end(), z.nr) > 0;
        // With a single round evaluated, its cell must equal the player's total score, or "F" for
        // a bye.
        EXPECT_EQ(wertung::eintrag_text(z.je_runde[0]), frei ? "F" : std::to_string(z.spielpunkte));
    }
    // Without a shared place in the data the check of platz_bis would test nothing but single
    // places.
    EXPECT_TRUE(geteilt_gesehen) << "the drawn table 50 : 50 leaves four players level";
}

// Two states without standings: before any draw there are no rounds either, and after the draw
// there is one round but nothing evaluated.
TEST(UnterlagenAusDemTurnier, NoStandingsBeforeTheFirstResults) {
    std::vector<Namenseintrag> namen(8, {"Name", ""});
    Turnierleitung tl = *Turnierleitung::anlegen(namen, {}).turnier;
    EXPECT_TRUE(unterlagen_aus_turnier(tl, "T", "").runden.empty());
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    const Unterlagen u = unterlagen_aus_turnier(tl, "T", "");
    EXPECT_EQ(u.runden.size(), 1u);
    EXPECT_TRUE(u.rangliste.empty());
    EXPECT_EQ(u.ausgewertet, 0);
}

}  // namespace
}  // namespace vemdo::test
