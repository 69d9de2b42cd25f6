// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of the real program on one tournament file at once, as two people at two terminals.
#include "cli/sperrfrist.h"
#include "leitung/datei/dateisperre.h"
#include "leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

// The program started with its output into files of the folder; wait() gives its answer.
class Kind {
public:
    // Forks and returns at once in the parent, so several objects can have their programs running
    // side by side. The child sends its output to name.out and name.err; two objects with the same
    // name in one folder would overwrite each other's answer.
    Kind(const fs::path& ordner, const std::string& name, std::vector<std::string> args)
        : out_(ordner / (name + ".out")), err_(ordner / (name + ".err")) {
        args.insert(args.begin(), VEMDO_TABELLE_PROGRAMM);
        pid_ = ::fork();
        // Only the parent leaves the constructor here. The child goes on below and never returns
        // into the test: execv replaces it, or _exit ends it with 127 if the program cannot be
        // started.
        if (pid_ != 0) return;
        ::dup2(::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        ::dup2(::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        // execv wants a null-terminated array of char pointers. They point into the strings of
        // args, so args must not change once the loop has run.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Blocks until the program has ended and only then reads its files, so the answer is complete.
    // Call it once per object, as a child can be reaped only once.
    Aufrufantwort warten() const {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // A program ended by a signal has no exit code and is reported as -1, which no regular
        // exit can give.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, datei_lesen(out_), datei_lesen(err_)};
    }

private:
    fs::path out_, err_;
    pid_t pid_ = -1;
};

class Gleichzeitig : public testing::Test {
protected:
    std::string datei(const std::string& name, const std::string& inhalt) const {
        std::ofstream(temp.pfad / name, std::ios::binary) << inhalt;
        return (temp.pfad / name).string();
    }
    // Must stay declared before turnier, whose initializer already uses temp.pfad.
    TempOrdner temp{"vemdo_cli_gleichzeitig"};
    const std::string turnier = (temp.pfad / "t.vdt").string();
};

// Every table's result from a program of its own, late entries and withdrawals between them:
// each waits for the one before it, and none of the changes is lost.
TEST_F(Gleichzeitig, StepsRacingOnOneFileAllKeepTheirChange) {
    // Four players to a table, so 24 players fill six tables and nobody has a bye.
    constexpr int tische = 6;
    ASSERT_EQ(cli({"--turnier", turnier, "--neu", "--spieler", std::to_string(4 * tische), "--seed", "9"}).status, 0);
    ASSERT_EQ(cli({"--turnier", turnier, "--naechste-runde"}).status, 0);
    std::vector<std::unique_ptr<Kind>> kinder;
    // Table t gets 10t : 100 - 10t, for example 30 : 70 at table 3, so every table has its own
    // score. Tables 2, 4 and 6 add a late entry and table 4 a withdrawal: ten programs in all.
    for (int t = 1; t <= tische; ++t) {
        const std::string zeile = "1 " + std::to_string(t) + " " + std::to_string(10 * t) + " " + std::to_string(100 - 10 * t) + "\n";
        const std::string name = "e" + std::to_string(t);
        kinder.push_back(std::make_unique<Kind>(temp.pfad, name, std::vector<std::string>{"--turnier", turnier, "--ergebnisse", datei(name, zeile)}));
        if (t % 2 == 0)
            kinder.push_back(std::make_unique<Kind>(temp.pfad, "n" + std::to_string(t),
                                                    std::vector<std::string>{"--turnier", turnier, "--nachmelden", "Neu " + std::to_string(t)}));
        if (t % 4 == 0)
            kinder.push_back(std::make_unique<Kind>(temp.pfad, "a" + std::to_string(t),
                                                    std::vector<std::string>{"--turnier", turnier, "--abmelden", std::to_string(t)}));
    }
    // Waiting starts only after all ten programs have been started; waiting inside the loop above
    // would run them one after another.
    for (const auto& k : kinder) {
        const Aufrufantwort a = k->warten();
        EXPECT_EQ(a.status, 0) << a.err;
    }
    const GelesenesTurnier g = turnier_oeffnen(turnier);
    ASSERT_TRUE(g.turnier) << g.fehler;
    for (int t = 1; t <= tische; ++t) {
        const auto& e = g.turnier->runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis;
        ASSERT_TRUE(e) << "Tisch " << t;
        EXPECT_EQ(e->a, 10 * t);
    }
    // 24 players and three late entries make 27; the withdrawn player stays in the list.
    EXPECT_EQ(g.turnier->teilnehmer().size(), static_cast<std::size_t>(4 * tische + tische / 2));
    // Player 4 withdrew while round 1 was the last one drawn, so that is the last round he plays.
    EXPECT_EQ(g.turnier->teilnehmer_nr(4)->bis_runde, 1);
    EXPECT_FALSE(fs::exists(turnier + ".lock"));
}

// A file held by another program: a change is refused after the wait (a second here, through
// the environment; 10 s without it), naming the holder, and leaves the file alone; what only
// reads it goes on at once.
TEST_F(Gleichzeitig, AChangeWaitsForTheLockThenRefusesNamingTheHolder) {
    ASSERT_EQ(cli({"--turnier", turnier, "--neu", "--spieler", "8", "--seed", "9"}).status, 0);
    const std::string vorher = datei_lesen(turnier);
    Dateisperre fenster(turnier, "vemdo-turnier");
    ASSERT_EQ(fenster.versuchen(), Sperrstand::gehalten);

    const auto lesebeginn = std::chrono::steady_clock::now();
    const Aufrufantwort lesen = Kind(temp.pfad, "r", {"--turnier", turnier, "--rangliste"}).warten();
    EXPECT_EQ(lesen.status, 0) << lesen.err;
    const Aufrufantwort tabelle = Kind(temp.pfad, "t", {"--turnier", turnier}).warten();
    EXPECT_EQ(tabelle.status, 0) << tabelle.err;
    EXPECT_LT(std::chrono::steady_clock::now() - lesebeginn, std::chrono::seconds(8)) << "reading waits for no lock";

    const Sperrfrist kurz("1");
    const auto beginn = std::chrono::steady_clock::now();
    const Aufrufantwort a = Kind(temp.pfad, "n", {"--turnier", turnier, "--naechste-runde"}).warten();
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.err, "vemdo-tabelle: Turnierdatei " + turnier + " ist gesperrt von vemdo-turnier, Prozess " +
                         std::to_string(::getpid()) + " auf " + fenster.inhaber()->rechner + "; nach 1 s Warten nichts geändert\n");
    EXPECT_GE(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(1)) << "it waited";
    EXPECT_EQ(datei_lesen(turnier), vorher);
    EXPECT_EQ(a.out, "");
}

// The wait as the environment gives it, in whole seconds; anything else is the usual 10 s.
TEST(Sperrfrist, WholeSecondsFromTheEnvironmentElseTenSeconds) {
    using std::chrono::seconds;
    const struct {
        const char* wert;  // nullptr: not set
        seconds frist;
    } faelle[] = {{nullptr, seconds(10)}, {"1", seconds(1)}, {"0", seconds(0)}, {"3600", seconds(3600)},
                  {"3601", seconds(10)}, {"-1", seconds(10)}, {"1.5", seconds(10)}, {"", seconds(10)}, {"zehn", seconds(10)}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert ? f.wert : "(nicht gesetzt)");
        const Sperrfrist s(f.wert);
        EXPECT_EQ(sperrfrist(), f.frist);
    }
}

}  // namespace
}  // namespace vemdo::test
