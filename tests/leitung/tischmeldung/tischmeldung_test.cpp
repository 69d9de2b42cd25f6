// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/dateisperre.h"
#include "leitung/tischmeldung/meldegrenze.h"
#include "leitung/tischmeldung/tischmeldung_datei.h"
#include "leitung/tischmeldung/tischmeldung.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "leitung/turnier/turnierleitung.h"
#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// 16 players, round 1 drawn, a secret for the links.
Turnierleitung runde_eins(int spieler = 16) {
    // EXPECT, not ASSERT: a failed ASSERT returns without a value, which a function returning a
    // Turnierleitung does not allow.
    Neuanlage n = Turnierleitung::anlegen(spieler, Turniervorgaben{});
    EXPECT_TRUE(n.turnier) << n.fehler;
    Turnierleitung tl = *n.turnier;
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    EXPECT_TRUE(tl.tischgeheimnis_anlegen());
    return tl;
}

// The result of table t in round r, in the type of a team's report so that the two compare
// directly; empty while the table has none. Tables count from 1, the vector from 0.
std::optional<Teammeldung> ergebnis(const Turnierleitung& tl, int r, int t) {
    const auto& e = tl.runde(r).tische[static_cast<std::size_t>(t - 1)].ergebnis;
    return e ? std::optional<Teammeldung>(Teammeldung{e->a, e->b}) : std::nullopt;
}

TEST(Tischlink, ReadsBackOnlyTheLinksTheSecretMade) {
    const std::string g = neues_tischgeheimnis().value_or(""), anderes = neues_tischgeheimnis().value_or("");
    ASSERT_TRUE(tischgeheimnis_gueltig(g));
    EXPECT_NE(g, anderes);
    // The smallest numbers, a middle pair and the largest: round 21 and table 71 are refused
    // further down.
    for (const Tischlink l : {Tischlink{1, 1, Team::a}, Tischlink{3, 17, Team::b}, Tischlink{20, 70, Team::a}}) {
        const std::string text = tischlink_text(g, l);
        const auto gelesen = tischlink_lesen(g, text);
        ASSERT_TRUE(gelesen) << text;
        EXPECT_EQ(gelesen->runde, l.runde);
        EXPECT_EQ(gelesen->tisch, l.tisch);
        EXPECT_EQ(gelesen->team, l.team);
        EXPECT_FALSE(tischlink_lesen(anderes, text)) << "made by another secret";
    }
    const std::string echt = tischlink_text(g, {3, 17, Team::a});
    // Base32 has no '-', so the last one is where the MAC begins.
    const std::string mac = echt.substr(echt.rfind('-') + 1);
    // A Base32 character carries 5 bits, so at least 20 characters are needed to reach 96 bits.
    EXPECT_GE(mac.size() * 5, 96u);
    // Besides links for another place under this MAC, these are other spellings of the same place:
    // "03-17-A" or "3-17-a" would pass if numbers or letters were read leniently, as the MAC
    // appended is the right one for 3-17-A. The altered last character becomes A, or B where it
    // was A already, so that text surely differs from the real one.
    const std::string gefaelscht[] = {
        "3-18-A-" + mac,  // another table with this table's MAC
        "3-17-B-" + mac,  // the other team
        "4-17-A-" + mac,  // another round
        echt.substr(0, echt.size() - 1) + (echt.back() == 'A' ? "B" : "A"),
        echt + "A", echt.substr(0, echt.size() - 1), "", "3-17-A", "3-17-A-", "03-17-A-" + mac, "3-17-a-" + mac,
        "3--17-A-" + mac, "21-1-A-" + mac, "3-71-A-" + mac, "-3-17-A-" + mac, std::string(5000, 'A'),
    };
    for (const std::string& f : gefaelscht) EXPECT_FALSE(tischlink_lesen(g, f)) << f;
    EXPECT_FALSE(tischlink_lesen("", echt)) << "no secret, no link";
}

