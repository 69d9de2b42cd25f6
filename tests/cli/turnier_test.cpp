// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

using Antwort = Aufrufantwort;
// Runs the tournament steps of the command line one call at a time and checks exit status,
// standard output, error text and what is left in the file. Between calls the tournament exists
// only in the .vdt file, so the order of steps matters: --neu creates it, --naechste-runde draws,
// --ergebnisse enters scores, and the next draw is refused while a table is open. Most tests go
// through schritt(), which aims the call at the fixture's t.vdt; those needing other files or a
// call without --turnier use aufrufen directly. Stored values are checked by reopening with
// turnier_oeffnen, untouched files by comparing datei_lesen before and after.
constexpr auto aufrufen = cli;

// A private folder with the tournament file t.vdt and whatever files a step reads.
class Turnierzeile : public testing::Test {
protected:
    // The stream is a temporary that closes at the end of the statement, so the content is on disk
    // before the path is handed to a step. An existing file of that name is overwritten, which
    // lets a loop reuse "r.txt" for each round.
    std::string datei(const std::string& name, const std::string& inhalt) const {
        std::ofstream(temp.pfad / name, std::ios::binary) << inhalt;
        return (temp.pfad / name).string();
    }
    // The arguments come by value, so putting --turnier in front does not change the caller's case
    // table. With an empty list only --turnier and the path remain, and that call prints the
    // tables drawn so far.
    Antwort schritt(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--turnier", turnier});
        return cli(args);
    }
    // Must stay declared before turnier: members are initialised in declaration order, and the
    // path below is built from temp.pfad.
    TempOrdner temp{"vemdo_cli_turnier"};
    const std::string turnier = (temp.pfad / "t.vdt").string();
};

// One line "round table a b" per table, with a = 30t - 40r and b chosen so that the sum is 100 at
// odd tables and 0 at even ones, since a tournament refuses sums that are no multiple of 100.
// Round 1 gives "1 1 -10 110" and "1 2 20 -20", so negative scores are covered too.
std::string ergebniszeilen(int r, int tische) {
    std::string s;
    for (int t = 1; t <= tische; ++t) s += std::to_string(r) + " " + std::to_string(t) + " " + std::to_string(30 * t - 40 * r) + " " +
                                           std::to_string(100 * (t % 2) - (30 * t - 40 * r)) + "\n";
    return s;
}

// The same tournament is played twice, once in steps on a file and once as a single table run, and
// both must print the same text. That holds only while seed, player count and scoring options
// agree in the two calls. 23 players fill 5 tables of four and leave 3 byes, hence the 5 tables in
// each round's results.
TEST_F(Turnierzeile, PlaysRoundByRoundAsTheTableRunWithTheResults) {
    ASSERT_EQ(schritt({"--neu", "--spieler", "23", "--seed", "5", "--sieg", "2", "--freilos", "1"}).status, 0);
    std::string alle;
    for (int r = 1; r <= 5; ++r) {
        const Antwort runde = schritt({"--naechste-runde"});
        ASSERT_EQ(runde.status, 0) << runde.err;
        EXPECT_THAT(runde.out, StartsWith("Runde: " + std::to_string(r) + "\n"));
        // Collects every round's lines, because the single run further down takes all five rounds
        // from one file.
        alle += ergebniszeilen(r, 5);
        ASSERT_EQ(schritt({"--ergebnisse", datei("r.txt", ergebniszeilen(r, 5))}).status, 0);
    }
    const Antwort tabelle = schritt({});
    const Antwort lauf = aufrufen({"--spieler", "23", "--runden", "5", "--seed", "5", "--sieg", "2", "--freilos", "1",
                                   "--ergebnisse", datei("alle.txt", alle)});
    ASSERT_EQ(lauf.status, 0) << lauf.err;
    EXPECT_EQ(tabelle.out, lauf.out);
    const Antwort stand = schritt({"--rangliste"});
    EXPECT_THAT(stand.out, StartsWith("Platz;Nr;Name;Verein;Siegpunkte;Spielpunkte;Siege;Runden;Freilose;Vermerk\n"));
    // One header line and one line for each of the 23 players.
    EXPECT_EQ(std::count(stand.out.begin(), stand.out.end(), '\n'), 24);
}

