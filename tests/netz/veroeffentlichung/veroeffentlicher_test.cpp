// SPDX-License-Identifier: GPL-3.0-or-later
// The background publisher: changes coalesce into few runs, a server away is tried again after
// growing pauses, and the state line always says how the site stands; the caller never waits.
#include "netz/html.h"
#include "netz/veroeffentlichung/veroeffentlicher.h"
#include "tests/netz/netz_hilfe.h"
#include "tests/netz/veroeffentlichung/webraum.h"

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

constexpr Veroeffentlichungstakt schneller_takt{std::chrono::milliseconds(400), std::chrono::milliseconds(200), std::chrono::milliseconds(800)};

// Runs the event loop until n runs have ended or the time is up.
bool laeufe_abwarten(QSignalSpy& spy, int n, std::chrono::milliseconds frist = 30s) {
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (spy.count() < n && std::chrono::steady_clock::now() < ende) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return spy.count() >= n;
}

class Hintergrund : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string f = Webraum::fehlt(Raumart::ftp); !f.empty()) GTEST_SKIP() << f;
        raum = std::make_unique<Webraum>(Raumart::ftp);
    }
    std::unique_ptr<Veroeffentlicher> veroeffentlicher() {
        return std::make_unique<Veroeffentlicher>(raum->ziel(), raum->zugang(), (raum->basis() / "Herbst.vdt.webseite").string(),
                                                  "vemdo-test", schneller_takt);
    }
    std::unique_ptr<Webraum> raum;
    Turnierleitung tl = kleines_turnier();
};

TEST_F(Hintergrund, ChangesInQuickSuccessionGoUpInTwoRunsAndTheStateLineSaysTheSiteIsCurrent) {
    auto v = veroeffentlicher();
    QSignalSpy laeufe(v.get(), &Veroeffentlicher::laufBeendet);
    v->stand([d = webseite_dateien(tl, "21:00")] { return d; }, false);
    for (int t = 1; t <= 3; ++t) {
        ASSERT_TRUE(tl.ergebnis_eintragen(2, t, 50 + t, 50 - t));
        v->stand([d = webseite_dateien(tl, "21:0" + std::to_string(t))] { return d; }, false);
    }
    ASSERT_TRUE(laeufe_abwarten(laeufe, 2));
    laufen_lassen(600ms);
    EXPECT_EQ(laeufe.count(), 2) << "the first at once, the three later ones together";
    EXPECT_THAT(v->zustand().toStdString(), MatchesRegex("Webseite: aktuell \\([0-9][0-9]:[0-9][0-9]\\)"));
    const Webdateien zuletzt = webseite_dateien(tl, "21:03");
    const auto oben = baum(raum->ordner());
    EXPECT_EQ(oben.size(), zuletzt.size());
    for (const auto& [name, inhalt] : oben) EXPECT_TRUE(zuletzt.contains(name) && ohne_stand(inhalt) == ohne_stand(zuletzt.at(name))) << name;
}

TEST_F(Hintergrund, AServerAwayIsTriedAgainAfterGrowingPausesSaysSoAndCatchesUpOnceBack) {
    raum->anhalten();
    auto v = veroeffentlicher();
    QSignalSpy laeufe(v.get(), &Veroeffentlicher::laufBeendet);
    v->stand([d = webseite_dateien(tl, "21:00")] { return d; }, true);
    ASSERT_TRUE(laeufe_abwarten(laeufe, 2));
    EXPECT_FALSE(laeufe.at(0).at(0).toBool());
    EXPECT_THAT(v->zustand().toStdString(), MatchesRegex("Webseite: seit [0-9:]{5} nicht erreichbar – nächster Versuch [0-9:]{5}"));
    ASSERT_GE(v->fehler().size(), 2);
    EXPECT_THAT(v->fehler().front().toStdString(), HasSubstr("antwortet nicht"));
    raum->starten();
    const auto ende = std::chrono::steady_clock::now() + 30s;
    while (!v->zustand().startsWith("Webseite: aktuell") && std::chrono::steady_clock::now() < ende)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_THAT(v->zustand().toStdString(), HasSubstr("Webseite: aktuell"));
    EXPECT_EQ(baum(raum->ordner()), webseite_dateien(tl, "21:00"));
}

TEST_F(Hintergrund, HandingOverTheStateNeverWaitsForTheServer) {
    // A server that takes the connection and never says a word.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ::listen(fd, 4);
    socklen_t l = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    const auto ziel = veroeffentlichungsziel_lesen("ftp://verein@127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/x/").wert();
    Zugang z;
    z.passwort = "geheim";
    z.zeitgrenze = 2s;
    {
        Veroeffentlicher v(ziel, z, (raum->basis() / "stumm.webseite").string(), "vemdo-test", schneller_takt);
        v.stand([d = webseite_dateien(tl, "21:00")] { return d; }, true);
        EXPECT_TRUE(v.laeuft()) << "the run goes on on its own thread while the caller carries on";
    }  // and ending the program while it hangs does not hang with it beyond the transfer's bound
    ::close(fd);
}

}  // namespace
}  // namespace vemdo::test
