// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/turnierdatei.h"

#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

Turnierleitung gespielt(int spieler, int runden, Turniervorgaben v) {
    Neuanlage n = Turnierleitung::anlegen(spieler, v);
    Turnierleitung tl = *n.turnier;
    for (int r = 1; r <= runden; ++r) {
        EXPECT_TRUE(tl.naechste_runde_auslosen());
        // The last round is drawn but left without results; the ones before it are filled, since a
        // further round needs them complete. With runden = 1 the tournament has no result at all.
        if (r < runden) ergebnisse_der_runde(tl, r);
    }
    return tl;
}

// The tests for broken files search the saved text for these values, such as "seed": 3 and
// "sieg":2, so a change here has to be carried into their patterns.
Turniervorgaben vorgaben(Auslosungsart art = Auslosungsart::schweizer, int runden = 0) {
    Turniervorgaben v;
    v.auslosung = art;
    v.runden = runden;
    v.seed = 3;
    v.wertung.v_sieg = 2;
    v.wertung.v_siegpdiff = -4;
    v.wertung.v_tausch_summenoptimiert = false;
    return v;
}

TEST(Turnierdatei, KeepsEverythingThatIsSaved) {
    Turniervorgaben fuenf = vorgaben();
    fuenf.schweizer_runden = 5;
    Turnierleitung swiss = gespielt(9, 2, fuenf);
    // Quotes, a backslash, umlauts and a dash go through the escaping of the writer and back
    // through the reader; the late entry below adds characters of three bytes in UTF-8.
    ASSERT_TRUE(swiss.spieler_aendern(4, "Zoë \"Zo\" \\ Beck", "Ä & Ö – e.V."));
    ASSERT_TRUE(swiss.abmelden(2));
    ASSERT_TRUE(swiss.nachmelden("李 小龍", "功夫"));
    ASSERT_TRUE(swiss.vereine_trennen_setzen(true));
    ASSERT_TRUE(swiss.netzadresse_setzen("http://192.168.178.20:8080/"));
    // A refused address must leave the one set before in place, which is checked at the end of the
    // test.
    EXPECT_FALSE(swiss.netzadresse_setzen("javascript:alert(1)"));
    Turniervorgaben g = vorgaben(Auslosungsart::plan_gruendlich, 3);
    // The cases are a Swiss tournament with a bye and later changes, one for each kind of plan,
    // and an empty tournament without players or rounds.
    for (const Turnierleitung& tl : {swiss, gespielt(12, 2, vorgaben(Auslosungsart::plan, 5)), gespielt(8, 1, g),
                                     Turnierleitung()}) {
        const std::string text = turnier_als_text(tl);
        const GelesenesTurnier gelesen = turnier_aus_text(text);
        ASSERT_TRUE(gelesen.turnier) << gelesen.fehler << "\n" << text;
        // Equal text after a round trip covers what the writer puts out. An entry it forgot would
        // be absent from both texts and go unnoticed, which is why single values are compared
        // directly as well.
        EXPECT_EQ(turnier_als_text(*gelesen.turnier), text);
        const Turnierdaten& a = tl.daten();
        const Turnierdaten& b = gelesen.turnier->daten();
        EXPECT_EQ(a.auslosung, b.auslosung);
        EXPECT_EQ(a.zufall_gezogen, b.zufall_gezogen);
        EXPECT_EQ(a.wertung.v_siegpdiff, b.wertung.v_siegpdiff);
        EXPECT_EQ(a.wertung.v_tausch_summenoptimiert, b.wertung.v_tausch_summenoptimiert);
        EXPECT_EQ(a.teilnehmer.size(), b.teilnehmer.size());
        EXPECT_EQ(a.netzadresse, b.netzadresse);
        EXPECT_EQ(tl.geplante_runden(), gelesen.turnier->geplante_runden());
        EXPECT_EQ(tabelle(tl), tabelle(*gelesen.turnier));
    }
    EXPECT_THAT(turnier_als_text(swiss), HasSubstr("\"李 小龍\""));  // UTF-8 as it is, readable
    EXPECT_EQ(swiss.netzadresse(), "http://192.168.178.20:8080/");
    EXPECT_EQ(swiss.geplante_runden(), 5);
}

