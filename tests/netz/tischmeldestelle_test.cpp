// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/turnierdatei.h"
#include "netz/tischmeldestelle.h"
#include "netz/tischseite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A tournament of 16 in round 2 (round 1 finished), its reports handed in as the desk would.
struct Stelle {
    // Declared before stelle, whose callbacks reach this and the other fields through this. The
    // constructor assigns to tl later, which keeps its address, so the pointer handed out stays
    // right. A copied Stelle would still call back into the original.
    Turnierleitung tl;
    // The clock the desk sees. It stands still until a test moves it, so limits over time can be
    // tested without waiting.
    Meldegrenze::Zeitpunkt jetzt{};
    // Counts the reports that changed the tournament and were also taken by the file.
    int gespeichert = 0;
    bool datei_nimmt = true;
    bool spaeter = false;  // the file is busy: nothing taken, to be sent again
    // The three callbacks supply the tournament, take a report and tell the time.
    Tischmeldestelle stelle{[this] { return &tl; },
                            [this](int r, int t, Team team, std::int32_t a, std::int32_t b) {
                                // Returns before tisch_melden is called, so a busy file leaves the
                                // tournament untouched.
                                if (spaeter) return Meldeeingang{{}, false, "Die Turnierdatei ist gerade in Arbeit.", {}, true};
                                // The tournament takes the report first; datei_nimmt only decides
                                // whether it counts as saved. With a full disk tl may therefore
                                // already hold the report.
                                Meldeeingang e{tl.tisch_melden(r, t, team, a, b), datei_nimmt, datei_nimmt ? "" : "Platte voll.", {}};
                                gespeichert += e.ergebnis.geaendert && datei_nimmt;
                                return e;
                            },
                            [this] { return jetzt; }};

    // 16 players make four tables, and all four need a result before round 2 is drawn. The secret
    // must exist before link() is used, since that dereferences the link it is given. Reports are
    // switched on so that each test starts with an open desk.
    Stelle() {
        Neuanlage n = Turnierleitung::anlegen(16, Turniervorgaben{});
        tl = *n.turnier;
        tl.naechste_runde_auslosen();
        for (int t = 1; t <= 4; ++t) tl.ergebnis_eintragen(1, t, 50, 50);
        tl.naechste_runde_auslosen();
        tl.tischgeheimnis_anlegen();
        stelle.annehmen_setzen(true);
    }
    // Tests also ask for table 9 or round 3, which do not exist. That gives a link with a correct
    // MAC that leads nowhere, as opposed to a forged one.
    std::string link(int r, int t, Team team) const { return *tl.tischlink(r, t, team); }
    // The default is what a browser sends for a plain form; the type and address can be changed to
    // test other senders.
    Tischantwort post(const std::string& link, const std::string& inhalt, const std::string& typ = "application/x-www-form-urlencoded",
                      const std::string& adresse = "127.0.0.1") {
        return stelle.beantworten({"POST", link, inhalt, typ, adresse});
    }
    Tischantwort get(const std::string& link) { return stelle.beantworten({"GET", link, "", "", "127.0.0.1"}); }
    // Asks for the table's state instead of its page. The etag is the one the caller already has;
    // empty means that it has none yet.
    Tischantwort stand(const std::string& link, const std::string& etag = {}, const std::string& methode = "GET") const {
        return stelle.stand({methode, link, "", "", "127.0.0.1", etag});
    }
};

