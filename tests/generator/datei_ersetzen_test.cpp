// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/datei_ersetzen.h"

#include "datei_hilfe.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include <sys/wait.h>

namespace vemdo {

// Names the kind of temporary file in the test's listing.
void PrintTo(Zwischendatei z, std::ostream* os) { *os << (z == Zwischendatei::benannt ? "benannt" : "unbenannt"); }

namespace test {
namespace {

namespace fs = std::filesystem;

// Every behaviour holds for both kinds of temporary file: the nameless one and the named one
// that file systems without nameless files get.
class DateiErsetzen : public testing::TestWithParam<Zwischendatei> {
protected:
    // Hands the suite's parameter on, so that each TEST_P body runs once with every kind of
    // temporary file.
    Schreibergebnis ersetzen(const fs::path& p, std::string_view inhalt) const {
        return datei_ersetzen(p.string(), inhalt, GetParam());
    }
    // Counts the direct entries of the folder, including links, subfolders and names with a
    // leading dot, so a forgotten temporary file raises the number.
    std::size_t dateien() const { return temp.dateien(); }
    TempOrdner temp{"vemdo_ersetzen"};
    const fs::path& ordner = temp.pfad;
};

TEST_P(DateiErsetzen, CreatesAndReplacesWholeFilesKeepingTheModeWithNothingLeftBeside) {
    const fs::path ziel = ordner / "Ve_60_7.rtf";
    EXPECT_EQ(ersetzen(ziel, "erste Fassung, etwas laenger"), Schreibergebnis::geschrieben);
    // The mode is changed between the two writes, so the second write has to carry it over to the
    // new content; a fresh file with default permissions would fail the check below.
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ersetzen(ziel, "zweite"), Schreibergebnis::geschrieben);
    EXPECT_EQ(datei_lesen(ziel), "zweite");
    EXPECT_EQ(fs::status(ziel).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(dateien(), 1u);
}

// A twin left by a writer killed between its link and its rename goes with the next write into
// the folder once its process has ended; the twins of running processes and other files stay.
TEST_P(DateiErsetzen, TheNextWriteRemovesTheTwinOfAWriterThatIsGone) {
    // The child ends at once and is then waited for, which yields a process number that no longer
    // belongs to a running process. Without the wait it would remain a zombie, which still counts
    // as existing.
    const pid_t weg = ::fork();
    if (weg == 0) ::_exit(0);
    ASSERT_GT(weg, 0);
    ::waitpid(weg, nullptr, 0);
    const std::string tot = ".vemdo-" + std::to_string(weg) + "-";
    // The parent of the test program is still running, so a twin bearing its number must survive.
    const std::string lebt = ".vemdo-" + std::to_string(::getppid()) + "-1";
    // Besides two real leftovers and a living writer's twin there are near misses: no process
    // number, a letter after the counter, and no leading dot.
    for (const std::string& name : {tot + "1", tot + "27", lebt, std::string(".vemdo-notiz"), tot + "1x", std::string("vemdo-") + std::to_string(weg) + "-1"})
        std::ofstream(ordner / name) << "halb geschrieben";
    // A folder whose name fits the pattern of a dead writer's twin must stay as well.
    fs::create_directory(ordner / (tot + "2"));
    EXPECT_EQ(ersetzen(ordner / "t.vdt", "neu"), Schreibergebnis::geschrieben);
    EXPECT_FALSE(fs::exists(ordner / (tot + "1")));
    EXPECT_FALSE(fs::exists(ordner / (tot + "27")));
    for (const std::string& name : {lebt, std::string(".vemdo-notiz"), tot + "1x", tot + "2", std::string("vemdo-") + std::to_string(weg) + "-1"})
        EXPECT_TRUE(fs::exists(ordner / name)) << name;
    EXPECT_EQ(datei_lesen(ordner / "t.vdt"), "neu");
}

TEST_P(DateiErsetzen, TakesNamesUpToTheLongestTheSystemAllows) {
    // 255 bytes is the usual limit for one file name. A temporary name made by lengthening the
    // target's name would no longer fit there, although the target itself does.
    for (const std::size_t laenge : {244u, 250u, 255u}) {
        const fs::path ziel = ordner / (std::string(laenge - 4, 'n') + ".rtf");
        EXPECT_EQ(ersetzen(ziel, "alt"), Schreibergebnis::geschrieben) << laenge;
        EXPECT_EQ(ersetzen(ziel, "neu"), Schreibergebnis::geschrieben) << laenge;
        EXPECT_EQ(datei_lesen(ziel), "neu") << laenge;
        fs::remove(ziel);
    }
    EXPECT_EQ(dateien(), 0u);
}

TEST_P(DateiErsetzen, WritesThroughSymbolicLinksWhichStay) {
    fs::create_directory(ordner / "echt");
    // zeigt_auf is the text stored in the link, datei the file that must finally receive the
    // content. The order matters: kette.rtf points to relativ.rtf, which an earlier pass of the
    // loop creates.
    const struct { const char* link; fs::path zeigt_auf; const char* datei; bool vorhanden; } faelle[] = {
        {"relativ.rtf", "echt/a.rtf", "echt/a.rtf", true},
        {"absolut.rtf", ordner / "echt/b.rtf", "echt/b.rtf", true},
        {"kette.rtf", "relativ.rtf", "echt/a.rtf", true},
        {"noch_ohne_ziel.rtf", "echt/neu.rtf", "echt/neu.rtf", false},
    };
    for (const auto& f : faelle) {
        // The chain reuses echt/a.rtf, which already exists by then, and the last case leaves its
        // target missing so that the write has to create it.
        if (f.vorhanden && !fs::exists(ordner / f.datei)) std::ofstream(ordner / f.datei) << "alt";
        fs::create_symlink(f.zeigt_auf, ordner / f.link);
        // Each link's own name serves as content, so the file read below shows which write reached
        // it: echt/a.rtf holds "relativ.rtf" first and "kette.rtf" two passes later.
        EXPECT_EQ(ersetzen(ordner / f.link, f.link), Schreibergebnis::geschrieben) << f.link;
        EXPECT_TRUE(fs::is_symlink(ordner / f.link)) << f.link;
        EXPECT_EQ(fs::read_symlink(ordner / f.link), f.zeigt_auf) << f.link;
        EXPECT_EQ(datei_lesen(ordner / f.datei), f.link) << f.link;
    }
    EXPECT_EQ(dateien(), 5u);  // the four links and the folder
    // The files a.rtf, b.rtf and neu.rtf; a temporary file left beside the real target would show
    // here and not in the outer folder.
    EXPECT_EQ(temp.dateien_in("echt"), 3u);
}

TEST_P(DateiErsetzen, ReportsAFileThatCannotBeCreated) {
    EXPECT_EQ(ersetzen(ordner / "fehlt" / "x.rtf", "x"), Schreibergebnis::nicht_erstellt);
    EXPECT_EQ(datei_ersetzen("", "x", GetParam()), Schreibergebnis::nicht_erstellt);
    fs::create_directory(ordner / "ordner.rtf");
    EXPECT_EQ(ersetzen(ordner / "ordner.rtf", "x"), Schreibergebnis::nicht_erstellt);
    EXPECT_TRUE(fs::is_directory(ordner / "ordner.rtf"));
    // Two links that point at each other have no end, so following them must stop with an error
    // instead of running forever.
    fs::create_symlink("schleife_b.rtf", ordner / "schleife_a.rtf");
    fs::create_symlink("schleife_a.rtf", ordner / "schleife_b.rtf");
    EXPECT_EQ(ersetzen(ordner / "schleife_a.rtf", "x"), Schreibergebnis::nicht_erstellt);
    EXPECT_EQ(dateien(), 3u);
}

TEST_P(DateiErsetzen, LeavesAReadOnlyFileAsItIsAlsoThroughALink) {
    const fs::path ziel = ordner / "fest.rtf";
    ASSERT_EQ(ersetzen(ziel, "gut"), Schreibergebnis::geschrieben);
    // A rename needs write permission for the folder, not for the file it replaces, so it alone
    // would overwrite a read-only file. The refusal has to come from looking at the target itself.
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("fest.rtf", ordner / "link.rtf");
    EXPECT_EQ(ersetzen(ziel, "neu"), Schreibergebnis::nicht_erstellt);
    EXPECT_EQ(ersetzen(ordner / "link.rtf", "neu"), Schreibergebnis::nicht_erstellt);
    EXPECT_EQ(datei_lesen(ziel), "gut");
    EXPECT_EQ(dateien(), 2u);
}

// A file size limit makes the write itself fail after the file was created.
TEST_P(DateiErsetzen, AFailedWriteLeavesTheOldFileIntact) {
    const fs::path ziel = ordner / "alt.rtf";
    ASSERT_EQ(ersetzen(ziel, "gut"), Schreibergebnis::geschrieben);
    Schreibergebnis e = Schreibergebnis::geschrieben;
    // With a limit of 100 bytes the 1000 bytes cannot all be written. The result is stored in e
    // and checked after the limit has been lifted again.
    mit_dateigrenze(100, [&] { e = ersetzen(ziel, std::string(1000, 'x')); });
    EXPECT_EQ(e, Schreibergebnis::schreibfehler);
    EXPECT_EQ(datei_lesen(ziel), "gut");
    EXPECT_EQ(dateien(), 1u);
}

// PrintToString uses the PrintTo above, so the test names end in "benannt" or "unbenannt" instead
// of a printed raw value.
INSTANTIATE_TEST_SUITE_P(Zwischendateien, DateiErsetzen,
                         testing::Values(Zwischendatei::unbenannt_wo_moeglich, Zwischendatei::benannt),
                         [](const auto& i) { return testing::PrintToString(i.param); });

// A child process that saves and dies midway: by the signal of the file size limit inside its
// write, or killed from outside while it saves a large file over and over.
class AbgebrochenesSpeichern : public testing::Test {
protected:
    // Calls datei_ersetzen without naming a kind of temporary file, so these tests exercise its
    // default.
    void SetUp() override { ASSERT_EQ(datei_ersetzen(ziel.string(), "alt"), Schreibergebnis::geschrieben); }
    TempOrdner temp{"vemdo_abbruch"};
    const fs::path ziel = temp.pfad / "Ve_60_7.rtf";
};

TEST_F(AbgebrochenesSpeichern, AWriterKilledInsideItsWriteLeavesNothingBehind) {
    // The child must leave through _exit or a signal. If it returned from the test body, its copy
    // of temp would remove the folder that the parent still examines.
    const pid_t kind = ::fork();
    if (kind == 0) {
        // An ignored signal is inherited across fork. The default action is restored so that
        // exceeding the limit ends the child instead of making the write return an error.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit klein{100, 100};
        setrlimit(RLIMIT_FSIZE, &klein);
        (void)datei_ersetzen(ziel.string(), std::string(1000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // Had the write not hit the limit, the child would have reached _exit(0) and this check would
    // fail, so the test cannot pass without a real kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(datei_lesen(ziel), "alt");
    EXPECT_EQ(temp.dateien(), 1u);
}

TEST_F(AbgebrochenesSpeichern, AWriterKilledFromOutsideLeavesTheOldOrTheNewFileAndNothingElse) {
    // At 32 MiB a save takes long enough that the kill is likely to land inside one.
    const std::string neu(32u << 20, 'n');
    // The pipe serves as a starting signal: the child sends one byte just before its endless loop,
    // and the parent kills it only after reading that byte.
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        (void)::write(rohr[1], "1", 1);
        while (true) (void)datei_ersetzen(ziel.string(), neu);
    }
    ::close(rohr[1]);
    // The parent has closed its own writing end by now, so a child that dies early makes the read
    // return 0 instead of blocking.
    char c = 0;
    ASSERT_EQ(::read(rohr[0], &c, 1), 1);
    ::close(rohr[0]);
    ::kill(kind, SIGKILL);
    int status = 0;
    // Waiting until the child has really ended ensures that it no longer changes the folder while
    // the checks look at it.
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    const std::string jetzt = datei_lesen(ziel);
    // Only the size is printed on failure, since the content may be 32 MiB long.
    EXPECT_TRUE(jetzt == "alt" || jetzt == neu) << jetzt.size();
    EXPECT_EQ(temp.dateien(), 1u);
}

}  // namespace
}  // namespace test
}  // namespace vemdo
