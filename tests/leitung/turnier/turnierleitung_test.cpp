// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "leitung/turnier/turnierleitung.h"
#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// Scoring shared by many tests here: 2 victory points for a win, 1 for a draw, and a bye worth 2
// victory points plus 50 game points. The test of the standings in play has these numbers written
// into its expected rows, so a change here has to be carried over there. Fields not set keep the
// defaults of FesteEinstellungen.
FesteEinstellungen punktwertung() {
    FesteEinstellungen w;
    w.v_sieg = 2;
    w.v_sieg_1000 = 3;
    w.v_unentschieden = 1;
    w.v_freilos = 2;
    w.v_spielp_freilos = 50;
    return w;
}

// Without a scoring argument the defaults of FesteEinstellungen apply. The kind of draw and the
// number of rounds stay at their defaults too; tests of a fixed plan set both afterwards, because
// a plan without a round count is refused.
Turniervorgaben schweizer(std::uint32_t seed, const FesteEinstellungen& w = {}) {
    Turniervorgaben v;
    v.seed = seed;
    v.wertung = w;
    return v;
}

// ASSERT macros work only in functions returning void, so creation is checked with EXPECT, and the
// error text of the refused creation goes into the failure message.
Turnierleitung neu(int spieler, const Turniervorgaben& v) {
    Neuanlage n = Turnierleitung::anlegen(spieler, v);
    EXPECT_TRUE(n.turnier) << n.fehler;
    return *n.turnier;
}

// Byes and seated players together, so the result is everyone who takes part in the round. As a
// set it can be compared with an expected field regardless of table order.
std::set<int> spieler_der_runde(const Rundenbelegung& rb) {
    std::set<int> s(rb.freilose.begin(), rb.freilose.end());
    for (const auto& t : rb.tische) s.insert(t.sitze.begin(), t.sitze.end());
    return s;
}

// Played round by round, results after each round, read back from its file between the steps
// where asked: the table of the drawn rounds is the table run's for the same results.
TEST(Turnierleitung, DrawsTheRoundsOfTheTableRunWithTheSameResults) {
    // The lambda is called at once, which lets the constant start from punktwertung() and still
    // differ in two options.
    const FesteEinstellungen mit_optionen = [] {
        FesteEinstellungen w = punktwertung();
        w.v_siegpdiff = 1;
        w.v_tausch_summenoptimiert = false;
        return w;
    }();
    // The fields run from nobody at all, through 3 players who cannot fill a table of four, up to
    // 280, the largest field that can be created. The last member says whether the tournament is
    // written and read back around each draw.
    const struct { int spieler, runden; std::uint32_t seed; FesteEinstellungen wertung; bool datei; } faelle[] = {
        {0, 2, 1, {}, false},  {3, 3, 2, {}, true},          {5, 4, 3, punktwertung(), false},
        {10, 5, 4, {}, true},  {23, 7, 5, mit_optionen, true}, {60, 7, 6, punktwertung(), false},
        {61, 6, 7, mit_optionen, true}, {280, 4, 8, punktwertung(), false}, {14, 20, 9, punktwertung(), true},
    };
    // One folder serves all cases; each case writes e.txt anew, and opening it for writing drops
    // the results of the case before.
    TempOrdner ordner("vemdo_leitung_vertrag");
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spieler << " Spieler, " << f.runden << " Runden, Seed " << f.seed);
        Turnierleitung tl = neu(f.spieler, schweizer(f.seed, f.wertung));
        for (int r = 1; r <= f.runden; ++r) {
            // Read back twice per round: here with the earlier rounds complete, and after the draw
            // with the new round still open. Both states have to survive the file, or the next
            // draw or the entry of results would start from something else.
            if (f.datei) tl = durch_datei(tl);
            ASSERT_TRUE(tl.naechste_runde_auslosen());
            if (f.datei) tl = durch_datei(tl);
            ergebnisse_der_runde(tl, r);
        }
        const std::string datei = (ordner.pfad / "e.txt").string();
        // The stream is a temporary that ends with this statement, so the text is flushed and the
        // file closed before the command line run opens it.
        std::ofstream(datei) << ergebnisdatei_text(f.spieler, f.runden);
        std::vector<std::string> args = {"--spieler", std::to_string(f.spieler), "--runden", std::to_string(f.runden),
                                         "--seed", std::to_string(f.seed), "--ergebnisse", datei};
        // The run has to score as the tournament does, since the scoring decides the standings and
        // these decide who meets whom in the next round.
        const auto w = wertung_argumente(f.wertung);
        args.insert(args.end(), w.begin(), w.end());
        const Aufrufantwort lauf = cli(args);
        // Checked before the table is compared, so that a failed run reports its own error text
        // and not just a difference in output.
        ASSERT_EQ(lauf.status, 0) << lauf.err;
        EXPECT_EQ(tabelle(tl), lauf.out);
    }
}

