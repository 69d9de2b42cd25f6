// SPDX-License-Identifier: GPL-3.0-or-later
// The serving command line and the score sheets printed after it: taking the tables' reports, it
// remembers its address in the file, so that the next score sheets carry the report links; only
// showing the pages, it leaves the file as it is.
#include "netz/tischmeldung_kill.h"

#include <gmock/gmock.h>

#include <QHostAddress>
#include <QTcpServer>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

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

// A port free on 127.0.0.1 now, away from 8080, which a test beside this one may take.
int freier_testport() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

TEST(NetzAdresse, WithoutAnAddressTheServerTakesTheFilesAndWithoutAValueItsPortToo) {
    const int port = freier_testport();
    ASSERT_GT(port, 0);
    const std::string gemerkt = "http://127.0.0.1:" + std::to_string(port) + "/";
    const struct {
        const char* fall;
        std::vector<std::string> netz;  // after --netz
        int port;                       // where it serves; 0: any
    } faelle[] = {
        {"no value", {}, port},
        {"no value before another option", {"--tischmeldung"}, port},
        {"a port only", {"0"}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TempOrdner ordner("netz_ohne_adresse");
        const std::string datei = (ordner.pfad / "abend.vdt").string();
        Turnierleitung tl = *Turnierleitung::anlegen(8, Turniervorgaben{}).turnier;
        ASSERT_TRUE(tl.netzfreigabe_setzen(gemerkt, {true, false}));
        ASSERT_EQ(turnier_speichern(tl, datei), Schreibergebnis::geschrieben);
        Killlauf lauf;
        lauf.programm = {VEMDO_TABELLE_PROGRAMM, "--netz"};
        lauf.programm.insert(lauf.programm.end(), f.netz.begin(), f.netz.end());
        lauf.programm.push_back("--turnier");
        const Serverprozess s = kill_server_starten(lauf, datei);
        Serverlauf server(s.pid);
        ASSERT_GT(s.port, 0) << "not served at 127.0.0.1, the file's address";
        if (f.port) EXPECT_EQ(s.port, f.port) << "where the printed codes lead";
        EXPECT_EQ(anfrage_roh(s.port, get("/status")).status, 200);
        server.beenden();
    }
}

TEST(NetzAdresse, AFileWhoseAddressThisMachineHasNoLongerIsRefusedSayingWhy) {
    TempOrdner ordner("netz_weg");
    const std::string datei = (ordner.pfad / "abend.vdt").string();
    Turnierleitung tl = *Turnierleitung::anlegen(8, Turniervorgaben{}).turnier;
    ASSERT_TRUE(tl.netzfreigabe_setzen("http://192.0.2.77:8080/", {true, false}));
    ASSERT_EQ(turnier_speichern(tl, datei), Schreibergebnis::geschrieben);
    const std::string fehler = (ordner.pfad / "fehler.txt").string();
    const int st = std::system((std::string(VEMDO_TABELLE_PROGRAMM) + " --turnier '" + datei + "' --netz 2>'" + fehler + "' >/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 2);
    EXPECT_THAT(inhalt(fehler), ::testing::HasSubstr("http://192.0.2.77:8080/, aber diesen Rechner gibt es unter 192.0.2.77 nicht mehr"));
}

}  // namespace
}  // namespace vemdo::test
