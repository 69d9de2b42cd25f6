// SPDX-License-Identifier: GPL-3.0-or-later
// The history on the command line: every step as a CSV line, and the last step taken back.
#include "leitung/datei/turnierablage.h"
#include "leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

class Verlaufszeile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(schritt({"--neu", "--spieler", "16", "--seed", "5"}).status, 0);
        ASSERT_EQ(schritt({"--naechste-runde"}).status, 0);
    }
    Aufrufantwort schritt(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--turnier", turnier});
        return cli(args);
    }
    // A step through the one runner, as the window or a phone takes it.
    void gehen(const Schritt& s, Rueckfrage& wer) const {
        Turnierablage ablage{turnier, dateistand(turnier), {}, true};
        const GelesenesTurnier g = turnier_oeffnen(turnier);
        ASSERT_TRUE(g.turnier) << g.fehler;
        const Schrittausgang a = turnier_aendern(ablage, *g.turnier, s, wer);
        ASSERT_TRUE(a) << a.antwort.meldung;
        ASSERT_EQ(a.sicherung.art, Gesichert::gespeichert);
    }
    TempOrdner temp{"vemdo_cli_verlauf"};
    const std::string turnier = (temp.pfad / "t.vdt").string();
};

struct Pult final : Rueckfrage {
    bool ungewoehnliche_eintragen(const std::vector<std::string>&) override { return true; }
    Dateikonflikt datei_geaendert(const std::string&) override { return Dateikonflikt::abbrechen; }
};

std::vector<std::string> zeilen(const std::string& s) {
    std::vector<std::string> z;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) z.push_back(l.substr(l.find(';') + 1));  // without the time
    return z;
}

TEST_F(Verlaufszeile, ListsEveryStepAsCsvOfARoundWhenAskedAndTakesBackTheLastSayingWhich) {
    Pult pult;
    Telefonregel telefon("10.0.0.7");
    gehen([](Turnierleitung& k) { return k.ergebnis_eintragen(1, 2, 60, 40); }, pult);
    gehen([](Turnierleitung& k) {
        k.tischgeheimnis_anlegen();
        return k.tisch_melden(1, 3, Team::a, 70, 30).geaendert ? Antwort::ok() : Antwort::abgelehnt("nicht gemeldet");
    }, telefon);
    gehen([](Turnierleitung& k) { return k.nachmelden("Meier; Anna"); }, pult);

    const Aufrufantwort alle = schritt({"--verlauf"});
    ASSERT_EQ(alle.status, 0) << alle.err;
    const std::vector<std::string> erwartet = {
        "Quelle;Schritt;Runde;Tisch;vorher;nachher",
        "Kommandozeile;Auslosung;1;;—;4 Tische",
        "Turnierleitung;Ergebnis;1;2;—;60 : 40",
        "Telefon Team A Tisch 3 (10.0.0.7);Meldung;1;3;—;70 : 30",
        "Turnierleitung;Nachmeldung;2;;—;\"Spieler 17 (Meier; Anna) ab Runde 2\"",
    };
    EXPECT_EQ(zeilen(alle.out), erwartet);
    EXPECT_THAT(alle.out, testing::MatchesRegex("Zeit;.*\n20[0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9];.*"));

    const Aufrufantwort runde = schritt({"--verlauf", "--runde", "1"});
    ASSERT_EQ(runde.status, 0) << runde.err;
    EXPECT_EQ(zeilen(runde.out), std::vector<std::string>(erwartet.begin(), erwartet.begin() + 4));

    const Aufrufantwort zurueck = schritt({"--rueckgaengig"});
    ASSERT_EQ(zurueck.status, 0) << zurueck.err;
    EXPECT_EQ(zurueck.out, "Rückgängig: Nachmeldung Runde 2.\n");
    EXPECT_EQ(turnier_oeffnen(turnier).turnier->teilnehmer().size(), 16u);
    ASSERT_EQ(schritt({"--rueckgaengig"}).out, "Rückgängig: Meldung Tisch 3, Runde 1.\n");
    const std::vector<std::string> danach = zeilen(schritt({"--verlauf"}).out);
    ASSERT_EQ(danach.size(), 7u);
    EXPECT_EQ(danach[5], "Kommandozeile;Rückgängig;2;;\"Spieler 17 (Meier; Anna) ab Runde 2\";—");
}

TEST_F(Verlaufszeile, RefusesWhatItCannotDo) {
    const struct {
        std::vector<std::string> args;
        const char* meldung;
    } faelle[] = {
        {{"--runde", "2"}, "--runde gilt nur zusammen mit --rangliste oder --verlauf"},
        {{"--verlauf", "--rueckgaengig"}, "nur ein Schritt je Aufruf"},
    };
    for (const auto& f : faelle) {
        const Aufrufantwort a = schritt(f.args);
        EXPECT_NE(a.status, 0);
        EXPECT_THAT(a.err, HasSubstr(f.meldung));
    }
    // Once the draw is taken back, nothing before it is left to take back.
    ASSERT_EQ(schritt({"--rueckgaengig"}).out, "Rückgängig: Auslosung Runde 1.\n");
    const Aufrufantwort keiner = schritt({"--rueckgaengig"});
    EXPECT_NE(keiner.status, 0);
    EXPECT_THAT(keiner.err, HasSubstr("Es gibt keinen Schritt, der sich zurücknehmen lässt."));
    EXPECT_EQ(turnier_oeffnen(turnier).turnier->gezogene_runden(), 0);
    EXPECT_THAT(cli({"--verlauf"}).err, HasSubstr("--verlauf gilt nur mit --turnier DATEI"));
}

}  // namespace
}  // namespace vemdo::test