TEST(Turnierdatei, KeepsWhetherThePagesAreServedAndAnOlderFileWithAnAddressIsServedWithoutReports) {
    Turnierleitung tl = gespielt(8, 1, vorgaben());
    EXPECT_THAT(turnier_als_text(tl), Not(HasSubstr("\"freigabe\"")));
    // The tournament has no address yet, and serving without one is refused. The same rule meets a
    // hand-made file in the test for broken files.
    EXPECT_FALSE(tl.netzfreigabe_setzen("", {true, false})) << "served at no address";
    // The last pair keeps table reports switched on while serving is off, so the two values have
    // to be stored independently of each other.
    for (const Netzfreigabe f : {Netzfreigabe{true, true}, Netzfreigabe{true, false}, Netzfreigabe{false, true}}) {
        ASSERT_TRUE(tl.netzfreigabe_setzen("http://192.168.178.20:8081/", f));
        const GelesenesTurnier g = turnier_aus_text(turnier_als_text(tl));
        ASSERT_TRUE(g.turnier) << g.fehler;
        EXPECT_EQ(g.turnier->netzfreigabe(), f);
        EXPECT_EQ(g.turnier->netzadresse(), "http://192.168.178.20:8081/");
    }
    std::string alt = turnier_als_text(tl);
    // Cuts the whole line, from its two leading spaces up to and including its newline; the + 1
    // takes in the newline itself. The result is a file that has an address but no entry about
    // serving.
    alt.erase(alt.find("  \"freigabe\""), alt.find('\n', alt.find("  \"freigabe\"")) - alt.find("  \"freigabe\"") + 1);
    const GelesenesTurnier g = turnier_aus_text(alt);
    ASSERT_TRUE(g.turnier) << g.fehler;
    // The loop left serving off and reports on, the exact opposite, so this value can only come
    // from the rule for files without the entry.
    EXPECT_EQ(g.turnier->netzfreigabe(), (Netzfreigabe{true, false}));
}

// Replaces the first match only; $1 and so on in durch stand for the groups of the pattern. The
// check that something changed catches a pattern that no longer fits the file format, which would
// otherwise pass an intact file off as a broken one.
std::string ersetzt(const std::string& text, const std::string& muster, const std::string& durch) {
    const std::string neu = std::regex_replace(text, std::regex(muster), durch, std::regex_constants::format_first_only);
    EXPECT_NE(neu, text) << muster;
    return neu;
}

