// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's PDF: documents and the plain table, without a display.
#include "cli/kommandozeile.h"

#include "generator/datei_hilfe.h"
#include "leitung/leitung_hilfe.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include <sys/wait.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Antwort = Aufrufantwort;
// Asks the command line for PDF files and reads them back as text, page count and page size. The
// content comes either from a table run or from a tournament file that earlier calls have built
// up; --unterlagen chooses the documents, and without it the PDF holds the plain table. Requests
// that cannot be met end with status 2 and a message on standard error. The last test starts the
// program through a shell with the display variables removed.
constexpr auto aufrufen = cli;

class UnterlagenAufruf : public testing::Test {
protected:
    // Only builds the path and creates nothing, so a test can afterwards check that a refused call
    // left no file there.
    std::string pdf(const std::string& name) const { return (temp.pfad / name).string(); }
    TempOrdner temp{"vemdo_cli_unterlagen"};
};

TEST_F(UnterlagenAufruf, AnswersRequestsTheDocumentsCannotMeetWithOneLineAndStatusTwo) {
    const std::string p = pdf("u.pdf");
    const std::string arten = "tischkarten, laufzettel, platzliste, aushang, rangliste, preisliste, serienrangliste";
    // "--runde 0" fails at the range of 1 to 20, while 8 lies inside it and fails only because the
    // run draws 7 rounds by default. An empty list and a trailing comma both produce an empty
    // document name, which is reported as „“ and not skipped.
    const struct { std::vector<std::string> args; std::string meldung; } faelle[] = {
        {{"--unterlagen", "aushang"}, "--unterlagen, --runde und --papier erwarten -o DATEI.pdf"},
        {{"--unterlagen", "aushang", "-o", pdf("u.rtf")}, "--unterlagen, --runde und --papier erwarten -o DATEI.pdf"},
        {{"--papier", "letter", "-o", pdf("u.txt")}, "--unterlagen, --runde und --papier erwarten -o DATEI.pdf"},
        {{"--runde", "2", "-o", p}, "--runde gilt nur zusammen mit --unterlagen"},
        {{"--unterlagen", "aushang,plakat", "-o", p}, "--unterlagen kennt „plakat“ nicht; möglich sind " + arten},
        {{"--unterlagen", "", "-o", p}, "--unterlagen kennt „“ nicht; möglich sind " + arten},
        {{"--unterlagen", "aushang,", "-o", p}, "--unterlagen kennt „“ nicht; möglich sind " + arten},
        {{"--unterlagen", "aushang", "--runde", "0", "-o", p}, "--runde erwartet eine ganze Zahl von 1 bis 20, nicht „0“"},
        {{"--unterlagen", "aushang", "--papier", "a5", "-o", p}, "--papier erwartet a4 oder letter, nicht „a5“"},
        {{"--unterlagen", "aushang", "--runde", "8", "-o", p}, "Runde 8 ist nicht ausgelost"},
        {{"--unterlagen", "rangliste", "-o", p}, "die Rangliste braucht Ergebnisse (--ergebnisse)"},
    };
    for (const auto& f : faelle) {
        const Antwort a = aufrufen(f.args);
        EXPECT_EQ(a.status, 2) << f.meldung;
        // Compared as a whole, so the one line is all that may appear on standard error.
        EXPECT_EQ(a.err, "vemdo-tabelle: " + f.meldung + "\n");
        EXPECT_FALSE(fs::exists(p)) << f.meldung;
    }
}

// The lines of a text, blanks and tabs squeezed to one blank, empty lines left out.
std::vector<std::string> gedrueckt(const std::string& text) {
    std::vector<std::string> z;
    for (const std::string& zeile : zeilen(text)) {
        std::istringstream s(zeile);
        // Reading word by word drops every run of blanks and tabs, as the columns are spaced
        // differently in the PDF and in the text: "1.  Tisch:\t1+2" becomes "1. Tisch: 1+2".
        std::string wort, neu;
        while (s >> wort) neu += (neu.empty() ? "" : " ") + wort;
        // The footer stands only in the PDF, so its lines have to go before the two texts can be
        // equal. A line of nothing but blanks yields no word and is dropped too.
        if (!neu.empty() && !neu.starts_with("Vemdo Turnier, ")) z.push_back(neu);  // the footer
    }
    return z;
}