// The seats of all players at once say what the search for each one says, byes and absent players too.
TEST(Turnierleitung, EveryPlayersSeatAtOnceIsTheSeatFoundForEach) {
    Turniervorgaben v;
    v.seed = 17;
    // Player 2 is withdrawn before the draw, which leaves 7, 9, 10 and 36 players: one table with
    // three byes, two tables with one bye, two tables with two byes, and nine tables with no bye.
    for (const int spieler : {8, 10, 11, 37}) {
        SCOPED_TRACE(spieler);
        Turnierleitung tl = *Turnierleitung::anlegen(spieler, v).turnier;
        ASSERT_TRUE(tl.abmelden(2));
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        const Rundenbelegung& rb = tl.runde(1);
        const int hoechste = spieler + 3;  // numbers beyond the field sit nowhere
        const auto alle = sitzplaetze(rb, hoechste);
        // The vector is indexed directly by start number, hence one entry more than the highest
        // number; the loop below begins at 1 and leaves entry 0 aside.
        ASSERT_EQ(alle.size(), static_cast<std::size_t>(hoechste) + 1);
        for (int nr = 1; nr <= hoechste; ++nr) {
            SCOPED_TRACE(nr);
            const auto einzeln = sitzplatz(rb, nr);
            const auto& zugleich = alle[static_cast<std::size_t>(nr)];
            ASSERT_EQ(einzeln.has_value(), zugleich.has_value());
            // Nobody sits here under this number: it is the withdrawn player 2 or one beyond the
            // field. Both answers have just been found to agree on that, and there is no seat to
            // compare.
            if (!einzeln) continue;
            EXPECT_EQ(einzeln->tisch, zugleich->tisch);
            EXPECT_EQ(einzeln->platz, zugleich->platz);
            EXPECT_EQ(einzeln->freilos, zugleich->freilos);
        }
    }
}

// Two ways to correct are covered. In a Swiss draw the correction comes before the next draw and
// must shape it; in a fixed plan it comes after later rounds were played, and the state rebuilt
// from all results must show no trace of the wrong one.
TEST(Turnierleitung, ACorrectedResultRecomputesWhatFollowsAsAFreshPlayWithIt) {
    // The last round corrected before the next draw: the next round is the one drawn with it.
    Turnierleitung tl = neu(17, schweizer(21, punktwertung()));
    for (int r = 1; r <= 3; ++r) {
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        ergebnisse_der_runde(tl, r);
    }
    // 130 and -30 add up to 100, so the entry is accepted as a valid result although it is not the
    // intended one. Entering the same table again replaces it.
    ASSERT_TRUE(tl.ergebnis_eintragen(3, 2, 130, -30));  // entered wrongly ...
    const Ergebnis richtig = ergebnis_fuer(3, 2);
    ASSERT_TRUE(tl.ergebnis_eintragen(3, 2, richtig.a, richtig.b));  // ... and put right
    // Round 4 is drawn from the standings after the correction. Had the wrong result left anything
    // behind in points or counts, this draw could differ from that of the run below, which knows
    // only the right results.
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ergebnisse_der_runde(tl, 4);
    TempOrdner ordner("vemdo_leitung_korrektur");
    const std::string datei = (ordner.pfad / "e.txt").string();
    std::ofstream(datei) << ergebnisdatei_text(17, 4);
    std::vector<std::string> args = {"--spieler", "17", "--runden", "4", "--seed", "21", "--ergebnisse", datei};
    const auto w = wertung_argumente(punktwertung());
    args.insert(args.end(), w.begin(), w.end());
    EXPECT_EQ(tabelle(tl), cli(args).out);

    // A result of round 1 corrected after round 3: points, counts and histories as if it had
    // been right from the start (a plan, so that both draw the same seats).
    Turniervorgaben plan = schweizer(5, punktwertung());
    // In a plan the seats do not depend on results. In a Swiss draw the wrong result of round 1
    // could send the two tournaments to different seats in round 2, and comparing their histories
    // would mean nothing.
    plan.auslosung = Auslosungsart::plan;
    plan.runden = 3;
    Turnierleitung falsch = neu(12, plan), gleich = neu(12, plan);
    for (int r = 1; r <= 3; ++r) {
        ASSERT_TRUE(falsch.naechste_runde_auslosen());
        ASSERT_TRUE(gleich.naechste_runde_auslosen());
        ergebnisse_der_runde(falsch, r);
        ergebnisse_der_runde(gleich, r);
        if (r == 1) {
            // 1700 - 1600 = 100, again a valid sum. The result is entered right after round 1, so
            // rounds 2 and 3 are drawn and filled in while it stands.
            ASSERT_TRUE(falsch.ergebnis_eintragen(1, 1, 1700, -1600));
        }
    }
    ASSERT_TRUE(falsch.ergebnis_eintragen(1, 1, ergebnis_fuer(1, 1).a, ergebnis_fuer(1, 1).b));
    auto a = std::make_unique<Turnier>(), b = std::make_unique<Turnier>();
    // Both states are built through round 3 into fresh objects, so the comparison covers the
    // meeting counts and lists of partners and opponents as well as the points.
    falsch.zustand_aufbauen(*a, 3);
    gleich.zustand_aufbauen(*b, 3);
    EXPECT_EQ(a->begegnungen, b->begegnungen);
    EXPECT_EQ(a->partnerzahl, b->partnerzahl);
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(a->sp(p).siegpunkte, b->sp(p).siegpunkte) << p;
        EXPECT_EQ(a->sp(p).spielpunkte, b->sp(p).spielpunkte) << p;
        EXPECT_EQ(a->sp(p).partnerliste, b->sp(p).partnerliste) << p;
        EXPECT_EQ(a->sp(p).gegnerliste, b->sp(p).gegnerliste) << p;
    }
    EXPECT_EQ(rangliste_als_csv(turnier_rangliste(falsch)), rangliste_als_csv(turnier_rangliste(gleich)));
}