TEST(Tischmeldung, BothTeamsSameNumbersGoInAsTheDesksEntry) {
    Turnierleitung tl = runde_eins();
    EXPECT_EQ(tl.tischstand(1, 2).stand, Meldestand::offen);
    // Scores are given as Team A's, then Team B's, whichever team reports; agreeing therefore
    // means sending the same two numbers in the same order.
    Meldeergebnis m = tl.tisch_melden(1, 2, Team::a, 60, 40);
    EXPECT_EQ(m.art, Meldeantwort::angenommen);
    EXPECT_TRUE(m.geaendert);
    EXPECT_EQ(m.meldung, "gemeldet, wartet auf Team B");
    EXPECT_FALSE(ergebnis(tl, 1, 2));

    // A differing report is kept beside the first, not in its place, so both can be shown, and no
    // result is entered.
    m = tl.tisch_melden(1, 2, Team::b, 50, 50);
    EXPECT_EQ(m.stand.stand, Meldestand::widerspruch);
    EXPECT_EQ(m.stand.von_a, (Teammeldung{60, 40}));
    EXPECT_EQ(m.stand.von_b, (Teammeldung{50, 50}));
    EXPECT_FALSE(ergebnis(tl, 1, 2));

    // A team's new report replaces its own earlier one. Now both say 60 : 40, and with the
    // tournament's default setting that enters the result at once.
    m = tl.tisch_melden(1, 2, Team::b, 60, 40);  // Team B corrects its report
    EXPECT_EQ(m.art, Meldeantwort::angenommen);
    EXPECT_EQ(m.stand.stand, Meldestand::gespeichert);
    EXPECT_EQ(ergebnis(tl, 1, 2), (Teammeldung{60, 40}));
    // The other tables and the desk's own entry for this table stay what they were.
    EXPECT_EQ(tl.offene_tische().size(), 3u);

    // Decided: nobody at the table changes it any more, the desk still does.
    m = tl.tisch_melden(1, 2, Team::a, 70, 30);
    EXPECT_EQ(m.art, Meldeantwort::abgeschlossen);
    EXPECT_FALSE(m.geaendert);
    EXPECT_EQ(ergebnis(tl, 1, 2), (Teammeldung{60, 40}));
    // The desk may overwrite a stored result; the table then counts as decided by hand, no longer
    // by the teams' reports.
    ASSERT_TRUE(tl.ergebnis_eintragen(1, 2, 70, 30));
    EXPECT_EQ(tl.tischstand(1, 2).stand, Meldestand::von_hand);
}

TEST(Tischmeldung, RefusedReportsLeaveTheTournamentAsItWas) {
    Turnierleitung tl = runde_eins();
    ASSERT_TRUE(tl.ergebnis_eintragen(1, 1, 80, 20));  // typed at the desk
    ASSERT_EQ(tl.tisch_melden(1, 3, Team::a, 60, 40).art, Meldeantwort::angenommen);
    // The whole tournament as text, so that a stray report or result left by a refused call would
    // show in the comparison below.
    const std::string vorher = turnier_als_text(tl);
    struct Fall {
        int r, t;
        Team team;
        std::int32_t a, b;
        Meldeantwort art;
        std::string meldung;
    };
    // The first case repeats the very score the desk typed and is still closed. 61 is refused for
    // its step size, -1 as no result: one alone and two together are answered differently. 16
    // players fill four tables, so there is no table 5; round 2 is not drawn yet, and rounds count
    // from 1.
    const Fall faelle[] = {
        {1, 1, Team::b, 80, 20, Meldeantwort::abgeschlossen, "von der Turnierleitung eingetragen"},
        {1, 3, Team::b, 61, 40, Meldeantwort::abgelehnt, "kein Vielfaches"},
        {1, 3, Team::b, -1, 40, Meldeantwort::abgelehnt, "kein Ergebnis"},
        {1, 3, Team::b, -1, -1, Meldeantwort::abgelehnt, "beider Teams"},
        {1, 5, Team::a, 60, 40, Meldeantwort::unbekannt, "keinen Tisch 5"},
        {2, 1, Team::a, 60, 40, Meldeantwort::unbekannt, "keinen Tisch"},
        {0, 1, Team::a, 60, 40, Meldeantwort::unbekannt, "keinen Tisch"},
    };
    for (const Fall& f : faelle) {
        const Meldeergebnis m = tl.tisch_melden(f.r, f.t, f.team, f.a, f.b);
        EXPECT_EQ(m.art, f.art) << f.r << "/" << f.t;
        EXPECT_THAT(m.meldung, HasSubstr(f.meldung));
        EXPECT_FALSE(m.geaendert);
    }
    EXPECT_EQ(turnier_als_text(tl), vorher);
}

