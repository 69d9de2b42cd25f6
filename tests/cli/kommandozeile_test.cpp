// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/kommandozeile.h"
#include "cli/qt_programm.h"
#include "generator/anzeigetext.h"
#include "generator/datei_ersetzen.h"
#include "generator/eingabebereiche.h"
#include "generator/ergebnisdatei.h"
#include "generator/rtf_schreiber.h"
#include "generator/datei_hilfe.h"
#include "generator/lauf_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Tests the command line mostly by calling vemdo_tabelle in this process with string streams,
// which gives exact output, messages and status without a shell. Expected tables come from running
// the generator directly with the same inputs, so the tests hold no stored tables. The built
// program is started only for what a process alone can show: signals, the search for its Qt
// program and agreement with the function. Files are made in a temporary folder that belongs to
// each test.
struct Antwort {
    int status;
    std::string out, err;
};

// Both streams are kept in memory and apart, so a test can demand that an error leaves standard
// output empty.
Antwort aufrufen(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = vemdo_tabelle(args, out, err);
    return {status, out.str(), err.str()};
}

// GoogleTest builds a new object for each test, so each starts with a TempOrdner of its own and
// file names may repeat between tests.
class Kommandozeile : public testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before its path is returned. Binary mode keeps the bytes as given.
    std::string datei(const std::string& name, const std::string& inhalt) const {
        const fs::path p = ordner / name;
        std::ofstream(p, std::ios::binary) << inhalt;
        return p.string();
    }
    TempOrdner temp{"vemdo_cli"};
    // Refers into temp, so it must be declared after it: members are initialised in the order of
    // their declaration.
    const fs::path& ordner = temp.pfad;
};

// The first case gives only a seed and so fixes the defaults of 60 players and 7 rounds. The
// others cover the highest seed, both spellings of a value (--runden=2 and --runden 2) and a
// hexadecimal seed, where $10 is 16.
TEST_F(Kommandozeile, PrintsTheLinesOfTheSameRunAsTheGenerator) {
    const struct { std::vector<std::string> args; FesteEingaben ein; std::uint32_t seed; } faelle[] = {
        {{"--seed", "3"}, eingaben(60, 7), 3},
        {{"--spieler", "10", "--runden=2", "--seed", "4294967295"}, eingaben(10, 2), 4294967295u},
        {{"--spieler", "23", "--runden", "5", "--nach-runden", "1", "--leerzeilen", "3", "--ohne-wiederbegegnungen",
          "--seed", "$10"},
         eingaben(23, 5, false, 1, 3), 16},
    };
    for (const auto& f : faelle) {
        const Antwort a = aufrufen(f.args);
        EXPECT_EQ(a.status, 0);
        EXPECT_EQ(a.err, "");
        EXPECT_EQ(a.out, laufen(f.ein, f.seed).aus.als_text());
    }
}

TEST_F(Kommandozeile, PassesTheEngineSettingsThrough) {
    const std::string ergebnisse = datei("e.txt", "1 1 1000 -900\n1 2 300 200\n");
    // Players, rounds, seed and results stay the same in both runs, so a difference in the output
    // can come only from the settings added below.
    const std::vector<std::string> basis = {"--spieler", "16", "--runden", "4", "--seed", "9", "--ergebnisse", ergebnisse};
    FesteEinstellungen einst;
    einst.v_sieg = 1;
    einst.v_sieg_1000 = 3;
    einst.v_siegpdiff = 2;
    einst.v_tausch_summenoptimiert = false;
    // The same two lines as in the file: round and table first, then the points of sides A and B.
    const Ergebnisliste liste = {{{1, 1}, {1000, -900}}, {{1, 2}, {300, 200}}};
    auto args = basis;
    args.insert(args.end(), {"--sieg", "1", "--ueber-1000", "3", "--punktedifferenz", "2", "--tausch-streng"});
    EXPECT_EQ(aufrufen(args).out, laufen(eingaben(16, 4), 9, liste, einst).aus.als_text());
}

