// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's data invariant: building from data is a checked step, every change is checked
// afterwards in the tests, and the changes mutants of the tournament layer once broke.
#include "leitung/turnier/turnier_rangliste.h"
#include "leitung/turnier/turnierleitung.h"
#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// Eight players, round 1 drawn with results, as a file would hold them.
Turnierdaten gute_daten() {
    Turnierdaten d;
    for (int p = 1; p <= 8; ++p) d.teilnehmer.push_back({p, "S" + std::to_string(p), "", 1, ohne_ende});
    d.runden.push_back({{{{1, 2, 3, 4}, Ergebnis{60, 40}}, {{5, 6, 7, 8}, Ergebnis{50, 50}}}, {}, 0});
    d.gezogene_runden = 1;
    return d;
}

TEST(Datenpruefung, BuildingFromDataRefusesBrokenDataWithItsFirstProblem) {
    const struct { const char* fall; void (*aendern)(Turnierdaten&); const char* meldung; } faelle[] = {
        {"doppelt", [](Turnierdaten& d) { d.runden[0].tische[1].sitze[0] = 1; }, "Spieler 1 sitzt zum zweiten Mal"},
        {"unbekannt", [](Turnierdaten& d) { d.runden[0].tische[0].sitze[3] = 9; }, "Spieler 9 steht nicht in der Spielerliste"},
        {"fehlt", [](Turnierdaten& d) { d.teilnehmer.push_back({9, "S9", "", 1, ohne_ende}); }, "Spieler 9 nimmt teil, hat aber keinen Platz"},
        {"Raster", [](Turnierdaten& d) { d.runden[0].tische[0].ergebnis = Ergebnis{60, 50}; }, "kein Vielfaches von 100"},
        {"Zufall", [](Turnierdaten& d) { d.zufall_gezogen = max_zufall_gezogen + 1; }, "zufall_gezogen liegt über 100000000"},
        {"gezogen", [](Turnierdaten& d) { d.gezogene_runden = 2; }, "gezogene_runden 2 passt nicht"},
    };
    ASSERT_TRUE(Turnierleitung::aus_daten(gute_daten()).turnier);
    for (const auto& f : faelle) {
        Turnierdaten d = gute_daten();
        f.aendern(d);
        const Neuanlage n = Turnierleitung::aus_daten(d);
        EXPECT_FALSE(n.turnier) << f.fall;
        EXPECT_THAT(n.fehler, HasSubstr(f.meldung)) << f.fall;
    }
    // The stored draw count may reach its bound, not pass it.
    Turnierdaten grenze = gute_daten();
    grenze.zufall_gezogen = max_zufall_gezogen;
    EXPECT_TRUE(Turnierleitung::aus_daten(grenze).turnier);
    EXPECT_TRUE(turnier_aus_text(turnier_als_text(*Turnierleitung::aus_daten(grenze).turnier)).turnier);
}

TEST(DatenpruefungDeathTest, AChangeThatBreaksTheDataStopsTheProgramInTheTests) {
    Turnierdaten d = gute_daten();
    EXPECT_DEATH(
        {
            const Datenwache wache(d);
            d.runden[0].tische[1].sitze[0] = 1;
        },
        "Turnierdaten nach einer Änderung ungültig: Runde 1, Tisch 2, Platz 1: Spieler 1 sitzt zum zweiten Mal");
}

std::map<int, std::pair<std::int32_t, std::int32_t>> ergebnisse_von(const Rundenbelegung& rb) {
    std::map<int, std::pair<std::int32_t, std::int32_t>> e;
    for (std::size_t t = 0; t < rb.tische.size(); ++t)
        if (rb.tische[t].ergebnis) e[static_cast<int>(t) + 1] = {rb.tische[t].ergebnis->a, rb.tische[t].ergebnis->b};
    return e;
}