// 61 players make 15 tables and one bye per round, so the comparison includes the lines about
// byes.
TEST_F(UnterlagenAufruf, APdfWithoutDocumentsHoldsThePlainTableLineByLine) {
    const std::vector<std::string> args = {"--spieler", "61", "--runden", "7", "--seed", "9"};
    const Antwort text = aufrufen(args);
    // A copy with only -o added: both runs must have the same seed and sizes, or they would draw
    // different tables.
    auto mit_pdf = args;
    mit_pdf.insert(mit_pdf.end(), {"-o", pdf("t.pdf")});
    const Antwort a = aufrufen(mit_pdf);
    ASSERT_EQ(a.status, 0) << a.err;
    // With -o the table goes into the file alone and is not printed a second time.
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(gedrueckt(pdf_text(pdf("t.pdf"))), gedrueckt(text.out));
    EXPECT_THAT(pdf_text(pdf("t.pdf"), 1), HasSubstr("Tabelle"));
}

// platzliste is named twice but printed once, which is why two pages are expected and not three.
// The paper size is accepted in capitals as well.
TEST_F(UnterlagenAufruf, ChosenDocumentsRoundAndPaper) {
    const Antwort a = aufrufen({"--spieler", "30", "--runden", "4", "--seed", "2", "--unterlagen",
                                "platzliste,aushang,platzliste", "--runde", "3", "--papier", "LETTER", "-o", pdf("r.pdf")});
    ASSERT_EQ(a.status, 0) << a.err;
    const PdfInfo i = pdf_info(pdf("r.pdf"));
    EXPECT_EQ(i.seiten, 2) << "one page of each document for round 3";
    // Letter paper is 8.5 by 11 inches, which is 612 by 792 points at 72 points per inch; the half
    // point allows for rounding.
    EXPECT_NEAR(i.breite_pt, 612, 0.5);
    EXPECT_NEAR(i.hoehe_pt, 792, 0.5);
    EXPECT_THAT(pdf_text(pdf("r.pdf"), 1), HasSubstr("Runde 3 – Wer sitzt wo?"));
    EXPECT_THAT(pdf_text(pdf("r.pdf"), 2), HasSubstr("Runde 3 – Tischplan"));
}

TEST_F(UnterlagenAufruf, StandingsFromTheResultsFile) {
    const fs::path ergebnisse = temp.pfad / "e.txt";
    // The four pairs score 120, 90, 40 and 30, and both winning pairs get 2 victory points. The
    // order is therefore 120, 90, 40, 30, with the two partners sharing places 1–2 down to 7–8.
    schreiben(ergebnisse, "1 1 120 40\n1 2 30 90\n");
    const Antwort a = aufrufen({"--spieler", "8", "--runden", "1", "--sieg", "2", "--ergebnisse", ergebnisse.string(),
                                "--unterlagen", "rangliste", "-o", pdf("e.pdf")});
    ASSERT_EQ(a.status, 0) << a.err;
    const std::string t = pdf_text(pdf("e.pdf"));
    EXPECT_THAT(t, HasSubstr("Rangliste nach Runde 1"));
    // The pattern leaves number and name open, because which players sit at table 1 is up to the
    // draw. What it fixes is the shared place, the victory points and the game points.
    EXPECT_THAT(t, testing::ContainsRegex("1\\.–2\\. +[0-9]+ +[A-Z]_Sp_[0-9]+ +2 +120"));
    EXPECT_THAT(t, testing::ContainsRegex("7\\.–8\\. +[0-9]+ +[A-Z]_Sp_[0-9]+ +0 +30"));
}