// A broken file is refused with its first problem and place, through the model and through a
// step of the command line, which leaves the file as it was.
TEST(Turnierdatei, RefusesABrokenFileNamingTheProblemAndLeavesItUnchanged) {
    // Nine players give two tables and one bye. Round 1 has results and round 2 is open, so the
    // cases can damage a finished round that another one already follows.
    const std::string gut = turnier_als_text(gespielt(9, 2, vorgaben()));
    // Three planned rounds of two tables, none with a result. The last case puts one into the
    // final table: its lookahead accepts only the "ergebnis":null that has no other after it,
    // which is table 2 of round 3.
    const std::string plan = turnier_als_text(gespielt(8, 1, vorgaben(Auslosungsart::plan, 3)));
    // Groups 1 to 4 are the seats and 5 and 6 the result. A table whose result is null does not
    // match, so the first hit is table 1 of round 1.
    const std::string sitze = R"~("sitze":\[(\d+),(\d+),(\d+),(\d+)\],"ergebnis":\[(-?\d+),(-?\d+)\])~";
    const struct { const char* fall; std::string text; const char* meldung; } faelle[] = {
        {"abgeschnitten", gut.substr(0, gut.size() / 2), "endet mitten im Inhalt"},
        {"leer", "", "leer"},
        {"kein JSON", "Runde: 1\n", "kein gültiges JSON in Zeile 1, Spalte 1"},
        {"Fehler in Zeile 5", ersetzt(gut, "\"seed\": 3,", "\"seed\": 3,,"), "Zeile 5, Spalte 13"},
        {"neuere Version", ersetzt(gut, "\"version\": 1", "\"version\": 2"), "neueren Programmversion"},
        {"Version 0", ersetzt(gut, "\"version\": 1", "\"version\": 0"), "unbekannte Dateiversion"},
        {"anderes Format", ersetzt(gut, "vemdo-turnier", "tabelle"), "keine Turnierdatei"},
        {"kein Objekt", "[1, 2]", "kein JSON-Objekt"},
        {"Seed negativ", ersetzt(gut, "\"seed\": 3", "\"seed\": -1"), "„seed“ = -1 liegt außerhalb von 0 bis 4294967295"},
        {"Seed gebrochen", ersetzt(gut, "\"seed\": 3", "\"seed\": 3.5"), "„seed“ ist keine ganze Zahl"},
        {"Zufall übergroß", ersetzt(gut, "\"zufall_gezogen\": \\d+", "\"zufall_gezogen\": 1000000000000"), "„zufall_gezogen“"},
        {"Nummer zu groß", ersetzt(gut, "\"nr\":9,", "\"nr\":300,"), "Spieler 9 der Liste: „nr“ = 300 liegt außerhalb von 1 bis 280"},
        {"Nummer doppelt", ersetzt(gut, "\"nr\":9,", "\"nr\":8,"), "Spieler 9 der Liste: die Nummer 8 folgt nicht aufsteigend"},
        {"Schlüssel fehlt", ersetzt(gut, "  \"vereine_trennen\": false,\n", ""), "„vereine_trennen“ fehlt"},
        {"Spieler unbekannt", ersetzt(gut, sitze, "\"sitze\":[250,$2,$3,$4],\"ergebnis\":[$5,$6]"),
         "Runde 1, Tisch 1, Platz 1: Spieler 250 steht nicht in der Spielerliste"},
        {"Spieler doppelt", ersetzt(gut, sitze, "\"sitze\":[$1,$1,$3,$4],\"ergebnis\":[$5,$6]"),
         "Runde 1, Tisch 1, Platz 2: Spieler"},
        {"Platz fehlt", ersetzt(gut, sitze, "\"sitze\":[$1,$2,$3],\"ergebnis\":[$5,$6]"), "Runde 1, Tisch 1: „sitze“ hat nicht 4 Plätze"},
        {"Freilos fehlt", ersetzt(gut, "\"freilose\":\\[\\d+\\]", "\"freilose\":[]"), "nimmt teil, hat aber keinen Platz"},
        {"Summe falsch", ersetzt(gut, sitze, "\"sitze\":[$1,$2,$3,$4],\"ergebnis\":[60,50]"), "Runde 1, Tisch 1: die Summe von 60 und 50"},
        {"Ergebnis halb", ersetzt(gut, sitze, "\"sitze\":[$1,$2,$3,$4],\"ergebnis\":[50]"), "weder null noch [A, B]"},
        {"Ergebnis fehlt mittendrin", ersetzt(gut, sitze, "\"sitze\":[$1,$2,$3,$4],\"ergebnis\":null"),
         "Runde 1: es fehlen Ergebnisse, obwohl Runde 2 ausgelost ist"},
        {"Runden gezählt", ersetzt(gut, "\"gezogene_runden\": 2", "\"gezogene_runden\": 3"), "passt nicht"},
        {"außerhalb seiner Runden", ersetzt(gut, "\"bis_runde\":20", "\"bis_runde\":1"), "nimmt an Runde 2 nicht teil"},
        {"Steuerzeichen im Namen", ersetzt(gut, "\"A_Sp_1\"", "\"A\\u0007\""), "Spieler 1: der Name enthält ein Steuerzeichen"},
        {"Name zu lang", ersetzt(gut, "\"A_Sp_1\"", "\"" + std::string(61, 'n') + "\""), "länger als 60 Zeichen"},
        {"Netzadresse kein Text", ersetzt(gut, "  \"vereine_trennen\": false,\n", "  \"vereine_trennen\": false,\n  \"netzadresse\": 8080,\n"),
         "„netzadresse“ ist kein Text"},
        {"Netzadresse fremd", ersetzt(gut, "  \"vereine_trennen\": false,\n", "  \"vereine_trennen\": false,\n  \"netzadresse\": \"javascript:x\",\n"),
         "die Netzadresse beginnt nicht mit http://"},
        {"Freigabe ohne Adresse", ersetzt(gut, "  \"vereine_trennen\": false,\n", "  \"vereine_trennen\": false,\n  \"freigabe\": {\"an\": true, \"tischmeldung\": false},\n"),
         "freigegeben, aber ohne netzadresse"},
        {"Freigabe unvollständig", ersetzt(gut, "  \"vereine_trennen\": false,\n", "  \"vereine_trennen\": false,\n  \"freigabe\": {\"an\": true},\n"),
         "freigabe: „tischmeldung“ fehlt"},
        {"kein UTF-8", ersetzt(gut, "\"A_Sp_1\"", "\"A\xFF\""), "kein gültiges JSON"},
        {"Seed jenseits von double", ersetzt(gut, "\"seed\": 3", "\"seed\": 1e400"), "in Zeile 5, Spalte 11 ist die Zahl 1e400 zu groß"},
        {"Seed jenseits von -double", ersetzt(gut, "\"seed\": 3", "\"seed\": -1e400"), "ist die Zahl -1e400 zu groß"},
        {"Ergebnis jenseits von double", ersetzt(gut, sitze, "\"sitze\":[$1,$2,$3,$4],\"ergebnis\":[1e400,$6]"), "ist die Zahl 1e400 zu groß"},
        {"Zahl mit riesigem Exponenten", ersetzt(gut, "\"seed\": 3", "\"seed\": 1e99999999999999999999"), "zu groß"},
        {"Schlüssel doppelt", ersetzt(gut, "\"seed\": 3,", "\"seed\": 3, \"seed\": 4,"), "„seed“ steht zweimal im selben Objekt"},
        {"Schlüssel doppelt im Spieler", ersetzt(gut, "\"nr\":2,", "\"nr\":2,\"nr\":2,"), "„spieler“, Nr. 2: „nr“ steht zweimal"},
        {"Schlüssel doppelt im Tisch", ersetzt(gut, sitze, "\"sitze\":[$1,$2,$3,$4],\"ergebnis\":[$5,$6],\"ergebnis\":null"),
         "„runden“, Nr. 1, „tische“, Nr. 1: „ergebnis“ steht zweimal"},
        {"Schlüssel unbekannt", ersetzt(gut, "\"seed\": 3,", "\"seed\": 3, \"farbe\": \"rot\","), "„farbe“ ist unbekannt"},
        {"Schlüssel unbekannt im Tisch", ersetzt(gut, sitze, "\"sitze\":[$1,$2,$3,$4],\"ergebnis\":[$5,$6],\"notiz\":{}"),
         "„runden“, Nr. 1, „tische“, Nr. 1: „notiz“ ist unbekannt"},
        {"Schlüssel unbekannt in der Wertung", ersetzt(gut, "\"sieg\":2,", "\"sieg\":2,\"sieg \":2,"), "„wertung“: „sieg “ ist unbekannt"},
        {"Steuerzeichen im unbekannten Schlüssel", ersetzt(gut, "\"seed\": 3,", "\"seed\": 3, \"a\\nb\\u001b[31m\": 1,"),
         "„a\\nb\\x1b[31m“ ist unbekannt"},
        {"tief verschachtelt", std::string(100000, '[') + std::string(100000, ']'), "tiefer verschachtelt"},
        {"Steuerzeichen im Wert", ersetzt(gut, "\"schweizer\"", "\"schweizer\\n…\\u001b[31m\""),
         "„auslosung“ ist „schweizer\\n…\\x1b[31m“, erwartet"},
        {"Ergebnis im Plan voraus", ersetzt(plan, "\"ergebnis\":null(?![\\s\\S]*\"ergebnis\":null)", "\"ergebnis\":[0,0]"),
         "Runde 3, Tisch 2: ein Ergebnis in einer Runde, die noch nicht ausgelost ist"},
    };
    TempOrdner ordner("vemdo_datei_kaputt");
    const std::string pfad = (ordner.pfad / "t.vdt").string();
    for (const auto& f : faelle) {
        // The text goes straight to the reader first and then through a file and the command line,
        // and both have to give the same message.
        const GelesenesTurnier g = turnier_aus_text(f.text);
        EXPECT_FALSE(g.turnier) << f.fall;
        EXPECT_THAT(g.fehler, HasSubstr(f.meldung)) << f.fall;
        std::ofstream(pfad, std::ios::binary | std::ios::trunc) << f.text;
        // Drawing a round would normally save the file, so this step would overwrite the broken
        // one if it were not refused on opening.
        const Aufrufantwort a = cli({"--turnier", pfad, "--naechste-runde"});
        EXPECT_EQ(a.status, 2) << f.fall;
        EXPECT_THAT(a.err, HasSubstr(f.meldung)) << f.fall;
        EXPECT_EQ(std::count(a.err.begin(), a.err.end(), '\n'), 1) << f.fall << ": one line";
        // Messages quote pieces of the file, so a raw escape character in a key or value would
        // otherwise reach the terminal; it is expected as the visible text \x1b.
        EXPECT_EQ(a.err.find('\x1b'), std::string::npos) << f.fall << ": no terminal escape";
        EXPECT_EQ(datei_lesen(pfad), f.text) << f.fall;
    }
}

