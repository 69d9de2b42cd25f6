// SPDX-License-Identifier: GPL-3.0-or-later
// The history the one step runner writes: one entry for each step with who asked for it and the
// values before and after, kept in the file with the step, and the steps that take it back and
// do it again.
#include "leitung/datei/turnierablage.h"
#include "leitung/datei/turnierdatei.h"
#include "leitung/datei/verlaufsbuch.h"
#include "leitung/turnier/schrittbild.h"
#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Answers every question with yes and keeps a file of its own; it names its source as told.
struct Tisch final : Rueckfrage {
    // With yes as the fixed answer, an unusual result goes through in a single call. The 60 : 41
    // that a later test expects to be refused is therefore refused by the step itself, not by this
    // answer.
    bool ungewoehnliche_eintragen(const std::vector<std::string>&) override { return true; }
    Dateikonflikt datei_geaendert(const std::string&) override { return Dateikonflikt::ueberschreiben; }
};

// Who asks for a step. gehen turns the value into one of three Rueckfrage objects, and the
// expected source texts in the tests follow from that choice: "Turnierleitung", "Telefon ..." or
// "Kommandozeile".
enum class Wer { pult, telefon, kommandozeile };

// A tournament in a file, changed only through the one step runner.
struct Lauf {
    // Writes the starting tournament directly, not through the runner, so the file exists before
    // the first step and the start itself adds nothing to the history.
    explicit Lauf(Turnierleitung start, const std::string& name = "vemdo_verlauf")
        : ordner(name), tl(std::move(start)) {
        ablage.pfad = (ordner.pfad / "t.vdt").string();
        EXPECT_EQ(turnier_speichern(tl, ablage.pfad), Schreibergebnis::geschrieben);
        // Read after the write, so that the store begins with the state of the file just written
        // and not with that of a missing one.
        ablage.stand = dateistand(ablage.pfad);
    }
    // Runs one step for the given source and returns its answer. An accepted step replaces tl with
    // the tournament the runner hands back; a refused one leaves tl as it was, so the next call
    // starts from the last accepted state.
    Antwort gehen(const Schritt& s, Wer wer = Wer::pult) {
        Tisch pult;
        Telefonregel telefon("192.168.1.20");
        Kommandozeilenregel kommandozeile;
        // The casts give the branches a common type: the three classes are unrelated apart from
        // their base, and the conditional would not compile with the bare objects.
        Rueckfrage& r = wer == Wer::telefon ? static_cast<Rueckfrage&>(telefon)
                        : wer == Wer::kommandozeile ? static_cast<Rueckfrage&>(kommandozeile) : pult;
        Schrittausgang a = turnier_aendern(ablage, tl, s, r);
        if (a) {
            // EXPECT and not ASSERT, because ASSERT leaves by a plain return and cannot stand in a
            // function with a return value. An accepted step that was not saved thus fails the
            // test but still hands over its tournament.
            EXPECT_EQ(a.sicherung.art, Gesichert::gespeichert) << a.sicherung.fehler;
            // Only the tournament is moved out of the outcome; the answer returned below is a
            // separate member and stays intact.
            tl = std::move(*a.turnier);
        }
        return a.antwort;
    }
    // Opens the file anew, so that a check sees what was saved and not what is in memory. If the
    // file does not open, the failure is recorded and tl is returned, only to give the caller
    // something to go on with.
    Turnierleitung gelesen() const {
        GelesenesTurnier g = turnier_oeffnen(ablage.pfad);
        EXPECT_TRUE(g.turnier) << g.fehler;
        return g.turnier ? *g.turnier : tl;
    }
    // Declared before the other members, so it is built first and destroyed last, after the store
    // and the tournament that work with its path.
    TempOrdner ordner;
    Turnierablage ablage;
    Turnierleitung tl;
};