// The standings as a file for a spreadsheet and on the standard output: the same columns and
// lines, the file with a byte order mark before them.
TEST_F(Turnierzeile, TheStandingsCsvHasTheSameColumnsInAFileAsOnTheStandardOutput) {
    // Eight players make two tables, so the two result lines complete round 1. The withdrawal of
    // player 3 afterwards puts a value into the last column, which would otherwise stay empty in
    // all lines.
    ASSERT_EQ(schritt({"--neu", "--spieler", "8", "--seed", "5", "--sieg", "2"}).status, 0);
    ASSERT_EQ(schritt({"--naechste-runde"}).status, 0);
    ASSERT_EQ(schritt({"--ergebnisse", datei("r.txt", "1 1 120 80\n1 2 60 140\n")}).status, 0);
    ASSERT_EQ(schritt({"--abmelden", "3"}).status, 0);
    const Antwort ausgabe = schritt({"--rangliste"});
    ASSERT_EQ(ausgabe.status, 0) << ausgabe.err;
    const std::string csv = (temp.pfad / "x.csv").string();
    const Antwort datei_schritt = schritt({"--rangliste", "-o", csv});
    ASSERT_EQ(datei_schritt.status, 0) << datei_schritt.err;
    EXPECT_EQ(datei_lesen(csv), "\xEF\xBB\xBF" + ausgabe.out);
    // The comparison above would also hold if both outputs carried one mark more; starting right
    // at the header shows that the standard output has none.
    EXPECT_THAT(ausgabe.out, StartsWith("Platz;Nr;Name;Verein;Siegpunkte;Spielpunkte;Siege;Runden;Freilose;Vermerk\n"));
    EXPECT_THAT(ausgabe.out, HasSubstr(";abgemeldet\n"));
}

// A batch of results is not stopped by one score far beyond the others: it is entered and named.
TEST_F(Turnierzeile, AScoreFarBeyondTheUsualOnesIsEnteredWithAWarning) {
    // 48 players make 12 tables: ten get ordinary scores, the eleventh a slightly higher one and
    // the twelfth the extreme one.
    ASSERT_EQ(schritt({"--neu", "--spieler", "48", "--seed", "5"}).status, 0);
    ASSERT_EQ(schritt({"--naechste-runde"}).status, 0);
    std::string zeilen;
    for (int t = 1; t <= 10; ++t) zeilen += "1 " + std::to_string(t) + " 60 40\n";
    // 110 beside ten scores of 60 is still ordinary and brings no warning. It also becomes the
    // highest score so far, the number which the later warning names as "höchstens 110".
    const Antwort gewoehnlich = schritt({"--ergebnisse", datei("e1.txt", zeilen + "1 11 110 -10\n")});
    ASSERT_EQ(gewoehnlich.status, 0) << gewoehnlich.err;
    EXPECT_THAT(gewoehnlich.out, testing::Not(HasSubstr("Achtung")));
    // The two scores add up to 100, so the pair passes the check for multiples of 100 and only its
    // size is unusual.
    const Antwort weit = schritt({"--ergebnisse", datei("e2.txt", "1 12 905900 -905800\n")});
    ASSERT_EQ(weit.status, 0) << weit.err;
    EXPECT_THAT(weit.out, HasSubstr("Achtung: Runde 1, Tisch 12: 905900 : -905800 liegt weit über allen bisherigen "
                                    "Ergebnissen (höchstens 110)."));
    EXPECT_THAT(datei_lesen(turnier), HasSubstr("905900"));
}