// Nine players give two full tables and one bye, so tables 1 and 2 take results and table 3 does
// not.
TEST(Turnierleitung, RefusesBadResultsAndDrawsOnlyAfterAllResultsAreIn) {
    Turnierleitung tl = neu(9, schweizer(3));
    EXPECT_THAT(tl.ergebnis_eintragen(1, 1, 50, 50).meldung, HasSubstr("noch keine Runde"));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    // The tournament as text serves as a snapshot: after the refused entries and the refused draw
    // it is compared again, which shows that a refusal changes nothing that is stored.
    const std::string vorher = turnier_als_text(tl);
    // 60 + 50 = 110 misses a multiple of 100. -1 : 101 does add up to 100 and is still refused,
    // since -1 on the first side marks a result not entered. Round 2 does not exist yet when its
    // entry is tried.
    const struct { int r, t, a, b; const char* grund; } abgelehnt[] = {
        {1, 1, 60, 50, "kein Vielfaches von 100"},
        {1, 1, -1, 101, "kein Ergebnis"},
        {1, 3, 50, 50, "kein voller Tisch"},
        {2, 1, 50, 50, "nicht ausgelost"},
        {1, 1, 2147483647, 1, "kein Vielfaches"},  // the sum wraps to -2147483648
    };
    for (const auto& f : abgelehnt) {
        const Antwort x = tl.ergebnis_eintragen(f.r, f.t, f.a, f.b);
        EXPECT_FALSE(x);
        EXPECT_THAT(x.meldung, HasSubstr(f.grund)) << f.a << " : " << f.b;
    }
    // Both tables are still open, so the next round cannot be drawn, and the message names the
    // tables that are waiting.
    const Antwort offen = tl.naechste_runde_auslosen();
    EXPECT_FALSE(offen);
    EXPECT_THAT(offen.meldung, HasSubstr("Tische 1 und 2"));
    EXPECT_EQ(turnier_als_text(tl), vorher);

    // Each entry replaces the one before. 125 - 25 = 100 is a result, -1 : -1 clears the table
    // again, 0 : 0 is a draw, and 1 : -1 adds up to 0 and counts as a result because only the
    // second side is -1. Table 1 therefore ends up filled, and only table 2 remains open.
    for (const auto& [a, b] : {std::pair{125, -25}, {-1, -1}, {0, 0}, {1, -1}}) EXPECT_TRUE(tl.ergebnis_eintragen(1, 1, a, b));
    EXPECT_EQ(tl.offene_tische(), std::vector<int>{2});
    ASSERT_TRUE(tl.offene_tische_unentschieden());
    // Tables are numbered from 1 in calls and messages but from 0 in the vector, so index 1 is
    // table 2, the one that was still open.
    EXPECT_EQ(tl.runde(1).tische[1].ergebnis->a, 0);
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    // Once round 2 has been drawn on top of it, a result of round 1 can be replaced but no longer
    // cleared: clearing would leave an open table beneath a drawn round.
    EXPECT_THAT(tl.ergebnis_eintragen(1, 1, -1, -1).meldung, HasSubstr("nicht gelöscht"));
    EXPECT_TRUE(tl.ergebnis_eintragen(1, 1, 300, -200));  // a correction is always possible
}