// Follows table 3 of round 2 through a whole report: open, reported by team A, answered by team B
// with other digits, then confirmed.
TEST(Tischmeldestelle, ThePageShowsTheTableAndAPlainForm) {
    Stelle s;
    const Tischantwort g = s.get(s.link(2, 3, Team::b));
    EXPECT_EQ(g.status, 200);
    EXPECT_THAT(g.html, HasSubstr("Runde 2 · Tisch 3"));
    EXPECT_THAT(g.html, HasSubstr("Team B (Ihr Team)"));
    for (int sitz : s.tl.runde(2).tische[2].sitze) EXPECT_THAT(g.html, HasSubstr(html_text(s.tl.teilnehmer_nr(sitz)->name)));
    EXPECT_THAT(g.html, HasSubstr("<form method=\"post\" action=\"/tisch/" + s.link(2, 3, Team::b) + "\">"));
    EXPECT_THAT(g.html, HasSubstr("name=\"a\""));
    EXPECT_THAT(g.html, HasSubstr("name=\"b\""));
    EXPECT_THAT(g.html, Not(HasSubstr(s.tl.tischmeldedaten().geheimnis)));
    EXPECT_THAT(g.html, Not(HasSubstr(s.link(2, 3, Team::a)))) << "a team never sees the other team's link";
    // Its one script comes from the server itself: no inline script, which the pages' policy forbids.
    EXPECT_THAT(g.html, HasSubstr("<script src=\"/tisch/tisch.js\" defer></script>"));
    EXPECT_THAT(g.html, Not(HasSubstr("<script>")));

    EXPECT_EQ(s.post(s.link(2, 3, Team::a), "a=60&b=40").status, 200);
    const Tischantwort b = s.get(s.link(2, 3, Team::b));
    EXPECT_THAT(b.html, HasSubstr("gemeldet, wartet auf Team B"));
    EXPECT_THAT(b.html, HasSubstr("Team A meldet 60 : 40"));
    // The button depends on whether the digits in the form are those the other team reported: 60 :
    // 40 is a confirmation, 61 : 40 is not.
    EXPECT_THAT(b.html, HasSubstr(">Bestätigen<"));
    EXPECT_THAT(b.html, HasSubstr("value=\"60\""));
    EXPECT_THAT(b.html, HasSubstr("data-a=\"60\" data-b=\"40\"")) << "for the script, which relabels the button as the digits change";
    // Other digits, refused and shown again, are no confirmation: the button says what it sends.
    const Tischantwort anders = s.post(s.link(2, 3, Team::b), "a=61&b=40");
    // 61 and 40 make 101, while each pair accepted in these tests makes 100. The refused digits
    // must come back in the form, so the label has to follow them and not team A's report.
    EXPECT_EQ(anders.status, 422);
    EXPECT_THAT(anders.html, HasSubstr(">Meine Zahlen melden<"));
    const Tischantwort fertig = s.post(s.link(2, 3, Team::b), "a=60&b=40");
    EXPECT_EQ(fertig.status, 200);
    EXPECT_THAT(fertig.html, HasSubstr(">gespeichert<"));
    // Once both teams agree there is nothing left to send, so the form is gone.
    EXPECT_THAT(fertig.html, Not(HasSubstr("<form")));
}

