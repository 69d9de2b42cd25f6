// SPDX-License-Identifier: GPL-3.0-or-later
// "--veroeffentlichen" against real servers on 127.0.0.1: the pages go up once and say how many;
// the user's ~/.netrc or SSH key logs in; an unknown server is trusted only when the call says so;
// killed in the middle of an upload, the server holds every page old or new and whole, and the
// next call finishes the job.
#include "leitung/datei/turnierdatei.h"
#include "leitung/turnier/turnierleitung.h"
#include "netz/html.h"
#include "netz/webseite.h"
#include "tests/generator/datei_hilfe.h"
#include "tests/netz/veroeffentlichung/webraum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using ::testing::HasSubstr;

struct Aufruf {
    int status = -1;
    std::string ausgabe;  // standard output and error together
};

// The program with HOME in heim, as a user whose ~/.netrc and ~/.ssh are there.
Aufruf vemdo_tabelle(const fs::path& heim, const std::string& argumente) {
    const std::string befehl = "HOME=" + heim.string() + " " + VEMDO_TABELLE_PROGRAMM + " " + argumente + " 2>&1";
    FILE* p = ::popen(befehl.c_str(), "r");
    Aufruf a;
    char puffer[4096];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) a.ausgabe.append(puffer, n);
    const int st = ::pclose(p);
    a.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return a;
}

// A tournament of 40 players in round 2, saved; the results of round 2 entered where ergebnisse.
Turnierleitung abend(const std::string& datei, bool ergebnisse) {
    Turniervorgaben v;
    v.seed = 3;
    Turnierleitung tl = *Turnierleitung::anlegen(40, v).turnier;
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    for (int t = 1; t <= 10; ++t) EXPECT_TRUE(tl.ergebnis_eintragen(1, t, 60, 40));
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    if (ergebnisse)
        for (int t = 1; t <= 10; ++t) EXPECT_TRUE(tl.ergebnis_eintragen(2, t, 30 + t, 70 - t));
    EXPECT_EQ(turnier_speichern(tl, datei), Schreibergebnis::geschrieben);
    return tl;
}

bool gleich_bis_auf_die_zeit(const std::map<std::string, std::string>& oben, const Webdateien& d) {
    if (oben.size() != d.size()) return false;
    for (const auto& [name, inhalt] : oben)
        if (!d.contains(name) || ohne_stand(inhalt) != ohne_stand(d.at(name))) return false;
    return true;
}

class VeroeffentlichenAufDerKommandozeile : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string f = Webraum::fehlt(Raumart::ftp); !f.empty()) GTEST_SKIP() << f;
        fs::create_directories(heim);
        schreiben(heim / ".netrc", "machine 127.0.0.1 login verein password geheim\n");
        fs::permissions(heim / ".netrc", fs::perms::owner_read | fs::perms::owner_write);
    }
    TempOrdner ordner{"veroeffentlichen"};
    fs::path heim = ordner.pfad / "heim";
    std::string datei = (ordner.pfad / "abend.vdt").string();
};

TEST_F(VeroeffentlichenAufDerKommandozeile, ThePagesGoUpOnceWithTheUsersNetrcAndTheCallSaysHowMany) {
    Webraum raum(Raumart::ftp);
    const Turnierleitung tl = abend(datei, false);
    const Aufruf a = vemdo_tabelle(heim, "--turnier " + datei + " --veroeffentlichen " + raum.adresse());
    ASSERT_EQ(a.status, 0) << a.ausgabe;
    const Webdateien d = webseite_dateien(tl, "00:00");
    EXPECT_THAT(a.ausgabe, HasSubstr("Webseite veröffentlicht: ftp://127.0.0.1:" + std::to_string(raum.port()) + "/turnier/ – " +
                                     std::to_string(d.size()) + " Dateien"));
    EXPECT_TRUE(gleich_bis_auf_die_zeit(baum(raum.ordner()), d));
    EXPECT_TRUE(fs::exists(datei + ".webseite")) << "the list of what went up lies beside the file";

    const Aufruf b = vemdo_tabelle(heim, "--turnier " + datei + " --veroeffentlichen " + raum.adresse());
    EXPECT_THAT(b.ausgabe, HasSubstr(" – 0 Dateien (0 KB) gesendet"));
}

TEST_F(VeroeffentlichenAufDerKommandozeile, WithItsSeasonTheSeasonsStandingsGoUpBesideTheEveningLinkedBothWays) {
    Webraum raum(Raumart::ftp);
    abend(datei, true);
    const std::string serie = (ordner.pfad / "Jahr.vds").string();
    ASSERT_EQ(vemdo_tabelle(heim, "--serie " + serie + " --neu --abend " + datei).status, 0);
    const Aufruf a = vemdo_tabelle(heim, "--turnier " + datei + " --serie " + serie + " --veroeffentlichen " + raum.adresse());
    ASSERT_EQ(a.status, 0) << a.ausgabe;
    const auto oben = baum(raum.ordner());
    ASSERT_TRUE(oben.contains("serie.html"));
    EXPECT_THAT(oben.at("serie.html"), HasSubstr("<a href=\"index.html\">Zum Abend</a>"));
    EXPECT_THAT(oben.at("index.html"), HasSubstr("<a href=\"serie.html\">Serie: "));
    EXPECT_EQ(vemdo_tabelle(heim, "--turnier " + datei + " --serie " + (ordner.pfad / "fehlt.vds").string() + " --veroeffentlichen " +
                                      raum.adresse())
                  .status,
              1);
}