// The extension chooses the format regardless of case: t.TXT gets the same text as t.txt. With -o,
// standard output stays empty.
TEST_F(Kommandozeile, WritesFilesByTheirExtension) {
    const Antwort text = aufrufen({"--spieler", "13", "--runden", "3", "--seed", "1"});
    const struct { const char* name; std::string inhalt; } faelle[] = {
        {"t.txt", text.out},
        {"t.TXT", text.out},
        {"t.rtf", rtf_erzeugen(dokument_aus_zeilen(laufen(eingaben(13, 3), 1).aus.zeilen, "MS Sans Serif", 24))},
    };
    for (const auto& f : faelle) {
        const fs::path ziel = ordner / f.name;
        const Antwort a = aufrufen({"--spieler", "13", "--runden", "3", "--seed", "1", "-o", ziel.string()});
        EXPECT_EQ(a.status, 0) << a.err;
        EXPECT_EQ(a.out, "");
        EXPECT_EQ(datei_lesen(ziel), f.inhalt) << f.name;
    }
    const fs::path csv = ordner / "t.csv";
    ASSERT_EQ(aufrufen({"--spieler", "13", "--runden", "3", "--seed", "1", "-o", csv.string()}).status, 0);
    const std::string inhalt = datei_lesen(csv);
    EXPECT_THAT(inhalt, testing::StartsWith("Runde;Tisch;A1;A2;B1;B2;Auslosung\n1;1;"));
    // One heading, then four lines for each of the three rounds: 13 players fill three tables of
    // four, and the one left over takes a line as well.
    EXPECT_EQ(std::count(inhalt.begin(), inhalt.end(), '\n'), 1 + 3 * 4);
}

TEST_F(Kommandozeile, ReportsStatisticsOnStandardError) {
    const Antwort a = aufrufen({"--spieler", "10", "--runden", "6", "--seed", "77", "--statistik"});
    ASSERT_EQ(a.status, 0);
    // Adds up the repeats printed at the tables; the total in the statistics must be the same
    // number. The 11 skips the length of "Auslosung: ".
    int gedruckt = 0;
    std::istringstream zeilen(a.out);
    for (std::string z; std::getline(zeilen, z);)
        if (const auto pos = z.find("Auslosung: "); pos != std::string::npos) gedruckt += std::stoi(z.substr(pos + 11));
    // Ten players fill two tables and leave two byes a round, 12 over six rounds. Spread evenly,
    // each player has one or two, hence 1..2.
    EXPECT_THAT(a.err, testing::MatchesRegex("Seed: 77\nWiederbegegnungen: " + std::to_string(gedruckt) +
                                             "\nPartnerwiederholungen: [0-9]+\nGegnerwiederholungen: [0-9]+\n"
                                             "Max. Begegnungen eines Paares: [0-9]+\nFreilose je Spieler: 1..2\n"));
    // Without a seed the clock gives one, and it is the one reported.
    const Antwort uhr = aufrufen({"--spieler", "10", "--runden", "2", "--statistik"});
    // The 6 skips "Seed: ", and stoul stops at the end of the line. Drawing again with that number
    // must give the same table, which shows that the reported seed is the one used.
    const auto seed = std::stoul(uhr.err.substr(6));
    EXPECT_EQ(uhr.out, aufrufen({"--spieler", "10", "--runden", "2", "--seed", std::to_string(seed)}).out);
}