// Each request is sent in turn and only its status is checked; at the end the tournament as text
// and the count of saved reports must be what they were. One request that slips through would show
// in either.
TEST(Tischmeldestelle, HostileReportsGetTheirStatusAndChangeNothing) {
    Stelle s;
    ASSERT_EQ(s.post(s.link(2, 1, Team::a), "a=60&b=40").status, 200);
    const std::string vorher = turnier_als_text(s.tl);
    const int gespeichert = s.gespeichert;
    const std::string mein = s.link(2, 2, Team::a);
    // The part after the last hyphen is the MAC of table 2. Put behind the text of table 3 it must
    // not open that table.
    const std::string mac = mein.substr(mein.rfind('-') + 1);
    struct Fall {
        const char* was;
        Tischanfrage anfrage;
        int status;
    };
    const std::string form = "application/x-www-form-urlencoded";
    // A report the rule refuses, filled up to n bytes.
    const auto bis = [](std::size_t n) {
        std::string r = "a=61&b=40&x=";
        // Pads the body to exactly n bytes. The fixed part has 12, so n must not be smaller, or
        // the unsigned subtraction wraps around. At the limit the body is read and the rule
        // answers 422; one byte more gives 413 before the digits matter.
        return r + std::string(n - r.size(), 'x');
    };
    const Fall faelle[] = {
        {"wrong secret", {"POST", "2-2-A-AAAAAAAAAAAAAAAAAAAAAAAA", "a=60&b=40", form, "10.0.0.1"}, 403},
        {"another table's MAC", {"POST", "2-3-A-" + mac, "a=60&b=40", form, "10.0.0.1"}, 403},
        {"no such table", {"POST", s.link(2, 9, Team::a), "a=60&b=40", form, "10.0.0.1"}, 404},
        {"a round not drawn", {"POST", s.link(3, 1, Team::a), "a=60&b=40", form, "10.0.0.1"}, 404},
        {"finished round", {"POST", s.link(1, 2, Team::a), "a=60&b=40", form, "10.0.0.1"}, 409},
        {"rule refuses", {"POST", mein, "a=61&b=40", form, "10.0.0.1"}, 422},
        {"a field missing", {"POST", mein, "a=60", form, "10.0.0.1"}, 422},
        {"not a number", {"POST", mein, "a=sechzig&b=40", form, "10.0.0.1"}, 422},
        {"beyond 32 bits", {"POST", mein, "a=99999999999&b=40", form, "10.0.0.1"}, 422},
        {"a field twice", {"POST", mein, "a=60&b=40&a=70", form, "10.0.0.1"}, 400},
        {"broken escape", {"POST", mein, "a=6%G0&b=40", form, "10.0.0.1"}, 400},
        {"escape cut off", {"POST", mein, "a=60&b=4%", form, "10.0.0.1"}, 400},
        {"no equals sign", {"POST", mein, "a60&b40", form, "10.0.0.1"}, 400},
        {"oversized", {"POST", mein, "a=60&b=40&x=" + std::string(4000, 'x'), form, "10.0.0.1"}, 413},
        {"one byte beyond the limit", {"POST", mein, bis(max_meldung_bytes + 1), form, "10.0.0.1"}, 413},
        {"at the limit it is read", {"POST", mein, bis(max_meldung_bytes), form, "10.0.0.1"}, 422},
        {"JSON body", {"POST", mein, "{\"a\":60,\"b\":40}", "application/json", "10.0.0.1"}, 415},
        {"GET with the fields", {"GET", mein, "a=60&b=40", form, "10.0.0.1"}, 200},
        {"PUT", {"PUT", mein, "a=60&b=40", form, "10.0.0.1"}, 405},
        {"DELETE", {"DELETE", mein, "", form, "10.0.0.1"}, 405},
        {"desk's table", {"POST", s.link(2, 4, Team::b), "a=60&b=40", form, "10.0.0.1"}, 409},
    };
    // Has to happen before the loop, because the last row expects 409 for a table the desk has
    // entered. The snapshot to compare with is taken after it, not before.
    s.tl.ergebnis_eintragen(2, 4, 80, 20);  // the desk's own entry for table 4
    const std::string mit_tisch_4 = turnier_als_text(s.tl);
    for (const Fall& f : faelle) {
        const Tischantwort a = s.stelle.beantworten(f.anfrage);
        EXPECT_EQ(a.status, f.status) << f.was;
        // A refusal is a complete page as well, since a person at the table reads it.
        EXPECT_THAT(a.html, HasSubstr("</html>")) << f.was;
    }
    EXPECT_EQ(turnier_als_text(s.tl), mit_tisch_4);
    // Shows that the text does change when a result is entered, so the equality above means
    // something.
    EXPECT_NE(vorher, mit_tisch_4);
    EXPECT_EQ(s.gespeichert, gespeichert);
    // A plain GET of the link shows the table and changes nothing either.
    EXPECT_EQ(s.get(mein).status, 200);
}

TEST(Tischmeldestelle, PastTheLimitReportsGet429UntilAMinuteIsOver) {
    Stelle s;
    const std::string link = s.link(2, 1, Team::a);
    // The digits alternate, 70 : 30 then 60 : 40, so each report differs from the one before. The
    // clock stands still, so all of them fall into the same moment.
    for (int i = 0; i < meldungen_je_link; ++i) ASSERT_EQ(s.post(link, i % 2 ? "a=60&b=40" : "a=70&b=30").status, 200) << i;
    const std::string vorher = turnier_als_text(s.tl);
    EXPECT_EQ(s.post(link, "a=100&b=0").status, 429);
    EXPECT_EQ(turnier_als_text(s.tl), vorher);
    // Forged links from one address run into the address's limit as well.
    int bis_429 = 0;
    // Each try uses another link, so no limit per link can stop it, and an address of its own, so
    // the reports above do not count towards it. The bound lets the loop go one past the limit: if
    // no 429 came, it would end there and the comparison below would fail.
    while (bis_429 <= meldungen_je_adresse &&
           s.post("2-1-A-FALSCH" + std::to_string(bis_429), "a=1&b=2", "application/x-www-form-urlencoded", "10.9.9.9").status == 403)
        ++bis_429;
    EXPECT_EQ(bis_429, meldungen_je_adresse);
    // The first reports were a minute ago at exactly 60 s, not a moment before.
    s.jetzt += std::chrono::seconds(59);
    // At 59 s the reports made at time 0 still count in full.
    EXPECT_EQ(s.post(link, "a=100&b=0").status, 429);
    // Makes 60 s in all. The whole limit was used up at time 0, so those reports expire together
    // and the link is open again.
    s.jetzt += std::chrono::seconds(1);
    EXPECT_EQ(s.post(link, "a=100&b=0").status, 200);
}