// Five players make one table and one bye. Round 1 is drawn but has no result, which is the state
// that the cases about the missing result and about round 2 depend on.
TEST_F(Turnierzeile, ARefusedStepLeavesTheFileByteForByte) {
    ASSERT_EQ(schritt({"--neu", "--namen", datei("n.csv", "Name;Verein\nAnna;Nord\nBert;Süd\nCarla;Nord\nDora;\nEmil;Ost\n")}).status, 0);
    ASSERT_EQ(schritt({"--naechste-runde"}).status, 0);
    const std::string vorher = datei_lesen(turnier);
    // The datei() calls run while this table is built, so the result files exist before the first
    // step; fehlt.txt is never written. In e2.txt the first line alone would be valid, so that
    // case shows that one bad line keeps the whole batch out.
    const struct { std::vector<std::string> args; int status; const char* meldung; } faelle[] = {
        {{"--neu", "--spieler", "8"}, 2, "gibt es schon"},
        {{"--naechste-runde"}, 2, "fehlt noch das Ergebnis von Tisch 1"},
        {{"--ergebnisse", datei("e.txt", "1 1 60 50\n")}, 2, "kein Vielfaches von 100"},
        {{"--ergebnisse", datei("e2.txt", "1 1 60 40\n2 1 0 0\n")}, 2, "Runde 2 ist nicht ausgelost"},
        {{"--ergebnisse", datei("e3.txt", "1 1 sechzig 40\n")}, 2, "e3.txt, Zeile 1"},
        {{"--ergebnisse", (temp.pfad / "fehlt.txt").string()}, 2, "gibt es nicht"},
        {{"--abmelden", "9"}, 2, "keinen Spieler mit der Nummer 9"},
        {{"--abmelden", "2,9"}, 2, "keinen Spieler mit der Nummer 9"},  // all of them or none
        {{"--nachmelden", ""}, 2, "Name ist leer"},
    };
    for (const auto& f : faelle) {
        const Antwort a = schritt(f.args);
        EXPECT_EQ(a.status, f.status) << f.args[0];
        EXPECT_THAT(a.err, StartsWith("vemdo-tabelle: "));
        EXPECT_THAT(a.err, HasSubstr(f.meldung)) << f.args[0];
        // Exactly one line break means that the refusal is a single line, with no usage text or
        // second message after it.
        EXPECT_EQ(std::count(a.err.begin(), a.err.end(), '\n'), 1);
        EXPECT_EQ(datei_lesen(turnier), vorher) << f.args[0];
    }
    // A file that cannot be written is a failed write: status 1, and it stays as it was.
    ::chmod(turnier.c_str(), 0444);
    // The entry itself is valid, so the status tells the two kinds of failure apart: 2 for a
    // request that is refused, 1 for a file that could not be written.
    const Antwort schreibgeschuetzt = schritt({"--nachmelden", "Fritz"});
    EXPECT_EQ(schreibgeschuetzt.status, 1);
    EXPECT_EQ(datei_lesen(turnier), vorher);
    ::chmod(turnier.c_str(), 0644);
    // The same entry succeeds once the file is writable again. Fritz gets number 6, right after
    // the five players, so the failed attempt used up no number; he starts in round 2 because
    // round 1 is already drawn.
    const Antwort nach = schritt({"--nachmelden", "Fritz"});
    EXPECT_EQ(nach.out, "Spieler 6 (Fritz) spielt ab Runde 2 mit.\n");
    EXPECT_THAT(schritt({"--abmelden", "2"}).out, HasSubstr("Spieler 2 (Bert) spielt ab Runde 2 nicht mehr mit."));
    EXPECT_EQ(schritt({"--runde-zuruecknehmen"}).out, "Runde 1 ist zurückgenommen.\n");
    // With its only round taken back the tournament has no table left to print, and the call
    // without a step answers with empty output.
    EXPECT_EQ(schritt({}).out, "");
}

