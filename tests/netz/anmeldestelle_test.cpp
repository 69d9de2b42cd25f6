// SPDX-License-Identifier: GPL-3.0-or-later
// The door's page: what a phone sees and sends, and over HTTP on 127.0.0.1 into a tournament file.
#include "generator/datei_hilfe.h"
#include "leitung/datei/anmeldung_datei.h"
#include "leitung/datei/turnierdatei.h"
#include "netz/anmelderouten.h"
#include "netz/anmeldestelle.h"
#include "netz/netzserver.h"
#include "netz_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The content type of a plain HTML form; a POST with another type is answered with 415.
const std::string formular = "application/x-www-form-urlencoded";

// Nine entrants, seven of them with a name containing Jäger, which is more than the search shows.
// The fourth has markup in the name and a quote in the club, so the page must escape both.
// alle_zur_anmeldung sets them all to not yet here, and each then has to check in before playing.
Turnierleitung tuer() {
    const std::vector<Namenseintrag> namen = {{"Sabine Jäger", "SV Köln-Mülheim"}, {"Anna Schmidt", "TV Bonn"}, {"Bernd Weiß", ""},
                                              {"<b>Jäger</b>", "\"><x"},           {"Jörg Jägermeister", ""},  {"Jana Jäger", ""},
                                              {"Jan Jägers", ""},                   {"Jost Jägerle", ""},       {"Jule Jägerin", ""}};
    Turnierleitung tl = *Turnierleitung::anlegen(namen, Turniervorgaben{}).turnier;
    EXPECT_TRUE(tl.alle_zur_anmeldung());
    return tl;
}

// The door of a tournament in memory, its check-ins counted as the file would take them.
struct Tuer {
    // The callbacks of stelle hold this object's address and work on the members declared above
    // it. A copied Tuer would still act on the original, so the tests create it in place and keep
    // it there.
    Turnierleitung tl = tuer();
    // The clock the limit per phone sees. It moves only when a test moves it, so a minute passes
    // without waiting.
    Meldegrenze::Zeitpunkt jetzt{};
    int gespeichert = 0;
    bool spaeter = false;
    Anmeldestelle stelle{[this] { return &tl; },
                         [this](const Anmeldewunsch& w) {
                             Anmeldeeingang e;
                             // Returns before the tournament is touched, as with a file that
                             // somebody else is working on: nothing is checked in, and the phone
                             // is asked to send again.
                             if (spaeter) {
                                 e.gespeichert = false;
                                 e.fehler = "Die Turnierdatei ist gerade in Arbeit.";
                                 e.spaeter = true;
                                 return e;
                             }
                             e.ergebnis = tl.anmelden(w);
                             // Adds 1 for a check-in that was taken and 0 for one that was
                             // refused.
                             gespeichert += e.ergebnis.ok();
                             return e;
                         },
                         [this] { return jetzt; }};
    Tischantwort get(const std::string& abfrage) { return stelle.beantworten({"GET", abfrage, "", "", "127.0.0.1"}); }
    Tischantwort post(const std::string& inhalt, const std::string& adresse = "127.0.0.1", const std::string& typ = formular) {
        return stelle.beantworten({"POST", "", inhalt, typ, adresse});
    }
};

TEST(Anmeldestelle, TheSearchShowsAtMostFiveNotYetHereWithNameAndClubOnlyEscaped) {
    Tuer t;
    EXPECT_THAT(t.get("").html, HasSubstr("<form method=\"get\" action=\"/anmeldung\""));
    // Two letters but three bytes, since ä is C3 A4 in UTF-8: the minimum of three counts letters,
    // not bytes.
    EXPECT_THAT(t.get("q=j%C3%A4").html, HasSubstr("mindestens 3 Buchstaben"));
    const Tischantwort a = t.get("q=JAEGER");  // folded as the phones search
    EXPECT_EQ(a.status, 200);
    EXPECT_THAT(a.html, HasSubstr("Sabine Jäger, SV Köln-Mülheim"));
    EXPECT_THAT(a.html, HasSubstr("&lt;b&gt;Jäger&lt;/b&gt;"));
    EXPECT_THAT(a.html, Not(HasSubstr("<b>Jäger")));
    EXPECT_THAT(a.html, Not(HasSubstr("Jule")));  // the sixth match
    EXPECT_THAT(a.html, Not(HasSubstr("Anna")));
    // Checked in directly on the tournament and not through the page; the next search has to
    // notice it all the same, because it reads the current state.
    ASSERT_TRUE(t.tl.anmelden({1}).ok());
    EXPECT_THAT(t.get("q=jaeger").html, Not(HasSubstr("Sabine")));  // here now
    EXPECT_THAT(t.get("q=jaeger").html, HasSubstr("Jost"));  // the sixth match moves up
}

