// SPDX-License-Identifier: GPL-3.0-or-later
// The exit status as a shell sees it, and the manual page that lists every one of them.
#include "leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include <sys/wait.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Checks the exit status of the built program through a real shell, because a failing standard
// output and the status a caller sees exist only there. programm runs one command and returns a
// Lauf; the first test takes one tournament file through several steps and compares its bytes
// before and after each. The second test looks up the same status constants in the manual page, so
// that code and manual cannot drift apart.
struct Lauf {
    int status;
    std::string err;
};

// The shell splits args at spaces and ausgabe is the target of standard output, such as /dev/full,
// where every write fails for lack of space. Standard error goes to a file that each run
// overwrites.
Lauf programm(const std::string& args, const std::string& ausgabe, const fs::path& ordner) {
    const fs::path err = ordner / "err";
    const std::string befehl = std::string(VEMDO_TABELLE_PROGRAMM) + " " + args + " >" + ausgabe + " 2>" + err.string();
    // std::system returns a wait status, not the exit status itself, so it has to be unpacked with
    // the macros below.
    const int roh = std::system(befehl.c_str());
    return {WIFEXITED(roh) ? WEXITSTATUS(roh) : -1, datei_lesen(err)};
}

// Output that cannot be written after the file was saved is told apart from a step that saved nothing.
TEST(Exitstatus, AStepThatSavedButCouldNotPrintSaysTheFileIsSavedWithAStatusOfItsOwn) {
    TempOrdner temp("vemdo_exitstatus");
    const std::string turnier = (temp.pfad / "t.vdt").string();
    ASSERT_EQ(cli({"--turnier", turnier, "--neu", "--spieler", "8", "--seed", "3"}).status, 0);
    // With the same full output, a step that changes the tournament gives 3, a mere listing 1 and
    // a refused step 2.
    const struct { const char* args; const char* ausgabe; int status; const char* meldung; bool gespeichert; } faelle[] = {
        {"--nachmelden Fritz", "/dev/full", 3, "ist gespeichert, aber das Schreiben auf die Standardausgabe ist mißlungen", true},
        {"--naechste-runde", "/dev/full", 3, "ist gespeichert", true},
        {"--rangliste", "/dev/full", 1, "Schreiben auf die Standardausgabe ist mißlungen", false},
        {"--abmelden 99", "/dev/full", 2, "keinen Spieler mit der Nummer 99", false},
        {"--nachmelden Gerd", "/dev/null", 0, "", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.args);
        // Read anew for each case, since the cases share one file and build on each other's
        // changes.
        const std::string vorher = datei_lesen(turnier);
        const Lauf l = programm("--turnier " + turnier + " " + f.args, f.ausgabe, temp.pfad);
        EXPECT_EQ(l.status, f.status) << l.err;
        // An empty meldung is contained in every text, so the last case checks only status and
        // file.
        EXPECT_THAT(l.err, HasSubstr(f.meldung));
        EXPECT_EQ(datei_lesen(turnier) != vorher, f.gespeichert);
    }
}

TEST(Exitstatus, TheManualPageListsEveryStatus) {
    const std::string seite = datei_lesen(VEMDO_TABELLE_HANDBUCH);
    const std::size_t abschnitt = seite.find(".SH EXIT-STATUS");
    ASSERT_NE(abschnitt, std::string::npos);
    // Cuts out the section up to the next heading; if it is the last one, the length reaches past
    // the end and substr stops there.
    const std::string stati = seite.substr(abschnitt, seite.find(".SH", abschnitt + 1) - abschnitt);
    // Each status must be a tagged entry of its own, so a number that merely occurs in the text
    // does not count.
    for (const int status : {exit_ok, exit_schreibfehler, exit_aufruffehler, exit_gespeichert_ohne_ausgabe})
        EXPECT_THAT(stati, HasSubstr(".TP\n.B " + std::to_string(status) + "\n")) << status;
    EXPECT_THAT(stati, HasSubstr("gesperrt"));
}

}  // namespace
}  // namespace vemdo::test
