// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing the evening's pages to real servers on 127.0.0.1: after a run the server holds the
// export byte for byte; a second result sends only what changed; every failure says what went
// wrong in German, leaves no half-written file, and the next run once the server is back succeeds.
#include "netz/veroeffentlichung/abgleich.h"
#include "netz/veroeffentlichung/uebertragung.h"
#include "netz/html.h"
#include "netz/webseite.h"
#include "tests/netz/netz_hilfe.h"
#include "tests/netz/veroeffentlichung/webraum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using ::testing::HasSubstr;

// The server's folder without the list's file and anything not ours that a test put there.
std::map<std::string, std::string> nur_unsere(std::map<std::string, std::string> b) {
    std::erase_if(b, [](const auto& e) { return e.first.starts_with("fremd"); });
    return b;
}

class Veroeffentlichen : public ::testing::TestWithParam<Raumart> {
protected:
    void SetUp() override {
        if (const std::string f = Webraum::fehlt(GetParam()); !f.empty()) GTEST_SKIP() << f;
        raum = std::make_unique<Webraum>(GetParam());
        liste = (raum->basis() / "Herbst.vdt.webseite").string();
    }
    Abgleichlauf lauf(const Webdateien& d, Zugang z) {
        Uebertragung u(raum->ziel(), std::move(z));
        return abgleichen(u, d, liste, raum->ziel().adresse());
    }
    Abgleichlauf lauf(const Webdateien& d) { return lauf(d, raum->zugang()); }

    std::unique_ptr<Webraum> raum;
    std::string liste;
    Turnierleitung tl = kleines_turnier();
};

TEST_P(Veroeffentlichen, TheServerHoldsTheExportByteForByteAndASecondResultSendsOnlyWhatChanged) {
    const Webdateien erst = webseite_dateien(tl, "21:10");
    const Abgleichlauf a = lauf(erst);
    ASSERT_TRUE(a.ok) << a.fehler;
    EXPECT_EQ(a.dateien, static_cast<int>(erst.size()));
    EXPECT_EQ(baum(raum->ordner()), erst);  // no temporary file and no probe left behind

    ASSERT_TRUE(tl.ergebnis_eintragen(2, 1, 70, 30));
    const Webdateien dann = webseite_dateien(tl, "21:14");
    const Abgleichlauf b = lauf(dann);
    ASSERT_TRUE(b.ok) << b.fehler;
    EXPECT_GT(b.dateien, 0);
    EXPECT_LT(b.dateien, a.dateien / 2) << "a result changes its table's players, the standings and the round, not every page";
    // Pages that did not change keep their old time on the server; the rest is as exported.
    for (const auto& [name, inhalt] : baum(raum->ordner())) EXPECT_EQ(ohne_stand(inhalt), ohne_stand(dann.at(name))) << name;

    const Abgleichlauf c = lauf(dann);
    ASSERT_TRUE(c.ok) << c.fehler;
    EXPECT_EQ(c.dateien, 0) << "nothing changed, nothing is sent";
}

TEST_P(Veroeffentlichen, FilesTheExportNoLongerMakesAreRemovedButNeverAnotherOnesFiles) {
    schreiben(raum->ordner() / "fremd.html", "des Vereins eigene Seite");
    Webdateien d = webseite_dateien(tl, "21:10");
    ASSERT_TRUE(lauf(d).ok);
    d.erase("spieler_7.html");
    const Abgleichlauf b = lauf(d);
    ASSERT_TRUE(b.ok) << b.fehler;
    EXPECT_EQ(b.entfernt, 1);
    const auto jetzt = baum(raum->ordner());
    EXPECT_FALSE(jetzt.contains("spieler_7.html"));
    EXPECT_EQ(jetzt.at("fremd.html"), "des Vereins eigene Seite");
    EXPECT_EQ(nur_unsere(jetzt), d);
}

TEST_P(Veroeffentlichen, ARefusedLoginSaysSoInGermanAndSendsNothing) {
    Zugang z = raum->zugang();
    if (GetParam() == Raumart::sftp) {
        z.schluesseldatei = (raum->basis() / "host").string();  // a key the server does not know for its user
    } else {
        z.passwort = "falsch";
    }
    const Abgleichlauf a = lauf(webseite_dateien(tl, "21:10"), z);
    EXPECT_FALSE(a.ok);
    EXPECT_THAT(a.fehler, ::testing::AnyOf(HasSubstr("lehnt die Anmeldung"), HasSubstr("Anmeldung")));
    EXPECT_TRUE(baum(raum->ordner()).empty());
}