// The file names round 2 before round 1 and holds a comment and a blank line, none of which may
// disturb the reading. The second run without the file shows that the bye comes from the result.
TEST_F(Kommandozeile, AResultsFileDrivesTheEvaluation) {
    // Eight players never have a bye, unless a result of -1 makes a full table a bye table.
    const std::string ergebnisse = datei("e.txt", "# Runde Tisch A B\n2 2 -1 0\n\n1 1 150 -50\n");
    const Antwort a = aufrufen({"--spieler", "8", "--runden", "3", "--seed", "2", "--statistik", "--ergebnisse", ergebnisse});
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_THAT(a.err, HasSubstr("Freilose je Spieler: 0..1\n"));
    EXPECT_THAT(aufrufen({"--spieler", "8", "--runden", "3", "--seed", "2", "--statistik"}).err,
                HasSubstr("Freilose je Spieler: 0..0\n"));
}

TEST_F(Kommandozeile, AnswersUsageErrorsWithOneLineAndStatusTwo) {
    const std::string kaputt = datei("kaputt.txt", "1 1 0 0\n\n1 x 0 0\n");
    const std::string doppelt = datei("doppelt.txt", "1 2 0 0\n1 2 5 5\n");
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
    const std::string zu_gross = datei("gross.txt", "1 1 4294967296 0\n");
    const std::string runde = datei("runde.txt", "8 1 0 0\n");
    // 61 players make 15 full tables with one player over, so table 16 can have no result.
    const std::string tisch = datei("tisch.txt", "1 16 0 0\n");
    // Numbers are tried just outside their ranges, such as 281 players where 280 is the limit. A
    // bare ".rtf" is refused too: it is a name without an extension.
    const struct { std::vector<std::string> args; std::string meldung; } faelle[] = {
        {{"--farbe"}, "unbekannte Option „--farbe“ (siehe --help)"},
        {{"60"}, "unerwartetes Argument „60“ (siehe --help)"},
        {{"--spieler", "abc"}, "--spieler erwartet eine ganze Zahl von 0 bis 280, nicht „abc“"},
        {{"--spieler", "281"}, "--spieler erwartet eine ganze Zahl von 0 bis 280, nicht „281“"},
        {{"--spieler=-1"}, "--spieler erwartet eine ganze Zahl von 0 bis 280, nicht „-1“"},
        {{"--runden", "21"}, "--runden erwartet eine ganze Zahl von 0 bis 20, nicht „21“"},
        {{"--nach-runden", "0"}, "--nach-runden erwartet eine ganze Zahl von 1 bis 50, nicht „0“"},
        {{"--leerzeilen", "51"}, "--leerzeilen erwartet eine ganze Zahl von 1 bis 50, nicht „51“"},
        {{"--seed", "4294967296"}, "--seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht „4294967296“"},
        {{"--seed", "-1"}, "--seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht „-1“"},
        {{"--sieg", "2147483648"}, "--sieg erwartet eine ganze Zahl von -2147483648 bis 2147483647, nicht „2147483648“"},
        {{"--runden"}, "--runden erwartet einen Wert R: Anzahl Runden, 0 bis 20 (7)"},
        {{"--statistik=ja"}, "--statistik erwartet keinen Wert"},
        {{"-o", "tabelle.doc"}, "-o erwartet eine Datei mit der Endung .rtf, .txt, .csv, .pdf oder .html, nicht „tabelle.doc“"},
        {{"-o", ".rtf"}, "-o erwartet eine Datei mit der Endung .rtf, .txt, .csv, .pdf oder .html, nicht „.rtf“"},
        {{"--ergebnisse", kaputt}, kaputt + ", Zeile 3: \"x\" ist keine ganze Zahl"},
        {{"--ergebnisse", doppelt}, doppelt + ", Zeile 2: Runde 1, Tisch 2 steht schon in Zeile 1"},
        {{"--ergebnisse", zu_gross}, zu_gross + ", Zeile 1: \"4294967296\" liegt außerhalb von 32 Bit"},
        {{"--ergebnisse", runde}, runde + ", Zeile 1: Runde 8 liegt außerhalb von 1 bis 7"},
        {{"--spieler", "61", "--ergebnisse", tisch}, tisch + ", Zeile 1: Tisch 16 ist kein voller Tisch (1 bis 15)"},
        {{"--ergebnisse", (ordner / "fehlt.txt").string()},
         "Ergebnisdatei " + (ordner / "fehlt.txt").string() + " kann nicht gelesen werden"},
        {{"--ergebnisse", ordner.string()}, "Ergebnisdatei " + ordner.string() + " kann nicht gelesen werden"},
    };
    for (const auto& f : faelle) {
        const Antwort a = aufrufen(f.args);
        EXPECT_EQ(a.status, 2) << f.meldung;
        EXPECT_EQ(a.out, "") << f.meldung;
        // Compared as a whole, so that an extra line or a missing program name fails as well.
        EXPECT_EQ(a.err, "vemdo-tabelle: " + f.meldung + "\n");
    }
}

