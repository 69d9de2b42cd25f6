// SPDX-License-Identifier: GPL-3.0-or-later
// The serving command line and the score sheets printed after it: taking the tables' reports, it
// remembers its address in the file, so that the next score sheets carry the report links; only
// showing the pages, it leaves the file as it is.
#include "netz/tischmeldung_kill.h"

#include <fstream>
#include <sstream>

namespace vemdo::test {
namespace {

std::string inhalt(const std::string& datei) {
    std::ifstream f(datei, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(NetzAdresse, TakingReportsTheServerRemembersItsAddressForTheScoreSheetsShowingOnlyItChangesNothing) {
    for (const bool tischmeldung : {true, false}) {
        SCOPED_TRACE(tischmeldung ? "--tischmeldung" : "nur Seiten");
        TempOrdner ordner("netz_adresse");
        const std::string datei = (ordner.pfad / "abend.vdt").string();
        Turnierleitung tl = *Turnierleitung::anlegen(8, Turniervorgaben{}).turnier;
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        ASSERT_EQ(turnier_speichern(tl, datei), Schreibergebnis::geschrieben);
        const std::string vorher = inhalt(datei);

        Killlauf lauf;
        lauf.programm = {VEMDO_TABELLE_PROGRAMM, "--netz", "127.0.0.1:0"};
        if (tischmeldung) lauf.programm.push_back("--tischmeldung");
        lauf.programm.push_back("--turnier");
        const Serverprozess s = kill_server_starten(lauf, datei);
        Serverlauf server(s.pid);
        ASSERT_GT(s.port, 0) << "the server did not start";
        const std::string adresse = "http://127.0.0.1:" + std::to_string(s.port) + "/";
        // The address is in the file before it is printed.
        const Turnierleitung gelesen = *turnier_oeffnen(datei).turnier;
        if (tischmeldung) {
            EXPECT_EQ(gelesen.netzadresse(), adresse);
            EXPECT_TRUE(gelesen.tischlink(1, 1, Team::a));
            // Its own link is taken, now that the file has the secret the score sheets print.
            const HttpAntwort a = kill_melden(s.port, *gelesen.tischlink(1, 1, Team::a), {1, Team::a, 60, 40});
            EXPECT_EQ(a.status, 200) << a.rumpf;
        }
        else {
            EXPECT_EQ(inhalt(datei), vorher);
        }
        server.beenden();
    }
}

}  // namespace
}  // namespace vemdo::test
