// SPDX-License-Identifier: GPL-3.0-or-later
// The window keeps the club's web site current: the dialog checks the connection, the pages go up
// while the evening runs and the status line says how the site stands, in both states; the
// password stays in the keyring, and a tournament opened again carries on by itself.
#include "tests/ui/turnierfenster.h"

#include "netz/html.h"
#include "netz/webseite.h"
#include "tests/generator/datei_hilfe.h"
#include "tests/netz/veroeffentlichung/webraum.h"
#include "ui/pult/pult.h"
#include "ui/webseite/webveroeffentlichung.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

// A keyring in memory, shared by the windows of one test as the system's is.
struct Merkablage final : Passwortablage {
    std::shared_ptr<std::map<QString, QString>> inhalt = std::make_shared<std::map<QString, QString>>();
    void lesen(const QString& a, std::function<void(const QString&, const QString&)> antwort) override {
        const auto it = inhalt->find(a);
        antwort(it == inhalt->end() ? QString() : it->second, {});
    }
    void schreiben(const QString& a, const QString& p, std::function<void(const QString&)> fertig) override {
        (*inhalt)[a] = p;
        fertig({});
    }
};

constexpr Veroeffentlichungstakt rascher_takt{std::chrono::milliseconds(300), std::chrono::milliseconds(300), std::chrono::milliseconds(600)};

class Webseite : public Turnierfenster {
protected:
    void SetUp() override {
        if (const std::string f = test::Webraum::fehlt(test::Raumart::ftp); !f.empty()) GTEST_SKIP() << f;
        Turnierfenster::SetUp();
        raum = std::make_unique<test::Webraum>(test::Raumart::ftp);
        Turniervorgaben v;
        v.seed = 4;
        Turnierleitung t = *Turnierleitung::anlegen(12, v).turnier;
        ASSERT_TRUE(t.naechste_runde_auslosen());
        ASSERT_EQ(turnier_speichern(t, pfad), Schreibergebnis::geschrieben);
        vorbereiten();
        dateiwahl->oeffnen = QString::fromStdString(pfad);
        steuerung().akte().oeffnen();
        ASSERT_NE(steuerung().turnier(), nullptr);
    }
    // The publisher stops before the folder it writes its list into goes.
    void TearDown() override {
        if (fenster) {
            fenster->webseite().dialog().an.setChecked(false);
            fenster->webseite().uebernehmen();
        }
        Turnierfenster::TearDown();
    }
    void vorbereiten() {
        auto a = std::make_unique<Merkablage>();
        a->inhalt = schluessel;
        fenster->webseite().setPasswortablage(std::move(a));
        fenster->webseite().setTakt(rascher_takt);
    }
    bool warten_bis(const std::function<bool()>& f, std::chrono::milliseconds frist = std::chrono::seconds(30)) {
        return QTest::qWaitFor(f, static_cast<int>(frist.count()));
    }
    QString statuszeile() { return fenster->pult().telefonzeile().text(); }
    bool oben_wie_export() {
        const Webdateien d = webseite_dateien(tl(), "00:00");
        const auto oben = test::baum(raum->ordner());
        if (oben.size() != d.size()) return false;
        for (const auto& [name, inhalt] : oben)
            if (!d.contains(name) || ohne_stand(inhalt) != ohne_stand(d.at(name))) return false;
        return true;
    }
    // The dialog filled in as a user would, checked, and taken.
    void einrichten(const QString& passwort) {
        Webveroeffentlichung& w = fenster->webseite();
        fenster->webseite().oeffnen.trigger();
        VeroeffentlichenDialog& d = w.dialog();
        d.adresse.setText(QString::fromStdString(raum->adresse()));
        d.passwort.setText(passwort);
        QSignalSpy geprueft(&w, &Webveroeffentlichung::geprueft);
        d.pruefen.click();
        ASSERT_TRUE(warten_bis([&] { return geprueft.count() > 0; }));
        pruefung_ok = geprueft.at(0).at(0).toBool();
        d.an.setChecked(true);
        d.accept();
    }

    test::TempOrdner temp{"webseite_fenster"};
    const std::string pfad = (temp.pfad / "Abend.vdt").string();
    std::unique_ptr<test::Webraum> raum;
    std::shared_ptr<std::map<QString, QString>> schluessel = std::make_shared<std::map<QString, QString>>();
    bool pruefung_ok = false;
};