// A GET with a number only asks the question and carries the number along in a hidden field; the
// POST sent from there does the check-in. Opening or reloading a link therefore changes nothing.
TEST(Anmeldestelle, OnlyTheConfirmationChecksInAndTheAnswerNamesThePlayer) {
    Tuer t;
    const Tischantwort frage = t.get("nr=1");
    EXPECT_THAT(frage.html, HasSubstr("Sabine Jäger, SV Köln-Mülheim – das bin ich?"));
    EXPECT_THAT(frage.html, HasSubstr("<input type=\"hidden\" name=\"nr\" value=\"1\">"));
    EXPECT_EQ(t.gespeichert, 0);
    EXPECT_FALSE(t.tl.teilnehmer_nr(1)->spielt_in(1));
    const Tischantwort ja = t.post("nr=1");
    EXPECT_EQ(ja.status, 200);
    EXPECT_THAT(ja.html, HasSubstr("Sabine Jäger, SV Köln-Mülheim ist angemeldet."));
    EXPECT_TRUE(t.tl.teilnehmer_nr(1)->spielt_in(1));
    // A couple with one phone: the second check-in from the same phone is taken too.
    EXPECT_THAT(t.post("nr=2").html, HasSubstr("Anna Schmidt, TV Bonn ist angemeldet."));
    // Player 1 is already here, so the repeated check-in is answered with 409, and the count below
    // stays at 2.
    EXPECT_EQ(t.post("nr=1").status, 409);
    EXPECT_EQ(t.gespeichert, 2);
}

TEST(Anmeldestelle, SomebodyNewWaitsForTheDesk) {
    Tuer t;
    const Tischantwort a = t.post("name=Hans+Neu&verein=TV+Bonn");
    EXPECT_EQ(a.status, 200);
    EXPECT_THAT(a.html, HasSubstr("Hans Neu, TV Bonn wartet auf die Turnierleitung."));
    // The wish is kept in a list of its own, and the field still has its nine players until the
    // desk decides.
    ASSERT_EQ(t.tl.anmeldung().wuensche.size(), 1u);
    EXPECT_EQ(t.tl.teilnehmer().size(), 9u);
    // Upper case, AE for Ä and a space for the hyphen still lead to the entrant Sabine Jäger, who
    // is sent to the search instead of being taken as somebody new.
    EXPECT_THAT(t.post("name=SABINE+JAEGER&verein=SV+K%C3%B6ln+M%C3%BClheim").html, HasSubstr("bitte oben nach dem Namen suchen"));
}

struct Fehlfall {
    const char* was;
    std::string methode, inhalt, typ;
    int status;
};

TEST(Anmeldestelle, BadRequestsAreAnsweredWithTheirStatusAndChangeNothing) {
    // Requests that cannot be read as one clear wish get 400: a doubled field, number and name
    // together, a number in words, or %G1, where G is no hex digit. Well-formed ones the
    // tournament turns down get 409; a lone + decodes to a space, so that name counts as empty.
    const Fehlfall faelle[] = {
        {"another method", "PUT", "nr=1", formular, 405},
        {"not a form", "POST", "{\"nr\":1}", "application/json", 415},
        {"a field twice", "POST", "nr=1&nr=2", formular, 400},
        {"number and name at once", "POST", "nr=1&name=X", formular, 400},
        {"no number", "POST", "nr=eins", formular, 400},
        {"a broken escape", "POST", "name=%G1", formular, 400},
        {"too long", "POST", "name=" + std::string(2000, 'a'), formular, 413},
        {"nobody with that number", "POST", "nr=99", formular, 409},
        {"an empty name", "POST", "name=+&verein=", formular, 409},
    };
    for (const Fehlfall& f : faelle) {
        SCOPED_TRACE(f.was);
        // A new door for each case, so neither the limit per address nor an earlier request can
        // influence the status.
        Tuer t;
        const std::string vorher = turnier_als_text(t.tl);
        EXPECT_EQ(t.stelle.beantworten({f.methode, "", f.inhalt, f.typ, "127.0.0.1"}).status, f.status);
        EXPECT_EQ(turnier_als_text(t.tl), vorher);
    }
}

TEST(Anmeldestelle, APhoneIsLimitedPerMinuteAndABusyFileIsAnsweredToSendAgain) {
    Tuer t;
    // Number 99 does not exist, so each of these is turned down, yet it uses up the allowance. The
    // next request is stopped with 429 although player 1 could have checked in.
    for (int i = 0; i < anmeldungen_je_adresse; ++i) EXPECT_NE(t.post("nr=99", "127.0.0.5").status, 429);
    EXPECT_EQ(t.post("nr=1", "127.0.0.5").status, 429);
    EXPECT_EQ(t.post("nr=1", "127.0.0.6").status, 200);  // another phone
    // One second past the minute, after which the first phone's earlier requests no longer count.
    t.jetzt += std::chrono::seconds(61);
    EXPECT_EQ(t.post("nr=2", "127.0.0.5").status, 200);
    t.spaeter = true;
    // From an address not used before, so the 503 comes from the busy file and not from the limit.
    const Tischantwort b = t.post("nr=3", "127.0.0.7");
    EXPECT_EQ(b.status, 503);
    EXPECT_EQ(b.erneut_nach, meldung_erneut_nach);
    EXPECT_FALSE(t.tl.teilnehmer_nr(3)->spielt_in(1));
}