// A tournament with no round drawn, which is why steps on it expect round 0 in their entry. The
// seed is fixed so that each test starts from the same setup.
Turnierleitung angelegt(int spieler = 16) {
    Turniervorgaben v;
    v.seed = 5;
    Neuanlage n = Turnierleitung::anlegen(spieler, v);
    EXPECT_TRUE(n.turnier) << n.fehler;
    return *n.turnier;
}

// A tournament with round 1 drawn and no results; 16 players give the 4 tables the tests count on.
// The calls act on the object directly and leave no history, so the first step through the runner
// gets number 1.
Turnierleitung in_runde_1(int spieler = 16) {
    Turnierleitung tl = angelegt(spieler);
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    // Creating the secret may answer false; that is accepted as long as a valid one is already
    // there, since the phone reports in the tests rely on it.
    EXPECT_TRUE(tl.tischgeheimnis_anlegen() || tischgeheimnis_gueltig(tl.tischmeldedaten().geheimnis));
    return tl;
}

// Builds a step that enters a : b at table t of round r. The numbers are captured by value because
// the step runs later, on the tournament the runner passes in. Tables count from 1, so table 2 is
// tische[1]; -1 : -1 clears a result.
Schritt ergebnis(int r, int t, std::int32_t a, std::int32_t b) {
    return [=](Turnierleitung& k) { return k.ergebnis_eintragen(r, t, a, b); };
}

// Reports for the newest round, which is looked up when the step runs and not when it is built. A
// report that changes nothing becomes a refusal carrying the report's own message.
Schritt meldung(int t, Team team, std::int32_t a, std::int32_t b) {
    return [=](Turnierleitung& k) {
        const Meldeergebnis m = k.tisch_melden(k.gezogene_runden(), t, team, a, b);
        return m.geaendert ? Antwort::ok() : Antwort::abgelehnt(m.meldung);
    };
}

Schritt auslosen() {
    return [](Turnierleitung& k) { return k.naechste_runde_auslosen(); };
}

// Fills a whole round with 60 : 40 within one step, stopping at the first table that refuses and
// passing on its answer.
Schritt runde_fertig(int r) {
    return [r](Turnierleitung& k) {
        for (int t = 1; t <= static_cast<int>(k.runde(r).tische.size()); ++t)
            if (Antwort a = k.ergebnis_eintragen(r, t, 60, 40); !a) return a;
        return Antwort::ok();
    };
}