TEST_F(VeroeffentlichenAufDerKommandozeile, APasswordInTheCallOrAnAddressOfNoKnownKindIsRefusedBeforeAnythingIsSent) {
    abend(datei, false);
    for (const std::string& adresse : {"ftp://verein:geheim@127.0.0.1:1/x/", "smb://127.0.0.1/x/"}) {
        const Aufruf a = vemdo_tabelle(heim, "--turnier " + datei + " --veroeffentlichen " + adresse);
        EXPECT_EQ(a.status, 2) << a.ausgabe;
        EXPECT_THAT(a.ausgabe, HasSubstr("--veroeffentlichen: "));
    }
    EXPECT_EQ(vemdo_tabelle(heim, "--turnier " + datei + " --host-schluessel-annehmen").status, 2);
}

TEST_F(VeroeffentlichenAufDerKommandozeile, AnUnknownSshKeyIsRefusedWithItsFingerprintUnlessTheCallAcceptsIt) {
    if (const std::string f = Webraum::fehlt(Raumart::sftp); !f.empty()) GTEST_SKIP() << f;
    Webraum raum(Raumart::sftp);
    fs::create_directories(heim / ".ssh");
    fs::copy_file(raum.basis() / "benutzer", heim / ".ssh" / "id_ed25519");
    abend(datei, false);
    const Aufruf a = vemdo_tabelle(heim, "--turnier " + datei + " --veroeffentlichen " + raum.adresse());
    EXPECT_NE(a.status, 0);
    EXPECT_THAT(a.ausgabe, HasSubstr("ist unbekannt (SHA256:"));
    EXPECT_THAT(a.ausgabe, HasSubstr("--host-schluessel-annehmen"));
    EXPECT_TRUE(baum(raum.ordner()).empty());

    const Aufruf b = vemdo_tabelle(heim, "--turnier " + datei + " --veroeffentlichen " + raum.adresse() + " --host-schluessel-annehmen");
    EXPECT_EQ(b.status, 0) << b.ausgabe;
    EXPECT_THAT(lesen(heim / ".ssh" / "known_hosts"), HasSubstr("ssh-ed25519"));
    EXPECT_EQ(vemdo_tabelle(heim, "--turnier " + datei + " --veroeffentlichen " + raum.adresse()).status, 0) << "known from now on";
}

TEST_F(VeroeffentlichenAufDerKommandozeile, KilledInTheMiddleOfAnUploadTheServerHoldsEveryPageOldOrNewAndTheNextCallFinishes) {
    // A server that takes about 40 KB a second: the pages of a result take a few seconds.
    Webraum raum(Raumart::ftp, {"--langsam", "40000"});
    const Webdateien alt = webseite_dateien(abend(datei, false), "00:00");
    ASSERT_EQ(vemdo_tabelle(heim, "--turnier " + datei + " --veroeffentlichen " + raum.adresse()).status, 0);
    const Webdateien neu = webseite_dateien(abend(datei, true), "00:00");

    const std::string befehl = "HOME=" + heim.string() + " exec " + VEMDO_TABELLE_PROGRAMM + " --turnier " + datei +
                               " --veroeffentlichen " + raum.adresse() + " >/dev/null 2>&1";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", befehl.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Killed once some pages are up and others not.
    const auto ende = std::chrono::steady_clock::now() + 20s;
    const auto geaendert = [&] {
        int n = 0;
        for (const auto& [name, inhalt] : baum(raum.ordner()))
            if (neu.contains(name) && ohne_stand(inhalt) == ohne_stand(neu.at(name)) && ohne_stand(inhalt) != ohne_stand(alt.at(name))) ++n;
        return n;
    };
    while (geaendert() < 2 && std::chrono::steady_clock::now() < ende) std::this_thread::sleep_for(20ms);
    ::kill(pid, SIGKILL);
    int st = 0;
    ::waitpid(pid, &st, 0);

    int neue = 0, alte = 0;
    for (const auto& [name, inhalt] : baum(raum.ordner())) {
        if (name.ends_with(".vemdo-neu")) continue;  // a twin under way is never a page anyone links to
        const bool ist_neu = ohne_stand(inhalt) == ohne_stand(neu.at(name));
        const bool ist_alt = ohne_stand(inhalt) == ohne_stand(alt.at(name));
        EXPECT_TRUE(ist_neu || ist_alt) << name << " is neither the old page nor the new one";
        neue += ist_neu && !ist_alt;
        alte += ist_alt && !ist_neu;
    }
    EXPECT_GT(neue, 0);
    EXPECT_GT(alte, 0) << "killed in the middle, not after the end";
    EXPECT_EQ(ohne_stand(lesen(raum.ordner() / "index.html")), ohne_stand(alt.at("index.html"))) << "the start page goes last";

    const Aufruf danach = vemdo_tabelle(heim, "--turnier " + datei + " --veroeffentlichen " + raum.adresse());
    ASSERT_EQ(danach.status, 0) << danach.ausgabe;
    EXPECT_TRUE(gleich_bis_auf_die_zeit(baum(raum.ordner()), neu)) << "the next call carries on and leaves no twin behind";
}

}  // namespace
}  // namespace vemdo::test