// A batch with one bad entry anywhere in it changes nothing; a good one takes every entry.
TEST(Turnierleitung, ABatchOfResultsIsTakenWholeOrNotAtAll) {
    Turnierleitung tl = neu(12, schweizer(5));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    const std::string vorher = turnier_als_text(tl);
    // The bad entry stands last, first and third in turn, next to entries that are valid on their
    // own. 12 players fill three tables, so table 9 does not exist, and round 2 has not been
    // drawn.
    const struct { std::vector<Ergebniseintrag> eintraege; const char* grund; } abgelehnt[] = {
        {{{1, 1, 60, 40}, {1, 2, 60, 50}}, "Runde 1, Tisch 2"},
        {{{1, 9, 50, 50}, {1, 1, 60, 40}}, "kein voller Tisch"},
        {{{1, 1, 60, 40}, {1, 2, 50, 50}, {2, 1, 50, 50}}, "nicht ausgelost"},
    };
    for (const auto& f : abgelehnt) {
        const Antwort a = tl.ergebnisse_eintragen(f.eintraege);
        EXPECT_FALSE(a);
        EXPECT_THAT(a.meldung, HasSubstr(f.grund));
        // Also shows that the valid 60 : 40 for table 1, which is part of two of the batches, was
        // not kept when another entry failed.
        EXPECT_EQ(turnier_als_text(tl), vorher);
    }
    // The sums are 100 in each case, 1000 - 900 included, and the three entries cover the three
    // tables of the round.
    ASSERT_TRUE(tl.ergebnisse_eintragen({{1, 1, 60, 40}, {1, 2, 50, 50}, {1, 3, 1000, -900}}));
    EXPECT_TRUE(tl.offene_tische().empty());
    // A batch may also clear a result with -1 : -1 as long as no later round has been drawn, and
    // the table is then open again.
    ASSERT_TRUE(tl.ergebnisse_eintragen({{1, 2, -1, -1}}));
    EXPECT_EQ(tl.offene_tische(), std::vector<int>{2});
}

// Byes go to the players with the fewest byes among those present.
void freilose_fair(const Turnierleitung& tl) {
    // Byes received before the round under examination. A player not met so far is created with 0
    // by operator[], which is the right count for a late entry as well.
    std::map<int, int> freilose;
    for (int r = 1; r <= tl.gezogene_runden(); ++r) {
        const Rundenbelegung& rb = tl.runde(r);
        for (const int p : rb.freilose) {
            // The comparison includes the others with a bye in the same round. Each of them must
            // be at most as high as the other, so players sharing a round's byes must have had
            // equally many before.
            for (const int q : spieler_der_runde(rb)) EXPECT_LE(freilose[p], freilose[q]) << "Runde " << r << ": " << p << " vor " << q;
        }
        // Raised only after the comparisons of the round. Counted earlier, a first bye would
        // already stand at 1 against the 0 of the seated players, and a fair round would fail.
        for (const int p : rb.freilose) ++freilose[p];
    }
}

// Compares each drawn round with the players whose span of rounds includes it. Equality of the
// sets catches a player left out as well as one seated while absent.
void nur_in_ihren_runden(const Turnierleitung& tl) {
    for (int r = 1; r <= tl.gezogene_runden(); ++r) {
        std::set<int> erwartet;
        for (const Teilnehmer& t : tl.teilnehmer())
            if (t.spielt_in(r)) erwartet.insert(t.nr);
        EXPECT_EQ(spieler_der_runde(tl.runde(r)), erwartet) << "Runde " << r;
    }
}

// The field changes between rounds: 13 players in rounds 1 and 2; in round 3 number 5 leaves and
// 14 joins, so 13 remain; from round 5 number 15 makes it 14. That gives one bye per round at
// first and two from round 5 on.
TEST(Turnierleitung, WithdrawnAndLatePlayersSitOnlyInTheirRounds) {
    for (const Auslosungsart art : {Auslosungsart::schweizer, Auslosungsart::plan}) {
        SCOPED_TRACE(art == Auslosungsart::plan ? "fester Plan" : "Schweizer System");
        Turniervorgaben v = schweizer(11, punktwertung());
        v.auslosung = art;
        v.runden = 7;
        Turnierleitung tl = neu(13, v);
        // A copy, because the late entry replaces the rounds still to come. In a fixed plan it
        // already holds all seven rounds at this point; in the Swiss draw it is not looked at.
        const std::vector<Rundenbelegung> plan_vorher = tl.daten().runden;
        for (int r = 1; r <= 7; ++r) {
            // Leaving and joining come before the draw of round 3, so both take effect in that
            // very round.
            if (r == 3) {
                const Antwort ab = tl.abmelden(5);
                ASSERT_TRUE(ab);
                // Withdrawing a second time finds nothing left to do, and the answer says so in
                // erledigt.
                EXPECT_EQ(tl.abmelden(5).erledigt, false);
                const Antwort nach = tl.nachmelden("  Zoë Nachzüglerin ", "TSV");
                ASSERT_TRUE(nach) << nach.meldung;
                // The new player gets the number after the highest one, 13 + 1 = 14, and spaces
                // around the name are removed.
                EXPECT_EQ(tl.teilnehmer().back().nr, 14);
                EXPECT_EQ(tl.teilnehmer().back().name, "Zoë Nachzüglerin");
                if (art == Auslosungsart::plan) {
                    EXPECT_THAT(nach.meldung, HasSubstr("Runden 3 bis 7 neu ausgelost"));
                    // Rounds 1 and 2 are already played, so the new draw of the plan must leave
                    // their players alone; neither 5 may vanish from them nor 14 appear in them.
                    for (int k = 1; k <= 2; ++k) EXPECT_EQ(spieler_der_runde(tl.runde(k)), spieler_der_runde(plan_vorher[k - 1]));
                }
            }
            if (r == 5) {
                ASSERT_TRUE(tl.nachmelden("Spät", ""));
            }
            ASSERT_TRUE(tl.naechste_runde_auslosen()) << r;
            ergebnisse_der_runde(tl, r);
            // Written and read back after each round, so the spans of the withdrawn and late
            // players have to come through the file for the next draw to be right.
            tl = durch_datei(tl);
        }
        nur_in_ihren_runden(tl);
        freilose_fair(tl);
        const Rangliste stand = turnier_rangliste(tl);
        // 13 players and two late entries make 15 rows: somebody who withdrew after playing keeps
        // a place in the standings.
        ASSERT_EQ(stand.zeilen.size(), 15u);
        const auto zeile = [&](int nr) { return *std::find_if(stand.zeilen.begin(), stand.zeilen.end(), [&](auto& z) { return z.nr == nr; }); };
        EXPECT_TRUE(zeile(5).abgemeldet);
        // Rounds played and byes together give the rounds a player was present for: 1 and 2 for
        // number 5, 3 to 7 for number 14, 5 to 7 for number 15, hence 2, 5 and 3.
        EXPECT_EQ(zeile(5).runden + zeile(5).freilose, 2);
        EXPECT_EQ(zeile(14).runden + zeile(14).freilose, 5);
        EXPECT_EQ(zeile(15).runden + zeile(15).freilose, 3);
        EXPECT_EQ(zeile(14).je_runde[0].spielpunkte, 0);  // nothing for the rounds missed
        EXPECT_EQ(zeile(14).je_runde[0].teilnahme, wertung::Teilnahme::keine);
    }
}

