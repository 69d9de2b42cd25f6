// SPDX-License-Identifier: GPL-3.0-or-later
// Finishing a tournament: refused while a table of the last round is open, final afterwards
// until it is opened again, kept by the file; and its prize list on the command line.
#include "leitung/leitung_hilfe.h"
#include "leitung/export/ranglisten_export.h"
#include "leitung/turnier/turnier_preisliste.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vemdo {
namespace {

using test::cli;

// Builds a tournament with the given number of rounds drawn and every table scored, the starting
// point of most tests here. The fixed seed keeps the draw the same from run to run. A round gets
// its results before the next one is drawn. The draw is checked with EXPECT because gtest's ASSERT
// macros need a function returning void.
Turnierleitung gespielt(int spieler, int runden) {
    Turniervorgaben v;
    v.seed = 7;
    Turnierleitung tl = *Turnierleitung::anlegen(spieler, v).turnier;
    for (int r = 1; r <= runden; ++r) {
        EXPECT_TRUE(tl.naechste_runde_auslosen());
        test::ergebnisse_der_runde(tl, r);
    }
    return tl;
}

// Twelve players make three tables. Round 1 is complete, so what blocks finishing is round 2,
// where just table 2 gets a result; the refusal has to name tables 1 and 3.
TEST(Abschluss, IsRefusedNamingTheOpenTablesOfTheLastRound) {
    Turnierleitung tl = gespielt(12, 1);
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    const Ergebnis e = test::ergebnis_fuer(2, 2);
    ASSERT_TRUE(tl.ergebnis_eintragen(2, 2, e.a, e.b));
    const Antwort a = tl.abschliessen();
    EXPECT_FALSE(a);
    EXPECT_NE(a.meldung.find("Tische 1 und 3"), std::string::npos) << a.meldung;
    EXPECT_FALSE(tl.abgeschlossen());
    // A default-built Turnierleitung has no round at all and takes the other way to a refusal: no
    // open table to name, but no last round to finish either.
    EXPECT_FALSE(Turnierleitung().abschliessen()) << "without a round there is nothing to finish";
}

// Finishing is a lock that can be undone. The test finishes after round 2, tries each step that
// would change rounds or results, then opens the tournament again and repeats two of those steps
// with success.
TEST(Abschluss, AFinishedTournamentDrawsNoRoundAndTakesNoResultUntilOpenedAgain) {
    Turnierleitung tl = gespielt(12, 2);
    ASSERT_TRUE(tl.abschliessen());
    ASSERT_TRUE(tl.abgeschlossen());
    // The final mark belongs to the standings after the last round of a finished tournament.
    // Asking for round 1 gives an interim table even though the tournament itself is finished.
    EXPECT_TRUE(turnier_rangliste(tl).endstand);
    EXPECT_EQ(wertung::ranglisten_ueberschrift(turnier_rangliste(tl)), "Endstand");
    EXPECT_FALSE(turnier_rangliste(tl, 1).endstand) << "the standings after an earlier round are not final";
    const Exporttabelle export_tabelle = abend_exporttabelle(turnier_rangliste(tl), "Abend", Exportziel::tabellenkalkulation);
    EXPECT_EQ(export_tabelle.titel, "Abend – Endstand");
    // The result entered for round 2, table 1. The steps below swap its two sides, which keeps the
    // sum and so leaves the lock as the reason for a refusal.
    const Ergebnis e = tl.runde(2).tische[0].ergebnis.value();
    // Every step runs on the same tournament, one after the other. That works because a refused
    // step changes nothing; one that slipped through would show in the text comparison after the
    // loop. Deleting a result (-1, -1) and finishing a second time count as changes too.
    const std::vector<std::pair<const char*, std::function<Antwort(Turnierleitung&)>>> gesperrt = {
        {"Auslosung", [](Turnierleitung& k) { return k.naechste_runde_auslosen(); }},
        {"Ergebnis", [&](Turnierleitung& k) { return k.ergebnis_eintragen(2, 1, e.b, e.a); }},
        {"Ergebnis gelöscht", [](Turnierleitung& k) { return k.ergebnis_eintragen(2, 1, -1, -1); }},
        {"Ergebnisse", [&](Turnierleitung& k) { return k.ergebnisse_eintragen({{1, 1, e.b, e.a}}); }},
        {"Runde zurückgenommen", [](Turnierleitung& k) { return k.letzte_runde_zuruecknehmen(); }},
        {"noch einmal abgeschlossen", [](Turnierleitung& k) { return k.abschliessen(); }},
    };
    // The file text serves as a snapshot: one string comparison covers everything the file stores,
    // without naming single fields.
    const std::string vorher = turnier_als_text(tl);
    for (const auto& [was, schritt] : gesperrt) {
        const Antwort a = schritt(tl);
        EXPECT_FALSE(a) << was;
        EXPECT_FALSE(a.meldung.empty()) << was;
    }
    EXPECT_EQ(turnier_als_text(tl), vorher) << "a refused step leaves the tournament as it was";
    EXPECT_FALSE(tl.ergebnis_pruefen(2, 1, e.b, e.a)) << "the phones' reports are checked by the same rule";

    // Opening again succeeds once; the second call finds an open tournament and is refused. After
    // that the heading goes back to the interim form, and the swapped result and the draw of round
    // 3 are accepted.
    ASSERT_TRUE(tl.wieder_oeffnen());
    EXPECT_FALSE(tl.wieder_oeffnen());
    EXPECT_EQ(wertung::ranglisten_ueberschrift(turnier_rangliste(tl)), "Rangliste nach Runde 2");
    EXPECT_TRUE(tl.ergebnis_eintragen(2, 1, e.b, e.a));
    EXPECT_TRUE(tl.naechste_runde_auslosen());
}

TEST(Abschluss, TheFileKeepsTheMarkAndTheRuleAndAnOlderFileOpensAsBefore) {
    Turnierleitung tl = gespielt(8, 1);
    // Amounts are whole cents, so 12345 is a pot of 123,45 €, and 60 and 40 are percentages of it
    // for places 1 and 2.
    ASSERT_TRUE(tl.preisregel_setzen({Preisart::anteile, {60, 40}, 12345}));
    ASSERT_TRUE(tl.abschliessen());
    const Turnierleitung zurueck = test::durch_datei(tl);
    EXPECT_TRUE(zurueck.abgeschlossen());
    EXPECT_EQ(zurueck.preisregel(), tl.preisregel());

    Turnierleitung offen = gespielt(8, 1);
    const std::string text = turnier_als_text(offen);
    // Both keys are written only when there is something to say. A file without them therefore
    // reads as an open tournament with no prize rule, which is how older files keep opening.
    EXPECT_EQ(text.find("abgeschlossen"), std::string::npos) << "an open tournament writes the file as before";
    EXPECT_EQ(text.find("preise"), std::string::npos);
    EXPECT_FALSE(test::durch_datei(offen).abgeschlossen());

    // Each broken text differs from a valid file in one spot, so the refusal can be traced to it:
    // first an unknown kind of rule, then shares of 60 + 50 = 110 percent.
    const std::string kaputt = test::einmal_ersetzt(turnier_als_text(tl), "\"art\":\"anteile\"", "\"art\":\"prozente\"");
    EXPECT_FALSE(turnier_aus_text(kaputt).turnier);
    const std::string zu_viel = test::einmal_ersetzt(turnier_als_text(tl), "[60,40]", "[60,50]");
    EXPECT_FALSE(turnier_aus_text(zu_viel).turnier) << "shares above the whole pot";
}

TEST(Abschluss, TheCommandLineFinishesSetsThePrizesAndWritesThePrizeListAsCsv) {
    test::TempOrdner temp("abschluss_cli");
    const std::string t = (temp.pfad / "t.vdt").string();
    const std::string e = (temp.pfad / "e.txt").string();
    // Eight players make two tables. The fixed prizes are 50 € and 30 € for places 1 and 2.
    ASSERT_EQ(cli({"--turnier", t, "--neu", "--spieler", "8", "--seed", "5", "--preise-fest", "50,30"}).status, 0);
    ASSERT_EQ(cli({"--turnier", t, "--naechste-runde"}).status, 0);
    // Round 1 is drawn but has no results yet, so the refusal names both tables.
    const auto offen = cli({"--turnier", t, "--abschliessen"});
    EXPECT_NE(offen.status, 0);
    EXPECT_NE(offen.err.find("Tische 1 und 2"), std::string::npos) << offen.err;
    // Each line holds round, table and the points of both sides. The unnamed stream is destroyed
    // at the end of the statement, which closes the file before the next command reads it.
    std::ofstream(e) << "1 1 120 80\n1 2 40 60\n";
    ASSERT_EQ(cli({"--turnier", t, "--ergebnisse", e}).status, 0);
    const auto fertig = cli({"--turnier", t, "--abschliessen"});
    ASSERT_EQ(fertig.status, 0) << fertig.err;
    EXPECT_NE(fertig.out.find("Endstand"), std::string::npos);
    // The lock travels with the file: every cli call loads the tournament anew and still refuses a
    // draw and results.
    EXPECT_NE(cli({"--turnier", t, "--naechste-runde"}).status, 0);
    EXPECT_NE(cli({"--turnier", t, "--ergebnisse", e}).status, 0);

    const auto liste = cli({"--turnier", t, "--preisliste"});
    ASSERT_EQ(liste.status, 0) << liste.err;
    // The two who won 120 : 80 share places 1 and 2 and their 80,00 €; places 3 and 4 have no prize.
    EXPECT_EQ(liste.out.substr(0, liste.out.find('\n') + 1), "Platz;Name;Verein;Preis\n");
    // The tied winners share the place label and get (50 + 30) / 2 = 40,00 each. Three line ends
    // mean the header and these two rows; a player without a prize gets no row.
    EXPECT_NE(liste.out.find("1.–2.;"), std::string::npos) << liste.out;
    EXPECT_NE(liste.out.find(";40,00\n"), std::string::npos) << liste.out;
    EXPECT_EQ(std::count(liste.out.begin(), liste.out.end(), '\n'), 3) << liste.out;

    // The prize rule is not covered by the lock and may be replaced after finishing. 30 and 20
    // percent of 250,00 are 75 and 50, again split between the two tied winners.
    EXPECT_EQ(cli({"--turnier", t, "--preise", "30,20", "--topf", "250,00"}).status, 0);
    EXPECT_NE(cli({"--turnier", t, "--preisliste"}).out.find(";62,50\n"), std::string::npos) << "(75 + 50) / 2";
    const auto schlecht = cli({"--turnier", t, "--topf", "2x"});
    EXPECT_NE(schlecht.status, 0);
    EXPECT_NE(schlecht.err.find("kein Betrag"), std::string::npos) << schlecht.err;
    // Shares and fixed amounts are two kinds of one rule, so giving both in one command is
    // refused.
    EXPECT_NE(cli({"--turnier", t, "--preise", "30", "--preise-fest", "30"}).status, 0);

    ASSERT_EQ(cli({"--turnier", t, "--wieder-oeffnen"}).status, 0);
    EXPECT_EQ(cli({"--turnier", t, "--naechste-runde"}).status, 0);
}

// One command finishes the evening and adds it to the season. The order matters: if finishing
// fails, the season must stay as it was, and a repeated finish must not add the evening twice.
TEST(Abschluss, AFinishedEveningGoesIntoItsSeasonOnceAndAnUnfinishedOneNever) {
    test::TempOrdner temp("abschluss_serie");
    const std::string t = (temp.pfad / "abend.vdt").string();
    const std::string serie = (temp.pfad / "winter.vds").string();
    const std::string e = (temp.pfad / "e.txt").string();
    ASSERT_EQ(cli({"--serie", serie, "--neu"}).status, 0);
    ASSERT_EQ(cli({"--turnier", t, "--neu", "--spieler", "8", "--seed", "5", "--datum", "2027-01-03"}).status, 0);
    ASSERT_EQ(cli({"--turnier", t, "--naechste-runde"}).status, 0);
    const auto offen = cli({"--turnier", t, "--abschliessen", "--serie", serie});
    EXPECT_NE(offen.status, 0);
    EXPECT_EQ(cli({"--serie", serie, "--rangliste"}).out.find("Abend 1"), std::string::npos) << "an unfinished evening stays out";
    std::ofstream(e) << "1 1 120 80\n1 2 40 60\n";
    ASSERT_EQ(cli({"--turnier", t, "--ergebnisse", e}).status, 0);
    const auto fertig = cli({"--turnier", t, "--abschliessen", "--serie", serie});
    ASSERT_EQ(fertig.status, 0) << fertig.err;
    EXPECT_NE(fertig.out.find("Abend aufgenommen"), std::string::npos) << fertig.out;
    const auto stand = cli({"--serie", serie, "--rangliste"});
    EXPECT_NE(stand.out.find("Abend 1"), std::string::npos) << stand.out;
    EXPECT_EQ(stand.out.find("Abend 2"), std::string::npos);
    ASSERT_EQ(cli({"--turnier", t, "--wieder-oeffnen"}).status, 0);
    // Reopening and finishing again is normal after a correction. The command succeeds, reports
    // that the evening already belongs to the season, and the season still lists a single evening.
    const auto nochmal = cli({"--turnier", t, "--abschliessen", "--serie", serie});
    ASSERT_EQ(nochmal.status, 0) << nochmal.err;
    EXPECT_NE(nochmal.out.find("gehört schon dazu"), std::string::npos) << nochmal.out;
    EXPECT_EQ(cli({"--serie", serie, "--rangliste"}).out.find("Abend 2"), std::string::npos) << "taken in once";
    EXPECT_NE(cli({"--turnier", t, "--naechste-runde", "--serie", serie}).status, 0) << "only finishing goes with a season";
}

// The third member of the rule, the pot, is left empty here. The pot is then worked out from the
// fees paid each time the list is built, so it follows payments entered after finishing.
TEST(Abschluss, SharesWithoutAGivenPotShareTheEntryFeesPaid) {
    Turnierleitung tl = gespielt(8, 1);
    ASSERT_TRUE(tl.preisregel_setzen({Preisart::anteile, {50, 30, 20}, {}}));
    ASSERT_TRUE(tl.abschliessen());
    EXPECT_EQ(turnier_preisliste(tl).topf, 0) << "nobody paid yet";
    EXPECT_TRUE(turnier_preisliste(tl).zeilen.empty());
    ASSERT_TRUE(tl.startgeld_setzen(500, std::nullopt));
    ASSERT_TRUE(tl.bezahlt_setzen({1, 2, 3, 4, 5}, true));
    const Preisliste p = turnier_preisliste(tl);
    EXPECT_EQ(p.topf, 2500) << "five of eight paid 5,00 €";
    // Whatever cannot be paid out stays in rest, so the two sums always add up to the pot. Before
    // ties are split, 2500 gives 1250, 750 and 500.
    EXPECT_EQ(p.ausgezahlt + p.rest, 2500);
    ASSERT_TRUE(tl.preisregel_setzen({Preisart::anteile, {50, 30, 20}, 10000}));
    EXPECT_EQ(turnier_preisliste(tl).topf, 10000) << "a pot given stands for itself";
}

}  // namespace
}  // namespace vemdo
