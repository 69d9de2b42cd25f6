// SPDX-License-Identifier: GPL-3.0-or-later
// The one step runner and the one save, as every caller meets them: the order of the checks
// (the step's own rule, then the unusual-score question) and what happens to a file changed
// behind the program's back, for the one who asks and for the rules that never ask.
#include "leitung/datei/turnierablage.h"
#include "leitung/datei/turnierdatei.h"
#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// Answers as told and keeps what it was asked.
struct Gefragt final : Rueckfrage {
    bool eintragen = false;
    // Answers for datei_geaendert, used up from the front, one for each question.
    std::deque<Dateikonflikt> konflikte;
    std::vector<std::string> ungewoehnlich;
    int datei_fragen = 0;
    bool ungewoehnliche_eintragen(const std::vector<std::string>& warum) override {
        // Reasons are appended over all calls, so the size of the list tells how many were put in
        // total and an empty list means that nothing was asked.
        ungewoehnlich.insert(ungewoehnlich.end(), warum.begin(), warum.end());
        return eintragen;
    }
    Dateikonflikt datei_geaendert(const std::string&) override {
        ++datei_fragen;
        // Without a prepared answer the question is cancelled, so a test that did not expect it
        // does not overwrite the file by accident.
        if (konflikte.empty()) return Dateikonflikt::abbrechen;
        const Dateikonflikt k = konflikte.front();
        konflikte.pop_front();
        return k;
    }
};

// 48 players in round 1 with the first tables at 60 : 40: from ten on, what lies far beyond is known.
Turnierleitung zehn_ergebnisse(int tische = 10) {
    // 48 players at four seats a table make 12 tables. With the default of ten results, tables 11
    // and 12 stay open for the tests to fill.
    Neuanlage n = Turnierleitung::anlegen(48, Turniervorgaben{});
    EXPECT_TRUE(n.turnier) << n.fehler;
    Turnierleitung tl = *n.turnier;
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    for (int t = 1; t <= tische; ++t) EXPECT_TRUE(tl.ergebnis_eintragen(1, t, 60, 40));
    return tl;
}

// The values are captured by copy because the returned step runs after this function's parameters
// are gone.
Schritt eintragen(int t, std::int32_t a, std::int32_t b) {
    return [=](Turnierleitung& k) { return k.ergebnis_eintragen(1, t, a, b); };
}

TEST(Schrittpruefung, TheSumRuleComesFirstThenTheUnusualScoreIsPutToWhoeverAsked) {
    // 11000 + 1120 = 12120 fails the sum rule, so the prepared answer plays no part. 11000 + 1100
    // = 12100 passes it and reaches the question, being far above the 60 : 40 entered so far.
    const struct {
        const char* fall;
        std::int32_t a, b;
        bool ja;              // the answer to the question
        bool gefragt;         // the question was asked
        bool eingetragen;
        const char* meldung;  // of a refusal
    } faelle[] = {
        {"a sum that does not fit is refused unasked", 11000, 1120, true, false, false, "passt nicht zusammen"},
        {"so it is after Nein would have been said", 11000, 1120, false, false, false, "passt nicht zusammen"},
        {"an unusual score with Ja goes in", 11000, 1100, true, true, true, ""},
        {"an unusual score with Nein stays out", 11000, 1100, false, true, false, "bitte die Punktzahlen prüfen"},
        {"a usual score asks nothing", 70, 30, false, false, true, ""},
    };
    const Turnierleitung tl = zehn_ergebnisse();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Gefragt wer;
        wer.eintragen = f.ja;
        const Schrittpruefung p = schritt_pruefen(tl, eintragen(11, f.a, f.b), wer);
        EXPECT_EQ(!wer.ungewoehnlich.empty(), f.gefragt);
        // A copy comes back only for a step that went through; a refusal leaves it empty and puts
        // the reason into antwort.
        EXPECT_EQ(p.kopie.has_value(), f.eingetragen);
        if (!f.eingetragen) EXPECT_THAT(p.antwort.meldung, HasSubstr(f.meldung));
        // The tables are counted from 0 in the vector, so index 10 is table 11.
        if (p.kopie) EXPECT_EQ(p.kopie->runde(1).tische[10].ergebnis->a, f.a);
        if (f.gefragt) EXPECT_THAT(wer.ungewoehnlich.front(), HasSubstr("liegt weit über allen bisherigen Ergebnissen"));
    }
    EXPECT_FALSE(tl.runde(1).tische[10].ergebnis) << "the step works on a copy";
}

