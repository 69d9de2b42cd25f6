// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/dateisperre.h"

#include "generator/datei_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace vemdo::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The buffer starts zeroed and gethostname is offered one byte less than its size, so the name
// ends in a null byte even where the call cuts off a long one.
std::string rechner() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

class Sperre : public testing::Test {
protected:
    // temp has to stand before datei, because members are initialised in the order of their
    // declaration and datei takes its path from temp.pfad. It is also destroyed last, so the
    // folder outlives the names built on it.
    TempOrdner temp{"vemdo_sperre"};
    const std::string datei = (temp.pfad / "Herbst.vdt").string();
    const std::string sperrdatei = datei + ".lock";
};

TEST_F(Sperre, OneHolderAtATimeNamedInTheLockFileWhichGoesWithTheLock) {
    {
        Dateisperre erste(datei, "vemdo-turnier");
        ASSERT_EQ(erste.versuchen(), Sperrstand::gehalten);
        EXPECT_EQ(erste.sperrdatei(), sperrdatei);
        // The lock file holds three lines, each closed by a newline: process number, program name,
        // host name. inhaber_text() of a competing object gives the same three values back.
        EXPECT_EQ(datei_lesen(sperrdatei), std::to_string(::getpid()) + "\nvemdo-turnier\n" + rechner() + "\n");
        Dateisperre zweite(datei, "vemdo-tabelle");
        EXPECT_EQ(zweite.versuchen(), Sperrstand::besetzt) << "a second holder even in the same process";
        EXPECT_EQ(zweite.inhaber_text(), "gesperrt von vemdo-turnier, Prozess " + std::to_string(::getpid()) + " auf " + rechner());
        // The holder does not let go within the 100 ms, so the wait runs out and reports the same
        // state as a single attempt.
        EXPECT_EQ(zweite.warten(100ms), Sperrstand::besetzt);
        Dateisperre dritte = std::move(erste);  // the lock moves with the object
        EXPECT_TRUE(dritte.gehalten());
        EXPECT_EQ(zweite.versuchen(), Sperrstand::besetzt);
    }
    EXPECT_FALSE(fs::exists(sperrdatei)) << "let go at the end of its scope";
    Dateisperre wieder(datei, "vemdo-tabelle");
    EXPECT_EQ(wieder.versuchen(), Sperrstand::gehalten);
    wieder.freigeben();
    EXPECT_FALSE(wieder.gehalten());
    // Letting go has removed the lock file, so there is no holder to report and the text falls
    // back to the bare word.
    EXPECT_EQ(wieder.inhaber(), std::nullopt);
    EXPECT_EQ(wieder.inhaber_text(), "gesperrt");
    // Caught while its holder writes it: no holder half named.
    for (const char* halb : {"", "4711", "4711\nvemdo-turnier\n", "x\nvemdo-turnier\nrechner\n"}) {
        // The four contents are an empty file, a number without its newline, a file lacking the
        // host line and one whose process number is no number. The temporary stream closes at the
        // end of the statement, so the text is on disk before it is read.
        std::ofstream(sperrdatei, std::ios::trunc) << halb;
        EXPECT_EQ(wieder.inhaber_text(), "gesperrt") << halb;
    }
}

TEST_F(Sperre, AWaitingHolderGetsTheLockWhenTheOtherLetsGo) {
    // Held by pointer so that the thread can end the lock's life with reset() while this function
    // goes on. Between the start of the thread and join() only the thread touches it.
    auto erste = std::make_unique<Dateisperre>(datei, "vemdo-turnier");
    ASSERT_EQ(erste->versuchen(), Sperrstand::gehalten);
    std::thread loslassen([&erste] {
        std::this_thread::sleep_for(200ms);
        erste.reset();
    });
    Dateisperre zweite(datei, "vemdo-tabelle");
    // The 60 s are a ceiling for slow machines; the wait should end soon after the release at
    // about 200 ms. This is EXPECT and not ASSERT because returning before join() would destroy a
    // running thread object and terminate the program.
    EXPECT_EQ(zweite.warten(60s), Sperrstand::gehalten);
    loslassen.join();
    EXPECT_THAT(datei_lesen(sperrdatei), HasSubstr("\nvemdo-tabelle\n"));
}

