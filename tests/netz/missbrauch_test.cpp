// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile requests on 127.0.0.1: each gets its status, the tournament file stays byte for byte
// as it was, and the server goes on answering; the connections are shared fairly.
#include "netz/netzserver.h"

#include "generator/datei_hilfe.h"
#include "leitung/datei/turnierdatei.h"
#include "netz/grenzen.h"
#include "netz/tischmeldestelle.h"
#include "netz/tischrouten.h"
#include "netz_hilfe.h"

#include <gmock/gmock.h>

#include <random>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// The tests put odd or excessive requests to a server in their own process and check the status,
// the state of the connection and who gets refused. A worker thread writes the raw bytes and reads
// the answer while the test's thread runs the event loop that serves them, so a blocking call on
// the test's thread would stall the server. SetUp saves a small tournament, keeps the file's
// bytes, then opens it and shows it on a free port. TearDown compares the file with those bytes
// and asks for the start page once more, so each test also checks that nothing was written and
// that the server still answers.
struct Missbrauch : testing::Test {
    TempOrdner ordner{"netz_missbrauch"};
    // Built from ordner, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    std::string pfad = (ordner.pfad / "t.vdt").string();
    std::string vorher;
    Netzserver netz;
    int port = 0;
    Turnierleitung tl;
    std::unique_ptr<Tischmeldestelle> stelle;  // takes reports, saves none
    std::string link;                          // Team A's report link of table 1 in round 2

    void SetUp() override {
        ASSERT_EQ(turnier_speichern(kleines_turnier(), pfad), Schreibergebnis::geschrieben);
        vorher = datei_lesen(pfad);
        const GelesenesTurnier g = turnier_oeffnen(pfad);
        ASSERT_TRUE(g.turnier) << g.fehler;
        QString fehler;
        // Port 0 lets the system pick a free port, which is read back at the end of SetUp.
        ASSERT_TRUE(netz.starten(QHostAddress::LocalHost, 0, fehler)) << fehler.toStdString();
        tl = *g.turnier;
        ASSERT_TRUE(tl.tischgeheimnis_anlegen());
        netz.zeigen(tl);
        // The first callback hands out the fixture's own tournament, the second takes a report.
        // Both reach tl through this, so tl is declared before stelle and outlives it.
        stelle = std::make_unique<Tischmeldestelle>([this] { return &tl; }, [this](int r, int t, Team team, std::int32_t a, std::int32_t b) {
            // The report goes into a copy that is dropped afterwards. Only its result is returned,
            // so tl stays as it was and one report can't influence the next.
            Turnierleitung kopie = tl;
            Meldeeingang e;
            e.ergebnis = kopie.tisch_melden(r, t, team, a, b);
            return e;
        });
        stelle->annehmen_setzen(true);
        tischrouten_anmelden(netz, *stelle);
        link = *tl.tischlink(2, 1, Team::a);
        // Holds for each test that doesn't set its own wait; the test of the half-sent request
        // depends on it being far below its 10 s reading limit.
        netz.waechter().setLeerlauf(600ms);  // the half-sent requests' wait, shortened
        port = netz.waechter().serverPort();
    }
    void TearDown() override {
        EXPECT_EQ(datei_lesen(pfad), vorher);
        EXPECT_EQ(frage(get("/")).status, 200);
    }
    HttpAntwort frage(const std::string& anfrage) {
        return waehrenddessen([this, anfrage] { return anfrage_roh(port, anfrage); });
    }
};

// After its answer a connection is closed (the client asked so), kept for the next request, or either.
enum class Danach { egal, zu, offen };

// Filled on the worker thread and judged after that thread has ended. Fields belonging to a check
// that a row doesn't ask for keep their defaults.
struct Ausgang {
    int status = 0;
    std::string verbindung, laenge;  // the answer's Connection and Content-Length
    bool geschlossen = false;        // closed by the server after the answer
    bool nichts_mehr = false;        // no byte beyond the answer came
    int zweite = 0;                  // the status of a second request on the same connection
};