TEST_P(Veroeffentlichen, AServerThatIsAwayIsNamedAndTheNextRunOnceItIsBackCarriesOn) {
    const Webdateien d = webseite_dateien(tl, "21:10");
    raum->anhalten();
    const Abgleichlauf a = lauf(d);
    EXPECT_FALSE(a.ok);
    EXPECT_THAT(a.fehler, HasSubstr("antwortet nicht"));
    raum->starten();
    const Abgleichlauf b = lauf(d);
    ASSERT_TRUE(b.ok) << b.fehler;
    EXPECT_EQ(baum(raum->ordner()), d);
}

INSTANTIATE_TEST_SUITE_P(Server, Veroeffentlichen,
                         ::testing::Values(Raumart::sftp, Raumart::ftp, Raumart::ftps, Raumart::dav, Raumart::davs),
                         [](const auto& i) { return raumname(i.param); });

// The server's identity before anything goes up.
class Serverschluessel : public ::testing::Test {
protected:
    Turnierleitung tl = kleines_turnier();
};

TEST_F(Serverschluessel, AnUnknownSshKeyIsRefusedWithItsFingerprintUnlessTheUserAcceptsItAndAChangedOneAlways) {
    if (const std::string f = Webraum::fehlt(Raumart::sftp); !f.empty()) GTEST_SKIP() << f;
    Webraum raum(Raumart::sftp);
    const std::string liste = (raum.basis() / "liste").string();
    const Webdateien d = webseite_dateien(tl, "21:10");

    Zugang z = raum.zugang();
    z.known_hosts = (raum.basis() / "leer_known_hosts").string();
    {
        Uebertragung u(raum.ziel(), z);
        const Abgleichlauf a = abgleichen(u, d, liste, raum.ziel().adresse());
        EXPECT_FALSE(a.ok);
        EXPECT_THAT(a.fehler, HasSubstr("ist unbekannt (SHA256:"));
        ASSERT_TRUE(a.unbekannt);
        EXPECT_FALSE(a.unbekannt->geaendert);
        EXPECT_TRUE(baum(raum.ordner()).empty());
    }
    z.unbekannte_annehmen = true;
    {
        Uebertragung u(raum.ziel(), z);
        ASSERT_TRUE(abgleichen(u, d, liste, raum.ziel().adresse()).ok);
    }
    EXPECT_THAT(lesen(z.known_hosts), HasSubstr("ssh-ed25519"));

    // Another host key under the same address: never taken, not even when unknown ones are.
    befehl("ssh-keygen -q -t ed25519 -N '' -f " + (raum.basis() / "anderer").string());
    std::string anderer = lesen(raum.basis() / "anderer.pub");
    anderer = anderer.substr(0, anderer.find(' ', anderer.find(' ') + 1));
    schreiben(z.known_hosts, "[127.0.0.1]:" + std::to_string(raum.port()) + " " + anderer + "\n");
    Uebertragung u(raum.ziel(), z);
    const Abgleichlauf c = abgleichen(u, webseite_dateien(tl, "21:20"), (raum.basis() / "liste2").string(), raum.ziel().adresse());
    EXPECT_FALSE(c.ok);
    EXPECT_THAT(c.fehler, HasSubstr("hat sich geändert"));
}

TEST_F(Serverschluessel, ASelfSignedCertificateIsShownByItsFingerprintAndTrustedOnlyByThePinTheUserAccepted) {
    for (Raumart art : {Raumart::ftps, Raumart::davs}) {
        if (const std::string f = Webraum::fehlt(art); !f.empty()) {
            GTEST_SKIP() << f;
        }
        SCOPED_TRACE(raumname(art));
        Webraum raum(art);
        Zugang z = raum.zugang();
        z.zertifikat_pin.clear();
        Uebertragung ohne(raum.ziel(), z);
        const Resultat<void> r = ohne.pruefen();
        EXPECT_FALSE(r.ok());
        EXPECT_THAT(r.meldung(), HasSubstr("nicht vertrauenswürdig (Fingerabdruck "));
        ASSERT_TRUE(ohne.unbekannt());
        EXPECT_TRUE(ohne.unbekannt()->zertifikat);
        EXPECT_EQ(ohne.unbekannt()->pin, raum.pin()) << "what the user accepts is what the server shows";

        z.zertifikat_pin = "sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";
        Uebertragung falsch(raum.ziel(), z);
        EXPECT_FALSE(falsch.pruefen().ok());

        z.zertifikat_pin = ohne.unbekannt()->pin;
        Uebertragung mit(raum.ziel(), z);
        const Resultat<void> m = mit.pruefen();
        EXPECT_TRUE(m.ok()) << m.meldung();
        EXPECT_TRUE(baum(raum.ordner()).empty()) << "the check leaves nothing behind";
    }
}