TEST_F(Webseite, TheDialogChecksPublishesWhileTheEveningRunsAndTheStatusLineSaysHowTheSiteStands) {
    einrichten(QString::fromLatin1(test::Webraum::passwort));
    EXPECT_TRUE(pruefung_ok);
    EXPECT_THAT(fenster->webseite().dialog().antwort.text().toStdString(), HasSubstr("Verbindung in Ordnung"));
    ASSERT_TRUE(warten_bis([&] { return statuszeile().contains("Webseite: aktuell"); })) << statuszeile().toStdString();
    EXPECT_THAT(statuszeile().toStdString(), HasSubstr("Webseite: aktuell ("));
    EXPECT_TRUE(oben_wie_export());

    // The password is in the keyring, never in the tournament's files.
    EXPECT_EQ(schluessel->begin()->second, QString::fromLatin1(test::Webraum::passwort));
    EXPECT_THAT(test::lesen(pfad), testing::Not(HasSubstr(test::Webraum::passwort)));
    EXPECT_THAT(test::lesen(pfad + ".webseite"), testing::Not(HasSubstr(test::Webraum::passwort)));

    // A result at the desk goes up by itself.
    steuerung().ergebnis_gespeichert(1, 1, 70, 30);
    ASSERT_TRUE(tl().runde(1).tische[0].ergebnis) << "the result is in";
    ASSERT_TRUE(warten_bis([&] { return oben_wie_export(); })) << "the standings with the new result went up";

    // The server away: the status line says since when and when the next try is.
    raum->anhalten();
    steuerung().ergebnis_gespeichert(1, 2, 55, 45);
    ASSERT_TRUE(warten_bis([&] { return statuszeile().contains("nicht erreichbar"); })) << statuszeile().toStdString();
    EXPECT_THAT(statuszeile().toStdString(), MatchesRegex(".*Webseite: seit [0-9:]{5} nicht erreichbar – nächster Versuch [0-9:]{5}.*"));
    EXPECT_FALSE(fenster->webseite().veroeffentlicher()->fehler().isEmpty());
    raum->starten();
    ASSERT_TRUE(warten_bis([&] { return statuszeile().contains("Webseite: aktuell"); })) << statuszeile().toStdString();
    EXPECT_TRUE(oben_wie_export());
}

TEST_F(Webseite, TheSeasonOpenInTheWindowGoesUpBesideTheEveningLinkedBothWays) {
    einrichten(QString::fromLatin1(test::Webraum::passwort));
    ASSERT_TRUE(warten_bis([&] { return statuszeile().contains("Webseite: aktuell"); }));
    const std::string serie = (temp.pfad / "Jahr.vds").string();
    ASSERT_EQ(std::system((std::string(VEMDO_TABELLE) + " --serie " + serie + " --neu --abend " + pfad + " >/dev/null 2>&1").c_str()), 0);
    fenster->webseite().serie_setzen(QString::fromStdString(serie));
    ASSERT_TRUE(warten_bis([&] { return test::baum(raum->ordner()).contains("serie.html"); }));
    const auto oben = test::baum(raum->ordner());
    EXPECT_THAT(oben.at("serie.html"), HasSubstr("<a href=\"index.html\">Zum Abend</a>"));
    EXPECT_THAT(oben.at("index.html"), HasSubstr("<a href=\"serie.html\">Serie: "));
}

TEST_F(Webseite, AWrongPasswordIsNamedByTheCheckInGerman) {
    einrichten("falsch");
    EXPECT_FALSE(pruefung_ok);
    EXPECT_THAT(fenster->webseite().dialog().antwort.text().toStdString(), HasSubstr("Keine Verbindung: der Server"));
}

TEST_F(Webseite, ATournamentOpenedAgainCarriesOnPublishingWithThePasswordTheKeyringKeeps) {
    einrichten(QString::fromLatin1(test::Webraum::passwort));
    ASSERT_TRUE(warten_bis([&] { return statuszeile().contains("Webseite: aktuell"); }));
    // The window goes without closing, as when it is killed; the next one opens the file.
    fenster_oeffnen();
    form->show();
    antworten_an(*fenster);
    vorbereiten();
    std::filesystem::remove_all(raum->ordner());
    dateiwahl->oeffnen = QString::fromStdString(pfad);
    steuerung().akte().oeffnen();
    ASSERT_TRUE(warten_bis([&] { return statuszeile().contains("Webseite: aktuell"); })) << statuszeile().toStdString();
}

}  // namespace
}  // namespace vemdo