// A holder killed without letting go leaves its lock file; the next one takes it over at once.
TEST_F(Sperre, TheLockOfAKilledHolderIsTakenOverAndThatOfARunningOneNever) {
    // The pipe tells the parent when the child has made its attempt, so that nothing below depends
    // on timing.
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        Dateisperre s(datei, "vemdo-tabelle");
        // The child reports its result as one byte and leaves the judging to the parent, then
        // sleeps with the lock held until it is killed.
        const char bereit = s.versuchen() == Sperrstand::gehalten ? 'j' : 'n';
        (void)::write(rohr[1], &bereit, 1);
        while (true) ::pause();
    }
    ::close(rohr[1]);
    char bereit = 0;
    // The parent has closed its own writing end, so a child that dies before writing makes read
    // return 0 and fails the test instead of blocking it.
    ASSERT_EQ(::read(rohr[0], &bereit, 1), 1);
    ::close(rohr[0]);
    ASSERT_EQ(bereit, 'j');
    Dateisperre s(datei, "vemdo-turnier");
    EXPECT_EQ(s.versuchen(), Sperrstand::besetzt);
    EXPECT_EQ(s.inhaber_text(), "gesperrt von vemdo-tabelle, Prozess " + std::to_string(kind) + " auf " + rechner());
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    ASSERT_TRUE(fs::exists(sperrdatei)) << "the killed holder did not remove it";
    // waitpid has already collected the child, so its number no longer belongs to a process, not
    // even to a zombie. The same object that was refused above now gets the lock.
    EXPECT_EQ(s.versuchen(), Sperrstand::gehalten);
    EXPECT_EQ(s.inhaber()->prozess, ::getpid());

    // A lock file that names a process long gone, as one copied from another machine or left by hand.
    s.freigeben();
    std::ofstream(sperrdatei) << kind << "\nvemdo-turnier\n" << rechner() << "\n";
    EXPECT_EQ(s.versuchen(), Sperrstand::gehalten);
    EXPECT_EQ(s.inhaber()->programm, "vemdo-turnier");
}

TEST_F(Sperre, EveryNameOfAFileSharesItsLock) {
    // The file has to exist here: the link needs a target to resolve to, and fs::canonical below
    // throws for a missing path.
    std::ofstream(datei) << "{}";
    fs::create_symlink("Herbst.vdt", temp.pfad / "Link.vdt");
    Dateisperre echt(datei, "vemdo-turnier");
    ASSERT_EQ(echt.versuchen(), Sperrstand::gehalten);
    Dateisperre verweis((temp.pfad / "Link.vdt").string(), "vemdo-tabelle");
    EXPECT_EQ(verweis.versuchen(), Sperrstand::besetzt);
    // The lock name comes from the resolved path, so opening Link.vdt leads to Herbst.vdt.lock and
    // not to Link.vdt.lock.
    EXPECT_EQ(verweis.sperrdatei(), fs::canonical(datei).string() + ".lock");
}

TEST_F(Sperre, ALockFileThatCannotBeMadeIsNoLockHeld) {
    // The folder "fehlt" is never created, so no lock file can be made in it. That is reported
    // apart from besetzt, since there is no other holder to wait for.
    Dateisperre s((temp.pfad / "fehlt" / "t.vdt").string(), "vemdo-tabelle");
    EXPECT_EQ(s.warten(100ms), Sperrstand::unmoeglich);
    EXPECT_FALSE(s.gehalten());
    // A holder whose name would break the message line shows it escaped.
    EXPECT_EQ(sperrinhaber_text(Sperrinhaber{7, "x\ny", "\x1b[31m"}), "gesperrt von x\\ny, Prozess 7 auf \\x1b[31m");
}

}  // namespace
}  // namespace vemdo::test