// Texts from the user may hold line breaks, control characters or a megabyte of digits. Messages
// show such characters as escapes and cut long texts, so that a message stays one line and cannot
// steer the terminal.
TEST_F(Kommandozeile, EveryMessageIsOneLineShowingWhatItEchoesEscapedAndCut) {
    const std::string lang(1u << 20, '9');
    // The cut text keeps anzeigetext_hoechstens characters, and the ellipsis comes on top of them.
    const std::string gekuerzt = std::string(anzeigetext_hoechstens, '9') + "…";
    const std::string umbruch = (ordner / "a\nb.txt").string();
    const std::string ordner_gezeigt = ordner.string();
    // The doubled backslash stands for two visible characters: a real line break in the argument
    // appears as a backslash and an n. The last case gives status 1, since its arguments are valid
    // and only the writing fails.
    const struct { std::vector<std::string> args; int status; std::string meldung; } faelle[] = {
        {{"--spieler", "6\n0"}, 2, "--spieler erwartet eine ganze Zahl von 0 bis 280, nicht „6\\n0“"},
        {{"--seed", lang}, 2, "--seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht „" + gekuerzt + "“"},
        {{"--x\x1b[31m"}, 2, "unbekannte Option „--x\\x1b[31m“ (siehe --help)"},
        {{"-o", "t\tx.doc"}, 2, "-o erwartet eine Datei mit der Endung .rtf, .txt, .csv, .pdf oder .html, nicht „t\\tx.doc“"},
        {{"--ergebnisse", umbruch}, 2, "Ergebnisdatei " + ordner_gezeigt + "/a\\nb.txt kann nicht gelesen werden"},
        {{"--ergebnisse", lang}, 2, "Ergebnisdatei " + gekuerzt + " kann nicht gelesen werden"},
        {{"--runden", "1", "-o", (ordner / "x\r" / "t.txt").string()}, 1,
         "Datei " + ordner_gezeigt + "/x\\r/t.txt kann nicht geschrieben werden"},
    };
    for (const auto& f : faelle) {
        const Antwort a = aufrufen(f.args);
        EXPECT_EQ(a.status, f.status) << f.meldung;
        EXPECT_EQ(a.err, "vemdo-tabelle: " + f.meldung + "\n");
    }
}