// A late entry of the same person as one who plays, however his name is typed, is refused with
// his name and leaves the file as it was; one who left is told to come back.
TEST_F(Turnierzeile, ALateEntryOfAPlayingPlayerIsRefusedNamingHim) {
    ASSERT_EQ(schritt({"--neu", "--namen", datei("n.csv", "Name;Verein\nHans Müller;SC Nord\nBert;Süd\nCarla;Nord\nDora;\nEmil;Ost\n")}).status, 0);
    ASSERT_EQ(schritt({"--naechste-runde"}).status, 0);
    const std::string vorher = datei_lesen(turnier);
    // Three ways to type the same name: in capitals, exactly as stored, and with "ue" for "ü". The
    // club is the same each time, as name and club together decide who counts as the same person.
    for (const char* name : {"HANS MÜLLER", "Hans Müller", "Hans Mueller"}) {
        const Antwort a = schritt({"--nachmelden", name, "--verein", "SC Nord"});
        EXPECT_EQ(a.status, 2) << name;
        // The whole message is compared, so it must show the name as stored and not as typed:
        // "HANS MÜLLER" is answered with "Hans Müller".
        EXPECT_EQ(a.err, "vemdo-tabelle: Hans Müller (SC Nord) mit der Nummer 1 spielt schon mit; derselbe Spieler wird nicht "
                         "zweimal nachgemeldet.\n") << name;
        EXPECT_EQ(datei_lesen(turnier), vorher) << name;
    }
    // This entry is accepted and changes the file, so the bytes kept in vorher can no longer be
    // compared after this point.
    EXPECT_EQ(schritt({"--nachmelden", "Hans Müller", "--verein", "SC Süd"}).status, 0) << "another club, another person";
    ASSERT_EQ(schritt({"--abmelden", "1"}).status, 0);
    // Number 1 has left by now, so the refusal is a different one: it points to --zurueckholen
    // with his old number instead of creating a second entry for him.
    const Antwort weg = schritt({"--nachmelden", "HANS MÜLLER", "--verein", "SC Nord"});
    EXPECT_EQ(weg.status, 2);
    EXPECT_THAT(weg.err, HasSubstr("Hans Müller (SC Nord) mit der Nummer 1 ist abgemeldet; statt ihn neu nachzumelden, kommt er mit "
                                   "seiner Nummer zurück. Aufruf: --zurueckholen 1"));
    const Antwort zurueck = schritt({"--zurueckholen", "1"});
    EXPECT_EQ(zurueck.status, 0) << zurueck.err;
    EXPECT_EQ(zurueck.out, "Spieler 1 (Hans Müller) spielt ab Runde 2 wieder mit.\n");
    // The call before has already brought him back, so repeating it is refused and does not pass
    // silently. The 0 on the next line fails earlier, at the range of the number.
    EXPECT_THAT(schritt({"--zurueckholen", "1"}).err, HasSubstr("ist nicht gestrichen"));
    EXPECT_THAT(schritt({"--zurueckholen", "0"}).err, HasSubstr("--zurueckholen erwartet eine ganze Zahl von 1 bis 280"));
}