TEST(Tischmeldung, AFinishedRoundsLinksOnlyShow) {
    Turnierleitung tl = runde_eins();
    ASSERT_EQ(tl.tisch_melden(1, 1, Team::a, 60, 40).art, Meldeantwort::angenommen);
    ASSERT_EQ(tl.tisch_melden(1, 1, Team::b, 60, 40).stand.stand, Meldestand::gespeichert);
    // A lone report is left waiting here, and the desk then types the same table's result over it.
    ASSERT_EQ(tl.tisch_melden(1, 2, Team::a, 50, 50).art, Meldeantwort::angenommen);
    // Table 1 was decided by its teams, so these three complete the round before the next is
    // drawn.
    for (int t = 2; t <= 4; ++t) ASSERT_TRUE(tl.ergebnis_eintragen(1, t, 50, 50));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    // Taken after the draw, so that only the late report for round 1 could make a difference.
    const std::string vorher = turnier_als_text(tl);
    const Meldeergebnis m = tl.tisch_melden(1, 3, Team::a, 100, 0);
    EXPECT_EQ(m.art, Meldeantwort::abgeschlossen);
    EXPECT_THAT(m.meldung, HasSubstr("abgeschlossen"));
    EXPECT_EQ(turnier_als_text(tl), vorher);
    // Round 2 starts without reports; round 1's table still shows how it was decided.
    EXPECT_EQ(tl.tischstand(2, 1).stand, Meldestand::offen);
    ASSERT_EQ(tl.tisch_melden(2, 1, Team::b, 60, 40).art, Meldeantwort::angenommen);
    // The result is part of round 1 itself, so it stays although the reports kept are now those of
    // round 2.
    EXPECT_EQ(ergebnis(tl, 1, 1), (Teammeldung{60, 40}));
    EXPECT_EQ(tl.tischmeldedaten().runde, 2) << "only the round being played keeps reports";
}

TEST(Tischmeldung, WaitingForTheDeskTakesConfirmedResultsWhenItSays) {
    Turnierleitung tl = runde_eins();
    // With this off, agreeing reports stop at confirmed and enter no result until the desk takes
    // them over.
    ASSERT_TRUE(tl.tischmeldung_sofort_setzen(false));
    // One table for each situation: agreed at table 1, a single report at table 2, a contradiction
    // at table 3. Only the first may be taken over below.
    tl.tisch_melden(1, 1, Team::a, 60, 40);
    tl.tisch_melden(1, 1, Team::b, 60, 40);
    tl.tisch_melden(1, 2, Team::a, 50, 50);
    tl.tisch_melden(1, 3, Team::a, 100, 0);
    tl.tisch_melden(1, 3, Team::b, 0, 100);
    EXPECT_EQ(tl.tischstand(1, 1).stand, Meldestand::bestaetigt);
    EXPECT_FALSE(ergebnis(tl, 1, 1));
    // Until the desk decides, a team may still correct a confirmed report.
    EXPECT_EQ(tl.tisch_melden(1, 1, Team::b, 70, 30).stand.stand, Meldestand::widerspruch);
    EXPECT_EQ(tl.tisch_melden(1, 1, Team::b, 60, 40).stand.stand, Meldestand::bestaetigt);
    const Antwort a = tl.bestaetigte_uebernehmen();
    EXPECT_TRUE(a);
    // The count is of results taken over, not of tables with reports: three tables have some, one
    // is agreed.
    EXPECT_EQ(a.meldung, "1 bestätigtes Ergebnis übernommen.");
    EXPECT_EQ(tl.tischstand(1, 1).stand, Meldestand::gespeichert);
    EXPECT_EQ(ergebnis(tl, 1, 1), (Teammeldung{60, 40}));
    EXPECT_EQ(tl.tischstand(1, 2).stand, Meldestand::gemeldet);
    EXPECT_EQ(tl.tischstand(1, 3).stand, Meldestand::widerspruch);
    EXPECT_FALSE(ergebnis(tl, 1, 3));
}

