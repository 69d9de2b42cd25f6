// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/dateistand.h"

#include "generator/datei_hilfe.h"

#include <gtest/gtest.h>

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;

// Changed is what another program would lose by a save over it: other content, or no file.
TEST(Dateistand, TellsAFileChangedBehindTheProgramsBackFromOneMerelyWrittenAgain) {
    TempOrdner temp("vemdo_dateistand");
    const fs::path pfad = temp.pfad / "t.vdt";
    // Sets the file's times by hand, so that a case decides whether the time differs instead of
    // depending on how fast the test runs.
    const auto schreiben = [&](const std::string& inhalt, long sekunden) {
        std::ofstream(pfad, std::ios::binary | std::ios::trunc) << inhalt;
        const timespec zeiten[2] = {{sekunden, 0}, {sekunden, 0}};
        ::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0);
    };
    // Each case isolates one sign: "abcxyz" has the same six bytes in length, so only its content
    // gives it away, while "abcdefg" keeps the time 1000 and differs in length and content.
    const struct { const char* fall; std::string inhalt; long zeit; bool entfernt; bool geaendert; } faelle[] = {
        {"unberührt", "abcdef", 1000, false, false},
        {"gleicher Inhalt neu geschrieben", "abcdef", 2000, false, false},
        {"gleich lang, anderer Inhalt", "abcxyz", 2000, false, true},
        {"länger", "abcdefg", 1000, false, true},
        {"entfernt", "", 0, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Writing afresh gives every case the same start.
        schreiben("abcdef", 1000);
        const Dateistand stand = dateistand(pfad.string());
        if (f.entfernt) {
            fs::remove(pfad);
        } else {
            schreiben(f.inhalt, f.zeit);
        }
        EXPECT_EQ(anders_als(pfad.string(), stand), f.geaendert);
    }
    // A file missing both before and after counts as unchanged; only the step from present to
    // missing is a change.
    EXPECT_FALSE(anders_als((temp.pfad / "nie").string(), dateistand((temp.pfad / "nie").string()))) << "still no file";
}

}  // namespace
}  // namespace vemdo::test
