// SPDX-License-Identifier: GPL-3.0-or-later
// The server's addresses over 127.0.0.1: each page with its type and headers, the status answer
// with its ETag, read-only pages refusing every other method, and 404 for everything else; the
// pages, style and script gzip-compressed for a phone that accepts it.
#include "netz/netzserver.h"

#include "netz_hilfe.h"

#include <gmock/gmock.h>

#include <zlib.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Each test starts a server in its own process, shows it a small tournament and compares the raw
// answers: status, headers and body. Requests go out from a worker thread, each on a connection of
// its own, while the test's thread runs the event loop that answers them. To see a change arrive,
// a test alters its own tournament, shows it with zeigen and asks again; the ETag of the earlier
// answer then tells whether the server noticed.
struct Server {
    Netzserver netz;
    int port = 0;
    explicit Server(const Turnierleitung& tl) {
        QString fehler;
        // EXPECT and not ASSERT, because ASSERT returns from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(netz.starten(QHostAddress::LocalHost, 0, fehler)) << fehler.toStdString();
        port = netz.waechter().serverPort();
        netz.zeigen(tl);
    }
    // The request is copied into the worker, and this thread keeps serving until the answer is
    // there.
    HttpAntwort frage(const std::string& anfrage) {
        return waehrenddessen([this, anfrage] { return anfrage_roh(port, anfrage); });
    }
};

TEST(Netzserver, AnswersEachAddressWithItsPageAndTheSecurityHeaders) {
    Server s(kleines_turnier());
    // An empty type skips that check, and an empty content is found in any body. The tournament
    // explains several rows: 14 players and one late entry make 15 the highest number and 16 the
    // first unknown one. Round 2 is drawn but has no results, so the round page shows 2 while the
    // ranking stands after round 1. The first search needs both the percent escapes and the plus
    // sign decoded.
    const struct {
        std::string pfad;
        int status;
        std::string typ, inhalt;
    } faelle[] = {
        {"/", 200, "text/html; charset=utf-8", "Wo sitze ich?"},
        {"/", 200, "text/html; charset=utf-8", "<svg xmlns=\"http://www.w3.org/2000/svg\""},
        {"/", 200, "text/html; charset=utf-8", "Diese Seite weitergeben: http://127.0.0.1:"},
        {"/suche?q=J%C3%BCrgen+M", 200, "text/html; charset=utf-8", "Jürgen Müller</a>"},
        {"/suche?q=mueller", 200, "text/html; charset=utf-8", "value=\"mueller\""},
        {"/suche", 200, "text/html; charset=utf-8", "Niemand gefunden"},
        {"/spieler/15", 200, "text/html; charset=utf-8", "Karl Nachzügler"},
        {"/runde", 200, "text/html; charset=utf-8", "<h1>Runde 2</h1>"},
        {"/platzliste", 200, "text/html; charset=utf-8", "<th>Tisch</th>"},
        {"/rangliste", 200, "text/html; charset=utf-8", "nach Runde 1"},
        {"/status", 200, "application/json", "{\"runde\": 2, \"stand\": \""},
        {"/res/seite.css", 200, "text/css; charset=utf-8", "font-size"},
        {"/res/seite.js", 200, "text/javascript; charset=utf-8", "/status"},
        {"/spieler/16", 404, "text/plain; charset=utf-8", "gibt es nicht"},
        {"/spieler/0", 404, "", ""},
        {"/spieler/abc", 404, "", ""},
        {"/spieler/", 404, "text/plain; charset=utf-8", "gibt es nicht"},
        {"/res/nichts.css", 404, "", ""},
        {"/res/", 404, "text/plain; charset=utf-8", "gibt es nicht"},
        {"/index.html", 404, "text/plain; charset=utf-8", "gibt es nicht"},
        {"/runde/1", 404, "text/plain; charset=utf-8", "gibt es nicht"},
        {"/RANGLISTE", 404, "text/plain; charset=utf-8", "gibt es nicht"},
        {"/rangliste/", 404, "text/plain; charset=utf-8", "gibt es nicht"},
        {"/preisliste", 404, "text/plain; charset=utf-8", "gibt es nicht"},  // no prize money
        {"/gibtsnicht", 404, "text/plain; charset=utf-8", "gibt es nicht"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad);
        const HttpAntwort a = s.frage(get(f.pfad));
        EXPECT_EQ(a.status, f.status);
        if (!f.typ.empty()) {
            EXPECT_EQ(a.k("content-type"), f.typ);
        }
        EXPECT_THAT(a.rumpf, HasSubstr(f.inhalt));
        // Checked for errors as well as pages: no answer may set a cookie.
        EXPECT_FALSE(a.kopf.contains("set-cookie"));
        if (a.status == 200 || a.status == 404) {
            EXPECT_THAT(a.k("content-security-policy"), StartsWith("default-src 'none'"));
            EXPECT_EQ(a.k("x-content-type-options"), "nosniff");
        }
    }
}