TEST(Tischmeldung, TheFileKeepsTheSecretTheSettingAndTheWaitingReports) {
    Turnierleitung tl = runde_eins();
    ASSERT_TRUE(tl.tischmeldung_sofort_setzen(false));
    tl.tisch_melden(1, 1, Team::a, 60, 40);
    tl.tisch_melden(1, 2, Team::a, 60, 40);
    tl.tisch_melden(1, 2, Team::b, 50, 50);
    const Turnierleitung gelesen = durch_datei(tl);
    // Setting, secret and reports are compared as one; table 1 holds a single report and table 2 a
    // contradiction, so both kinds pass through the file.
    EXPECT_EQ(gelesen.tischmeldedaten(), tl.tischmeldedaten());
    EXPECT_EQ(gelesen.tischstand(1, 2).stand, Meldestand::widerspruch);
    // The same link can only come out if the secret was read back unchanged.
    EXPECT_EQ(gelesen.tischlink(1, 1, Team::a), tl.tischlink(1, 1, Team::a));

    const std::string text = turnier_als_text(tl);
    // Each replacement leaves the text well-formed but breaks a rule of the section: a number
    // where a boolean belongs, a round that does not exist, and a second entry for table 1 in
    // place of the one for table 2.
    const std::string falsch[] = {"\"sofort\":false", "\"runde\":1", "\"tisch\":2"};
    const std::string ersatz[] = {"\"sofort\":0", "\"runde\":99", "\"tisch\":1"};
    for (std::size_t i = 0; i < std::size(falsch); ++i) {
        std::string kaputt = text;
        const std::size_t p = kaputt.find(falsch[i]);
        // Without a match the replace below would throw, so a change of the file's format stops
        // the test here with the text it missed.
        ASSERT_NE(p, std::string::npos) << falsch[i];
        kaputt.replace(p, falsch[i].size(), ersatz[i]);
        const GelesenesTurnier g = turnier_aus_text(kaputt);
        EXPECT_FALSE(g.turnier) << ersatz[i];
        // find takes the first match in the whole file; that the error names this section shows
        // the change landed there.
        EXPECT_THAT(g.fehler, HasSubstr("tischmeldung")) << ersatz[i];
    }
}

TEST(Tischmeldung, AnOldFileGetsItsSecretOnFirstUseOnly) {
    Neuanlage n = Turnierleitung::anlegen(8, Turniervorgaben{});
    ASSERT_TRUE(n.turnier);
    Turnierleitung tl = *n.turnier;
    const std::string ohne = turnier_als_text(tl);
    EXPECT_EQ(ohne.find("tischmeldung"), std::string::npos) << "unused, the file stays as it was";
    // Before a secret exists there is no link to give, and asking for one does not create it.
    EXPECT_FALSE(tl.tischlink(1, 1, Team::a));
    EXPECT_TRUE(tl.tischgeheimnis_anlegen());
    const std::string geheimnis = tl.tischmeldedaten().geheimnis;
    EXPECT_TRUE(tischgeheimnis_gueltig(geheimnis));
    // The return value tells whether a secret was made by this call. A new one in place of the old
    // would make the links already handed out unreadable.
    EXPECT_FALSE(tl.tischgeheimnis_anlegen()) << "kept once made";
    EXPECT_EQ(durch_datei(tl).tischmeldedaten().geheimnis, geheimnis);
}