// These cases call aufrufen directly because some must run without --turnier. The path t.vdt is
// relative and no such file is expected in the working directory; the messages still speak of the
// options, so these are checked before the file is opened.
TEST_F(Turnierzeile, AcceptsOnlyTheOptionsOfTheStep) {
    // The lists for --abmelden test how the text is split: "3," leaves an empty last piece and is
    // reported as „“, "3,x" names only the bad piece, and "3,17,3" finds the repeated number
    // although the two are not neighbours.
    const struct { std::vector<std::string> args; const char* meldung; } faelle[] = {
        {{"--naechste-runde"}, "--naechste-runde gilt nur mit --turnier DATEI"},
        {{"--turnier", "t.vdt", "--neu"}, "entweder --spieler N oder --namen LISTE"},
        {{"--turnier", "t.vdt", "--neu", "--spieler", "8", "--namen", "n.txt"}, "entweder --spieler N oder --namen LISTE"},
        {{"--turnier", "t.vdt", "--neu", "--spieler", "8", "--runden", "4"}, "--runden R und --plan"},
        {{"--turnier", "t.vdt", "--neu", "--spieler", "8", "--gruendlich"}, "nur für einen festen Plan"},
        {{"--turnier", "t.vdt", "--naechste-runde", "--rangliste"}, "nur ein Schritt je Aufruf"},
        {{"--turnier", "t.vdt", "--spieler", "8"}, "--spieler gilt mit --turnier nur zusammen mit --neu"},
        {{"--turnier", "t.vdt", "-o", "x.rtf"}, "-o gilt nicht zusammen mit --turnier"},
        {{"--turnier", "t.vdt", "--abmelden", "0"}, "--abmelden erwartet eine ganze Zahl von 1 bis 280"},
        {{"--turnier", "t.vdt", "--abmelden", "3,"}, "--abmelden erwartet eine ganze Zahl von 1 bis 280, nicht „“"},
        {{"--turnier", "t.vdt", "--abmelden", "3,x"}, "nicht „x“"},
        {{"--turnier", "t.vdt", "--abmelden", "3,17,3"}, "--abmelden nennt Spieler 3 zweimal"},
        {{"--turnier", "t.vdt", "--verein", "Nord"}, "--verein gilt nur zusammen mit --nachmelden"},
        {{"--turnier", "t.vdt", "--abmelden", "3", "--verein", "Nord"}, "--verein gilt nur zusammen mit --nachmelden"},
        {{"--turnier", "t.vdt", "--offene-null"}, "--offene-null gilt nur zusammen mit --naechste-runde"},
        {{"--turnier", "t.vdt", "--runde", "2"}, "--runde gilt nur zusammen mit --rangliste"},
        {{"--turnier", "t.vdt", "--naechste-runde", "--runde", "2"}, "--runde gilt nur zusammen mit --rangliste"},
        {{"--verein", "Nord"}, "--verein gilt nur mit --turnier DATEI"},
        {{"--spieler", "8", "--runde", "2"}, "--unterlagen, --runde und --papier erwarten -o DATEI.pdf"},
    };
    for (const auto& f : faelle) {
        const Antwort a = aufrufen(f.args);
        EXPECT_EQ(a.status, 2);
        EXPECT_THAT(a.err, HasSubstr(f.meldung)) << a.err;
    }
    // Several cases contain --neu, so a refusal that came too late would have left a new file
    // behind. A t.vdt already lying in the working directory makes this check fail as well.
    EXPECT_FALSE(fs::exists("t.vdt"));
}

// Twelve players make three tables per round, and all three get a result. Only table 1 has a
// winner, so its winning pair leads the standings.
TEST_F(Turnierzeile, AFixedPlanDrawnThoroughlyCountsResultsOnlyInTheStandings) {
    ASSERT_EQ(schritt({"--neu", "--spieler", "12", "--runden", "3", "--plan", "--gruendlich", "--seed", "2", "--sieg", "1"}).status, 0);
    ASSERT_EQ(schritt({"--naechste-runde"}).status, 0);
    ASSERT_EQ(schritt({"--ergebnisse", datei("e.txt", "1 1 100 0\n1 2 0 0\n1 3 0 0\n")}).status, 0);
    const Antwort stand = schritt({"--rangliste"});
    EXPECT_THAT(stand.out, HasSubstr("\n1;"));
    // Read by the columns of the header: 1 victory point from --sieg 1, 100 game points, 1 win, 1
    // round, 0 byes and an empty remark.
    EXPECT_THAT(stand.out, HasSubstr(";1;100;1;1;0;\n"));
}

