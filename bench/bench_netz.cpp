// SPDX-License-Identifier: GPL-3.0-or-later
// The window's phone server at a full hall: 280 phones each polling /status every 10 s (with
// If-None-Match, as the pages do) and 280 searches of the seat finder in one minute, each
// search followed by the player's page, while the tournament changes every 10 s (a result
// entered: the pages rebuilt in the event loop). Time is compressed by a factor (default 5:
// the minute takes 12 s, each phone polls every 2 s), so the same requests come five times as
// dense; a phone keeps its connection open between requests as a browser does, and the server's
// wait on a kept connection after an answer shrinks by the same factor. Prints every request's answer, p50/p99/max latency, the pages' rebuild time and the
// event loop's longest delay, measured by a 5 ms timer in the serving thread.
//
//     bench_netz [RAFFUNG]
#include "bench/messung.h"
#include "netz/grenzen.h"
#include "netz/netzserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace vemdo;
using Uhr = std::chrono::steady_clock;

constexpr int telefone = 280;
constexpr int faeden = 8;
constexpr double minute_s = 60.0, abfrage_s = 10.0, aenderung_s = 10.0;
constexpr int runden = 5;

Turnierleitung turnier() {
    Turniervorgaben v;
    v.seed = 11;
    Turnierleitung tl = *Turnierleitung::anlegen(telefone, v).turnier;
    for (int r = 1; r <= runden; ++r) {
        tl.naechste_runde_auslosen();
        if (r < runden)
            for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t) tl.ergebnis_eintragen(r, t, 60 + t % 5 * 10, 40 - t % 5 * 10);
    }
    return tl;
}

struct Verbindung {
    int fd = -1;
    int port = 0;
    std::string etag;

    bool oeffnen() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        const int ja = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &ja, sizeof ja);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    // One request and its whole answer on the kept-alive connection (opened again when closed): its status.
    int fragen(const std::string& pfad, bool mit_etag) {
        for (int versuch = 0; versuch < 2; ++versuch) {
            if (fd < 0 && !oeffnen()) return 0;
            std::string r = "GET " + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            if (mit_etag && !etag.empty()) r += "If-None-Match: " + etag + "\r\n";
            r += "\r\n";
            if (::send(fd, r.data(), r.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(r.size())) {
                const int s = lesen(mit_etag);
                if (s != 0) return s;
            }
            ::close(fd);
            fd = -1;
        }
        return 0;
    }
    int lesen(bool etag_merken) {
        std::string roh;
        std::size_t kopf = std::string::npos, laenge = 0;
        while (kopf == std::string::npos || roh.size() < kopf + 4 + laenge) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) return 0;
            char puffer[65536];
            const ssize_t n = ::recv(fd, puffer, sizeof puffer, 0);
            if (n <= 0) return 0;
            roh.append(puffer, static_cast<std::size_t>(n));
            if (kopf == std::string::npos && (kopf = roh.find("\r\n\r\n")) != std::string::npos) {
                const auto cl = roh.find("Content-Length: ");
                if (cl != std::string::npos && cl < kopf) laenge = std::stoul(roh.substr(cl + 16));
                const auto et = roh.find("ETag: ");
                if (etag_merken && et != std::string::npos && et < kopf) etag = roh.substr(et + 6, roh.find("\r\n", et) - et - 6);
            }
        }
        return std::stoi(roh.substr(9, 3));
    }
};

struct Messung {
    std::mutex m;
    std::vector<double> ms;
    std::map<int, int> stati;
    void eintragen(double d, int s) {
        std::lock_guard l(m);
        ms.push_back(d);
        ++stati[s];
    }
};