TEST(TischmeldungInDatei, TakesTheReportUnderTheLockIntoTheFileAsItIsNow) {
    TempOrdner ordner("tischmeldung_datei");
    const std::string pfad = (ordner.pfad / "abend.vdt").string();
    Neuanlage n = Turnierleitung::anlegen(16, Turniervorgaben{});
    Turnierleitung tl = *n.turnier;
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_EQ(turnier_speichern(tl, pfad), Schreibergebnis::geschrieben);
    // The tournament was saved without a secret; this adds one to the file itself, not to tl,
    // which from here on is out of date.
    ASSERT_TRUE(tischgeheimnis_in_datei(pfad, "test").ok());
    // The opened tournament is a temporary that ends with this statement, so the secret is kept as
    // a string of its own.
    const std::string geheimnis = turnier_oeffnen(pfad).turnier->tischmeldedaten().geheimnis;
    EXPECT_TRUE(tischgeheimnis_gueltig(geheimnis));
    ASSERT_TRUE(tischgeheimnis_in_datei(pfad, "test").ok());
    EXPECT_EQ(turnier_oeffnen(pfad).turnier->tischmeldedaten().geheimnis, geheimnis) << "made once";

    Meldeeingang e = tischmeldung_in_datei(pfad, "test", 1, 2, Team::a, 60, 40);
    EXPECT_TRUE(e.gespeichert) << e.fehler;
    ASSERT_TRUE(e.danach);
    EXPECT_EQ(e.danach->tischstand(1, 2).stand, Meldestand::gemeldet);
    // Opened afresh, so this is what the file holds, not merely what the call returned.
    EXPECT_EQ(turnier_oeffnen(pfad).turnier->tischstand(1, 2).stand, Meldestand::gemeldet);
    // This call shares nothing with Team A's but the path. The result can be stored only because
    // A's report was read back from the file.
    e = tischmeldung_in_datei(pfad, "test", 1, 2, Team::b, 60, 40);
    EXPECT_EQ(turnier_oeffnen(pfad).turnier->tischstand(1, 2).stand, Meldestand::gespeichert);

    // A window holds the file: the report is refused without waiting, to be sent again shortly,
    // and nothing changes.
    const std::string vorher = datei_lesen(pfad);
    // The name given here is the one the refusal quotes below, telling the sender which program
    // holds the file.
    Dateisperre fenster(pfad, "vemdo-turnier");
    ASSERT_EQ(fenster.versuchen(), Sperrstand::gehalten);
    // Table 3 has no report yet, so a write would have changed the file; the byte comparison below
    // would then fail.
    e = tischmeldung_in_datei(pfad, "test", 1, 3, Team::a, 60, 40);
    EXPECT_FALSE(e.gespeichert);
    EXPECT_TRUE(e.spaeter);
    EXPECT_THAT(e.fehler, HasSubstr("vemdo-turnier"));
    EXPECT_EQ(datei_lesen(pfad), vorher);
    fenster.freigeben();
    e = tischmeldung_in_datei(pfad, "test", 1, 3, Team::a, 60, 40);
    EXPECT_TRUE(e.gespeichert) << "sent again once the other program let go";
}