// --runde K prints the standings after round K, from a tournament file and from a table run.
TEST_F(UnterlagenAufruf, StandingsAfterTheChosenRound) {
    const std::string datei = (temp.pfad / "k.vdt").string();
    ASSERT_EQ(aufrufen({"--turnier", datei, "--neu", "--spieler", "8", "--seed", "2", "--sieg", "2"}).status, 0);
    std::string alle;
    for (int r = 1; r <= 3; ++r) {
        ASSERT_EQ(aufrufen({"--turnier", datei, "--naechste-runde"}).status, 0);
        // Table 1's score grows with the round, 100, 200 and 300, so that a total shows which
        // rounds were counted. Table 2 stays at -50 : 150.
        const std::string zeilen = std::to_string(r) + " 1 " + std::to_string(100 * r) + " 0\n" + std::to_string(r) + " 2 -50 150\n";
        // Gathers the lines of all rounds for the table run, while e.txt is overwritten with the
        // current round alone for the tournament file.
        alle += zeilen;
        schreiben(temp.pfad / "e.txt", zeilen);
        ASSERT_EQ(aufrufen({"--turnier", datei, "--ergebnisse", (temp.pfad / "e.txt").string()}).status, 0);
    }
    schreiben(temp.pfad / "alle.txt", alle);
    // Both sources use the same player count, seed, scoring and results, so the same expectations
    // hold for each of them.
    const struct { std::vector<std::string> args; const char* name; } faelle[] = {
        {{"--turnier", datei}, "turnier"},
        {{"--spieler", "8", "--runden", "3", "--seed", "2", "--sieg", "2", "--ergebnisse", (temp.pfad / "alle.txt").string()}, "lauf"},
    };
    for (const auto& f : faelle) {
        for (int k = 1; k <= 3; ++k) {
            std::vector<std::string> args = f.args;
            const std::string ziel = pdf(std::string(f.name) + std::to_string(k) + ".pdf");
            args.insert(args.end(), {"--unterlagen", "rangliste", "--runde", std::to_string(k), "-o", ziel});
            const Antwort a = aufrufen(args);
            ASSERT_EQ(a.status, 0) << a.err;
            const std::string t = pdf_text(ziel);
            EXPECT_THAT(t, HasSubstr("Rangliste nach Runde " + std::to_string(k))) << f.name;
            // Each counted round leaves its mark in the text: the standings after round 1 contain
            // "R1" but not "R2".
            EXPECT_THAT(t, HasSubstr("R" + std::to_string(k)));
            // Round 3 is the last one played, so there is no later round whose absence could be
            // checked.
            if (k < 3) {
                EXPECT_THAT(t, testing::Not(HasSubstr("R" + std::to_string(k + 1)))) << f.name;
            }
        }
        // The scores of round 1 are 100, 0, -50 and 150, so "200" can only get into this PDF
        // through round 2.
        EXPECT_EQ(pdf_text(pdf(std::string(f.name) + "1.pdf")).find(std::to_string(100 * 2)), std::string::npos)
            << "round 2's 200 points are not yet counted after round 1";
    }
}

TEST_F(UnterlagenAufruf, DocumentsOfATournamentFileNamedAfterIt) {
    const std::string datei = (temp.pfad / "Herbstpokal.vdt").string();
    ASSERT_EQ(aufrufen({"--turnier", datei, "--neu", "--spieler", "9", "--seed", "2"}).status, 0);
    ASSERT_EQ(aufrufen({"--turnier", datei, "--naechste-runde"}).status, 0);
    // The place list alone would be possible after the draw, but the standings have no results yet
    // and the request is refused as a whole. The next call asks for the place list alone and
    // succeeds.
    const Antwort a = aufrufen({"--turnier", datei, "--unterlagen", "platzliste,rangliste", "-o", pdf("h.pdf")});
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.err, "vemdo-tabelle: die Rangliste braucht Ergebnisse (--ergebnisse)\n");
    const Antwort b = aufrufen({"--turnier", datei, "--unterlagen", "platzliste", "-o", pdf("h.pdf")});
    ASSERT_EQ(b.status, 0) << b.err;
    const std::string t = pdf_text(pdf("h.pdf"));
    EXPECT_THAT(t, HasSubstr("Runde 1 – Wer sitzt wo?"));
    // Without a title the documents carry the file's name without its extension; the comma right
    // after it shows that ".vdt" is not printed.
    EXPECT_THAT(t, HasSubstr("Herbstpokal, "));
    // Drawing a round and printing documents are separate calls, so the combination is refused and
    // no PDF may appear.
    const Antwort c = aufrufen({"--turnier", datei, "--naechste-runde", "--unterlagen", "aushang", "-o", pdf("n.pdf")});
    EXPECT_EQ(c.status, 2);
    EXPECT_EQ(c.err, "vemdo-tabelle: --unterlagen gilt mit --turnier nicht zusammen mit --naechste-runde\n");
    EXPECT_FALSE(fs::exists(pdf("n.pdf")));
}

