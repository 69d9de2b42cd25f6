// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile requests on 127.0.0.1: each gets its status, the tournament file stays byte for byte
// as it was, and the server goes on answering.
#include "netz/netzserver.h"

#include "generator/datei_hilfe.h"
#include "leitung/datei/turnierdatei.h"
#include "netz/grenzen.h"
#include "netz_hilfe.h"

#include <gmock/gmock.h>

#include <random>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

struct Missbrauch : testing::Test {
    TempOrdner ordner{"netz_missbrauch"};
    std::string pfad = (ordner.pfad / "t.vdt").string();
    std::string vorher;
    Netzserver netz;
    int port = 0;

    void SetUp() override {
        ASSERT_EQ(turnier_speichern(kleines_turnier(), pfad), Schreibergebnis::geschrieben);
        vorher = datei_lesen(pfad);
        const GelesenesTurnier g = turnier_oeffnen(pfad);
        ASSERT_TRUE(g.turnier) << g.fehler;
        QString fehler;
        ASSERT_TRUE(netz.starten(QHostAddress::LocalHost, 0, fehler)) << fehler.toStdString();
        netz.zeigen(*g.turnier);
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

TEST_F(Missbrauch, EachHostileRequestGetsItsStatus) {
    const std::string gross(max_kopf_bytes, 'x');
    const struct {
        const char* fall;
        std::string anfrage;
        int status;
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
        {"Ziel ohne Schrägstrich", "GET rangliste HTTP/1.1\r\n\r\n", 400},
        {"Steuerzeichen im Ziel", std::string("GET /\x01 HTTP/1.1\r\n\r\n"), 400},
        {"gefaltete Kopfzeile", "GET / HTTP/1.1\r\nHost: a\r\n  b\r\n\r\n", 400},
        {"Kopfzeile ohne Doppelpunkt", "GET / HTTP/1.1\r\nHost\r\n\r\n", 400},
        {"Punkte im Pfad", get("/res/../seite.css"), 404},
        {"Punkte vor dem Ziel", get("/../../etc/passwd"), 404},
        {"kodierte Punkte", get("/res/%2e%2e/%2e%2e/etc/passwd"), 404},
        {"kodierter Schrägstrich", get("/res/..%2f..%2fetc%2fpasswd"), 404},
        {"Datei des Turniers", get("/t.vdt"), 404},
        {"Hostname fremd", "GET / HTTP/1.1\r\nHost: example.invalid\r\n\r\n", 200},
        {"Verbindungsumbau", get("/", "Connection: Upgrade\r\nUpgrade: websocket\r\n"), 200},
        {"CONNECT", "CONNECT 127.0.0.1:22 HTTP/1.1\r\n\r\n", 400},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(frage(f.anfrage).status, f.status);
    }
}

TEST_F(Missbrauch, TenThousandRandomPathsAreNotFound) {
    std::mt19937 zufall(7);
    const std::string zeichen = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~%/!$&'()*+,;=:@";
    std::vector<std::string> pfade;
    for (int i = 0; i < 10'000; ++i) {
        std::string p = "/";
        const int n = 1 + static_cast<int>(zufall() % 40);
        for (int k = 0; k < n; ++k) p += zeichen[zufall() % zeichen.size()];
        if (p.find('?') == std::string::npos) pfade.push_back("/x" + p);  // never one of the pages
    }
    // On a few kept-alive connections, as browsers send them.
    const auto ergebnis = waehrenddessen([this, &pfade] {
        std::map<int, int> stati;
        constexpr std::size_t je_verbindung = 500;
        for (std::size_t i = 0; i < pfade.size(); i += je_verbindung) {
            const int fd = verbinden(port);
            for (std::size_t k = i; k < std::min(pfade.size(), i + je_verbindung); ++k) {
                schreiben(fd, get(pfade[k]));
                ++stati[antwort_lesen(fd).status];
            }
            ::close(fd);
        }
        return stati;
    });
    EXPECT_EQ(ergebnis, (std::map<int, int>{{404, static_cast<int>(pfade.size())}}));
}

TEST_F(Missbrauch, AHalfSentRequestIsClosedWithTimeoutAndAnIdleOneSilently) {
    const auto [halb, still] = waehrenddessen([this] {
        const int a = verbinden(port), b = verbinden(port);
        schreiben(a, "GET /rangliste HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Langsam: ");
        const HttpAntwort halb = antwort_lesen(a, 10s);
        const HttpAntwort still = antwort_lesen(b, 10s);
        char c;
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
    netz.waechter().setGegenstelle([](const QTcpSocket& s) { return s.peerAddress(); });
}

TEST_F(Missbrauch, MoreThanAHundredConnectionsAtOnceGetServiceUnavailable) {
    netz.waechter().setLeerlauf(max_leerlauf);  // none of them idles out while the others come
    const std::vector<int> offen = waehrenddessen([this] {
        std::vector<int> fds;
        for (int i = 0; i < max_verbindungen; ++i) fds.push_back(verbinden(port));
        return fds;
    });
    // All taken by the server before the next one comes.
    for (int i = 0; i < 1000 && netz.waechter().offene_verbindungen() < max_verbindungen; ++i) laufen_lassen(10ms);
    ASSERT_EQ(netz.waechter().offene_verbindungen(), max_verbindungen);
    const auto stati = waehrenddessen([this, &offen] {
        const HttpAntwort zuviel = anfrage_roh(port, get("/"));
        schreiben(offen.front(), get("/"));
        const HttpAntwort erste = antwort_lesen(offen.front());
        for (int fd : offen) ::close(fd);
        return std::pair{zuviel.status, erste.status};
    });
    EXPECT_EQ(stati.first, 503);
    EXPECT_EQ(stati.second, 200);
    for (int i = 0; i < 500 && netz.waechter().offene_verbindungen() > 0; ++i) laufen_lassen(10ms);
    EXPECT_EQ(netz.waechter().offene_verbindungen(), 0);
}

TEST_F(Missbrauch, SplitRequestsAreAnsweredAndPipelinedOnesRefused) {
    const auto stati = waehrenddessen([this] {
        std::vector<int> s;
        // Requests sent before the answer to the one before: refused as a whole, then closed.
        const int vorab = verbinden(port);
        schreiben(vorab, get("/") + get("/status") + get("/nichts"));
        s.push_back(antwort_lesen(vorab).status);
        s.push_back(antwort_lesen(vorab, 1s).status);
        ::close(vorab);
        const int fd = verbinden(port);
        // A request in pieces, byte by byte across the head's end.
        const std::string r = get("/rangliste");
        for (char c : r) {
            schreiben(fd, std::string(1, c));
            std::this_thread::sleep_for(1ms);
        }
        s.push_back(antwort_lesen(fd).status);
        // Then a body over the limit on the same connection.
        schreiben(fd, "POST / HTTP/1.1\r\nContent-Length: 9999\r\n\r\n");
        s.push_back(antwort_lesen(fd).status);
        ::close(fd);
        return s;
    });
    EXPECT_EQ(stati, (std::vector<int>{400, 0, 200, 413}));
}

}  // namespace
}  // namespace vemdo::test
