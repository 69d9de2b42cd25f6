// SPDX-License-Identifier: GPL-3.0-or-later
// The serving command line killed with SIGKILL at random moments while the 70 tables of a
// 280-player round report: every report answered "gespeichert" is in the file when it opens
// again, and so is every report answered as waiting for the other team.
#include "netz/tischmeldung_kill.h"

namespace vemdo::test {
namespace {

TEST(TischmeldungNachKill, EveryAnsweredReportIsInTheFileAfterEachKill) {
    TempOrdner ordner("tischmeldung_kill");
    Killlauf lauf;
    lauf.programm = {VEMDO_TABELLE_PROGRAMM, "--netz", "127.0.0.1:0", "--tischmeldung", "--turnier"};
    kill_lauf(lauf, (ordner.pfad / "abend.vdt").string());
}

}  // namespace
}  // namespace vemdo::test
