// SPDX-License-Identifier: GPL-3.0-or-later
// A table's report page shows the table's own history, newest first, as the people at the table
// say it: who reported what, and what the desk entered; no other table's steps, no phone's address.
#include "leitung/datei/verlaufsbuch.h"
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

}  // namespace
}  // namespace vemdo::test