TEST_F(Missbrauch, EachHostileRequestGetsItsStatus) {
    // Neither wait ends a connection while a row looks at it: what closes one is the answer.
    netz.waechter().setLeerlauf(20s);
    // Longer than the 5 s a row waits for the closing, so a connection that ends within them was
    // ended by the answer and not by this timer.
    netz.waechter().setNachlauf(20s);
    // As long as the whole limit by itself, so any request line or header around it goes over.
    const std::string gross(max_kopf_bytes, 'x');
    // The body a=60&b=40 is 9 bytes, as its Content-Length says. Only the content type differs
    // between the rows, so it alone decides between 200 and 415.
    const auto melden = [this](const std::string& typ) {
        return "POST /tisch/" + link + " HTTP/1.1\r\nHost: a\r\nContent-Type: " + typ + "\r\nContent-Length: 9\r\n\r\na=60&b=40";
    };
    // Some rows rest on their sizes. The 700 small headers take 10 * 13 + 90 * 14 + 600 * 15 =
    // 10390 bytes, over 8 KiB although each is short. The row just under the limit adds 45 bytes
    // of request line, Host and line ends to max_kopf_bytes - 100, which leaves it 55 below. The
    // body of 4097 bytes is one over 4 KiB. The binary row passes its length of 15 because a plain
    // C string would end at its first zero byte.
    const struct {
        const char* fall;
        std::string anfrage;
        int status;
        Danach danach = Danach::egal;
        bool halb_zu = false;  // the client shuts its sending half after the request
    } faelle[] = {
        {"Kopfzeilen über 8 KiB", get("/", "X-Viel: " + gross + "\r\n"), 431},
        {"viele kleine Kopfzeilen", get("/", [] { std::string k; for (int i = 0; i < 700; ++i) k += "X-" + std::to_string(i) + ": abcdef\r\n"; return k; }()), 431},
        {"Anfragezeile über 8 KiB", get("/suche?q=" + gross), 414},
        {"Kopfzeilen gerade unter 8 KiB", get("/", "X-Viel: " + std::string(max_kopf_bytes - 100, 'x') + "\r\n"), 200},
        {"Inhalt über 4 KiB", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 4097\r\n\r\n" + std::string(4097, 'a'), 413},
        {"Inhalt ohne Länge", "POST / HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhallo\r\n0\r\n\r\n", 411},
        {"Länge doppelt und verschieden", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
        {"Länge keine Zahl", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: -1\r\n\r\n", 400},
        {"kein HTTP", "HALLO WELT\r\n\r\n", 400},
        {"Binärdaten", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 15), 400},
        {"falsche Version", "GET / HTTP/9.9\r\n\r\n", 400},
        {"Ziel ohne Schrägstrich", "GET rangliste HTTP/1.1\r\nHost: a\r\n\r\n", 400},
        {"Steuerzeichen im Ziel", std::string("GET /\x01 HTTP/1.1\r\nHost: a\r\n\r\n"), 400},
        {"gefaltete Kopfzeile", "GET / HTTP/1.1\r\nHost: a\r\n  b\r\n\r\n", 400},
        {"Kopfzeile ohne Doppelpunkt", "GET / HTTP/1.1\r\nHost\r\n\r\n", 400},
        {"Punkte im Pfad", get("/res/../seite.css"), 404},
        {"Punkte vor dem Ziel", get("/../../etc/passwd"), 404},
        {"kodierte Punkte", get("/res/%2e%2e/%2e%2e/etc/passwd"), 404},
        {"kodierter Schrägstrich", get("/res/..%2f..%2fetc%2fpasswd"), 404},
        {"Datei des Turniers", get("/t.vdt"), 404},
        {"Hostname fremd", "GET / HTTP/1.1\r\nHost: example.invalid\r\n\r\n", 200},
        {"Verbindungsumbau", get("/", "Connection: Upgrade\r\nUpgrade: websocket\r\n"), 200},
        {"CONNECT", "CONNECT 127.0.0.1:22 HTTP/1.1\r\nHost: a\r\n\r\n", 400},
        {"Host fehlt", "GET / HTTP/1.1\r\n\r\n", 400},
        {"Host doppelt", "GET / HTTP/1.1\r\nHost: a\r\nHost: b\r\n\r\n", 400},
        {"Leerzeichen vor dem Doppelpunkt", "GET / HTTP/1.1\r\nHost : a\r\n\r\n", 400},
        {"Kopfzeile ohne Namen", "GET / HTTP/1.1\r\nHost: a\r\n: leer\r\n\r\n", 400},
        {"Leerzeichen im Pfad", "GET /platz liste HTTP/1.1\r\nHost: a\r\n\r\n", 400},
        {"Länge mit zehn Ziffern", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 1000000000\r\n\r\n", 413},
        {"HTTP/1.0 ohne Host, danach zu", "GET /status HTTP/1.0\r\n\r\n", 200, Danach::zu},
        {"Connection: close", get("/rangliste", "Connection: close\r\n"), 200, Danach::zu},
        {"Connection in gemischter Schreibung", get("/status", "Connection: Keep-Alive, CLOSE\r\n"), 200, Danach::zu},
        {"HTTP/1.1 bleibt offen", get("/rangliste"), 200, Danach::offen},
        {"HEAD ohne Rumpf", "HEAD /rangliste HTTP/1.1\r\nHost: a\r\n\r\n", 200, Danach::offen},
        {"HEAD einer Tischseite", "HEAD /tisch/" + link + " HTTP/1.1\r\nHost: a\r\n\r\n", 200, Danach::offen},
        {"Senden halb geschlossen", get("/status"), 200, Danach::egal, true},
        {"Inhaltstyp in gemischter Schreibung", melden("Application/X-WWW-Form-URLEncoded; Charset=UTF-8"), 200},
        {"Inhaltstyp fremd", melden("text/plain"), 415},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Capturing f by reference is fine here, because waehrenddessen returns only after the
        // worker has finished.
        const Ausgang x = waehrenddessen([this, &f] {
            Ausgang x;
            const int fd = verbinden(port);
            schreiben(fd, f.anfrage);
            // The server now reads an end of input right behind the request and must still send
            // the answer.
            if (f.halb_zu) ::shutdown(fd, SHUT_WR);
            // The answer to HEAD names a length but brings no body; without the flag the reader
            // would wait the full 15 s for it.
            const HttpAntwort a = antwort_lesen(fd, 15s, f.anfrage.starts_with("HEAD "));
            x.status = a.status;
            x.verbindung = a.k("connection");
            x.laenge = a.k("content-length");
            pollfd p{fd, POLLIN, 0};
            char c;
            // Closed means readable within 5 s with recv returning 0. A further byte would return
            // 1 and count as not closed.
            if (f.danach == Danach::zu) x.geschlossen = ::poll(&p, 1, 5000) == 1 && ::recv(fd, &c, 1, 0) == 0;
            if (f.danach == Danach::offen) {
                // 200 ms without an event rule out both extra bytes and a closing. This has to
                // come before the second request, whose answer would make the socket readable.
                x.nichts_mehr = ::poll(&p, 1, 200) == 0;
                schreiben(fd, get("/status"));
                x.zweite = antwort_lesen(fd).status;
            }
            ::close(fd);
            return x;
        });
        EXPECT_EQ(x.status, f.status);
        if (f.danach == Danach::zu) {
            EXPECT_EQ(x.verbindung, "close");
            EXPECT_TRUE(x.geschlossen);
        }
        if (f.danach == Danach::offen) {
            // k gives an empty string for a missing header, so this expects no Connection header
            // at all.
            EXPECT_EQ(x.verbindung, "");
            EXPECT_TRUE(x.nichts_mehr) << "bytes beyond the answer";
            EXPECT_EQ(x.zweite, 200);
        }
        // A missing length becomes 0 through atoi and fails as well.
        if (f.anfrage.starts_with("HEAD ")) EXPECT_GT(std::atoi(x.laenge.c_str()), 100) << "the length of the body not sent";
    }
}

TEST_F(Missbrauch, TenThousandRandomPathsAreNotFound) {
    // A fixed seed, so each run sends the same paths and a failure can be repeated.
    std::mt19937 zufall(7);
    const std::string zeichen = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~%/!$&'()*+,;=:@";
    std::vector<std::string> pfade;
    for (int i = 0; i < 10'000; ++i) {
        std::string p = "/";
        // 1 to 40 characters after the slash, so with the prefix /x a path has 4 to 43. The
        // alphabet holds %, . and /, which yields broken escapes and dot segments too.
        const int n = 1 + static_cast<int>(zufall() % 40);
        for (int k = 0; k < n; ++k) p += zeichen[zufall() % zeichen.size()];
        if (p.find('?') == std::string::npos) pfade.push_back("/x" + p);  // never one of the pages
    }
    // On a few kept-alive connections, as browsers send them.
    const auto ergebnis = waehrenddessen([this, &pfade] {
        // Counts the answers by status; a request without an answer is counted under 0.
        std::map<int, int> stati;
        // 10,000 paths at 500 each make 20 connections.
        constexpr std::size_t je_verbindung = 500;
        for (std::size_t i = 0; i < pfade.size(); i += je_verbindung) {
            const int fd = verbinden(port);
            for (std::size_t k = i; k < std::min(pfade.size(), i + je_verbindung); ++k) {
                schreiben(fd, get(pfade[k]));
                // Each answer is read before the next request goes out, since the server refuses
                // requests sent ahead.
                ++stati[antwort_lesen(fd).status];
            }
            ::close(fd);
        }
        return stati;
    });
    // Comparing the whole map lets a single other status, or a single lost answer, fail the test.
    EXPECT_EQ(ergebnis, (std::map<int, int>{{404, static_cast<int>(pfade.size())}}));
}

TEST_F(Missbrauch, AHalfSentRequestIsClosedWithTimeoutAndAnIdleOneSilently) {
    const auto [halb, still] = waehrenddessen([this] {
        const int a = verbinden(port), b = verbinden(port);
        // Stops inside a header's value, so the head never ends; the other connection sends
        // nothing at all.
        schreiben(a, "GET /rangliste HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Langsam: ");
        const HttpAntwort halb = antwort_lesen(a, 10s);
        const HttpAntwort still = antwort_lesen(b, 10s);
        char c;
        // Status 0 alone could also mean that the reading ran out of time. recv returning 0 shows
        // that the server ended the connection, and it does so again after the end was already
        // read once.
        const bool geschlossen = ::recv(b, &c, 1, 0) == 0;
        ::close(a);
        ::close(b);
        return std::pair{halb.status, geschlossen && still.status == 0};
    });
    EXPECT_EQ(halb, 408);
    EXPECT_TRUE(still);
}

TEST_F(Missbrauch, AClientFromOutsideTheLocalNetworksIsForbidden) {
    for (const char* von : {"8.8.8.8", "100.64.0.1", "172.32.0.1", "2001:db8::1", "::ffff:8.8.8.8"}) {
        SCOPED_TRACE(von);
        netz.waechter().setGegenstelle([von](const QTcpSocket&) { return QHostAddress(QString(von)); });
        const HttpAntwort a = frage(get("/"));
        EXPECT_EQ(a.status, 403);
        EXPECT_THAT(a.rumpf, HasSubstr("nur im Netz des Turniersaals"));
    }
    for (const char* von : {"10.1.2.3", "172.16.0.9", "172.31.255.1", "192.168.178.20", "169.254.3.4", "fd12::1", "fe80::1", "::ffff:192.168.1.1"}) {
        SCOPED_TRACE(von);
        netz.waechter().setGegenstelle([von](const QTcpSocket&) { return QHostAddress(QString(von)); });
        EXPECT_EQ(frage(get("/")).status, 200);
    }
    // Back to the socket's real peer, so that TearDown's request isn't judged by the last address
    // of the list.
    netz.waechter().setGegenstelle([](const QTcpSocket& s) { return s.peerAddress(); });
}

// Connections from count addresses of 127/8 (127.0.N.x), each sending anfang (nothing: idle).
std::vector<int> oeffnen(int port, int anzahl, std::uint32_t erste_adresse, int je_adresse, const std::string& anfang) {
    std::vector<int> fds;
    for (int i = 0; i < anzahl; ++i) {
        // Integer division moves on to the next address after je_adresse connections: with 10
        // each, connections 0 to 9 use the first address and 10 to 19 the second. The result keeps
        // the order of opening, so front() is the oldest.
        fds.push_back(verbinden(port, erste_adresse + static_cast<std::uint32_t>(i / je_adresse)));
        if (!anfang.empty()) schreiben(fds.back(), anfang);
    }
    return fds;
}

// Whether the server closed fd (within a second).
bool zu(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c;
    // recv gives 0 only at an orderly end. Pending data gives 1 and an error -1, and both count as
    // not closed.
    return ::poll(&p, 1, 1000) == 1 && ::recv(fd, &c, 1, MSG_DONTWAIT) == 0;
}

constexpr std::uint32_t geraet = 0x7F000002;  // 127.0.0.2: one device
// Ends inside a header's value, so the server keeps waiting for the rest; 1 and two line ends
// complete it.
const std::string halbe_anfrage = "GET /rangliste HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Langsam: ";

TEST_F(Missbrauch, OneAddressHoldsItsShareWhileOthersAreServed) {
    netz.waechter().setLeerlauf(max_leerlauf);  // none of them idles out while the others come
    const QHostAddress von(QStringLiteral("127.0.0.2"));
    // Runs the event loop in steps of 10 ms for about 5 s at most, because the server accepts and
    // closes on this thread. It returns the count it really found, so a failed check shows it.
    const auto warten_auf = [&](int n) {
        for (int i = 0; i < 500 && netz.waechter().offene_von(von) != n; ++i) laufen_lassen(10ms);
        return netz.waechter().offene_von(von);
    };
    // Slow requests fill the device's share: its next connection is refused at once, a phone is served.
    std::vector<int> langsam = waehrenddessen([this] { return oeffnen(port, max_je_adresse, geraet, max_je_adresse, halbe_anfrage); });
    // The next request may only go out once the server has counted them all, or the share might
    // not be full yet.
    ASSERT_EQ(warten_auf(max_je_adresse), max_je_adresse);
    const auto [mehr, telefon] = waehrenddessen([this] {
        return std::pair{anfrage_roh(port, get("/status"), 5s, geraet).status, anfrage_roh(port, get("/status")).status};
    });
    EXPECT_EQ(mehr, 503);
    EXPECT_EQ(telefon, 200);
    for (int fd : langsam) ::close(fd);
    // The server notices the closings only in its event loop; the second half needs the share
    // empty again.
    ASSERT_EQ(warten_auf(0), 0);
    // Idle connections of the device give way to its new one, the longest idle first.
    std::vector<int> leer = waehrenddessen([this] { return oeffnen(port, max_je_adresse, geraet, max_je_adresse, ""); });
    ASSERT_EQ(warten_auf(max_je_adresse), max_je_adresse);
    // A connection gives way only once it has been still for still_nach; the 100 ms are a margin.
    laufen_lassen(still_nach + 100ms);
    const auto [neu, erste_zu, letzte_offen] = waehrenddessen([this, &leer] {
        const int s = anfrage_roh(port, get("/status"), 5s, geraet).status;
        pollfd p{leer.back(), POLLIN, 0};
        // Braces evaluate from left to right, so the oldest is looked at first. No event on the
        // newest within 100 ms means it was neither closed nor written to.
        return std::tuple{s, zu(leer.front()), ::poll(&p, 1, 100) == 0};
    });
    EXPECT_EQ(neu, 200);
    EXPECT_TRUE(erste_zu);
    EXPECT_TRUE(letzte_offen);
    for (int fd : leer) ::close(fd);
}

TEST_F(Missbrauch, AFullRoomClosesIdleConnectionsAndRefusesOnlyWhenAllAreBusy) {
    netz.waechter().setLeerlauf(max_leerlauf);
    // As in the test before, but for the connections of all addresses together and with about 10
    // s, as there are more to open and close.
    const auto warten_auf = [&](int n) {
        for (int i = 0; i < 1000 && netz.waechter().offene_verbindungen() != n; ++i) laufen_lassen(10ms);
        return netz.waechter().offene_verbindungen();
    };
    // Keeps each address under its own share, so that only the limit of the whole room can decide.
    constexpr int je = 10;  // connections per address, below its share
    constexpr std::uint32_t erste = 0x7F000101;  // 127.0.1.1 on
    // Idle ones fill the room: once still for a while, the longest idle give way to a phone.
    std::vector<int> leer = waehrenddessen([this] { return oeffnen(port, max_verbindungen, erste, je, ""); });
    ASSERT_EQ(warten_auf(max_verbindungen), max_verbindungen);
    laufen_lassen(still_nach + 100ms);
    // The phone's request comes first in the braces, so the oldest connection is checked after it
    // had to make room.
    const auto [telefon, erste_zu] = waehrenddessen([this, &leer] { return std::pair{anfrage_roh(port, get("/status")).status, zu(leer.front())}; });
    EXPECT_EQ(telefon, 200);
    EXPECT_TRUE(erste_zu);
    EXPECT_LE(netz.waechter().offene_verbindungen(), max_verbindungen);
    for (int fd : leer) ::close(fd);
    ASSERT_EQ(warten_auf(0), 0);
    // Busy ones (each in the middle of its request): a full room refuses a new one at once.
    std::vector<int> langsam = waehrenddessen([this] { return oeffnen(port, max_verbindungen, erste, je, halbe_anfrage); });
    ASSERT_EQ(warten_auf(max_verbindungen), max_verbindungen);
    const auto [zuviel, alte] = waehrenddessen([this, &langsam] {
        const int s = anfrage_roh(port, get("/status"), 5s).status;
        // Completes the header and the head of the oldest half-sent request. Its 200 shows that
        // the refusal cost the connections already open nothing.
        schreiben(langsam.front(), "1\r\n\r\n");
        return std::pair{s, antwort_lesen(langsam.front()).status};
    });
    EXPECT_EQ(zuviel, 503);
    EXPECT_EQ(alte, 200);
    for (int fd : langsam) ::close(fd);
    EXPECT_EQ(warten_auf(0), 0);
}

TEST_F(Missbrauch, SplitRequestsAreAnsweredAndPipelinedOnesRefused) {
    const auto stati = waehrenddessen([this] {
        std::vector<int> s;
        // Requests sent before the answer to the one before: refused as a whole, then closed.
        const int vorab = verbinden(port);
        schreiben(vorab, get("/") + get("/status") + get("/nichts"));
        s.push_back(antwort_lesen(vorab).status);
        // Status 0 within a second: the three requests together got a single answer.
        s.push_back(antwort_lesen(vorab, 1s).status);
        ::close(vorab);
        const int fd = verbinden(port);
        // A request in pieces, byte by byte across the head's end.
        const std::string r = get("/rangliste");
        // The four bytes that end the head arrive one at a time, so the server has to recognise
        // the end across several reads.
        for (char c : r) {
            schreiben(fd, std::string(1, c));
            std::this_thread::sleep_for(1ms);
        }
        s.push_back(antwort_lesen(fd).status);
        // Then a body over the limit on the same connection.
        schreiben(fd, "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 9999\r\n\r\n");
        // The body is never sent; the announced 9999 bytes are enough for the 413. It also shows
        // that the connection stayed open after the 200.
        s.push_back(antwort_lesen(fd).status);
        ::close(fd);
        return s;
    });
    // In the order of reading: the refused bundle, nothing after it, the request in pieces, the
    // body over the limit.
    EXPECT_EQ(stati, (std::vector<int>{400, 0, 200, 413}));
}

}  // namespace
}  // namespace vemdo::test