// Each change says in one line what it did; a result that replaces another names both.
TEST_F(Turnierzeile, EveryChangeSaysWhatItDid) {
    EXPECT_EQ(schritt({"--neu", "--spieler", "10", "--seed", "3"}).out,
              "Turnier angelegt: 10 Spieler\nWertung: Vereinsabend – Sieg 2, ab 1000 Punkten 3, Unentschieden 1, Freilos 2 Siegpunkte\n");
    const Antwort runde = schritt({"--naechste-runde"});
    ASSERT_EQ(runde.status, 0) << runde.err;
    // The table run's lines stay as they are; the names follow, table by table.
    EXPECT_EQ(runde.out, "Runde: 1\n1. Tisch: 1+2 - 8+3\t\tAuslosung: 0\n2. Tisch: 7+4 - 6+5\t\tAuslosung: 0\nFreilose: 10, 9, \n\n"
                         "Tisch 1: 1 A_Sp_1 + 2 B_Sp_2 gegen 8 H_Sp_8 + 3 C_Sp_3\n"
                         "Tisch 2: 7 G_Sp_7 + 4 D_Sp_4 gegen 6 F_Sp_6 + 5 E_Sp_5\nFreilos: 10 J_Sp_10, 9 I_Sp_9\n");
    // The cases build on each other and must run in this order, each starting from the scores the
    // one before left. The third file lists table 2 before table 1, yet the answer names table 1
    // first. In the last one "-1 -1" is no score but deletes the result, so table 2 counts as
    // missing again.
    const struct { std::string ergebnisse, ausgabe; } faelle[] = {
        {"1 1 100 0\n", "1 Ergebnis eingetragen, in Runde 1 fehlt noch Tisch 2\n"},
        {"1 1 100 0\n1 2 -100 200\n", "2 Ergebnisse eingetragen, Runde 1 vollständig\n"},  // the same again replaces nothing
        {"1 2 50 50\n1 1 60 40\n",
         "2 Ergebnisse eingetragen, Runde 1 vollständig\nRunde 1, Tisch 1: 100 : 0 ersetzt durch 60 : 40\n"
         "Runde 1, Tisch 2: -100 : 200 ersetzt durch 50 : 50\n"},
        {"1 2 -1 -1\n", "1 Ergebnis eingetragen, in Runde 1 fehlt noch Tisch 2\nRunde 1, Tisch 2: 50 : 50 gelöscht\n"},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const Antwort a = schritt({"--ergebnisse", datei("e" + std::to_string(i) + ".txt", faelle[i].ergebnisse)});
        ASSERT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, faelle[i].ausgabe) << faelle[i].ergebnisse;
    }
    // Needs a file of its own, because --neu refuses a tournament file that already exists.
    EXPECT_EQ(aufrufen({"--turnier", (temp.pfad / "p.vdt").string(), "--neu", "--spieler", "8", "--plan", "--runden", "3"}).out,
              "Turnier angelegt: 8 Spieler, fester Plan über 3 Runden\nWertung: Vereinsabend – Sieg 2, ab 1000 Punkten 3, "
              "Unentschieden 1, Freilos 2 Siegpunkte\n");
}