TEST(Verlauf, EachKindOfStepLeavesOneEntryWithItsSourceAndItsValues) {
    const struct {
        const char* fall;
        // A function and not a finished tournament, so that each row is set up inside the loop and
        // a failure in the setup is shown under that row's name.
        std::function<Turnierleitung()> start;
        // Steps that must succeed first. They leave entries of their own, which the loop leaves
        // out by counting only after them.
        std::vector<std::pair<Schritt, Wer>> davor;
        Schritt schritt;
        Wer wer;
        std::string schritt_name, quelle;
        // Table 0 means the step concerns no single table, round 0 that none is drawn yet. A
        // withdrawal or late entry made during round 1 expects round 2, the first it affects.
        int runde, tisch;
        // "—" marks a side without a value: a first result goes from "—" to "60 : 40", a cleared
        // one the other way.
        std::string vorher, nachher;
    } faelle[] = {
        {"a result entered at the desk", [] { return in_runde_1(); }, {}, ergebnis(1, 2, 60, 40), Wer::pult, "Ergebnis",
         "Turnierleitung", 1, 2, "—", "60 : 40"},
        {"a result corrected", [] { return in_runde_1(); }, {{ergebnis(1, 2, 60, 40), Wer::pult}}, ergebnis(1, 2, 40, 60), Wer::pult,
         "Ergebnis berichtigt", "Turnierleitung", 1, 2, "60 : 40", "40 : 60"},
        {"a result cleared", [] { return in_runde_1(); }, {{ergebnis(1, 2, 60, 40), Wer::pult}}, ergebnis(1, 2, -1, -1), Wer::pult,
         "Ergebnis gelöscht", "Turnierleitung", 1, 2, "60 : 40", "—"},
        {"a result from the command line", [] { return in_runde_1(); }, {}, ergebnis(1, 3, 50, 50), Wer::kommandozeile, "Ergebnis",
         "Kommandozeile", 1, 3, "—", "50 : 50"},
        {"a phone's report", [] { return in_runde_1(); }, {}, meldung(4, Team::a, 60, 40), Wer::telefon, "Meldung",
         "Telefon Team A Tisch 4 (192.168.1.20)", 1, 4, "—", "60 : 40"},
        {"the second team confirms and the result goes in", [] { return in_runde_1(); }, {{meldung(4, Team::a, 60, 40), Wer::telefon}},
         meldung(4, Team::b, 60, 40), Wer::telefon, "Meldung: eingetragen", "Telefon Team B Tisch 4 (192.168.1.20)", 1, 4, "—", "60 : 40"},
        {"the teams disagree", [] { return in_runde_1(); }, {{meldung(4, Team::a, 60, 40), Wer::telefon}}, meldung(4, Team::b, 40, 60),
         Wer::telefon, "Meldung: Widerspruch", "Telefon Team B Tisch 4 (192.168.1.20)", 1, 4, "—", "40 : 60"},
        {"the desk decides the dispute", [] { return in_runde_1(); },
         {{meldung(4, Team::a, 60, 40), Wer::telefon}, {meldung(4, Team::b, 40, 60), Wer::telefon}}, ergebnis(1, 4, 40, 60), Wer::pult,
         "Entscheidung", "Turnierleitung", 1, 4, "Team A 60 : 40, Team B 40 : 60", "40 : 60"},
        {"the desk takes over a confirmed result",
         [] {
             Turnierleitung tl = in_runde_1();
             // With this off, two matching reports wait for the desk. Otherwise the second report
             // would enter the result itself, as in the row "Meldung: eingetragen", and nothing
             // would be left to take over.
             EXPECT_TRUE(tl.tischmeldung_sofort_setzen(false));
             return tl;
         },
         {{meldung(1, Team::a, 70, 30), Wer::telefon}, {meldung(1, Team::b, 70, 30), Wer::telefon}},
         [](Turnierleitung& k) { return k.bestaetigte_uebernehmen(); }, Wer::pult, "Bestätigung", "Turnierleitung", 1, 1, "—", "70 : 30"},
        {"a round drawn", [] { return in_runde_1(); }, {{runde_fertig(1), Wer::pult}}, auslosen(), Wer::pult, "Auslosung",
         "Turnierleitung", 2, 0, "—", "4 Tische"},
        {"a round taken back", [] { return in_runde_1(); }, {{ergebnis(1, 1, 60, 40), Wer::pult}},
         [](Turnierleitung& k) { return k.letzte_runde_zuruecknehmen(); }, Wer::pult, "Runde zurückgenommen", "Turnierleitung", 1, 0,
         "4 Tische, 1 Ergebnisse", "—"},
        {"a withdrawal", [] { return in_runde_1(); }, {}, [](Turnierleitung& k) { return k.abmelden(3); }, Wer::pult, "Abmeldung",
         "Turnierleitung", 2, 0, "Spieler 3 (C_Sp_3): Runde 1 bis Ende", "Runde 1 bis 1"},
        {"a late entry", [] { return in_runde_1(); }, {}, [](Turnierleitung& k) { return k.nachmelden("Erika Löwe", "TuS"); },
         Wer::pult, "Nachmeldung", "Turnierleitung", 2, 0, "—", "Spieler 17 (Erika Löwe, TuS) ab Runde 2"},
        {"who is there before round 1", [] { return angelegt(); }, {}, [](Turnierleitung& k) { return k.anwesenheit_setzen({2, 9}); },
         Wer::pult, "Anwesenheit", "Turnierleitung", 0, 0, "2 da, 9 da", "2 fehlt, 9 fehlt"},
        {"a new player at the door waits for the desk",
         [] {
             Turnierleitung tl = angelegt();
             EXPECT_TRUE(tl.anmeldung_oeffnen(true));
             return tl;
         },
         {}, [](Turnierleitung& k) { return k.anmelden({0, "Erika Löwe", ""}).ok() ? Antwort::ok() : Antwort::abgelehnt("nein"); },
         Wer::telefon, "Anmeldung", "Telefon (192.168.1.20)", 0, 0, "Anmeldung offen, 0 warten", "Anmeldung offen, 1 warten"},
        {"a registered player checks in at the door",
         [] {
             Turnierleitung tl = angelegt();
             // Puts the players on the list as not yet there, so checking in player 3 has a change
             // to record: "3 fehlt" becomes "3 da".
             EXPECT_TRUE(tl.alle_zur_anmeldung());
             return tl;
         },
         {}, [](Turnierleitung& k) { return k.anmelden({3, "", ""}).ok() ? Antwort::ok() : Antwort::abgelehnt("nein"); },
         Wer::telefon, "Anwesenheit", "Telefon (192.168.1.20)", 0, 0, "3 fehlt", "3 da"},
        {"the scoring changed", [] { return angelegt(); }, {},
         [](Turnierleitung& k) {
             // Starts from the current settings and changes one field, so the texts before and
             // after differ only in "Sieg 0" and "Sieg 3".
             FesteEinstellungen w = k.wertung();
             w.v_sieg = 3;
             return k.wertung_aendern(w);
         },
         Wer::pult, "Wertung", "Turnierleitung", 0, 0, "Sieg 0, ab 1000 0, unentschieden 0, Freilos 0/0, Differenz 0",
         "Sieg 3, ab 1000 0, unentschieden 0, Freilos 0/0, Differenz 0"},
        {"the event data changed", [] { return angelegt(); }, {},
         [](Turnierleitung& k) {
             Turnierangaben a = k.angaben();
             a.titel = "Herbstturnier";
             return k.angaben_setzen(a);
         },
         Wer::pult, "Turnierdaten", "Turnierleitung", 0, 0, "", "Herbstturnier"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Lauf lauf(f.start());
        // ASSERT ends the whole test, so a failing row also keeps the rows after it from running.
        for (const auto& [s, wer] : f.davor) ASSERT_TRUE(lauf.gehen(s, wer));
        // Counted after the preparing steps, so that the difference of one belongs to the tested
        // step alone.
        const std::size_t vorher = lauf.tl.verlauf().size();
        ASSERT_TRUE(lauf.gehen(f.schritt, f.wer));
        // Kept in a named variable because v and e below are references into it.
        const Turnierleitung gelesen = lauf.gelesen();
        const auto& v = gelesen.verlauf();
        ASSERT_EQ(v.size(), vorher + 1) << "one entry, and it is in the file";
        const Verlaufseintrag& e = v.back();
        EXPECT_EQ(e.schritt, f.schritt_name);
        EXPECT_EQ(e.quelle, f.quelle);
        EXPECT_EQ(e.runde, f.runde);
        EXPECT_EQ(e.tisch, f.tisch);
        EXPECT_EQ(e.vorher, f.vorher);
        EXPECT_EQ(e.nachher, f.nachher);
        // The time comes from the running step, so only its presence is checked and not a value.
        EXPECT_GT(e.zeit, 0);
        EXPECT_FALSE(e.zurueck.empty()) << "it can be taken back";
    }
}

TEST(Verlauf, AStepThatChangesNothingOrIsRefusedLeavesNoEntry) {
    Lauf lauf(in_runde_1());
    ASSERT_TRUE(lauf.gehen(ergebnis(1, 1, 60, 40)));
    const std::size_t n = lauf.tl.verlauf().size();
    // Accepted, unlike the next step, and gehen expects it to be saved too; still no entry may
    // appear, because before and after are equal.
    EXPECT_TRUE(lauf.gehen(ergebnis(1, 1, 60, 40))) << "the same result again";
    EXPECT_FALSE(lauf.gehen(ergebnis(1, 1, 60, 41))) << "a sum that does not fit";
    EXPECT_EQ(lauf.gelesen().verlauf().size(), n);
}

// Undo and redo through the runner, each in the file, give the file before, apart from the history.
TEST(Verlauf, TakingBackThenDoingAgainGivesTheFileAsBeforeEachTime) {
    const struct {
        const char* fall;
        Schritt schritt;
        Wer wer;
    } faelle[] = {
        {"a result", ergebnis(1, 2, 60, 40), Wer::pult},
        {"a phone's report", meldung(3, Team::a, 60, 40), Wer::telefon},
        {"a round drawn", auslosen(), Wer::pult},
        {"a late entry", [](Turnierleitung& k) { return k.nachmelden("Erika Löwe"); }, Wer::pult},
        {"a withdrawal", [](Turnierleitung& k) { return k.abmelden(5); }, Wer::kommandozeile},
        {"a round taken back", [](Turnierleitung& k) { return k.letzte_runde_zuruecknehmen(); }, Wer::pult},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Turnierleitung start = in_runde_1();
        // Only the draw needs a finished round 1. The results are entered on the object directly,
        // before the runner is used, so they add no entries and the count of four below holds. The
        // comparison uses the row's text, so renaming the row means changing this line too.
        if (std::string(f.fall) == "a round drawn") ergebnisse_der_runde(start, 1);
        Lauf lauf(start);
        // Compared without the history, because taking back adds an entry of its own and the full
        // texts would differ each time.
        const std::string vorher = turnier_ohne_verlauf_text(lauf.gelesen());
        ASSERT_TRUE(lauf.gehen(f.schritt, f.wer));
        const std::string nachher = turnier_ohne_verlauf_text(lauf.gelesen());
        // Without a visible change the comparisons below would hold even if undo did nothing.
        ASSERT_NE(vorher, nachher);
        const Antwort r = lauf.gehen(rueckgaengig_schritt());
        ASSERT_TRUE(r) << r.meldung;
        EXPECT_THAT(r.meldung, HasSubstr("Rückgängig: "));
        EXPECT_EQ(turnier_ohne_verlauf_text(lauf.gelesen()), vorher);
        // Across a restart: the history in the file says what to do again.
        lauf.tl = lauf.gelesen();
        ASSERT_TRUE(lauf.gehen(wiederholen_schritt()));
        EXPECT_EQ(turnier_ohne_verlauf_text(lauf.gelesen()), nachher);
        ASSERT_TRUE(lauf.gehen(rueckgaengig_schritt())) << "and back once more";
        EXPECT_EQ(turnier_ohne_verlauf_text(lauf.gelesen()), vorher);
        const Turnierleitung gelesen = lauf.gelesen();
        const auto& v = gelesen.verlauf();
        // The four entries are the step, its undo, the redo and the second undo.
        ASSERT_EQ(v.size(), 4u) << "taking back is a step of the history too";
        EXPECT_EQ(v[1].schritt, schritt_rueckgaengig);
        EXPECT_EQ(v[1].bezug, std::vector<int>{v[0].nr});
        EXPECT_EQ(v[2].schritt, schritt_wiederholt);
        // The title of an undo is found through the steps it refers to, so the last entry bears
        // the same title as the first.
        EXPECT_EQ(schritt_titel(v, v[3]), schritt_titel(v, v[0])) << "each named by the step it concerns";
    }
}

TEST(Verlauf, UndoGoesBackOneStepAtATimeAndANewStepEndsTheRedo) {
    Lauf lauf(in_runde_1());
    ASSERT_TRUE(lauf.gehen(ergebnis(1, 1, 60, 40)));
    ASSERT_TRUE(lauf.gehen(ergebnis(1, 2, 70, 30)));
    ASSERT_TRUE(lauf.gehen(meldung(3, Team::b, 10, 90), Wer::telefon));
    // Works out the undo state anew on each call, through the reference to lauf, so it follows
    // every step. It gives an empty text when nothing can be taken back.
    const auto titel = [&lauf] {
        const Rueckgaengigstand s = rueckgaengig_stand(lauf.tl.verlauf());
        return s.zuruecknehmen ? schritt_titel(lauf.tl.verlauf(), *verlaufseintrag(lauf.tl.verlauf(), *s.zuruecknehmen)) : "";
    };
    EXPECT_EQ(titel(), "Meldung Tisch 3, Runde 1");
    ASSERT_TRUE(lauf.gehen(rueckgaengig_schritt()));
    EXPECT_EQ(titel(), "Ergebnis Tisch 2, Runde 1");
    ASSERT_TRUE(lauf.gehen(rueckgaengig_schritt()));
    EXPECT_EQ(titel(), "Ergebnis Tisch 1, Runde 1");
    // After two undos table 2 is empty again and the report of team B at table 3 is gone; only the
    // result of table 1 remains.
    EXPECT_FALSE(lauf.tl.runde(1).tische[1].ergebnis);
    EXPECT_FALSE(lauf.tl.tischstand(1, 3).von_b);
    // Redo starts with the step undone last: the 70 : 30 of table 2 comes back, while the report
    // at table 3 still waits.
    ASSERT_TRUE(lauf.gehen(wiederholen_schritt()));
    EXPECT_EQ(lauf.tl.runde(1).tische[1].ergebnis->a, 70);
    // Entered while the report at table 3 could still be done again, so the checks below show that
    // a new step drops it.
    ASSERT_TRUE(lauf.gehen(ergebnis(1, 4, 50, 50)));
    EXPECT_FALSE(rueckgaengig_stand(lauf.tl.verlauf()).wiederholen) << "a new step ends what could be done again";
    EXPECT_FALSE(lauf.gehen(wiederholen_schritt()));
}

// Numbers of the steps of one evening: 1 to 4 the results of round 1, 5 the draw of round 2,
// 6 a result of round 2, 7 a correction of table 1 of round 1, 8 a late entry, 9 the title.
TEST(Verlauf, AStepIsTakenBackOnlyWithTheLaterStepsThatDependOnIt) {
    Lauf lauf(in_runde_1());
    // The expected numbers below rest on one entry for each step, counted from an empty history. A
    // step added or moved here shifts all those after it.
    for (int t = 1; t <= 4; ++t) ASSERT_TRUE(lauf.gehen(ergebnis(1, t, 60, 40)));
    ASSERT_TRUE(lauf.gehen(auslosen()));
    ASSERT_TRUE(lauf.gehen(ergebnis(2, 1, 50, 50)));
    ASSERT_TRUE(lauf.gehen(ergebnis(1, 1, 80, 20)));
    ASSERT_TRUE(lauf.gehen([](Turnierleitung& k) { return k.nachmelden("Erika Löwe"); }));
    ASSERT_TRUE(lauf.gehen([](Turnierleitung& k) {
        Turnierangaben a = k.angaben();
        a.titel = "Herbst";
        return k.angaben_setzen(a);
    }));
    const struct {
        const char* fall;
        int nr;
        // The expected steps in ascending order, with the asked one itself. For step 2 these are
        // the draw 5, the result 6 and the late entry 8, but not correction 7, which concerns
        // table 1, nor title 9. Step 1 is at table 1 and so takes 7 along.
        std::vector<int> mit;
    } faelle[] = {
        {"a result under a round drawn later goes with the draw and what followed it", 2, {2, 5, 6, 8}},
        {"a corrected result goes with its correction too", 1, {1, 5, 6, 7, 8}},
        {"the draw takes its round's result and the later entry along", 5, {5, 6, 8}},
        {"a result of the last round stands alone", 6, {6}},
        {"a correction stands alone", 7, {7}},
        {"the event data stand alone", 9, {9}},
        {"an unknown step is none", 42, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(mit_abhaengigen(lauf.tl.verlauf(), f.nr), f.mit);
    }
    // Taken back with them, the state is that before step 2 with the title kept.
    const std::vector<int> mit = mit_abhaengigen(lauf.tl.verlauf(), 2);
    const Antwort a = lauf.gehen(zuruecknehmen_schritt(mit));
    ASSERT_TRUE(a) << a.meldung;
    EXPECT_THAT(a.meldung, HasSubstr("und 3 spätere Schritte"));
    const Turnierleitung tl = lauf.gelesen();
    EXPECT_EQ(tl.gezogene_runden(), 1);
    EXPECT_FALSE(tl.runde(1).tische[1].ergebnis);
    EXPECT_EQ(tl.runde(1).tische[0].ergebnis->a, 80) << "the correction did not depend on it";
    // The late entry was step 8 and went along, so 17 players are 16 again.
    EXPECT_EQ(tl.teilnehmer().size(), 16u);
    EXPECT_EQ(tl.angaben().titel, "Herbst");
    // The undo is a single entry that names all four steps it took back.
    EXPECT_EQ(tl.verlauf().back().bezug, mit);
}

TEST(Verlauf, IsKeptInTheFileBoundedAndAnOlderFileWithoutOneOpensAsBefore) {
    Turnierleitung tl = in_runde_1();
    const std::string ohne = turnier_als_text(tl);
    EXPECT_THAT(ohne, Not(HasSubstr("\"verlauf\""))) << "no steps, no key: the file is as before";
    ASSERT_TRUE(turnier_aus_text(ohne).turnier);
    // Five entries more than the history holds. No number is set here; verlauf_fortschreiben gives
    // them out from 1.
    for (std::size_t i = 0; i < max_verlauf + 5; ++i) {
        Verlaufseintrag e;
        e.zeit = 1'800'000'000 + static_cast<std::int64_t>(i);
        e.quelle = i % 2 ? "Telefon Team A Tisch 7 (192.168.1.20)" : "Turnierleitung";
        e.schritt = "Ergebnis";
        e.runde = 1;
        e.tisch = 7;
        e.vorher = "—";
        // Umlauts, typographic quotes and plain double quotes, so that the round trip below also
        // tests the escaping in the file.
        e.nachher = "Käthe „Groß“ \"60\" : 40";
        // Not empty, so that the count below can tell which entries lost their way back.
        e.zurueck = e.wieder = "[]";
        tl.verlauf_fortschreiben(e);
    }
    const auto& v = tl.verlauf();
    ASSERT_EQ(v.size(), max_verlauf) << "the oldest are dropped";
    // Numbers 1 to 5 were dropped and the others keep theirs, so the first is 6 and not 1.
    EXPECT_EQ(v.front().nr, 6);
    EXPECT_EQ(v.back().nr, static_cast<int>(max_verlauf) + 5);
    const auto mit_rueckweg = std::count_if(v.begin(), v.end(), [](const Verlaufseintrag& e) { return !e.zurueck.empty(); });
    EXPECT_EQ(static_cast<std::size_t>(mit_rueckweg), rueckgaengig_tiefe) << "only the newest keep how to take them back";
    const GelesenesTurnier g = turnier_aus_text(turnier_als_text(tl));
    ASSERT_TRUE(g.turnier) << g.fehler;
    // Compares whole entries, including the older ones without a way back, so both kinds must
    // survive writing and reading.
    EXPECT_EQ(g.turnier->verlauf(), v);
}

TEST(Verlauf, ABrokenHistoryRefusesTheFileNamingTheEntry) {
    // Has no steps and therefore no history key, so the one inserted below is the only one.
    const std::string gut = turnier_als_text(in_runde_1());
    const struct {
        const char* fall;
        std::string verlauf, meldung;
    } faelle[] = {
        {"not a list of values", R"([{"nr":1}])", "Eintrag 1: keine Liste mit 8 oder 11 Werten"},
        {"numbers not ascending", R"([[2,0,"a","b",0,0,"",""],[2,0,"a","b",0,0,"",""]])", "Eintrag 2: die Nummern folgen nicht aufsteigend"},
        {"a table beyond any round", R"([[1,0,"a","b",1,71,"",""]])", "Eintrag 1: „Tisch“"},
        {"a text that is none", R"([[1,0,"a",5,1,1,"",""]])", "„Schritt“ ist kein Text"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        std::string text = gut;
        // The last closing brace ends the whole object, so the broken history becomes its last key
        // and the rest of the file stays valid. The refusal can then come only from the history.
        text.insert(text.rfind('}'), ",\"verlauf\": " + f.verlauf + "\n");
        const GelesenesTurnier g = turnier_aus_text(text);
        ASSERT_FALSE(g.turnier);
        EXPECT_THAT(g.fehler, HasSubstr(f.meldung));
    }
}

// A step killed at any moment leaves a file whose history and state agree: the newest entry's
// value is the table's, and each entry starts where the one before ended.
TEST(Verlauf, AProcessKilledDuringAStepLeavesHistoryAndStateThatAgree) {
    // Many players make a long file, which gives the kill more chance to fall into a write.
    Lauf lauf(in_runde_1(280), "vemdo_verlauf_kill");
    const std::string pfad = lauf.ablage.pfad;
    // Each try goes on with the file the last one left, so the history also has to link up across
    // the kills.
    for (int versuch = 0; versuch < 8; ++versuch) {
        const std::string vorher = datei_lesen(pfad);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        // The child works only on the file, with a store of its own, until it is killed. It leaves
        // by _exit, which runs no destructors or exit handlers, so neither the test framework nor
        // the parent's folder is touched by the copy.
        if (kind == 0) {
            Turnierablage ablage{pfad, dateistand(pfad), {}, true};
            GelesenesTurnier g = turnier_oeffnen(pfad);
            if (!g.turnier) ::_exit(3);
            Turnierleitung tl = *g.turnier;
            Tisch wer;
            // Runs through 0 : 100, 10 : 90 up to 90 : 10 and starts over. The sum stays 100 and
            // each result differs from the one before, so the steps keep adding entries.
            for (std::int32_t a = 0;; a = (a + 10) % 100) {
                Schrittausgang x = turnier_aendern(ablage, tl, ergebnis(1, 7, a, 100 - a), wer);
                if (!x || x.sicherung.art != Gesichert::gespeichert) ::_exit(4);
                tl = std::move(*x.turnier);
            }
        }
        // The kill waits until the child has saved at least once; the limit keeps a stuck child
        // from holding up the test forever.
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (datei_lesen(pfad) == vorher && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Shifts the moment of the kill from try to try. The remainder applies to 13 * versuch
        // before 3 is added: try 3 gives 39 + 3 = 42 ms, try 4 gives 52 % 40 + 3 = 15 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 13 * versuch % 40));
        ::kill(kind, SIGKILL);
        // Waiting for the child's end means nothing writes to the file any more when it is read
        // below.
        int status = 0;
        ::waitpid(kind, &status, 0);
        // Tells the kill from a child that gave up by itself: code 3 means the file did not open,
        // 4 that a step was refused or not saved.
        ASSERT_TRUE(WIFSIGNALED(status)) << "Kind endete mit " << WEXITSTATUS(status);
        const Turnierleitung tl = lauf.gelesen();
        const auto& v = tl.verlauf();
        // Also catches a file that no longer opens: gelesen then falls back to the parent's tl,
        // which has no history.
        ASSERT_FALSE(v.empty());
        // Table 7 is tische[6]. A history saved apart from the state would show here as two
        // different results.
        EXPECT_EQ(v.back().nachher, ergebnis_text(tl.runde(1).tische[6].ergebnis)) << "Versuch " << versuch;
        // Holds because all steps concern the same table. Dropping the oldest entries does not
        // disturb it, since the check begins with the second one kept.
        for (std::size_t i = 1; i < v.size(); ++i) ASSERT_EQ(v[i].vorher, v[i - 1].nachher) << "Eintrag " << v[i].nr;
    }
}

}  // namespace
}  // namespace vemdo::test