TEST(Netzserver, PagesAreReadOnlyForEveryOtherMethod) {
    Server s(kleines_turnier());
    for (const std::string pfad : {"/", "/suche?q=a", "/spieler/1", "/runde", "/platzliste", "/rangliste", "/status", "/res/seite.css"})
        for (const std::string methode : {"POST", "PUT", "DELETE", "PATCH", "OPTIONS"}) {
            SCOPED_TRACE(methode + " " + pfad);
            // The body q=abc has exactly the 5 bytes announced, so the request is complete and
            // well formed and only its method can be the reason for the 405.
            const HttpAntwort a =
                s.frage(methode + " " + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\n\r\nq=abc");
            EXPECT_EQ(a.status, 405);
            EXPECT_EQ(a.k("allow"), "GET, HEAD");
        }
}

TEST(Netzserver, UnchangedPagesAndStatusAnswerNotModified) {
    const Turnierleitung tl = kleines_turnier();
    Server s(tl);
    for (const std::string pfad : {"/status", "/rangliste"}) {
        const HttpAntwort erst = s.frage(get(pfad));
        // Without a tag the conditional requests below would compare nothing.
        ASSERT_FALSE(erst.k("etag").empty());
        EXPECT_EQ(s.frage(get(pfad, "If-None-Match: " + erst.k("etag") + "\r\n")).status, 304);
        // The change goes into a copy, so tl remains the state to go back to.
        Turnierleitung weiter = tl;
        ASSERT_TRUE(weiter.ergebnis_eintragen(2, 1, 70, 30));
        s.netz.zeigen(weiter);
        // The old tag is sent on purpose: a server that missed the change would answer 304.
        const HttpAntwort neu = s.frage(get(pfad, "If-None-Match: " + erst.k("etag") + "\r\n"));
        EXPECT_EQ(neu.status, 200) << pfad;
        EXPECT_NE(neu.k("etag"), erst.k("etag"));
        // Back to the first state, so the next path starts from the same tournament.
        s.netz.zeigen(tl);
    }
}

// A gzip body unpacked; "(kein gzip)" when it is none.
std::string entpackt(const std::string& gz) {
    z_stream z{};
    // 15 is the largest window, and adding 16 makes zlib accept a gzip wrapper only, so a bare
    // zlib stream is refused too.
    if (inflateInit2(&z, 15 + 16) != Z_OK) return "(kein gzip)";
    // The whole body has to fit into these 4 MiB, since inflate is called just once; a longer one
    // would count as no gzip.
    std::string aus(4 * 1024 * 1024, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    z.avail_in = static_cast<uInt>(gz.size());
    z.next_out = reinterpret_cast<Bytef*>(aus.data());
    z.avail_out = static_cast<uInt>(aus.size());
    const int e = inflate(&z, Z_FINISH);
    aus.resize(z.total_out);
    inflateEnd(&z);
    // The stream must have ended and used up all its input, so a cut-off body fails and so do
    // bytes behind its end.
    return e == Z_STREAM_END && z.avail_in == 0 ? aus : "(kein gzip)";
}

TEST(Netzserver, PagesStyleAndScriptGoGzipCompressedToAPhoneThatAcceptsIt) {
    const Turnierleitung tl = kleines_turnier();
    Server s(tl);
    // Names count in any case, x-gzip means gzip, and a star covers codings not named. A quality
    // of 0 refuses: "gzip;q=0, br" and "*;q=0" both have to give the plain form.
    const struct {
        const char* annahme;  // Accept-Encoding
        bool gzip;
    } annahmen[] = {
        {"gzip, deflate, br", true}, {"GZIP", true},      {"x-gzip", true}, {"br;q=1.0, gzip;q=0.5", true}, {"*", true},
        {"deflate, br", false},      {"gzip;q=0, br", false}, {"*;q=0", false}, {"identity", false},          {"", false},
    };
    for (const std::string pfad : {"/platzliste", "/rangliste", "/runde", "/", "/res/seite.css", "/res/seite.js"}) {
        // Asked without Accept-Encoding; this plain answer is the measure for all the others.
        const HttpAntwort roh = s.frage(get(pfad));
        ASSERT_EQ(roh.status, 200) << pfad;
        // Required on the plain form too, so that a cache in between keeps the two forms apart.
        EXPECT_EQ(roh.k("vary"), "Accept-Encoding") << pfad;
        for (const auto& a : annahmen) {
            SCOPED_TRACE(pfad + " mit " + a.annahme);
            // The empty entry sends no header at all instead of an empty one.
            const std::string ae = *a.annahme ? std::string("Accept-Encoding: ") + a.annahme + "\r\n" : "";
            const HttpAntwort x = s.frage(get(pfad, ae));
            EXPECT_EQ(x.k("vary"), "Accept-Encoding");
            if (!a.gzip) {
                EXPECT_EQ(x.k("content-encoding"), "");
                // Without gzip, body and tag must equal the reference exactly.
                EXPECT_EQ(x.rumpf, roh.rumpf);
                EXPECT_EQ(x.k("etag"), roh.k("etag"));
                continue;
            }
            EXPECT_EQ(x.k("content-encoding"), "gzip");
            // Unpacking has to give the plain page byte for byte; the next check makes sure that
            // compressing gained something.
            EXPECT_EQ(entpackt(x.rumpf), roh.rumpf);
            EXPECT_LT(x.rumpf.size(), roh.rumpf.size());
            EXPECT_NE(x.k("etag"), roh.k("etag")) << "each form its own ETag";
            const HttpAntwort gleich = s.frage(get(pfad, ae + "If-None-Match: " + x.k("etag") + "\r\n"));
            EXPECT_EQ(gleich.status, 304);
            // A 304 has no body, so it names no coding either.
            EXPECT_EQ(gleich.k("content-encoding"), "");
            // Accepting the plain tag here would tell the phone to reuse bytes of the other form.
            EXPECT_EQ(s.frage(get(pfad, ae + "If-None-Match: " + roh.k("etag") + "\r\n")).status, 200) << "the plain form's ETag is not this one's";
        }
    }
    // After a change the compressed page is the new one, under a new ETag.
    const std::string gz = "Accept-Encoding: gzip\r\n";
    const HttpAntwort vorher = s.frage(get("/rangliste", gz));
    Turnierleitung weiter = tl;
    ASSERT_TRUE(weiter.ergebnis_eintragen(2, 1, 70, 30));
    s.netz.zeigen(weiter);
    // Sends the tag from before the change, so a compressed page kept too long would show up as a
    // 304.
    const HttpAntwort nachher = s.frage(get("/rangliste", gz + "If-None-Match: " + vorher.k("etag") + "\r\n"));
    EXPECT_EQ(nachher.status, 200);
    EXPECT_NE(nachher.k("etag"), vorher.k("etag"));
    // Compared with a fresh plain answer, which shows that both forms come from the same state.
    EXPECT_EQ(entpackt(nachher.rumpf), s.frage(get("/rangliste")).rumpf);
    // What is made for each request stays plain.
    for (const std::string pfad : {"/status", "/suche?q=a"}) EXPECT_EQ(s.frage(get(pfad, gz)).k("content-encoding"), "") << pfad;
}

TEST(Netzserver, ClockSecondsComeFromTheRoundClock) {
    Turnierleitung tl = kleines_turnier();
    Server s(tl);
    // A clock that hasn't been started is null, not 0.
    EXPECT_THAT(s.frage(get("/status")).rumpf, HasSubstr("\"uhr\": null"));
    // The tournament's clock, paused with 25 minutes left, then running.
    ASSERT_TRUE(tl.uhr_bedienen(Uhrbefehl::starten, uhr_jetzt()));
    ASSERT_TRUE(tl.uhr_bedienen(Uhrbefehl::anhalten, uhr_jetzt()));
    // One minute less leaves 3540 s, so the paused clock stood at 3600 s before.
    ASSERT_TRUE(tl.uhr_bedienen(Uhrbefehl::minus_minute, uhr_jetzt()));
    s.netz.zeigen(tl);
    // The clock is paused, so the time the request takes doesn't matter and one exact value can be
    // expected.
    EXPECT_THAT(s.frage(get("/status")).rumpf, HasSubstr("\"uhr\": 3540"));
    ASSERT_TRUE(tl.uhr_bedienen(Uhrbefehl::starten, uhr_jetzt()));
    s.netz.zeigen(tl);
    const std::string laeuft = s.frage(get("/status")).rumpf;
    // Now it runs: up to two seconds may pass between the start and the answer.
    EXPECT_THAT(laeuft, testing::AnyOf(HasSubstr("\"uhr\": 3540"), HasSubstr("\"uhr\": 3539"), HasSubstr("\"uhr\": 3538")));
    // From here on the seconds come from this callback, without showing the tournament again, and
    // it takes precedence over the clock still running in it.
    s.netz.setRundenuhr([] { return std::optional<int>(1234); });
    EXPECT_THAT(s.frage(get("/status")).rumpf, HasSubstr("\"uhr\": 1234"));
}

// The window shows every step to its server, listening or not: what it shows while stopped is
// what the pages say once it listens again.
TEST(Netzserver, AStateShownWhileStoppedIsServedOnceItListens) {
    Netzserver netz;
    Turnierleitung tl = kleines_turnier();
    // Shown before the first start, so the state has to be kept until the server listens.
    netz.zeigen(tl);
    QString fehler;
    ASSERT_TRUE(netz.starten(QHostAddress::LocalHost, 0, fehler)) << fehler.toStdString();
    const auto frage = [&](const std::string& pfad) {
        // Read anew for each request, because a restart with port 0 may pick another port.
        const int port = netz.waechter().serverPort();
        return waehrenddessen([port, pfad] { return anfrage_roh(port, get(pfad)); });
    };
    EXPECT_THAT(frage("/rangliste").rumpf, HasSubstr("nach Runde 1"));
    EXPECT_THAT(frage("/").rumpf, HasSubstr("http://127.0.0.1:")) << "the start page names the address it listens at";

    netz.anhalten();
    runde_auswerten(tl, 2);
    // An ASSERT inside the helper only leaves the helper, so the full round is checked here; the
    // ranking expected below depends on it.
    ASSERT_TRUE(tl.runde(2).vollstaendig());
    // Falls between stopping and starting, which is the case under test: no request could be
    // answered at this moment.
    netz.zeigen(tl);
    ASSERT_TRUE(netz.starten(QHostAddress::LocalHost, 0, fehler)) << fehler.toStdString();
    EXPECT_THAT(frage("/rangliste").rumpf, HasSubstr("nach Runde 2"));
}

TEST(Netzserver, CountsTheClientsOfTheLastMinuteAndRefusesATakenPort) {
    Server s(kleines_turnier());
    EXPECT_EQ(s.netz.waechter().telefone(), 0);
    s.frage(get("/"));
    s.frage(get("/status"));
    // Two requests on two connections from one address count as one client.
    EXPECT_EQ(s.netz.waechter().telefone(), 1);
    Netzserver zweiter;
    QString fehler;
    // The first server still holds the port, so the second can't start, and its message has to
    // name the address and port concerned.
    EXPECT_FALSE(zweiter.starten(QHostAddress::LocalHost, static_cast<quint16>(s.port), fehler));
    EXPECT_THAT(fehler.toStdString(), HasSubstr("kann 127.0.0.1:" + std::to_string(s.port) + " nicht belegen"));
    // The failed attempt leaves the first server's address as it was, with the port the system
    // picked.
    EXPECT_EQ(s.netz.adresse().toStdString(), "http://127.0.0.1:" + std::to_string(s.port) + "/");
}

}  // namespace
}  // namespace vemdo::test