TEST(Meldegrenze, CountsEachLinkAndEachAddressOverAMinute) {
    Meldegrenze::Zeitpunkt jetzt{};
    // The clock is a lambda that reads jetzt by reference, so moving jetzt moves the limiter's
    // time without waiting. The limits are 3 for a link and 5 for an address.
    Meldegrenze g([&] { return jetzt; }, 3, 5);
    // Three from one link, then refused; another link from the same address goes on to five.
    EXPECT_TRUE(g.zulassen("L1", "10.0.0.1"));
    EXPECT_TRUE(g.zulassen("L1", "10.0.0.1"));
    EXPECT_TRUE(g.zulassen("L1", "10.0.0.2"));
    // The address is new; it is the link's fourth request that is refused.
    EXPECT_FALSE(g.zulassen("L1", "10.0.0.3"));
    EXPECT_TRUE(g.zulassen("L2", "10.0.0.1"));
    EXPECT_TRUE(g.zulassen("L3", "10.0.0.1"));
    EXPECT_TRUE(g.zulassen("L4", "10.0.0.1"));
    EXPECT_FALSE(g.zulassen("L5", "10.0.0.1")) << "five from this address";
    // The same link passes from another address, so the refusal before was the address's alone.
    EXPECT_TRUE(g.zulassen("L5", "10.0.0.9"));
    jetzt += std::chrono::seconds(59);
    EXPECT_FALSE(g.zulassen("L1", "10.0.0.4"));
    // Exactly 60 seconds after the first requests they no longer count; at 59 they still did.
    jetzt += std::chrono::seconds(1);
    EXPECT_TRUE(g.zulassen("L1", "10.0.0.4")) << "a minute later";
    EXPECT_TRUE(g.zulassen("L6", "10.0.0.1"));
}

TEST(Meldegrenze, TheDefaultsAreTenPerLinkAndSixtyPerAddress) {
    Meldegrenze::Zeitpunkt jetzt{};
    Meldegrenze g([&] { return jetzt; });
    // Each loop varies one key and holds the other: first one link from ever new addresses, then
    // ever new links from one address. So each meets only its own limit.
    int link = 0, adresse = 0;
    while (g.zulassen("L", "a" + std::to_string(link))) ++link;
    // The bound of 100 lies above the expected 60 and ends the loop if no limit is met.
    for (int i = 0; i < 100 && g.zulassen("L" + std::to_string(i), "B"); ++i) ++adresse;
    EXPECT_EQ(link, 10);
    EXPECT_EQ(adresse, 60);
}

// A result the teams confirmed, then cleared at the desk, leaves the table as a cleared typed result
// does: open, out of the standings, its links taking new reports from both teams.
TEST(Tischmeldung, AConfirmedResultTakenBackAtTheDeskIsUndoneLikeATypedOne) {
    // The second is a copy of the first, so both have the same draw and differ only in how table 2
    // gets its result.
    Turnierleitung getippt = runde_eins(), gemeldet = getippt;
    ASSERT_TRUE(getippt.ergebnis_eintragen(1, 2, 60, 40));
    ASSERT_EQ(gemeldet.tisch_melden(1, 2, Team::a, 60, 40).art, Meldeantwort::angenommen);
    ASSERT_EQ(gemeldet.tisch_melden(1, 2, Team::b, 60, 40).stand.stand, Meldestand::gespeichert);
    // Before anything is cleared, a reported result must count in the standings just as a typed
    // one does.
    ASSERT_EQ(rangliste_als_csv(turnier_rangliste_laufend(gemeldet)), rangliste_als_csv(turnier_rangliste_laufend(getippt)));
    const std::string ohne = rangliste_als_csv(turnier_rangliste_laufend(runde_eins()));
    for (Turnierleitung* tl : {&getippt, &gemeldet}) {
        // kein_resultat for both teams clears the table's result.
        ASSERT_TRUE(tl->ergebnis_eintragen(1, 2, kein_resultat, kein_resultat));
        EXPECT_FALSE(ergebnis(*tl, 1, 2));
        EXPECT_EQ(tl->tischstand(1, 2).stand, Meldestand::offen);
        EXPECT_FALSE(tl->tischstand(1, 2).von_a) << "the confirmed reports are gone with the result";
        EXPECT_EQ(rangliste_als_csv(turnier_rangliste_laufend(*tl)), ohne);
        // All four tables are open again, table 2 among them.
        EXPECT_EQ(tl->offene_tische().size(), 4u);
    }
    // Kept so in the file: reopened, the table is open, not confirmed again.
    TempOrdner ordner("tischmeldung_zurueck");
    const std::string datei = (ordner.pfad / "t.vdt").string();
    ASSERT_EQ(turnier_speichern(gemeldet, datei), Schreibergebnis::geschrieben);
    Turnierleitung wieder = *turnier_oeffnen(datei).turnier;
    // Had the agreeing reports been saved, reading them back could decide the table again.
    EXPECT_EQ(wieder.tischstand(1, 2).stand, Meldestand::offen);
    // The links take a new report, and the one team's report alone does not decide it.
    const Meldeergebnis m = wieder.tisch_melden(1, 2, Team::a, 60, 40);
    EXPECT_EQ(m.art, Meldeantwort::angenommen);
    EXPECT_EQ(m.stand.stand, Meldestand::gemeldet);
    EXPECT_FALSE(ergebnis(wieder, 1, 2));
    // Team A's new 60 : 40 is what Team B now contradicts; the reports from before the clearing
    // play no part.
    EXPECT_EQ(wieder.tisch_melden(1, 2, Team::b, 70, 30).stand.stand, Meldestand::widerspruch);
}

