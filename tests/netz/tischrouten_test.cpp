// SPDX-License-Identifier: GPL-3.0-or-later
// A report over HTTP on 127.0.0.1 into the tournament file as the command line's server takes it:
// while another program holds the file's lock it is answered at once with 503 and Retry-After,
// the file untouched, and taken once the lock is free.
#include "netz/netzserver.h"

#include "generator/datei_hilfe.h"
#include "leitung/datei/dateisperre.h"
#include "leitung/datei/turnierdatei.h"
#include "leitung/tischmeldung/tischmeldung_datei.h"
#include "netz/tischmeldestelle.h"
#include "netz/tischrouten.h"
#include "netz_hilfe.h"

#include <gmock/gmock.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

TEST(Tischrouten, AReportMeetingAnotherProgramsLockIsAnswered503WithRetryAfterAndTakenLater) {
    TempOrdner ordner{"netz_tischrouten"};
    const std::string pfad = (ordner.pfad / "t.vdt").string();
    ASSERT_EQ(turnier_speichern(kleines_turnier(), pfad), Schreibergebnis::geschrieben);
    ASSERT_TRUE(tischgeheimnis_in_datei(pfad, "test").ok());
    auto stand = std::make_shared<const Turnierleitung>(*turnier_oeffnen(pfad).turnier);
    Netzserver netz;
    QString fehler;
    ASSERT_TRUE(netz.starten(QHostAddress::LocalHost, 0, fehler)) << fehler.toStdString();
    netz.zeigen(stand);
    Tischmeldestelle stelle([&stand] { return stand.get(); }, [&](int r, int t, Team team, std::int32_t a, std::int32_t b) {
        Meldeeingang e = tischmeldung_in_datei(pfad, "test", r, t, team, a, b);
        if (e.danach) stand = e.danach;
        return e;
    });
    stelle.annehmen_setzen(true);
    tischrouten_anmelden(netz, stelle);
    const int port = netz.waechter().serverPort();
    const int r = stand->gezogene_runden();
    const std::string melden = "POST /tisch/" + *stand->tischlink(r, 1, Team::a) +
                               " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                               "Content-Length: 9\r\n\r\na=60&b=40";
    const auto frage = [port](const std::string& a) { return waehrenddessen([port, a] { return anfrage_roh(port, a); }); };

    Dateisperre andere(pfad, "vemdo-turnier");
    ASSERT_EQ(andere.versuchen(), Sperrstand::gehalten);
    const std::string vorher = datei_lesen(pfad);
    const HttpAntwort besetzt = frage(melden);
    EXPECT_EQ(besetzt.status, 503);
    EXPECT_EQ(besetzt.k("retry-after"), std::to_string(meldung_erneut_nach));
    EXPECT_THAT(besetzt.rumpf, HasSubstr("vemdo-turnier"));
    EXPECT_EQ(datei_lesen(pfad), vorher);
    EXPECT_EQ(frage("GET /status HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").status, 200);

    andere.freigeben();
    const HttpAntwort genommen = frage(melden);
    EXPECT_EQ(genommen.status, 200);
    EXPECT_EQ(genommen.k("retry-after"), "");
    EXPECT_EQ(turnier_oeffnen(pfad).turnier->tischstand(r, 1).stand, Meldestand::gemeldet);
}

}  // namespace
}  // namespace vemdo::test