// A new tournament without a scoring option gets the first preset, not zero victory points for
// everybody; the line names the scoring kept in the file, which only the options change.
TEST_F(Turnierzeile, ANewTournamentScoresByThePresetUnlessToldOtherwiseAndSaysHow) {
    // The preset applies as a whole or not at all. A single scoring option drops it, even
    // --tausch-streng, which sets no points; values not named are then 0. With "--sieg 5" a bye
    // therefore gives 0 points and not the 2 of the preset.
    const struct {
        std::vector<std::string> optionen;
        const char* zeile;
        std::int32_t sieg, freilos;
    } faelle[] = {
        {{}, "Wertung: Vereinsabend – Sieg 2, ab 1000 Punkten 3, Unentschieden 1, Freilos 2 Siegpunkte\n", 2, 2},
        {{"--sieg", "0"}, "Wertung: keine Siegpunkte, die Rangliste zählt nur Spielpunkte\n", 0, 0},
        {{"--sieg", "5", "--ueber-1000", "6", "--punktedifferenz", "2"},
         "Wertung: Sieg 5, ab 1000 Punkten 6, Unentschieden 0, Freilos 0 Siegpunkte; Punktedifferenz am selben Tisch 2\n", 5, 0},
        {{"--tausch-streng"}, "Wertung: keine Siegpunkte, die Rangliste zählt nur Spielpunkte; Tausch streng\n", 0, 0},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        const auto& f = faelle[i];
        SCOPED_TRACE(f.zeile);
        const std::string pfad = (temp.pfad / ("w" + std::to_string(i) + ".vdt")).string();
        std::vector<std::string> args = {"--turnier", pfad, "--neu", "--spieler", "8"};
        args.insert(args.end(), f.optionen.begin(), f.optionen.end());
        const Antwort a = aufrufen(args);
        ASSERT_EQ(a.status, 0) << a.err;
        // Only the end is compared, since the line about the new tournament comes before the
        // scoring.
        EXPECT_THAT(a.out, testing::EndsWith(f.zeile));
        // Reopening checks the numbers kept in the file, which a correct line of text alone would
        // not prove.
        const GelesenesTurnier g = turnier_oeffnen(pfad);
        ASSERT_TRUE(g.turnier);
        EXPECT_EQ(g.turnier->wertung().v_sieg, f.sieg);
        EXPECT_EQ(g.turnier->wertung().v_freilos, f.freilos);
    }
}

// Withdrawing several, a club for a late entry, results from a pipe, the standings after an
// earlier round, and open tables counted 0 : 0 before the next draw.
TEST_F(Turnierzeile, StepsTakeWhatAPersonTypes) {
    ASSERT_EQ(schritt({"--neu", "--spieler", "10", "--seed", "3", "--sieg", "2"}).status, 0);
    ASSERT_EQ(schritt({"--naechste-runde"}).status, 0);
    // The doubled backslashes reach the shell as \n, and printf turns them into line breaks.
    // "--ergebnisse -" reads from the standard input, and 2>&1 brings error messages into the same
    // pipe so that a failure can be shown.
    const std::string befehl = "printf '1 1 100 0\\n1 2 -100 200\\n' | " + std::string(VEMDO_TABELLE_PROGRAMM) + " --turnier " +
                               turnier + " --ergebnisse - 2>&1";
    std::FILE* rohr = ::popen(befehl.c_str(), "r");
    ASSERT_NE(rohr, nullptr);
    std::string aus;
    // c is an int so that EOF differs from every byte value; the answer contains bytes above 127
    // in "vollständig". Reading to the end comes before pclose, whose result is the status of the
    // last command in the pipe, which is the program and not printf.
    for (int c; (c = std::fgetc(rohr)) != EOF;) aus += static_cast<char>(c);
    EXPECT_EQ(::pclose(rohr), 0) << aus;
    EXPECT_EQ(aus, "2 Ergebnisse eingetragen, Runde 1 vollständig\n");

    const Antwort ab = schritt({"--abmelden", "3,7"});
    ASSERT_EQ(ab.status, 0) << ab.err;
    EXPECT_EQ(ab.out, "Spieler 3 (C_Sp_3) spielt ab Runde 2 nicht mehr mit.\nSpieler 7 (G_Sp_7) spielt ab Runde 2 nicht mehr mit.\n");
    ASSERT_EQ(schritt({"--nachmelden", "Zoë Berg", "--verein", "SV Süd"}).status, 0);
    const Antwort stand = schritt({"--rangliste"});
    // Two players with 200 points share first place, so the pair with 100 starts at place 3 and
    // those with 0 at place 5. Player 3 after one round and the late entry 11 after none share
    // that place, so the number of rounds does not separate them. This output is kept for the
    // comparison with --runde 1 below.
    EXPECT_THAT(stand.out, HasSubstr("\n3;1;A_Sp_1;;2;100;1;1;0;\n"));
    EXPECT_THAT(stand.out, HasSubstr("\n5;3;C_Sp_3;;0;0;0;1;0;abgemeldet\n"));
    EXPECT_THAT(stand.out, HasSubstr("\n5;11;Zoë Berg;SV Süd;0;0;0;0;0;nachgemeldet\n"));

    const Antwort zwei = schritt({"--naechste-runde"});
    ASSERT_EQ(zwei.status, 0) << zwei.err;
    EXPECT_THAT(zwei.out, HasSubstr("11 Zoë Berg"));
    // Ten players less two and plus one are nine, which makes two tables and a bye. Only table 1
    // gets a result, so that the plain draw is refused and --offene-null has a table to fill.
    ASSERT_EQ(schritt({"--ergebnisse", datei("r2.txt", "2 1 0 100\n")}).status, 0);
    EXPECT_EQ(schritt({"--naechste-runde"}).status, 2) << "table 2 of round 2 is still open";
    const Antwort mit_null = schritt({"--naechste-runde", "--offene-null"});
    ASSERT_EQ(mit_null.status, 0) << mit_null.err;
    EXPECT_THAT(mit_null.out, StartsWith("Runde 2, Tisch 2 mit 0 : 0 gewertet\nRunde: 3\n"));
    // The 0 : 0 must be stored as a real result and not just be reported; tische counts from 0, so
    // table 2 is at index 1.
    GelesenesTurnier g = turnier_oeffnen(turnier);
    ASSERT_TRUE(g.turnier);
    ASSERT_TRUE(g.turnier->runde(2).tische[1].ergebnis);
    EXPECT_EQ(g.turnier->runde(2).tische[1].ergebnis->a, 0);

    // After round 1 the standings are those before round 2's results; after round 3 there are none yet.
    const Antwort nach_eins = schritt({"--rangliste", "--runde", "1"});
    ASSERT_EQ(nach_eins.status, 0) << nach_eins.err;
    EXPECT_EQ(nach_eins.out, stand.out);
    EXPECT_NE(schritt({"--rangliste", "--runde", "2"}).out, stand.out);
    // Round 3 is drawn but has no results, so round 2 is the last one evaluated and the standings
    // without --runde are the same as those after it.
    EXPECT_EQ(schritt({"--rangliste", "--runde", "2"}).out, schritt({"--rangliste"}).out);
    const Antwort zu_frueh = schritt({"--rangliste", "--runde", "3"});
    EXPECT_EQ(zu_frueh.status, 2);
    EXPECT_EQ(zu_frueh.err, "vemdo-tabelle: nach Runde 3 gibt es noch keine Rangliste; ausgewertet sind 2 Runden\n");
}