// Failures in the middle of a run, against an FTP server made to fail.
TEST(VeroeffentlichenGestoert, AFullDiskOrADroppedConnectionLeavesNoHalfFileAndTheRunAfterwardsCompletes) {
    if (const std::string f = Webraum::fehlt(Raumart::ftp); !f.empty()) GTEST_SKIP() << f;
    Turnierleitung tl = kleines_turnier();
    const Webdateien d = webseite_dateien(tl, "21:10");
    struct Fall {
        std::vector<std::string> stoerung;
        std::string meldung;
    };
    const std::vector<Fall> faelle{{{"--voll", "20000"}, "kein Platz mehr"}, {{"--abbruch", "1000"}, "brach"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.stoerung[0]);
        Webraum gestoert(Raumart::ftp, f.stoerung);
        const std::string liste = (gestoert.basis() / "liste").string();
        {
            Uebertragung u(gestoert.ziel(), gestoert.zugang());
            const Abgleichlauf a = abgleichen(u, d, liste, gestoert.ziel().adresse());
            EXPECT_FALSE(a.ok);
            EXPECT_THAT(a.fehler, HasSubstr(f.meldung));
        }
        // Whatever is on the server under a page's name is that page whole.
        for (const auto& [name, inhalt] : baum(gestoert.ordner()))
            if (!name.ends_with(Uebertragung::zwischenendung)) EXPECT_EQ(inhalt, d.at(name)) << name;
        EXPECT_FALSE(baum(gestoert.ordner()).contains("index.html")) << "the start page goes up last";
        // The same folder served again without the fault: the run carries on and cleans up.
        gestoert.anhalten();
        const fs::path ordner = gestoert.ordner();
        Webraum heil(Raumart::ftp);
        fs::remove_all(heil.ordner());
        fs::create_directories(heil.ordner().parent_path());
        fs::copy(ordner, heil.ordner(), fs::copy_options::recursive);
        Uebertragung u(heil.ziel(), heil.zugang());
        const Abgleichlauf b = abgleichen(u, d, liste, heil.ziel().adresse());
        ASSERT_TRUE(b.ok) << b.fehler;
        EXPECT_EQ(baum(heil.ordner()), d);
    }
}

TEST(Veroeffentlichungsziel, AddressesAreReadOnceAndAPasswordInThemIsRefused) {
    struct Fall {
        std::string text, adresse, fehler;
    };
    const std::vector<Fall> faelle{
        {"sftp://verein@server.de/htdocs/turnier", "sftp://server.de:22/htdocs/turnier/", ""},
        {"ftps://server.de:2121/", "ftps://server.de:2121/", ""},
        {"ftp://server.de", "ftp://server.de:21/", ""},
        {"https://dav.server.de/remote.php/webdav/Turnier/", "https://dav.server.de:443/remote.php/webdav/Turnier/", ""},
        {"http://[::1]:8080/a/", "http://[::1]:8080/a/", ""},
        {"sftp://verein:geheim@server.de/", "", "ein Passwort gehört nicht in die Adresse"},
        {"smb://server.de/", "", "beginnt nicht mit sftp://"},
        {"server.de/htdocs", "", "keine vollständige Adresse"},
        {"ftp://server.de/a/../b/", "", "weder „..“"},
        {"https://server.de/a?x=1", "", "weder „?“"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto z = veroeffentlichungsziel_lesen(f.text);
        ASSERT_EQ(z.ok(), f.fehler.empty()) << z.meldung();
        if (z.ok()) {
            EXPECT_EQ(z.wert().adresse(), f.adresse);
        } else {
            EXPECT_THAT(z.meldung(), HasSubstr(f.fehler));
        }
    }
}

TEST(Abgleichplan, TheStartPageGoesLastAndAnotherTargetGetsEverything) {
    const Webdateien d{{"a.html", "A"}, {"index.html", "I"}, {"z.html", "Z"}};
    Gesendet g{"ftp://x:21/", {{"a.html", inhalt_fingerabdruck("A")}, {"alt.html", "…"}}, {}};
    const Abgleichplan p = abgleich_planen(d, g, "ftp://x:21/");
    EXPECT_EQ(p.hochladen, (std::vector<std::string>{"z.html", "index.html"}));
    EXPECT_EQ(p.entfernen, std::vector<std::string>{"alt.html"});
    const Abgleichplan q = abgleich_planen(d, g, "ftp://y:21/");
    EXPECT_EQ(q.hochladen, (std::vector<std::string>{"a.html", "z.html", "index.html"}));
    EXPECT_TRUE(q.entfernen.empty()) << "files at the old address are not this target's";
}

}  // namespace
}  // namespace vemdo::test