// In a fixed plan every round is laid out from the start, but a link to one not yet handed out
// names no table the tables play yet.
TEST(Tischmeldestelle, ALinkToAPlannedRoundNotYetHandedOutNamesNoTable) {
    Turniervorgaben v;
    v.auslosung = Auslosungsart::plan;
    v.runden = 3;
    Turnierleitung tl = *Turnierleitung::anlegen(16, v).turnier;
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    // These two checks establish the gap the test is about: three rounds are laid out, but only
    // the first has been handed out.
    ASSERT_EQ(tl.gezogene_runden(), 1);
    ASSERT_EQ(tl.geplante_runden(), 3);
    tl.tischgeheimnis_anlegen();
    int gemeldet = 0;
    Tischmeldestelle stelle([&tl] { return &tl; },
                            [&](int r, int t, Team team, std::int32_t a, std::int32_t b) {
                                // Counts each call, whether or not the tournament takes the
                                // report. It must stay 0, so the desk has to turn these reports
                                // away by itself before it hands anything on.
                                ++gemeldet;
                                return Meldeeingang{tl.tisch_melden(r, t, team, a, b), true, "", {}};
                            });
    stelle.annehmen_setzen(true);
    const std::string form = "application/x-www-form-urlencoded";
    const struct {
        // The links come from tischlink and are correct, so a 404 can only be due to the round; a
        // forged link would get 403.
        const char* was;
        std::string methode, link;
        int status;
    } faelle[] = {
        {"the round being played", "GET", *tl.tischlink(1, 1, Team::a), 200},
        {"the next planned round", "GET", *tl.tischlink(2, 1, Team::a), 404},
        {"its report", "POST", *tl.tischlink(2, 1, Team::b), 404},
        {"the last planned round", "POST", *tl.tischlink(3, 4, Team::a), 404},
    };
    const std::string vorher = turnier_als_text(tl);
    for (const auto& f : faelle) {
        EXPECT_EQ(stelle.beantworten({f.methode, f.link, "a=60&b=40", form, "10.0.0.1"}).status, f.status) << f.was;
        // The page and the state an open page asks for must agree on which tables exist. Only GET
        // rows are asked, because a POST for the state is refused whatever the round.
        if (f.methode == "GET") EXPECT_EQ(stelle.stand({f.methode, f.link, "", "", "10.0.0.1"}).status, f.status) << f.was;
    }
    EXPECT_EQ(gemeldet, 0);
    EXPECT_EQ(turnier_als_text(tl), vorher);
}

// Goes through three ways a report is not kept: reports switched off, a file that cannot be
// written and a file that is busy. In each the answer must say so by its status, and a retry time
// is given only where waiting helps.
TEST(Tischmeldestelle, SwitchedOffOrUnsavedNothingIsClaimed) {
    Stelle s;
    s.stelle.annehmen_setzen(false);
    const std::string link = s.link(2, 1, Team::a);
    const Tischantwort aus = s.post(link, "a=60&b=40");
    EXPECT_EQ(aus.status, 403);
    EXPECT_THAT(aus.html, HasSubstr("keine Ergebnisse von den Tischen"));
    // Being switched off must stop the report before it reaches the tournament.
    EXPECT_EQ(s.tl.tischstand(2, 1).stand, Meldestand::offen);
    EXPECT_EQ(s.get(link).status, 200) << "off, the link still shows its table";
    EXPECT_THAT(s.get(link).html, Not(HasSubstr("<form")));

    s.stelle.annehmen_setzen(true);
    s.datei_nimmt = false;
    // In this fixture the tournament has already been given the report when the file refuses it,
    // so the answer must go by the saving and not by what tl holds.
    const Tischantwort voll = s.post(link, "a=60&b=40");
    EXPECT_EQ(voll.status, 503);
    EXPECT_THAT(voll.html, HasSubstr("Nicht gespeichert: Platte voll."));
    EXPECT_THAT(voll.html, Not(HasSubstr(">gespeichert<")));
    EXPECT_EQ(voll.erneut_nach, 0) << "a full disk is no moment's wait";

    // Another program's step on the file: answered at once, to be sent again in a moment.
    s.datei_nimmt = true;
    // The fixture looks at this flag before datei_nimmt and before it calls tisch_melden.
    s.spaeter = true;
    const Tischantwort besetzt = s.post(link, "a=60&b=40");
    EXPECT_EQ(besetzt.status, 503);
    EXPECT_EQ(besetzt.erneut_nach, meldung_erneut_nach);
}