// One thread's phones: each loads the start page, then polls; each searches once in the minute.
void telefone_fuehren(int port, int erster, int anzahl, double raffung, Uhr::time_point start, Messung& mess) {
    struct Ereignis {
        double t;
        int telefon;
        bool suche;
    };
    std::vector<Verbindung> v(static_cast<std::size_t>(anzahl));
    std::vector<Ereignis> plan;
    for (int i = 0; i < anzahl; ++i) {
        v[static_cast<std::size_t>(i)].port = port;
        const int nr = erster + i;
        const double versatz = abfrage_s * nr / telefone;  // the phones spread over the period
        for (double t = versatz; t < minute_s; t += abfrage_s) plan.push_back({t / raffung, i, false});
        plan.push_back({minute_s * (nr + 0.5) / telefone / raffung, i, true});
    }
    std::sort(plan.begin(), plan.end(), [](const Ereignis& a, const Ereignis& b) { return a.t < b.t; });
    const auto messen = [&](Verbindung& c, const std::string& pfad, bool etag) {
        const auto t = Uhr::now();
        const int s = c.fragen(pfad, etag);
        mess.eintragen(std::chrono::duration<double, std::milli>(Uhr::now() - t).count(), s);
    };
    for (const Ereignis& e : plan) {
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(e.t)));
        Verbindung& c = v[static_cast<std::size_t>(e.telefon)];
        if (e.suche) {
            const int nr = erster + e.telefon + 1;
            messen(c, "/suche?q=A_Sp_" + std::to_string(nr), false);
            messen(c, "/spieler/" + std::to_string(nr), false);
        } else {
            messen(c, "/status", true);
        }
    }
    for (Verbindung& c : v)
        if (c.fd >= 0) ::close(c.fd);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const double raffung = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 5.0;
    Turnierleitung tl = turnier();
    Netzserver server;
    QElapsedTimer bau;
    bau.start();
    server.zeigen(tl);
    const double bau_ms = static_cast<double>(bau.nsecsElapsed()) / 1e6;
    QString fehler;
    if (!server.starten(QHostAddress::LocalHost, 0, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.toLocal8Bit().constData());
        return 1;
    }
    const int port = server.waechter().serverPort();
    // Every phone of this program asks from 127.0.0.1; in the hall each has its own address.
    server.waechter().setJeAdresse(max_verbindungen);
    // The kept connection's wait shrinks with the time, so that as many connections are open at once as in real time.
    server.waechter().setNachlauf(std::chrono::milliseconds(static_cast<long>(std::chrono::milliseconds(nachlauf).count() / raffung)));

    // The event loop's delay: how late a 5 ms timer fires.
    QElapsedTimer schlag;
    schlag.start();
    double groesste_verspaetung = 0;
    int hoechst_offen = 0;
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        hoechst_offen = std::max(hoechst_offen, server.waechter().offene_verbindungen());
        groesste_verspaetung = std::max(groesste_verspaetung, static_cast<double>(schlag.nsecsElapsed()) / 1e6 - 5.0);
        schlag.restart();
    });
    takt.start(5);

    // A result every 10 s of the minute: the pages rebuilt while phones ask.
    std::vector<double> umbau_ms;
    int tisch = 0;
    QTimer aenderung;
    QObject::connect(&aenderung, &QTimer::timeout, [&] {
        ++tisch;
        tl.ergebnis_eintragen(runden, tisch, 70, 30);
        QElapsedTimer t;
        t.start();
        server.zeigen(tl);
        umbau_ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    });
    aenderung.start(static_cast<int>(aenderung_s * 1000 / raffung));

    Messung mess;
    const auto start = Uhr::now() + std::chrono::milliseconds(200);
    std::vector<std::future<void>> laeufe;
    for (int f = 0; f < faeden; ++f)
        laeufe.push_back(std::async(std::launch::async, telefone_fuehren, port, f * telefone / faeden, telefone / faeden, raffung, start,
                                    std::ref(mess)));
    for (auto& l : laeufe)
        while (l.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    takt.stop();
    aenderung.stop();

    int beantwortet = 0;
    for (const auto& [s, n] : mess.stati)
        if (s != 0) beantwortet += n;
    std::printf("Telefonseiten: %d Telefone, Abfrage alle %.0f s, %d Suchen in einer Minute, Zeit %.0f-fach gerafft (%.1f s)\n", telefone,
                abfrage_s, telefone, raffung, minute_s / raffung);
    std::printf("  Anfragen: %zu, beantwortet: %d", mess.ms.size(), beantwortet);
    for (const auto& [s, n] : mess.stati) std::printf(", Status %d: %d", s, n);
    std::printf("\n  Antwortzeit: p50 %.2f ms, p99 %.2f ms, max %.2f ms (Ziel p99 < 50 ms)\n", messung::quantil(mess.ms, 0.5), messung::quantil(mess.ms, 0.99),
                messung::quantil(mess.ms, 1.0));
    std::printf("  Seiten bauen (280 Spieler, %d Runden): erstes Mal %.1f ms, bei Änderung max %.1f ms (%zu Änderungen)\n", runden, bau_ms,
                umbau_ms.empty() ? 0.0 : *std::max_element(umbau_ms.begin(), umbau_ms.end()), umbau_ms.size());
    std::printf("  Ereignisschleife: größte Verzögerung %.1f ms (Ziel < 50 ms)\n", groesste_verspaetung);
    std::printf("  Verbindungen: höchstens %d offen zugleich (Grenze %d)\n", hoechst_offen, max_verbindungen);
    const int bedient = mess.stati[200] + mess.stati[304];
    return bedient == static_cast<int>(mess.ms.size()) ? 0 : 1;
}