// Corrected at the desk instead, a confirmed result is the desk's, final for the phones; clearing an
// empty table keeps the reports waiting there.
TEST(Tischmeldung, TheDesksCorrectionOfAConfirmedResultIsFinalForThePhones) {
    Turnierleitung tl = runde_eins();
    ASSERT_EQ(tl.tisch_melden(1, 1, Team::a, 60, 40).art, Meldeantwort::angenommen);
    ASSERT_EQ(tl.tisch_melden(1, 1, Team::b, 60, 40).stand.stand, Meldestand::gespeichert);
    // A score other than the agreed one, so the check below can tell the desk's 70 : 30 from the
    // teams' 60 : 40.
    ASSERT_TRUE(tl.ergebnis_eintragen(1, 1, 70, 30));
    EXPECT_EQ(tl.tischstand(1, 1).stand, Meldestand::von_hand);
    EXPECT_EQ(tl.tisch_melden(1, 1, Team::a, 60, 40).art, Meldeantwort::abgeschlossen);
    EXPECT_EQ(ergebnis(tl, 1, 1), (Teammeldung{70, 30}));

    ASSERT_EQ(tl.tisch_melden(1, 3, Team::a, 50, 50).art, Meldeantwort::angenommen);
    // There was no result to clear, so this is no decision by the desk, and Team A's report goes
    // on waiting.
    ASSERT_TRUE(tl.ergebnis_eintragen(1, 3, kein_resultat, kein_resultat));
    EXPECT_EQ(tl.tischstand(1, 3).stand, Meldestand::gemeldet);
}

