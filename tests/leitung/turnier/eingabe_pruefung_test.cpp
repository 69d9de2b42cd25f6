// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's checks before an entry: a score far beyond the usual ones, a late entry of a
// name already in the roster, and bringing back a player struck before round 1.
#include "leitung/turnier/turnierleitung.h"
#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

Turnierleitung neu(int spieler, Auslosungsart art = Auslosungsart::schweizer, int runden = 0) {
    Turniervorgaben v;
    v.seed = 11;
    v.auslosung = art;
    v.runden = runden;
    Neuanlage n = Turnierleitung::anlegen(spieler, v);
    EXPECT_TRUE(n.turnier) << n.fehler;
    return *n.turnier;
}

// 48 players: round 1's twelve tables; the first `ergebnisse` of them get 60 : 40, table 3 150 : -50.
Turnierleitung mit_ergebnissen(int ergebnisse) {
    Turnierleitung tl = neu(48);
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    for (int t = 1; t <= ergebnisse; ++t) {
        const bool hoch = t == 3;
        EXPECT_TRUE(tl.ergebnis_eintragen(1, t, hoch ? 150 : 60, hoch ? -50 : 40));
    }
    return tl;
}

TEST(UngewoehnlichesErgebnis, AsksOnlyBeyondTwiceTheLargestOnceTenResultsAreIn) {
    const struct {
        int ergebnisse, tisch;
        std::int32_t a, b;
        bool ungewoehnlich;
    } faelle[] = {
        {9, 12, 905900, 100, false},   // too few results to tell what is usual
        {10, 12, 300, -200, false},    // twice the largest (150) is still usual
        {10, 12, 400, -300, true},
        {10, 12, -310, 10, true},      // far below counts as well
        {10, 12, 100, -310, true},     // Team B's score too
        {10, 12, -1, -1, false},       // clearing a result is never asked
        {10, 3, 400, -300, false},     // table 3's own 150 is what it replaces: nine others
        {11, 3, 130, -30, true},       // ten others, whose largest is 60
        {11, 3, 120, -20, false},
        {10, 11, 905900, 100, true},
    };
    for (const auto& f : faelle) {
        const Turnierleitung tl = mit_ergebnissen(f.ergebnisse);
        const auto warum = tl.ergebnis_ungewoehnlich(1, f.tisch, f.a, f.b);
        EXPECT_EQ(warum.has_value(), f.ungewoehnlich) << f.ergebnisse << " results, " << f.a << " : " << f.b;
        if (warum) {
            EXPECT_THAT(*warum, HasSubstr("Runde 1, Tisch " + std::to_string(f.tisch) + ":"));
        }
    }
}

TEST(UngewoehnlichesErgebnis, DrawnGamesOfZeroAreNoMeasure) {
    Turnierleitung tl = neu(48);
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_TRUE(tl.offene_tische_unentschieden());
    EXPECT_FALSE(tl.ergebnis_ungewoehnlich(1, 1, 120, -20)) << "twelve 0 : 0 are no scores typed";
}

TEST(Nachmelden, FindsTheRosterEntriesOfANameAndBringsBackAStruckPlayer) {
    Turnierleitung tl = neu(12);
    ASSERT_TRUE(tl.spieler_aendern(5, "Anna Weiß", ""));
    ASSERT_TRUE(tl.spieler_aendern(9, "anna weiß", "SV Nord"));
    EXPECT_EQ(tl.gleichnamige("  ANNA Weiß "), (std::vector<int>{5, 9}));
    EXPECT_EQ(tl.gleichnamige("Anna"), std::vector<int>{});
    EXPECT_EQ(tl.gleichnamige(""), std::vector<int>{});

    ASSERT_TRUE(tl.anwesenheit_setzen({5}));
    EXPECT_FALSE(tl.zurueckholen(4)) << "not struck";
    EXPECT_FALSE(tl.zurueckholen(13)) << "no such number";
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    const Antwort a = tl.zurueckholen(5);
    ASSERT_TRUE(a) << a.meldung;
    EXPECT_THAT(a.meldung, HasSubstr("ab Runde 2 wieder mit"));
    EXPECT_EQ(tl.teilnehmer().size(), 12u) << "no second entry for him";
    EXPECT_FALSE(tl.teilnehmer_nr(5)->spielt_in(1));
    EXPECT_TRUE(tl.teilnehmer_nr(5)->spielt_in(2));
    ergebnisse_der_runde(tl, 1);
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    EXPECT_TRUE(sitzplatz(tl.runde(2), 5).has_value());
    EXPECT_TRUE(durch_datei(tl).teilnehmer_nr(5)->spielt_in(2)) << "kept in the file";
}