// The list names the absent players. Without 3 and 7 eight remain, which is two full tables and no
// bye.
TEST(Turnierleitung, AbsentPlayersBeforeRoundOneAreLeftOutEverywhere) {
    Turnierleitung tl = neu(10, schweizer(2));
    ASSERT_TRUE(tl.anwesenheit_setzen({3, 7}));
    // There is no number 11, so the list is refused, and the absences set just before stay in
    // force, as the players of round 1 show.
    EXPECT_FALSE(tl.anwesenheit_setzen({11}));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    EXPECT_EQ(spieler_der_runde(tl.runde(1)), (std::set<int>{1, 2, 4, 5, 6, 8, 9, 10}));
    // Once a round has been drawn the presence can no longer be set this way, not even with an
    // empty list.
    EXPECT_FALSE(tl.anwesenheit_setzen({}));
    // Players who were never present get no row, unlike those who withdraw after having played.
    EXPECT_EQ(turnier_rangliste(tl).zeilen.size(), 8u);
}

TEST(Turnierleitung, TakingBackTheLastRoundDrawsItAgainTheSame) {
    Turnierleitung tl = neu(22, schweizer(8, punktwertung()));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ergebnisse_der_runde(tl, 1);
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    // Round 2 is drawn but has no results yet. Drawing it again after taking it back must lead to
    // exactly this text.
    const std::string mit_zwei = turnier_als_text(tl);
    ASSERT_TRUE(tl.letzte_runde_zuruecknehmen());
    EXPECT_EQ(tl.gezogene_runden(), 1);
    // The file stands between taking back and drawing again, so the repeated draw can rest only on
    // what is saved and not on something left in memory.
    tl = durch_datei(tl);
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    EXPECT_EQ(turnier_als_text(tl), mit_zwei);
    ASSERT_TRUE(tl.letzte_runde_zuruecknehmen());
    ASSERT_TRUE(tl.letzte_runde_zuruecknehmen());
    // With both rounds gone there is nothing left to take back, and the tournament equals a newly
    // created one with the same settings.
    EXPECT_FALSE(tl.letzte_runde_zuruecknehmen());
    EXPECT_EQ(turnier_als_text(tl), turnier_als_text(neu(22, schweizer(8, punktwertung()))));

    Turniervorgaben v = schweizer(8);
    v.auslosung = Auslosungsart::plan;
    v.runden = 3;
    Turnierleitung plan = neu(9, v);
    const std::string frisch = turnier_als_text(plan);
    ASSERT_TRUE(plan.naechste_runde_auslosen());
    ergebnisse_der_runde(plan, 1);
    ASSERT_TRUE(plan.letzte_runde_zuruecknehmen());
    // In a plan the rounds are laid down from the start. Taking one back removes its results and
    // its count as drawn, while the planned seats remain, so the text is that of the fresh plan.
    EXPECT_EQ(turnier_als_text(plan), frisch);
}

// The buffer holds the S, up to six digits and the closing zero; snprintf never writes past it.
// The names needed here end at S16.
std::string kurzname(int p) {
    std::array<char, 8> b{};
    std::snprintf(b.data(), b.size(), "S%d", p);
    return b.data();
}