// Written by the first release that kept tournaments: none of the later entries, all of it known.
TEST(Turnierdatei, AFileOfTheFirstReleaseStillOpens) {
    // Five players make one table and a bye for player 3. The text has no planned number of
    // rounds, no address and no entry about serving, so the reader must do without them although
    // it refuses a missing "vereine_trennen".
    const std::string alt = R"({
  "format": "vemdo-turnier",
  "version": 1,
  "auslosung": "schweizer",
  "seed": 4711,
  "zufall_gezogen": 5,
  "vereine_trennen": false,
  "wertung": {"sieg":2,"ueber_1000":3,"unentschieden":1,"freilos":2,"spielpunkte_freilos":0,"punktedifferenz":0,"tausch_summenoptimiert":true},
  "spieler": [
    {"nr":1,"name":"Anna Weiß","verein":"SV Köln","ab_runde":1,"bis_runde":20},
    {"nr":2,"name":"Björn Schäfer","verein":"SV Köln","ab_runde":1,"bis_runde":20},
    {"nr":3,"name":"Käthe Groß","verein":"TuS Öhringen","ab_runde":1,"bis_runde":20},
    {"nr":4,"name":"Uwe Schröder","verein":"","ab_runde":1,"bis_runde":20},
    {"nr":5,"name":"Erika Löwe","verein":"TuS Öhringen","ab_runde":1,"bis_runde":20}
  ],
  "gezogene_runden": 1,
  "runden": [
    {"zufall_vorher":0,"freilose":[3],"tische":[
      {"sitze":[4,5,1,2],"ergebnis":[1130,870]}
    ]}
  ]
}
)";
    const GelesenesTurnier g = turnier_aus_text(alt);
    ASSERT_TRUE(g.turnier) << g.fehler;
    EXPECT_EQ(g.turnier->teilnehmer().size(), 5u);
    EXPECT_EQ(g.turnier->runde(1).tische[0].ergebnis->a, 1130);
    EXPECT_EQ(g.turnier->geplante_runden(), 0) << "its Swiss rounds are open";
    // The second pass goes through today's writer, so what the reader filled in must also be valid
    // when written out.
    EXPECT_TRUE(turnier_aus_text(turnier_als_text(*g.turnier)).turnier) << "and saved again, it opens too";
}

