// SPDX-License-Identifier: GPL-3.0-or-later
// A table's report page shows the table's own history, newest first, as the people at the table
// say it: who reported what, and what the desk entered; no other table's steps, no phone's address.
#include "generator/datei_hilfe.h"
#include "leitung/datei/turnierdatei.h"
#include "leitung/datei/verlaufsbuch.h"
#include "leitung/tischmeldung/tischmeldung_datei.h"
#include "netz/tischmeldestelle.h"
#include "netz/tischseite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Pult final : Rueckfrage {
    bool ungewoehnliche_eintragen(const std::vector<std::string>&) override { return true; }
    Dateikonflikt datei_geaendert(const std::string&) override { return Dateikonflikt::abbrechen; }
};

TEST(Tischverlauf, TheReportPageListsItsTablesStepsNewestFirstWithoutThePhonesAddress) {
    Turniervorgaben v;
    v.seed = 5;
    Turnierleitung tl = *Turnierleitung::anlegen(16, v).turnier;
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    tl.tischgeheimnis_anlegen();
    Pult pult;
    Telefonregel telefon("192.168.1.20");
    std::int64_t zeit = 1'800'000'000;
    const auto schritt = [&](const std::function<void(Turnierleitung&)>& f, Rueckfrage& wer) {
        Turnierleitung k = tl;
        f(k);
        verlauf_eintragen(tl, k, wer, zeit += 60);
        tl = std::move(k);
    };
    Tischseite s;
    s.link = {1, 3, Team::a};
    s.link_text = "1-3-A-X";
    s.annehmen = true;
    EXPECT_THAT(tischseite_html(tl, s), Not(HasSubstr("Verlauf"))) << "nothing happened at the table yet";
    const std::string etag = tischstand_etag(tl, s);
    schritt([](Turnierleitung& k) { k.tisch_melden(1, 3, Team::a, 60, 40); }, telefon);
    schritt([](Turnierleitung& k) { k.tisch_melden(1, 3, Team::b, 40, 60); }, telefon);
    schritt([](Turnierleitung& k) { k.ergebnis_eintragen(1, 3, 40, 60); }, pult);
    schritt([](Turnierleitung& k) { k.ergebnis_eintragen(1, 2, 70, 30); }, pult);
    EXPECT_NE(tischstand_etag(tl, s), etag);

    const std::string html = tischseite_html(tl, s);
    const std::string zeilen[] = {"Turnierleitung trägt 40 : 60 ein", "Team B meldet 40 : 60 (Widerspruch)", "Team A meldet 60 : 40"};
    std::size_t davor = html.find("<h2>Verlauf</h2>");
    ASSERT_NE(davor, std::string::npos);
    for (const std::string& z : zeilen) {
        const std::size_t hier = html.find(z);
        ASSERT_NE(hier, std::string::npos) << z;
        EXPECT_GT(hier, davor) << z << ": newest first";
        davor = hier;
    }
    EXPECT_THAT(html, HasSubstr(verlauf_uhrzeit(1'800'000'060) + " Team A meldet"));
    EXPECT_THAT(html, Not(HasSubstr("70 : 30"))) << "another table's step";
    EXPECT_THAT(html, Not(HasSubstr("192.168"))) << "a phone's address stays at the desk";
}

// A report handed in at the server names the phone's address in the file's history.
TEST(Tischverlauf, AReportNamesThePhonesAddressAsItsSourceInTheFile) {
    TempOrdner ordner("vemdo_tischverlauf");
    const std::string pfad = (ordner.pfad / "t.vdt").string();
    Turniervorgaben v;
    v.seed = 5;
    Turnierleitung tl = *Turnierleitung::anlegen(16, v).turnier;
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    tl.tischgeheimnis_anlegen();
    ASSERT_EQ(turnier_speichern(tl, pfad), Schreibergebnis::geschrieben);
    std::shared_ptr<const Turnierleitung> stand = std::make_shared<const Turnierleitung>(tl);
    Tischmeldestelle stelle([&stand] { return stand.get(); },
                            Tischmeldestelle::MeldenVon([&](const std::string& von, int r, int t, Team team, std::int32_t a, std::int32_t b) {
                                Meldeeingang e = tischmeldung_in_datei(pfad, "test", r, t, team, a, b, nullptr, von);
                                if (e.danach) stand = e.danach;
                                return e;
                            }));
    stelle.annehmen_setzen(true);
    const Tischantwort a = stelle.beantworten({"POST", *tl.tischlink(1, 2, Team::b), "a=60&b=40", "application/x-www-form-urlencoded", "127.0.0.1"});
    ASSERT_EQ(a.status, 200) << a.html;
    const GelesenesTurnier g = turnier_oeffnen(pfad);
    ASSERT_TRUE(g.turnier) << g.fehler;
    ASSERT_EQ(g.turnier->verlauf().size(), 1u);
    EXPECT_EQ(g.turnier->verlauf().back().quelle, "Telefon Team B Tisch 2 (127.0.0.1)");
    EXPECT_THAT(a.html, HasSubstr("Team B meldet 60 : 40")) << "the page answering the report shows it";
}

}  // namespace
}  // namespace vemdo::test