// Eight players over two rounds with seats and results set by hand.
Turnierleitung von_hand(const FesteEinstellungen& w) {
    // Going through aus_daten instead of a draw fixes who sits where, so the expected standings
    // can be worked out by hand.
    Turnierdaten d;
    d.wertung = w;
    for (int p = 1; p <= 8; ++p) d.teilnehmer.push_back({p, kurzname(p), "", 1, ohne_ende});
    // The first two seats play together against the last two, and the first number of the result
    // is theirs. In {1, 5, 2, 6} with 0 : 100, players 2 and 6 win with 100 points each.
    const auto tisch = [](std::array<int, 4> s, Ergebnis e) { return Tischbelegung{s, e}; };
    d.runden.push_back({{tisch({1, 2, 3, 4}, {100, 0}), tisch({5, 6, 7, 8}, {50, 50})}, {}, 0});
    d.runden.push_back({{tisch({1, 5, 2, 6}, {0, 100}), tisch({3, 7, 4, 8}, {50, 50})}, {}, 0});
    // Has to match the number of rounds pushed above, so that both count as drawn.
    d.gezogene_runden = 2;
    return *Turnierleitung::aus_daten(d).turnier;
}

TEST(Turnierleitung, StandingsOrderByPointsThenWinsAndShareLevelPlaces) {
    FesteEinstellungen w;
    w.v_sieg = 2;
    w.v_unentschieden = 1;
    const Rangliste stand = turnier_rangliste(von_hand(w));
    // 2: two wins (4 victory points, 200 game points); 6: draw and win (3, 150); 1: win and loss
    // (2, 100, one win) before 7 and 8 with two draws (2, 100, no win); 3, 4, 5: draw and loss (1, 50).
    std::vector<std::pair<int, int>> platz_nr;
    for (const auto& z : stand.zeilen) platz_nr.emplace_back(z.platz, z.nr);
    // Players level in everything share a place and are listed by number, and the next place skips
    // as many as shared: 7 and 8 are both fourth, then 3, 4 and 5 are all sixth.
    EXPECT_EQ(platz_nr, (std::vector<std::pair<int, int>>{{1, 2}, {2, 6}, {3, 1}, {4, 7}, {4, 8}, {6, 3}, {6, 4}, {6, 5}}));
    // Row 1 is player 6, who drew 50 : 50 in round 1 for 1 victory point and won in round 2 for 2.
    const auto& sechs = stand.zeilen[1].je_runde;
    ASSERT_EQ(sechs.size(), 2u);
    EXPECT_EQ(std::pair(sechs[0].siegpunkte, sechs[1].siegpunkte), std::pair(1, 2));
    EXPECT_EQ(std::pair(sechs[0].spielpunkte, sechs[1].spielpunkte), std::pair(50, 100));
    EXPECT_EQ(rangliste_als_csv(stand),
              "Platz;Nr;Name;Verein;Siegpunkte;Spielpunkte;Siege;Runden;Freilose;Vermerk\n1;2;S2;;4;200;2;2;0;\n"
              "2;6;S6;;3;150;1;2;0;\n3;1;S1;;2;100;1;2;0;\n4;7;S7;;2;100;0;2;0;\n4;8;S8;;2;100;0;2;0;\n"
              "6;3;S3;;1;50;0;2;0;\n6;4;S4;;1;50;0;2;0;\n6;5;S5;;1;50;0;2;0;\n");

    // Without victory points the game points decide; all level at 0 share place 1.
    const Rangliste ohne = turnier_rangliste(von_hand({}), 0);
    // The second argument ends the evaluation before round 1, although two rounds with results
    // exist.
    EXPECT_EQ(ohne.nach_runde, 0);
    for (const auto& z : ohne.zeilen) EXPECT_EQ(z.platz, 1);
}