TEST_F(Kommandozeile, AResultsFileIsReadUpToSixteenMebibytesFromFilesAndDevices) {
    // Starts with a UTF-8 byte order mark, which the reader must skip before the first number. The
    // literal is split so that the 1 is not read as part of the hexadecimal escape.
    const std::string ergebnis = "\xEF\xBB\xBF" "1 1 150 -50\n";
    const std::string kommentar = std::string(1000, '#') + "\n";
    std::string voll = ergebnis;
    while (voll.size() + kommentar.size() <= ergebnisdatei_groesste) voll += kommentar;
    // Fills the file to exactly the limit. The rest is padded with # up to one byte below it, then
    // comes the line end; if the lines already fill it, resize takes off the last line end and the
    // next step puts it back.
    voll.resize(ergebnisdatei_groesste - 1, '#');
    voll += '\n';
    ASSERT_EQ(voll.size(), ergebnisdatei_groesste);
    const std::vector<std::string> lauf = {"--spieler", "8", "--runden", "2", "--seed", "3", "--statistik"};
    const auto mit = [&lauf](const std::string& datei) {
        auto args = lauf;
        args.insert(args.end(), {"--ergebnisse", datei});
        return aufrufen(args);
    };
    const Antwort klein = mit(datei("klein.txt", ergebnis));
    ASSERT_EQ(klein.status, 0) << klein.err;
    // Shows that the result changes the draw; without this, the equality with the full file below
    // would prove nothing.
    EXPECT_NE(klein.out, aufrufen(lauf).out);
    const Antwort genau = mit(datei("genau.txt", voll));
    EXPECT_EQ(genau.status, 0) << genau.err;
    EXPECT_EQ(genau.out, klein.out);
    const std::string zu_gross = datei("zu_gross.txt", voll + "\n");
    // One byte over the limit is refused. /dev/zero has no end and reports no useful size, so the
    // reader must count what it reads and stop.
    for (const std::string& d : {zu_gross, std::string("/dev/zero")}) {
        const Antwort a = mit(d);
        EXPECT_EQ(a.status, 2) << d;
        EXPECT_EQ(a.out, "") << d;
        EXPECT_EQ(a.err, "vemdo-tabelle: Ergebnisdatei " + d + " ist größer als 16 MiB\n");
    }
}

// Unlike a tournament file or a list of names, results may come from another program through a
// named pipe.
TEST_F(Kommandozeile, AResultsFileMayComeThroughAPipe) {
    const fs::path rohr = ordner / "rohr";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    // Opening a pipe waits until the other end is opened too, so writer and reader need a thread
    // each; in one thread, the first open would never return.
    std::thread schreiber([&rohr] { std::ofstream(rohr) << "1 1 150 -50\n"; });
    const Antwort a = aufrufen({"--spieler", "8", "--runden", "2", "--seed", "3", "--ergebnisse", rohr.string()});
    // Joined before the checks: a std::thread destroyed while still joinable ends the whole test
    // program.
    schreiber.join();
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, aufrufen({"--spieler", "8", "--runden", "2", "--seed", "3", "--ergebnisse",
                               datei("e.txt", "1 1 150 -50\n")}).out);
}

TEST_F(Kommandozeile, WritesTheLongestFileNamesAndThroughALinkThatStays) {
    const std::vector<std::string> lauf = {"--spieler", "9", "--runden", "2", "--seed", "4", "-o"};
    const std::string erwartet = aufrufen({"--spieler", "9", "--runden", "2", "--seed", "4"}).out;
    // 251 letters and ".txt" make 255 bytes, the longest name common file systems take. A
    // temporary name made by adding to it would no longer fit.
    const fs::path lang = ordner / (std::string(251, 'n') + ".txt");
    fs::create_directory(ordner / "echt");
    // The target is relative and so counts from the folder of the link, not from the current
    // directory.
    fs::create_symlink("echt/t.txt", ordner / "link.txt");
    for (const fs::path& ziel : {lang, ordner / "link.txt"}) {
        auto args = lauf;
        args.push_back(ziel.string());
        const Antwort a = aufrufen(args);
        EXPECT_EQ(a.status, 0) << a.err;
    }
    EXPECT_EQ(datei_lesen(lang), erwartet);
    // Replacing the link itself with a new file would give the right content under link.txt, but
    // leave the linked file missing.
    EXPECT_TRUE(fs::is_symlink(ordner / "link.txt"));
    EXPECT_EQ(datei_lesen(ordner / "echt" / "t.txt"), erwartet);
    // The count shows that no temporary file was left behind.
    EXPECT_EQ(temp.dateien(), 3u);
}