TEST(Tischmeldestelle, NamesShowAsTyped) {
    Stelle s;
    // Puts markup into both name fields of the player on the first seat of table 1, whose page is
    // then read.
    ASSERT_TRUE(s.tl.spieler_aendern(s.tl.runde(2).tische[0].sitze[0], "<script>alert(1)</script>", "\"><img src=x>"));
    const Tischantwort g = s.get(s.link(2, 1, Team::a));
    EXPECT_THAT(g.html, HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;"));
    // The page's own script tag has a src attribute, so only a name that was not escaped could
    // produce this text.
    EXPECT_THAT(g.html, Not(HasSubstr("<script>")));
}

// What an open page polls to follow its table: the state as the page says it, the same answer (304)
// while nothing changed, and never a report: polling eats nothing of the link's limit.
TEST(Tischmeldestelle, TheStateAnswerFollowsTheTableAndCountsAsNoReport) {
    Stelle s;
    const std::string b = s.link(2, 3, Team::b), a = s.link(2, 3, Team::a);
    const Tischantwort offen = s.stand(b);
    ASSERT_EQ(offen.status, 200);
    EXPECT_EQ(offen.typ, "application/json");
    EXPECT_THAT(offen.html, HasSubstr("\"stand\": \"offen\""));
    // An etag is written with its quotes, the page carries the bare value. Cutting the first and
    // last character turns "abc" into abc, so the open page can tell whether its state is still
    // the current one.
    EXPECT_THAT(s.get(b).html, HasSubstr("data-fassung=\"" + offen.etag.substr(1, offen.etag.size() - 2) + "\""));
    // Three times as many requests as a link has reports. The report that follows must still be
    // accepted, which shows that polling did not use them up.
    for (int i = 0; i < 3 * meldungen_je_link; ++i) ASSERT_EQ(s.stand(b, offen.etag).status, 304) << i;

    ASSERT_EQ(s.post(a, "a=60&b=40").status, 200);
    // Sent with the old etag: the table has changed, so the answer is a full 200 and no longer
    // 304.
    const Tischantwort gemeldet = s.stand(b, offen.etag);
    EXPECT_EQ(gemeldet.status, 200);
    EXPECT_NE(gemeldet.etag, offen.etag);
    EXPECT_THAT(gemeldet.html, HasSubstr("\"stand\": \"gemeldet, wartet auf Team B\", \"klasse\": \"stand warte\""));
    EXPECT_THAT(gemeldet.html, HasSubstr("\"meldungen\": \"Team A meldet 60 : 40.\""));
    EXPECT_EQ(s.stand(a).etag, gemeldet.etag) << "both teams' pages follow the same state";
    // Contradicts team A's 60 : 40 but is valid in itself, so it is accepted with 200 and the
    // table goes into dispute. The two reports are joined by a line break, which JSON writes as a
    // backslash and an n.
    ASSERT_EQ(s.post(b, "a=50&b=50").status, 200);
    EXPECT_THAT(s.stand(a, gemeldet.etag).html,
                HasSubstr("\"stand\": \"Widerspruch\", \"klasse\": \"stand streit\", \"meldungen\": \"Team A meldet 60 : 40.\\nTeam B meldet 50 : 50.\""));
    // Switching reports off changes what the page shows, so an open page follows that as well.
    const std::string an = s.stand(a).etag;
    s.stelle.annehmen_setzen(false);
    // The tournament is the same as before; the etag has to cover the switch as well as the table.
    EXPECT_NE(s.stand(a).etag, an);

    struct Fall {
        const char* was;
        std::string link, methode;
        int status;
    };
    // Following a table allows more than reporting: a finished round answers 200 here, while a
    // report to it gets 409. A forged link is refused just the same.
    const Fall faelle[] = {
        {"forged link", "2-3-B-AAAAAAAAAAAAAAAAAAAAAAAA", "GET", 403},
        {"no such table", s.link(2, 9, Team::a), "GET", 404},
        {"a POST", b, "POST", 405},
        {"finished round", s.link(1, 2, Team::a), "GET", 200},
    };
    for (const Fall& f : faelle) EXPECT_EQ(s.stand(f.link, {}, f.methode).status, f.status) << f.was;
    EXPECT_THAT(s.stand(s.link(1, 2, Team::a)).html, HasSubstr("\"stand\": \"Runde abgeschlossen\""));
    // The script is fetched through the same entry as a table's link, so its name must be
    // recognised before it is read as one.
    EXPECT_EQ(s.get(std::string(tisch_skript_name)).typ, "text/javascript; charset=utf-8");
}

}  // namespace
}  // namespace vemdo::test