TEST(Schrittpruefung, EveryResultAStepEntersIsSeenByTheQuestionWhateverTheStep) {
    // Eleven results this time: table 11 already has one and only table 12 is open, so the batch
    // below both enters a new result and changes an old one.
    const Turnierleitung tl = zehn_ergebnisse(11);
    // In the batch, 905900 at table 12 is far beyond the 60s and is asked about. By the time table
    // 11 brings the same score, table 12 counts as known, so one question remains and not two.
    const struct {
        const char* fall;
        Schritt schritt;
        std::size_t fragen;
    } faelle[] = {
        {"a batch: each entry after those before it", [](Turnierleitung& k) { return k.ergebnisse_eintragen({{1, 12, 905900, -905800}, {1, 11, 905900, -905800}}); }, 1},
        {"a changed result is new", [](Turnierleitung& k) { return k.ergebnis_eintragen(1, 1, 9000, -8900); }, 1},
        {"the same result again is none", [](Turnierleitung& k) { return k.ergebnis_eintragen(1, 1, 60, 40); }, 0},
        {"open tables at 0 : 0 are no score typed", [](Turnierleitung& k) { return k.offene_tische_unentschieden(); }, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Gefragt wer;
        wer.eintragen = true;
        const Schrittpruefung p = schritt_pruefen(tl, f.schritt, wer);
        EXPECT_TRUE(p.kopie);
        EXPECT_EQ(wer.ungewoehnlich.size(), f.fragen);
        // The reasons are also handed back in the result, in the same number as were put to the
        // one asked.
        EXPECT_EQ(p.ungewoehnlich.size(), f.fragen);
    }
}

TEST(Schrittpruefung, AProgramThatOnlyReadsRefusesBeforeItAsksButAfterTheStepsOwnRule) {
    const Turnierleitung tl = zehn_ergebnisse();
    Gefragt wer;
    // 60 + 50 = 110 breaks the sum rule, and that message wins over the reading one. The next step
    // has a fitting sum, so the reading reason stops it before its unusual score is put to anyone.
    EXPECT_THAT(schritt_pruefen(tl, eintragen(11, 60, 50), wer, "nur zum Lesen").antwort.meldung, HasSubstr("passt nicht zusammen"));
    const Schrittpruefung p = schritt_pruefen(tl, eintragen(11, 11000, 1100), wer, "nur zum Lesen");
    EXPECT_FALSE(p.kopie);
    EXPECT_EQ(p.antwort.meldung, "nur zum Lesen");
    EXPECT_TRUE(wer.ungewoehnlich.empty());
}

class Ablage : public testing::Test {
protected:
    // The path is set before ablage_lesen, which reads the file through ort. From then on ort
    // knows the state of the file, and a later save can tell whether someone else has written it.
    void SetUp() override {
        ASSERT_EQ(turnier_speichern(tl, pfad), Schreibergebnis::geschrieben);
        ort.pfad = pfad;
        ASSERT_TRUE(ablage_lesen(ort).turnier);
    }
    // Another program saves the file with table 1's result.
    void anderswo_geaendert() {
        // The change goes through a copy and straight to the file, past ort, so ort still holds
        // the state from before it.
        Turnierleitung anders = tl;
        ASSERT_TRUE(anders.ergebnis_eintragen(1, 1, 70, 30));
        ASSERT_EQ(turnier_speichern(anders, pfad), Schreibergebnis::geschrieben);
    }
    int tisch_1_in_der_datei() {
        const GelesenesTurnier g = turnier_oeffnen(pfad);
        // 0 stands for an unreadable file and for an open table alike; the tests expect 60 or 70,
        // so neither can be mistaken for a result.
        return g.turnier && g.turnier->runde(1).tische[0].ergebnis ? g.turnier->runde(1).tische[0].ergebnis->a : 0;
    }
    TempOrdner temp{"vemdo_ablage"};
    const std::string pfad = (temp.pfad / "t.vdt").string();
    // Eight players with round 1 drawn: two tables, both still without a result.
    Turnierleitung tl = [] {
        Turnierleitung t = *Turnierleitung::anlegen(8, Turniervorgaben{}).turnier;
        t.naechste_runde_auslosen();
        return t;
    }();
    Turnierablage ort;
};

TEST_F(Ablage, AFileChangedBehindTheProgramsBackIsDecidedByWhoAsked) {
    // The other program enters 70 : 30 and the step enters 60 : 40, so Team A's score in the file
    // shows whose version survived.
    const struct {
        const char* fall;
        std::optional<Dateikonflikt> antwort;  // none: a phone's rule
        Gesichert art;
        int tisch_1;  // Team A of table 1 in the file afterwards
    } faelle[] = {
        {"overwritten", Dateikonflikt::ueberschreiben, Gesichert::gespeichert, 60},
        {"read anew in place of the change", Dateikonflikt::neu_laden, Gesichert::neu_geladen, 70},
        {"cancelled", Dateikonflikt::abbrechen, Gesichert::abgebrochen, 70},
        {"a phone leaves it to the desk", std::nullopt, Gesichert::abgebrochen, 70},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Called again by hand, because GoogleTest runs it once per test and not once per case. It
        // puts the file back without a result and lets ort read it anew.
        SetUp();
        anderswo_geaendert();
        Gefragt fenster;
        Telefonregel telefon;
        if (f.antwort) fenster.konflikte = {*f.antwort};
        // The cast gives both branches the common base type, so that the reference binds to the
        // chosen object itself.
        Rueckfrage& wer = f.antwort ? static_cast<Rueckfrage&>(fenster) : telefon;
        const Schrittausgang a = turnier_aendern(ort, tl, eintragen(1, 60, 40), wer);
        // The step succeeds in every case, even where the save is cancelled; what became of the
        // file is told by sicherung alone.
        ASSERT_TRUE(a);
        EXPECT_EQ(a.sicherung.art, f.art);
        EXPECT_EQ(tisch_1_in_der_datei(), f.tisch_1);
        if (f.art == Gesichert::neu_geladen) EXPECT_EQ(a.sicherung.neu->runde(1).tische[0].ergebnis->a, 70);
        if (f.art == Gesichert::abgebrochen) EXPECT_FALSE(a.sicherung.fehler.empty()) << "a phone is told why";
    }
}

TEST_F(Ablage, TheFileAsWrittenIsNoChangeBehindTheBackAndTheNextSaveAsksNothing) {
    Gefragt wer;
    ASSERT_EQ(turnier_aendern(ort, tl, eintragen(1, 60, 40), wer).sicherung.art, Gesichert::gespeichert);
    // This passes without a question only if the first save has noted the file it wrote as the
    // known state. Otherwise the program's own writing would look like a foreign change.
    ASSERT_EQ(turnier_aendern(ort, tl, eintragen(2, 50, 50), wer).sicherung.art, Gesichert::gespeichert);
    EXPECT_EQ(wer.datei_fragen, 0);
}

TEST_F(Ablage, WithoutAFileOrWhileOnlyReadingNothingIsWritten) {
    const std::string vorher = datei_lesen(pfad);
    Gefragt wer;
    // A lock reason blocks both ways of writing: the step is refused with this very text, and a
    // plain save is rejected without touching the file.
    ort.sperrgrund = "Die Datei ist gesperrt.";
    Schrittausgang a = turnier_aendern(ort, tl, eintragen(1, 60, 40), wer);
    EXPECT_FALSE(a);
    EXPECT_EQ(a.antwort.meldung, "Die Datei ist gesperrt.");
    EXPECT_EQ(turnier_sichern(ort, tl, wer).art, Gesichert::abgelehnt);
    EXPECT_EQ(datei_lesen(pfad), vorher);

    // A fresh object has no path, so the save is rejected because there is nowhere to write.
    ort = Turnierablage{};
    EXPECT_EQ(turnier_sichern(ort, tl, wer).art, Gesichert::abgelehnt) << "a phone's report needs a file";
}

TEST_F(Ablage, AFileThatTakesNothingIsASaveFailureWithItsName) {
    Gefragt wer;
    // The missing folder makes the write fail. Its name is part of the path, so finding "fehlt" in
    // the message shows that the path is named.
    ort.pfad = (temp.pfad / "fehlt" / "t.vdt").string();
    ort.bewacht = false;
    const Sicherung s = turnier_sichern(ort, tl, wer);
    EXPECT_EQ(s.art, Gesichert::schreibfehler);
    EXPECT_THAT(s.fehler, HasSubstr("fehlt"));
}

}  // namespace
}  // namespace vemdo::test