// Title, venue, date and start given at --neu stand on every document in place of the file's name
// and the day of printing; a date that is no day is refused before anything is written.
TEST_F(UnterlagenAufruf, EventDataOfNeuStandOnEveryDocument) {
    const std::string datei = (temp.pfad / "t.vdt").string();
    // 2027-02-30 has the right form but February has no such day, so checking the pattern alone
    // would not be enough.
    const Antwort falsch = aufrufen({"--turnier", datei, "--neu", "--spieler", "9", "--datum", "2027-02-30"});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.err, "vemdo-tabelle: --datum: „2027-02-30“ ist kein Datum der Form JJJJ-MM-TT (zum Beispiel 2027-10-03)\n");
    EXPECT_THAT(aufrufen({"--turnier", datei, "--neu", "--spieler", "9", "--beginn", "25:00"}).err, HasSubstr("keine Uhrzeit"));
    EXPECT_THAT(aufrufen({"--titel", "Pokal"}).err, HasSubstr("--titel gilt nur mit --turnier DATEI"));
    EXPECT_FALSE(fs::exists(datei));
    // Uses the same path as the refused calls, which works only because they left no file behind.
    // The event data can be given here alone: --titel without --neu is refused below.
    ASSERT_EQ(aufrufen({"--turnier", datei, "--neu", "--spieler", "9", "--seed", "2", "--titel", "Herbstpokal Großwallstadt",
                        "--datum", "2027-10-03", "--ort", "Krone", "--beginn", "19:30"})
                  .status,
              0);
    EXPECT_THAT(aufrufen({"--turnier", datei, "--titel", "Neu"}).err, HasSubstr("--titel gilt mit --turnier nur zusammen mit --neu"));
    ASSERT_EQ(aufrufen({"--turnier", datei, "--naechste-runde"}).status, 0);
    // Without these results the standings could not be printed, and the request for all five
    // documents would be refused.
    schreiben(temp.pfad / "e.txt", "1 1 60 40\n1 2 50 50\n");
    ASSERT_EQ(aufrufen({"--turnier", datei, "--ergebnisse", (temp.pfad / "e.txt").string()}).status, 0);
    const Antwort a = aufrufen({"--turnier", datei, "--unterlagen", "tischkarten,laufzettel,platzliste,aushang,rangliste", "-o", pdf("h.pdf")});
    ASSERT_EQ(a.status, 0) << a.err;
    const int seiten = pdf_info(pdf("h.pdf")).seiten;
    // Goes through every page, as the heading must not be missing on the later pages of a document
    // either. The date given as 2027-10-03 is printed as 3.10.2027, without the leading zero.
    for (int s = 1; s <= seiten; ++s) {
        const std::string t = pdf_text(pdf("h.pdf"), s);
        EXPECT_THAT(t, HasSubstr("Herbstpokal Großwallstadt, Krone, 3.10.2027, 19:30 Uhr")) << "Seite " << s;
        EXPECT_THAT(t, testing::Not(HasSubstr("t.vdt"))) << "Seite " << s;
    }
}

// The program as started from a shell without any display or runtime folder: Qt's offscreen
// platform, chosen by the program itself, and nothing on standard error.
TEST_F(UnterlagenAufruf, TheProgramWritesDocumentsWithoutADisplay) {
    // The blank in the name is there on purpose: the path must reach the program as one argument,
    // hence the single quotes around it in the command.
    const std::string ziel = pdf("ohne Bildschirm.pdf");
    // env -u takes each variable out of the program's environment, so it cannot pick up the
    // display or the platform choice of the session running the tests. Standard error goes into a
    // file to be checked at the end.
    const std::string befehl = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR " + std::string(VEMDO_TABELLE_PROGRAMM) +
                               " --seed 4 --unterlagen tischkarten,laufzettel -o '" + ziel + "' 2>'" +
                               (temp.pfad / "err").string() + "'";
    // std::system returns a wait status and not the exit code, so it has to be taken apart with
    // WIFEXITED and WEXITSTATUS.
    const int roh = std::system(befehl.c_str());
    ASSERT_TRUE(WIFEXITED(roh));
    EXPECT_EQ(WEXITSTATUS(roh), 0) << datei_lesen(temp.pfad / "err");
    // The call names neither players nor rounds, so the defaults apply: 15 tables in 7 rounds make
    // 105 cards. At four to a page these need 27 pages, the last one not full, and the 60 slips
    // need 15.
    EXPECT_EQ(pdf_info(ziel).seiten, 27 + 15) << "60 players, 7 rounds: 105 cards, 60 slips";
    EXPECT_THAT(pdf_text(ziel, 1), HasSubstr("Tischkarten"));
    EXPECT_EQ(datei_lesen(temp.pfad / "err"), "") << "Qt's own notes stay out of the program's messages";
}

}  // namespace
}  // namespace vemdo::test