// --neu stores the kind of draw asked for: the file of a thorough plan says so.
TEST_F(Turnierzeile, NeuStoresTheKindOfDrawAskedFor) {
    // --gruendlich appears only together with --plan, as it is refused for a tournament without a
    // fixed plan.
    const struct { std::vector<std::string> args; Auslosungsart art; } faelle[] = {
        {{"--spieler", "8"}, Auslosungsart::schweizer},
        {{"--spieler", "8", "--plan", "--runden", "3"}, Auslosungsart::plan},
        {{"--spieler", "8", "--plan", "--runden", "3", "--gruendlich"}, Auslosungsart::plan_gruendlich},
    };
    int i = 0;
    for (const auto& f : faelle) {
        // Each case gets its own file, a1.vdt to a3.vdt, because --neu does not overwrite an
        // existing tournament.
        const std::string pfad = (temp.pfad / ("a" + std::to_string(++i) + ".vdt")).string();
        std::vector<std::string> args = {"--turnier", pfad, "--neu", "--seed", "4"};
        args.insert(args.end(), f.args.begin(), f.args.end());
        ASSERT_EQ(aufrufen(args).status, 0);
        const GelesenesTurnier g = turnier_oeffnen(pfad);
        ASSERT_TRUE(g.turnier) << g.fehler;
        EXPECT_EQ(g.turnier->auslosung(), f.art) << i;
    }
}

}  // namespace
}  // namespace vemdo::test
