// SPDX-License-Identifier: GPL-3.0-or-later
// The desk window itself, serving the tables with --netz, killed with SIGKILL at random moments
// while the 70 tables of a 280-player round report: every answered report is in the file when
// the window opens it again.
#include "netz/tischmeldung_kill.h"

namespace vemdo::test {
namespace {

TEST(TischmeldungNachKill, TheDeskWindowKeepsEveryAnsweredReportAfterEachKill) {
    TempOrdner ordner("tischmeldung_kill_fenster");
    Killlauf lauf;
    lauf.programm = {VEMDO_TURNIER, "--netz", "127.0.0.1:0", "--tischmeldung"};
    // Its own settings and recovery folder: the window under test touches nobody's.
    lauf.umgebung = {{"QT_QPA_PLATFORM", "offscreen"},
                     {"XDG_CONFIG_HOME", (ordner.pfad / "einstellungen").string()},
                     {"XDG_DATA_HOME", (ordner.pfad / "daten").string()}};
    kill_lauf(lauf, (ordner.pfad / "abend.vdt").string());
}

}  // namespace
}  // namespace vemdo::test
