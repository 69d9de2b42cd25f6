// SPDX-License-Identifier: GPL-3.0-or-later
// Files given to the program's steps that are no files of ours: refused at once, never waited on.
#include "leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The real program, killed when it does not end within a generous time (it would wait forever).
Aufrufantwort mit_frist(std::vector<std::string> args, const fs::path& ordner) {
    const fs::path err = ordner / "err";
    // args is taken by value, so the program's path can be put in front as argv[0] without
    // changing the caller's list.
    args.insert(args.begin(), VEMDO_TABELLE_PROGRAMM);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);
        ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        // These pointers lead into the strings of args, which must stay unchanged until execv;
        // execv needs the closing null pointer.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int status = 0;
    // With WNOHANG, waitpid gives 0 as long as the child runs and its pid once it has ended, so
    // the loop also collects the child.
    while (::waitpid(kind, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > ende) {
            ::kill(kind, SIGKILL);
            ::waitpid(kind, &status, 0);
            // No program can exit with -1, so a hanging one fails the comparison with status 2.
            return {-1, {}, "hängt"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Standard output went to /dev/null, so out stays empty; an end by signal also counts as -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, datei_lesen(err)};
}

TEST(Eingabedateien, ANamedPipeOrADeviceAsTournamentOrNamesListIsRefusedWithoutWaiting) {
    TempOrdner temp("vemdo_eingabedateien");
    const std::string rohr = (temp.pfad / "rohr").string();
    // Nobody ever writes to this pipe: a plain open for reading would block for good.
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    const std::string neu = (temp.pfad / "neu.vdt").string();
    // The pipe and the endless device each appear as the tournament and as the list of names.
    const std::vector<std::string> faelle[] = {
        {"--turnier", rohr, "--rangliste"},
        {"--turnier", rohr, "--naechste-runde"},
        {"--turnier", rohr},
        {"--turnier", neu, "--neu", "--namen", rohr},
        {"--turnier", "/dev/zero", "--rangliste"},
        {"--turnier", neu, "--neu", "--namen", "/dev/zero"},
    };
    for (const auto& args : faelle) {
        SCOPED_TRACE(args.back());
        const Aufrufantwort a = mit_frist(args, temp.pfad);
        EXPECT_EQ(a.status, 2) << a.err;
        EXPECT_THAT(a.err, HasSubstr("keine gewöhnliche Datei"));
        // One newline means one message: the refusal is not followed by a second error.
        EXPECT_EQ(std::count(a.err.begin(), a.err.end(), '\n'), 1);
    }
    // A refused list of names must leave no new tournament behind, and a refused pipe no lock file
    // beside it.
    EXPECT_FALSE(fs::exists(neu));
    EXPECT_FALSE(fs::exists(rohr + ".lock"));
}

}  // namespace
}  // namespace vemdo::test