// The same folded name and club as a player who plays is refused with his name; one withdrawn
// from the next round is told to come back with his number instead; the organiser may say it is
// another person.
TEST(Nachmelden, TheSamePersonIsRefusedWhilePlayingAndOfferedBackWhenWithdrawn) {
    Turnierleitung tl = neu(12);
    ASSERT_TRUE(tl.spieler_aendern(3, "Hans Müller", "SC Nord"));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ergebnisse_der_runde(tl, 1);
    const struct { const char* name; const char* verein; bool abgelehnt; } faelle[] = {
        {"Hans Müller", "SC Nord", true},
        {"HANS MÜLLER", "SC Nord", true},
        {"Hans  Mueller", "sc nord", true},
        {"Hans Mu\u0308ller", "SC  Nord", true},
        {"Hans Müller", "SC Süd", false},
        {"Hans Müller", "", false},
        {"Hans Möller", "SC Nord", false},
    };
    for (const auto& f : faelle) {
        const auto p = tl.nachmelden_pruefen(f.name, f.verein);
        EXPECT_EQ(!p.ok(), f.abgelehnt) << f.name << " / " << f.verein;
        if (!f.abgelehnt) continue;
        EXPECT_EQ(p.meldung(), "Hans Müller (SC Nord) mit der Nummer 3 spielt schon mit; derselbe Spieler wird nicht zweimal nachgemeldet.");
        Turnierleitung probe = tl;
        EXPECT_FALSE(probe.nachmelden(f.name, f.verein)) << f.name;
        EXPECT_EQ(probe.teilnehmer().size(), 12u);
    }
    Turnierleitung anderer = tl;
    ASSERT_TRUE(anderer.nachmelden("Hans Müller", "SC Nord", true)) << "the organiser says it is somebody else";
    EXPECT_EQ(anderer.teilnehmer().size(), 13u);

    ASSERT_TRUE(tl.abmelden(3));
    const auto zurueck = tl.nachmelden_pruefen("hans mueller", "SC Nord");
    ASSERT_FALSE(zurueck.ok());
    EXPECT_THAT(zurueck.meldung(), HasSubstr("Hans Müller (SC Nord) mit der Nummer 3 ist abgemeldet"));
    EXPECT_EQ(tl.gleiche_person("hans mueller", "SC Nord"), tl.teilnehmer_nr(3));
    const Antwort a = tl.zurueckholen(3);
    ASSERT_TRUE(a) << a.meldung;
    EXPECT_TRUE(tl.teilnehmer_nr(3)->spielt_in(1));
    EXPECT_TRUE(tl.teilnehmer_nr(3)->spielt_in(2)) << "on from where he left, no round missed";
    EXPECT_EQ(tl.teilnehmer().size(), 12u);

    // Withdrawn and a round played without him: the missed round stays missed, he may come anew.
    ASSERT_TRUE(tl.abmelden(3));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    EXPECT_THAT(tl.zurueckholen_pruefen(3).meldung(), HasSubstr("seit Runde 2 nicht gespielt"));
    EXPECT_EQ(tl.gleiche_person("Hans Müller", "SC Nord"), nullptr);
    EXPECT_TRUE(tl.nachmelden_pruefen("Hans Müller", "SC Nord").ok());
}

TEST(Nachmelden, BringingBackIntoAPlanRedrawsTheRoundsNotYetPlayed) {
    Turnierleitung tl = neu(12, Auslosungsart::plan, 3);
    ASSERT_TRUE(tl.anwesenheit_setzen({7}));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    const Antwort a = tl.zurueckholen(7);
    ASSERT_TRUE(a) << a.meldung;
    EXPECT_THAT(a.meldung, HasSubstr("neu ausgelost"));
    EXPECT_FALSE(sitzplatz(tl.runde(1), 7).has_value());
    EXPECT_TRUE(sitzplatz(tl.runde(2), 7).has_value());
    EXPECT_TRUE(sitzplatz(tl.runde(3), 7).has_value());
}

}  // namespace
}  // namespace vemdo::test