// A writer killed at any moment leaves a file that opens: the old one or the new one, whole.
TEST(Turnierdatei, AProcessKilledWhileSavingLeavesAFileThatOpens) {
    TempOrdner ordner("vemdo_datei_kill");
    const std::string pfad = (ordner.pfad / "t.vdt").string();
    // 280 is the highest player number the reader accepts. The large file makes each save take
    // longer, which gives the kill more chance to fall in the middle of one.
    Turnierleitung start = *Turnierleitung::anlegen(280, vorgaben()).turnier;
    ASSERT_EQ(turnier_speichern(start, pfad), Schreibergebnis::geschrieben);
    // Contents found after each kill; equal files count once.
    std::set<std::string> gesehen;
    for (int versuch = 0; versuch < 12; ++versuch) {
        // Read before the fork, so that any difference seen later must come from the child.
        const std::string vorher = datei_lesen(pfad);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        // The child must not return into GoogleTest, or the remaining tests would run twice. It
        // ends by the kill or by _exit, which skips the exit handlers and buffers inherited from
        // the parent.
        if (kind == 0) {
            // Every change saved at once, as the window does.
            GelesenesTurnier g = turnier_oeffnen(pfad);
            // Status 3 means that the file did not open and 4 that a save failed; the parent
            // prints the number.
            if (!g.turnier) ::_exit(3);
            Turnierleitung tl = *g.turnier;
            while (true) {
                // Every pass changes something to save: it draws a round or, where open tables
                // prevent that, fills them with 0 : 0. At max_runden all rounds are taken back and
                // the cycle starts over.
                if (tl.gezogene_runden() == max_runden) {
                    while (tl.gezogene_runden() > 0) tl.letzte_runde_zuruecknehmen();
                } else if (!tl.naechste_runde_auslosen()) {
                    tl.offene_tische_unentschieden();
                }
                if (turnier_speichern(tl, pfad) != Schreibergebnis::geschrieben) ::_exit(4);
            }
        }
        // The kill comes a varied time after the writer's first save, however slow the machine.
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Waits for the child's first save by watching the content. The deadline of 20 s keeps a
        // child that never saves from holding up the test for good.
        while (datei_lesen(pfad) == vorher && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The delay is 5 + (17 * versuch) % 60 ms: 5 for attempt 0, 22 for attempt 1 and 5 + 68 %
        // 60 = 13 for attempt 4. The kills thus fall at different points of the save cycle.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 17 * versuch % 60));
        ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);
        // A child that ended by itself ran into one of its two failures, and the kill would then
        // have proved nothing. Since waitpid has returned, no write can follow while the file is
        // checked.
        ASSERT_TRUE(WIFSIGNALED(status)) << "Kind endete mit " << WEXITSTATUS(status);
        const GelesenesTurnier g = turnier_oeffnen(pfad);
        ASSERT_TRUE(g.turnier) << "Versuch " << versuch << ": " << g.fehler;
        // The file is carried on from one attempt to the next, so the next child starts from
        // whatever this one left.
        gesehen.insert(datei_lesen(pfad));
    }
    EXPECT_GT(gesehen.size(), 3u);  // the writer did get to save between the kills
}

}  // namespace
}  // namespace vemdo::test