// Two standings are compared while round 2 has one table entered and one open: turnier_rangliste
// stops at the last complete round, turnier_rangliste_laufend adds what is known of the round in
// play.
TEST(Turnierleitung, TheStandingsInPlayCountTheTablesEnteredAndLeaveOpenTablesOpen) {
    Turnierleitung tl = neu(9, schweizer(6, punktwertung()));  // two full tables and a bye
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ergebnisse_der_runde(tl, 1);
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_TRUE(tl.ergebnis_eintragen(2, 1, 300, 100));
    const Rangliste nach_eins = turnier_rangliste(tl);
    const Rangliste jetzt = turnier_rangliste_laufend(tl);
    EXPECT_EQ(nach_eins.nach_runde, 1) << "the evaluated standings stay as they were";
    EXPECT_EQ(jetzt.nach_runde, 2);
    const auto zeile = [](const Rangliste& r, int nr) {
        return *std::find_if(r.zeilen.begin(), r.zeilen.end(), [&](auto& z) { return z.nr == nr; });
    };
    const Rundenbelegung& rb = tl.runde(2);
    // Seat 0 is on the winning side of 300 : 100 and seat 3 on the losing side. The bye counts at
    // once with its 2 victory points and 50 game points, as there is no result to wait for.
    const struct { int nr; wertung::Teilnahme teilnahme; std::int32_t sieg, spiel; } erwartet[] = {
        {rb.tische[0].sitze[0], wertung::Teilnahme::gespielt, 2, 300},
        {rb.tische[0].sitze[3], wertung::Teilnahme::gespielt, 0, 100},
        {rb.tische[1].sitze[0], wertung::Teilnahme::offen, 0, 0},  // no bye points for an open table
        {rb.tische[1].sitze[2], wertung::Teilnahme::offen, 0, 0},
        {rb.freilose.at(0), wertung::Teilnahme::freilos, 2, 50},
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(e.nr);
        // zeile returns a copy, and binding it to a const reference keeps that copy alive to the
        // end of the loop body.
        const Ranglistenzeile& z = zeile(jetzt, e.nr);
        ASSERT_EQ(z.je_runde.size(), 2u);
        EXPECT_EQ(z.je_runde[1].teilnahme, e.teilnahme);
        EXPECT_EQ(z.je_runde[1].siegpunkte, e.sieg);
        EXPECT_EQ(z.je_runde[1].spielpunkte, e.spiel);
        // The total in play is the total after round 1 plus this round's share, so an open table
        // leaves its players' totals where they were.
        EXPECT_EQ(z.siegpunkte, zeile(nach_eins, e.nr).siegpunkte + e.sieg);
    }
    // 200 : 200 closes the last open table, and from then on both functions cover the same two
    // rounds.
    ASSERT_TRUE(tl.ergebnis_eintragen(2, 2, 200, 200));
    EXPECT_EQ(rangliste_als_csv(turnier_rangliste_laufend(tl)), rangliste_als_csv(turnier_rangliste(tl)))
        << "a complete round is the evaluated one";
}

// Players 1 to 4 belong to one club, and 16 players fill four tables, so a draw with one of them
// at each table exists. Each seed is drawn with and without separation.
TEST(Turnierleitung, ClubMatesAreKeptApartWhereTheDrawCan) {
    std::vector<Namenseintrag> namen;
    for (int p = 1; p <= 16; ++p) namen.push_back({kurzname(p), p <= 4 ? "Nord" : ""});
    int gemeinsam_mit = 0, gemeinsam_ohne = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        for (const bool trennen : {true, false}) {
            Turniervorgaben v = schweizer(seed);
            v.vereine_trennen = trennen;
            Turnierleitung tl = *Turnierleitung::anlegen(namen, v).turnier;
            ASSERT_TRUE(tl.naechste_runde_auslosen());
            for (const auto& t : tl.runde(1).tische) {
                // The club's players at this table are turned into pairs by n(n - 1)/2: one gives
                // 0, two give 1, three give 3 and four give 6.
                const int nord = static_cast<int>(std::count_if(t.sitze.begin(), t.sitze.end(), [](int p) { return p <= 4; }));
                (trennen ? gemeinsam_mit : gemeinsam_ohne) += nord * (nord - 1) / 2;
            }
            // The printed count of earlier meetings knows nothing of clubs.
            EXPECT_THAT(runde_zeilen(tl, 1)[1], HasSubstr("Auslosung: 0"));
        }
    }
    EXPECT_EQ(gemeinsam_mit, 0);
    // The counter-check: if club mates never met without separation either, the 0 above would say
    // nothing about the option.
    EXPECT_GT(gemeinsam_ohne, 0);
}

// The round view's state for a round in play: its seats and the results entered so far, names,
// only its players ranked, and the evaluated rounds before it.
TEST(Turnierleitung, BuildsTheStateTheRoundViewShows) {
    // Eleven players give two tables and three byes in round 1. Number 7 then withdraws, and the
    // ten who remain give two tables and two byes in round 2.
    Turnierleitung tl = neu(11, schweizer(4, punktwertung()));
    ASSERT_TRUE(tl.spieler_aendern(2, "Bea", ""));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ergebnisse_der_runde(tl, 1);
    ASSERT_TRUE(tl.abmelden(7));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    // Only table 1 gets a result, so round 2 is still in play when its state is built.
    ASSERT_TRUE(tl.ergebnis_eintragen(2, 1, 200, -100));
    auto tu = std::make_unique<Turnier>();
    tl.zustand_aufbauen(*tu, 2);
    EXPECT_EQ(tu->runde, 2);
    EXPECT_EQ(tu->sp(2).name, "Bea");
    EXPECT_EQ(tu->anzahl_rang, 10);
    EXPECT_EQ(tu->volle_tische, 2);
    EXPECT_EQ(tu->anzahl_freilose, 2);
    EXPECT_EQ(tu->tisch(2, 1).resultat_a, 200);
    EXPECT_EQ(tu->tisch(2, 2).resultat_a, -1);  // not yet entered
    // The ranking is filled from index 1. Its entries must be exactly players of this round, which
    // is why each one needs a seat and the withdrawn 7 must not turn up.
    for (int i = 1; i <= tu->anzahl_rang; ++i) {
        const int p = tu->rangliste[i];
        EXPECT_NE(p, 7);
        const auto sitz = sitzplatz(tl.runde(2), p);
        ASSERT_TRUE(sitz);
        EXPECT_EQ(tu->sp(p).tisch, sitz->tisch);
        EXPECT_EQ(tu->sp(p).platz, sitz->platz);
    }
    const Rangliste nach_eins = turnier_rangliste(tl);
    EXPECT_EQ(nach_eins.nach_runde, 1);
    // The victory points in the state cover the evaluated rounds only: the leader after round 1
    // still has the points of round 1, although a result of round 2 has been entered.
    EXPECT_EQ(tu->sp(nach_eins.zeilen[0].nr).siegpunkte, nach_eins.zeilen[0].siegpunkte);
}