TEST(Anmeldestelle, AClosedDoorOrADrawnRoundChangesNoRound) {
    Tuer t;
    // Four check-ins fill one table, and the round is drawn with them alone.
    for (int nr : {1, 2, 3, 4}) ASSERT_TRUE(t.tl.anmelden({nr}).ok());
    ASSERT_TRUE(t.tl.naechste_runde_auslosen());
    // A copy of the seats, to compare with after the late requests.
    const auto sitze = t.tl.runde(1).tische.at(0).sitze;
    EXPECT_THAT(t.post("nr=5").html, HasSubstr("Jörg Jägermeister wartet auf die Turnierleitung."));
    EXPECT_THAT(t.post("name=Hans+Neu").html, HasSubstr("Hans Neu wartet auf die Turnierleitung."));
    EXPECT_EQ(t.tl.gezogene_runden(), 1);
    EXPECT_EQ(t.tl.runde(1).tische.at(0).sitze, sitze);
    // Player 5 was entered from the start but arrives after the draw, and is not put into round 2
    // either while the desk has not decided.
    EXPECT_FALSE(t.tl.teilnehmer_nr(5)->spielt_in(2));
    ASSERT_TRUE(t.tl.anmeldung_oeffnen(false));
    EXPECT_THAT(t.get("q=jaeger").html, HasSubstr("geschlossen"));
    EXPECT_EQ(t.post("nr=4").status, 409);
}

// Over HTTP on 127.0.0.1 into a file: the safety headers, no cookie, and saved before the answer.
TEST(Anmeldestelle, OverHttpACheckInIsInTheFileBeforeThePhoneHearsItWithoutCookies) {
    TempOrdner ordner{"netz_anmeldung"};
    const std::string pfad = (ordner.pfad / "t.vdt").string();
    ASSERT_EQ(turnier_speichern(tuer(), pfad), Schreibergebnis::geschrieben);
    // The state the door reads. It is never changed in place: a saved check-in replaces the
    // pointer with the state that came out of the file.
    auto stand = std::make_shared<const Turnierleitung>(*turnier_oeffnen(pfad).turnier);
    Netzserver netz;
    QString fehler;
    // Port 0 lets the system choose a free port, which is asked for below once the server is
    // listening.
    ASSERT_TRUE(netz.starten(QHostAddress::LocalHost, 0, fehler)) << fehler.toStdString();
    netz.zeigen(stand);
    Anmeldestelle stelle([&stand] { return stand.get(); }, [&](const Anmeldewunsch& w) {
        Anmeldeeingang e = anmeldung_in_datei(pfad, "test", w);
        // Without a new state the old one stays, so a failed save leaves the door with what it
        // showed before.
        if (e.danach) stand = e.danach;
        return e;
    });
    anmelderouten_anmelden(netz, stelle);
    const int port = netz.waechter().serverPort();
    const auto frage = [port](const std::string& a) { return waehrenddessen([port, a] { return anfrage_roh(port, a); }); };

    const HttpAntwort suche = frage("GET /anmeldung?q=sabine HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(suche.status, 200);
    EXPECT_THAT(suche.rumpf, HasSubstr("Sabine Jäger, SV Köln-Mülheim"));
    // The announced length of 4 is exactly the body nr=1; it has to change along with the body.
    const HttpAntwort ja = frage("POST /anmeldung HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                 "Content-Length: 4\r\n\r\nnr=1");
    EXPECT_EQ(ja.status, 200);
    EXPECT_THAT(ja.rumpf, HasSubstr("ist angemeldet"));
    // Read from the file again and not from stand, which shows that the check-in was already on
    // disk when the answer arrived.
    EXPECT_TRUE(turnier_oeffnen(pfad).turnier->teilnehmer_nr(1)->spielt_in(1));
    // Both the page from the search and the answer to the check-in are examined, since each has to
    // carry the headers.
    for (const HttpAntwort& a : {suche, ja}) {
        EXPECT_EQ(a.k("set-cookie"), "");
        EXPECT_EQ(a.k("x-content-type-options"), "nosniff");
        EXPECT_THAT(a.k("content-security-policy"), HasSubstr("form-action 'self'"));
    }
    const HttpAntwort loeschen = frage("DELETE /anmeldung HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(loeschen.status, 405);
}

}  // namespace
}  // namespace vemdo::test