TEST_F(Kommandozeile, AnOutputFileThatCannotBeWrittenGivesStatusOneAndLeavesNothing) {
    // The folder is missing, and -o does not create it.
    const std::string ziel = (ordner / "fehlt" / "t.rtf").string();
    const Antwort a = aufrufen({"--runden", "1", "-o", ziel});
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.err, "vemdo-tabelle: Datei " + ziel + " kann nicht geschrieben werden\n");
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
}

TEST_F(Kommandozeile, HelpAndVersion) {
    const Antwort hilfe = aufrufen({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    // Each option must begin its own line, indented by two spaces, and be followed by a space; a
    // mention in the middle of a sentence is not enough.
    for (const char* o : {"--spieler N", "--runden R", "--seed S", "--ohne-wiederbegegnungen", "--nach-runden K",
                          "--leerzeilen L", "--sieg V", "--ueber-1000 V", "--unentschieden V", "--freilos V",
                          "--spielpunkte-freilos V", "--punktedifferenz D", "--tausch-streng", "--ergebnisse DATEI",
                          "-o DATEI", "--statistik", "--version", "--help"})
        EXPECT_THAT(hilfe.out, HasSubstr(std::string("\n  ") + o + " ")) << o;
    EXPECT_THAT(aufrufen({"--version"}).out, testing::MatchesRegex("vemdo-tabelle [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// A standard output that takes nothing, as a full disk.
struct VolleAusgabe : std::streambuf {
    // The base class has no buffer, so the first character written already comes here, and the
    // end-of-file value marks the stream as failed.
    int overflow(int) override { return traits_type::eof(); }
};

TEST_F(Kommandozeile, AFailedWriteToStandardOutputGivesStatusOne) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--spieler", "4", "--runden", "1"},
                                                 std::vector<std::string>{"--help"},
                                                 std::vector<std::string>{"--version"}}) {
        // A new stream for each case, since a failed one stays failed and would hide whether the
        // next call notices by itself.
        VolleAusgabe voll;
        std::ostream out(&voll);
        std::ostringstream err;
        EXPECT_EQ(vemdo_tabelle(args, out, err), 1) << args.front();
        EXPECT_EQ(err.str(), "vemdo-tabelle: Schreiben auf die Standardausgabe ist mißlungen\n") << args.front();
    }
}

// The real program: arguments, streams and exit status as a shell sees them.
Antwort programm(const std::string& args, const fs::path& ordner) {
    const fs::path out = ordner / "out", err = ordner / "err";
    // The shell splits args at spaces, so a value that holds spaces or special characters would
    // have to be quoted by the caller.
    const std::string befehl = std::string(VEMDO_TABELLE_PROGRAMM) + " " + args + " >" + out.string() + " 2>" + err.string();
    const int roh = std::system(befehl.c_str());
    // An end by signal gives -1, which no exit status can be. Both files are read only after the
    // shell has finished.
    return {WIFEXITED(roh) ? WEXITSTATUS(roh) : -1, datei_lesen(out), datei_lesen(err)};
}

// As filters do: a reader that has gone away ends the program by SIGPIPE, without a message.
TEST_F(Kommandozeile, AClosedPipeEndsTheProgramQuietlyAsTheManualPageSays) {
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    ::close(rohr[0]);  // before the fork: no reading end may exist once the program writes
    const fs::path err = ordner / "err";
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(rohr[1], STDOUT_FILENO);
        // Messages go to a file, so the parent can check afterwards that there were none.
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(e, STDERR_FILENO);
        std::signal(SIGPIPE, SIG_DFL);  // as a shell starts a pipeline
        ::execl(VEMDO_TABELLE_PROGRAMM, VEMDO_TABELLE_PROGRAMM, "--spieler", "12", nullptr);
        ::_exit(127);
    }
    ::close(rohr[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // The number of the signal means something only if a signal ended the process, so the test
    // stops here otherwise.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGPIPE);
    EXPECT_EQ(datei_lesen(err), "");
    EXPECT_THAT(datei_lesen(VEMDO_TABELLE_HANDBUCH), HasSubstr("durch das Signal SIGPIPE"));
}

// vemdo-tabelle links no Qt: a PDF is made by its Qt program, found beside it or in libexec.
TEST_F(Kommandozeile, TheLeanProgramHandsWhatNeedsQtToItsQtProgramAndSaysWhenItIsMissing) {
    // The places follow from the path of the running program: the same folder first, then bin
    // replaced by libexec/vemdo-turnier. The third depends on the installation, so only the number
    // of places is checked.
    const std::vector<std::string> orte = qt_programm_orte("/opt/v/bin/vemdo-tabelle");
    ASSERT_EQ(orte.size(), 3u) << "beside it, in libexec beside bin, where it was installed";
    EXPECT_EQ(orte[0], "/opt/v/bin/vemdo-tabelle-qt");
    EXPECT_EQ(orte[1], "/opt/v/libexec/vemdo-turnier/vemdo-tabelle-qt");
    const fs::path allein = ordner / "allein";
    fs::create_directories(allein);
    // A copy in a folder of its own has no Qt program beside it, which imitates an installation
    // without that part.
    fs::copy_file(VEMDO_TABELLE_PROGRAMM, allein / "vemdo-tabelle");
    // The copy still writes text with status 0; only the PDF needs the Qt program and gives status
    // 2 with a message. The first case shows that the PDF works when the program is found.
    const struct {
        std::string programm, args;
        int status;
        const char* meldung;
        bool pdf;
    } faelle[] = {
        {VEMDO_TABELLE_PROGRAMM, "--spieler 8 --runden 1 -o " + (ordner / "a.pdf").string(), 0, "", true},
        {(allein / "vemdo-tabelle").string(), "--spieler 8 --runden 1", 0, "", false},
        {(allein / "vemdo-tabelle").string(), "--spieler 8 --runden 1 -o " + (ordner / "b.pdf").string(), 2,
         "vemdo-tabelle: dieser Aufruf braucht das Programm vemdo-tabelle-qt, das sich nicht starten lässt", false},
    };
    for (const auto& f : faelle) {
        const std::string befehl = f.programm + " " + f.args + " >/dev/null 2>" + (ordner / "err").string();
        const int roh = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(roh)) << f.args;
        EXPECT_EQ(WEXITSTATUS(roh), f.status) << f.programm << " " << f.args;
        EXPECT_THAT(datei_lesen(ordner / "err"), HasSubstr(f.meldung)) << f.args;
    }
    // A PDF begins with these five characters, so this tells a real document from an empty or
    // wrong file.
    EXPECT_EQ(datei_lesen(ordner / "a.pdf").substr(0, 5), "%PDF-");
    EXPECT_FALSE(fs::exists(ordner / "b.pdf"));
}

TEST_F(Kommandozeile, TheProgramBehavesLikeTheFunction) {
    // One call for each outcome: success with statistics, a refused value (status 2) and an output
    // file in a missing folder (status 1).
    const std::vector<std::string> aufrufe = {"--spieler 10 --runden 2 --seed 5 --statistik", "--spieler 300",
                                              "--runden 1 -o " + (ordner / "x" / "t.csv").string()};
    for (const std::string& args : aufrufe) {
        // Splits at white space as the shell does, which gives the same arguments as long as none
        // of them holds spaces or quotes.
        std::vector<std::string> liste;
        std::istringstream s(args);
        for (std::string w; s >> w;) liste.push_back(w);
        const Antwort p = programm(args, ordner);
        const Antwort f = aufrufen(liste);
        EXPECT_EQ(p.status, f.status) << args;
        EXPECT_EQ(p.out, f.out) << args;
        EXPECT_EQ(p.err, f.err) << args;
    }
}

}  // namespace
}  // namespace vemdo::test