// An evaluated round still shows at each table the count of earlier meetings it was drawn with,
// the number its table line prints after "Auslosung: ", while the ranking includes the round.
TEST(Turnierleitung, TheRoundViewShowsTheCountsARoundWasDrawnWith) {
    Turnierleitung tl = neu(12, schweizer(9, punktwertung()));
    for (int r = 1; r <= 3; ++r) {
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        ergebnisse_der_runde(tl, r);
    }
    auto tu = std::make_unique<Turnier>();
    auto gezogen = std::make_unique<Turnier>();
    for (int r = 1; r <= 3; ++r) {
        tl.zustand_aufbauen(*tu, r);
        std::vector<int> beim_auslosen;
        // The replay hands over the state at each round on the way, so earlier ones are skipped.
        // What is read for round r is the count as it stood at the draw, before the round itself
        // was added to the meetings.
        tl.einspielen(*gezogen, r, [&](const Turnier& z) {
            if (z.runde != r) return;
            for (int t = 1; t <= tu->volle_tische; ++t) beim_auslosen.push_back(auslosungswert(z, t));
        });
        for (int t = 1; t <= tu->volle_tische; ++t) {
            // Rebuilding an evaluated round adds its own meetings to the history. If the view took
            // its counts from there, the players at a table would count as having met in the very
            // round shown.
            EXPECT_EQ(auslosungswert(*tu, t), beim_auslosen.at(static_cast<std::size_t>(t - 1))) << r << "/" << t;
            // Nobody has met before round 1, so its count has to be 0.
            if (r == 1) EXPECT_EQ(auslosungswert(*tu, t), 0);
        }
        EXPECT_EQ(tu->sp(turnier_rangliste(tl, r).zeilen[0].nr).siegpunkte, turnier_rangliste(tl, r).zeilen[0].siegpunkte);
    }
}

TEST(Turnierleitung, AFixedPlanIsTheTableRunsTableForTheSameSeed) {
    Turniervorgaben v = schweizer(77);
    v.auslosung = Auslosungsart::plan;
    v.runden = 6;
    Turnierleitung tl = neu(26, v);
    for (int r = 1; r <= 6; ++r) {
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        ergebnisse_der_runde(tl, r);  // results change the standings, not the plan
    }
    // The plan has six rounds and all are drawn, so there is no seventh.
    EXPECT_FALSE(tl.naechste_runde_auslosen());
    // The run gets no result file, so agreement shows that the results entered above left the
    // seats of the plan untouched.
    EXPECT_EQ(tabelle(tl), cli({"--spieler", "26", "--runden", "6", "--seed", "77"}).out);
}

TEST(Turnierleitung, RefusesWhatDoesNotFit) {
    // One more than the 280 start numbers a tournament can have.
    EXPECT_FALSE(Turnierleitung::anlegen(281, schweizer(1)).turnier);
    Turniervorgaben plan = schweizer(1);
    plan.auslosung = Auslosungsart::plan;
    EXPECT_THAT(Turnierleitung::anlegen(8, plan).fehler, HasSubstr("1 bis 20 Runden"));
    EXPECT_THAT(Turnierleitung::anlegen({{"", ""}}, schweizer(1)).fehler, HasSubstr("Name ist leer"));
    EXPECT_THAT(Turnierleitung::anlegen({{std::string(61, 'x'), ""}}, schweizer(1)).fehler, HasSubstr("länger als 60"));
    // 279 players leave exactly one free number. The name with a tab is refused without using it
    // up, the next entry takes 280, and the one after that finds none left.
    Turnierleitung tl = neu(279, schweizer(1));
    EXPECT_THAT(tl.nachmelden("A\tB").meldung, HasSubstr("Steuerzeichen"));
    EXPECT_TRUE(tl.nachmelden("Letzte"));
    EXPECT_THAT(tl.nachmelden("Eine zu viel").meldung, HasSubstr("280 Startnummern"));
    EXPECT_THAT(tl.abmelden(281).meldung, HasSubstr("keinen Spieler"));
    EXPECT_TRUE(tl.spieler_aendern(3, "Neuer Name", "Verein"));
    EXPECT_EQ(tl.teilnehmer_nr(3)->name, "Neuer Name");
}

}  // namespace
}  // namespace vemdo::test