// What the desk or a redraw does to a table the phones reported: the state it is in afterwards
// and what the next report from Team B meets there.
TEST(Tischmeldung, AfterTheDeskOrARedrawTheTableIsInTheStateItsResultSays) {
    // Entry at once has to be off, or the second report would store the result and the table would
    // never stand at confirmed. A failed ASSERT in here leaves only the lambda, not the test.
    const auto beide_melden = [](Turnierleitung& tl, int t) {
        ASSERT_TRUE(tl.tischmeldung_sofort_setzen(false));
        tl.tisch_melden(1, t, Team::a, 60, 40);
        tl.tisch_melden(1, t, Team::b, 60, 40);
        ASSERT_EQ(tl.tischstand(1, t).stand, Meldestand::bestaetigt);
    };
    const auto neu_auslosen = [](Turnierleitung& tl) {
        // A copy, because the round it comes from is taken back on the next line.
        const auto sitze = tl.runde(1).tische[0].sitze;
        ASSERT_TRUE(tl.letzte_runde_zuruecknehmen());
        // The late entry changes the field, so the new draw seats table 1 differently; the
        // assertion on the seats makes sure of it.
        ASSERT_TRUE(tl.nachmelden("Spät Gekommen"));
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        ASSERT_NE(tl.runde(1).tische[0].sitze, sitze) << "round 1 is drawn anew";
    };
    // The first two cases end with the same 60 : 40 and differ in who decided it: typed, it is the
    // desk's own; taken over, it stays the teams' result. In both the table is closed to further
    // reports.
    const struct {
        const char* fall;
        std::function<void(Turnierleitung&)> vorher;
        Meldestand stand;
        Meldeantwort danach;  // Team B reports 60 : 40 again
        Meldestand stand_danach;
    } faelle[] = {
        {"the desk types what both phones agreed", [&](Turnierleitung& tl) {
             beide_melden(tl, 1);
             ASSERT_TRUE(tl.ergebnis_eintragen(1, 1, 60, 40));
         }, Meldestand::von_hand, Meldeantwort::abgeschlossen, Meldestand::von_hand},
        {"the desk takes the agreed result over", [&](Turnierleitung& tl) {
             beide_melden(tl, 1);
             ASSERT_TRUE(tl.bestaetigte_uebernehmen());
         }, Meldestand::gespeichert, Meldeantwort::abgeschlossen, Meldestand::gespeichert},
        {"a redrawn round drops a confirmed report", [&](Turnierleitung& tl) {
             beide_melden(tl, 1);
             neu_auslosen(tl);
         }, Meldestand::offen, Meldeantwort::angenommen, Meldestand::gemeldet},
        {"a redrawn round drops a single report", [&](Turnierleitung& tl) {
             tl.tisch_melden(1, 1, Team::a, 60, 40);
             neu_auslosen(tl);
         }, Meldestand::offen, Meldeantwort::angenommen, Meldestand::gemeldet},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Turnierleitung tl = runde_eins();
        f.vorher(tl);
        EXPECT_EQ(tl.tischstand(1, 1).stand, f.stand);
        // An open table must leave nothing to take over: a confirmation from before the redraw
        // would otherwise be entered for players who now sit elsewhere.
        if (f.stand == Meldestand::offen) EXPECT_EQ(tl.bestaetigte_uebernehmen().meldung, "Keine bestätigten Ergebnisse.");
        // Team B sends what Team A sent before. After a redraw this gives a single waiting report
        // and not a confirmed one, which shows that A's old report is gone.
        const Meldeergebnis m = tl.tisch_melden(1, 1, Team::b, 60, 40);
        EXPECT_EQ(m.art, f.danach);
        EXPECT_EQ(tl.tischstand(1, 1).stand, f.stand_danach);
        EXPECT_EQ(durch_datei(tl).tischstand(1, 1).stand, f.stand_danach) << "so in the file as well";
    }
}

// Both phones agreeing on a score far beyond the usual ones: it waits for the desk, confirmed,
// though the tables' results go in at once; a usual one goes in.
TEST(Tischmeldung, AnUnusualScoreBothPhonesAgreeOnWaitsForTheDesk) {
    // 48 players fill 12 tables: ten get the usual 60 : 40 for comparison, and tables 11 and 12
    // stay free for the two cases.
    Turnierleitung tl = runde_eins(48);
    for (int t = 1; t <= 10; ++t) ASSERT_TRUE(tl.ergebnis_eintragen(1, t, 60, 40));
    // Results go in at once here, so if table 11 waits, it is because of its score and not of the
    // setting.
    ASSERT_TRUE(tl.tischmeldedaten().sofort);
    // 9000 and -8900 add up to 100 just as 70 and 30 do, so it is the size of the scores that sets
    // the first case apart, not their sum. A negative score as such is allowed.
    const struct {
        int tisch;
        std::int32_t a, b;
        Meldestand stand;
    } faelle[] = {{11, 9000, -8900, Meldestand::bestaetigt}, {12, 70, 30, Meldestand::gespeichert}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tisch);
        tl.tisch_melden(1, f.tisch, Team::a, f.a, f.b);
        const Meldeergebnis m = tl.tisch_melden(1, f.tisch, Team::b, f.a, f.b);
        // The unusual report is accepted, not refused; only its entry as a result is held back.
        EXPECT_EQ(m.art, Meldeantwort::angenommen);
        EXPECT_EQ(m.stand.stand, f.stand);
        EXPECT_EQ(ergebnis(tl, 1, f.tisch).has_value(), f.stand == Meldestand::gespeichert);
    }
}

}  // namespace
}  // namespace vemdo::test