// A withdrawal and a late entry after round 1 of a thorough plan redraw the later rounds with
// the engine; round 1 keeps its seats and results, and the file opens again.
TEST(Datenpruefung, ARosterChangeInAThoroughPlanAfterRoundOneKeepsRoundOne) {
    Turniervorgaben v;
    v.auslosung = Auslosungsart::plan_gruendlich;
    v.runden = 4;
    v.seed = 9;
    Turnierleitung tl = *Turnierleitung::anlegen(12, v).turnier;
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ergebnisse_der_runde(tl, 1);
    const Rundenbelegung runde_eins = tl.runde(1);
    const Antwort ab = tl.abmelden(5);
    ASSERT_TRUE(ab) << ab.meldung;
    EXPECT_THAT(ab.meldung, HasSubstr("Runden 2 bis 4 neu ausgelost (mit der Engine"));
    ASSERT_TRUE(tl.nachmelden("Neu", ""));
    for (const Turnierleitung& t : {tl, durch_datei(tl)}) {
        EXPECT_EQ(t.auslosung(), Auslosungsart::plan_gruendlich);
        EXPECT_EQ(t.runde(1).tische.size(), runde_eins.tische.size());
        for (std::size_t i = 0; i < runde_eins.tische.size(); ++i) EXPECT_EQ(t.runde(1).tische[i].sitze, runde_eins.tische[i].sitze);
        EXPECT_EQ(ergebnisse_von(t.runde(1)), ergebnisse_von(runde_eins));
        EXPECT_EQ(t.ausgewertete_runden(), 1);
        for (int r = 2; r <= 4; ++r) {
            EXPECT_FALSE(sitzplatz(t.runde(r), 5)) << "Runde " << r;
            EXPECT_TRUE(sitzplatz(t.runde(r), 13)) << "Runde " << r;
        }
    }
    EXPECT_EQ(turnier_als_text(durch_datei(tl)), turnier_als_text(tl));
}

// Club mates of a plan sit apart in the rounds after the first too, where the draw can: they count
// as met once more in every round drawn, so over the later rounds they share far fewer tables.
TEST(Datenpruefung, AFixedPlanKeepsClubMatesApartOverItsRounds) {
    std::vector<Namenseintrag> namen;
    for (int p = 1; p <= 24; ++p) namen.push_back({"S" + std::to_string(p), p <= 4 ? "Nord" : p >= 21 ? "Süd" : ""});
    std::map<bool, std::vector<int>> gemeinsam;  // club-mate pairs at a table per round 1 to 4, over the seeds
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        for (const bool trennen : {true, false}) {
            Turniervorgaben v;
            v.auslosung = Auslosungsart::plan;
            v.runden = 4;
            v.seed = seed;
            v.vereine_trennen = trennen;
            const Turnierleitung tl = *Turnierleitung::anlegen(namen, v).turnier;
            auto& je_runde = gemeinsam[trennen];
            je_runde.resize(4);
            for (int r = 1; r <= 4; ++r) {
                for (const auto& t : tl.runde(r).tische) {
                    const auto nord = std::count_if(t.sitze.begin(), t.sitze.end(), [](int p) { return p <= 4; });
                    const auto sued = std::count_if(t.sitze.begin(), t.sitze.end(), [](int p) { return p >= 21; });
                    je_runde[static_cast<std::size_t>(r - 1)] += static_cast<int>(nord * (nord - 1) / 2 + sued * (sued - 1) / 2);
                }
            }
        }
    }
    for (std::size_t r = 0; r < 4; ++r)
        EXPECT_LT(2 * gemeinsam[true][r], gemeinsam[false][r]) << "Runde " << r + 1 << ": " << gemeinsam[true][r] << " gegen " << gemeinsam[false][r];
}

// A late entry is taken for the last round of a plan and plays only it; after that nobody is.
TEST(Datenpruefung, ALateEntryForTheLastRoundPlaysOnlyIt) {
    Turniervorgaben v;
    v.auslosung = Auslosungsart::plan;
    v.runden = 3;
    Turnierleitung tl = *Turnierleitung::anlegen(8, v).turnier;
    for (int r = 1; r <= 2; ++r) {
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        ergebnisse_der_runde(tl, r);
    }
    ASSERT_TRUE(tl.nachmelden("Spät", ""));
    const Teilnehmer* spaet = tl.teilnehmer_nr(9);
    ASSERT_NE(spaet, nullptr);
    EXPECT_EQ(spaet->ab_runde, 3);
    EXPECT_TRUE(sitzplatz(tl.runde(3), 9));
    EXPECT_FALSE(sitzplatz(tl.runde(2), 9));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    EXPECT_FALSE(tl.nachmelden("Zu spät", ""));
    const Rangliste stand = turnier_rangliste(tl);
    const auto zeile = std::find_if(stand.zeilen.begin(), stand.zeilen.end(), [](const auto& z) { return z.nr == 9; });
    ASSERT_NE(zeile, stand.zeilen.end());
    EXPECT_TRUE(zeile->nachgemeldet());
    // Nobody else is marked: still playing is not withdrawn, from the start is not late.
    for (const auto& z : stand.zeilen) {
        EXPECT_FALSE(z.abgemeldet) << z.nr;
        if (z.nr != 9) {
            EXPECT_FALSE(z.nachgemeldet()) << z.nr;
        }
    }
    EXPECT_EQ(turnier_als_text(durch_datei(tl)), turnier_als_text(tl));
}

}  // namespace
}  // namespace vemdo::test
