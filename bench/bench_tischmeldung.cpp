// SPDX-License-Identifier: GPL-3.0-or-later
// The tables report a 280-player round: all 70 tables report and confirm within one minute
// while 280 phones poll the status every 10 s and both teams' open report pages poll their table's
// state every 5 s, against a server in this program's event loop
// that saves each report into the tournament file before it answers, as the window does.
// Printed: the reports answered, the confirmed results found in the file, the latency of the
// reports (median, p99, max) and the event loop's delay (p99, max).
#include "bench/messung.h"
#include "leitung/datei/turnierdatei.h"
#include "netz/grenzen.h"
#include "netz/netzserver.h"
#include "netz/tischmeldestelle.h"
#include "netz/tischrouten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace vemdo;
using Uhr = std::chrono::steady_clock;

constexpr int tische = 70, telefone = 280;
constexpr auto dauer = std::chrono::seconds(60);
constexpr auto abfrage_takt = std::chrono::seconds(10);
constexpr auto seiten_takt = std::chrono::seconds(5);  // an open report page asks for its table's state
constexpr int takt_ms = 10;  // the event loop's probe

// One request on a connection of its own; the status, 0 when nothing came, and the ETag if asked.
int anfrage(int port, const std::string& bytes, std::string* etag = nullptr) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int status = 0;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::string roh;
        char puffer[8192];
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0) break;
            const ssize_t n = ::recv(fd, puffer, sizeof puffer, 0);
            if (n <= 0) break;
            roh.append(puffer, static_cast<std::size_t>(n));
            const std::size_t kopf = roh.find("\r\n\r\n");
            if (kopf == std::string::npos) continue;
            const std::size_t l = roh.find("Content-Length: ");
            const std::size_t laenge = l == std::string::npos ? 0 : std::stoul(roh.substr(l + 16));
            if (roh.size() >= kopf + 4 + laenge) break;
        }
        if (roh.size() > 12) status = std::atoi(roh.c_str() + 9);
        std::string klein = roh.substr(0, roh.find("\r\n\r\n"));
        std::transform(klein.begin(), klein.end(), klein.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (const std::size_t e = klein.find("\r\netag: "); etag && e != std::string::npos)
            *etag = roh.substr(e + 8, klein.find("\r\n", e + 8) - e - 8);
    }
    ::close(fd);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / ("bench_tischmeldung_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string datei = (ordner / "abend.vdt").string();
    Turnierleitung tl = *Turnierleitung::anlegen(telefone, Turniervorgaben{}).turnier;
    tl.naechste_runde_auslosen();
    tl.tischgeheimnis_anlegen();
    turnier_speichern(tl, datei);

    Netzserver server;
    server.zeigen(tl);
    int gespeichert_fehler = 0;
    Tischmeldestelle stelle([&] { return &tl; },
                            [&](int r, int t, Team team, std::int32_t a, std::int32_t b) {
                                Turnierleitung kopie = tl;
                                Meldeeingang e;
                                e.ergebnis = kopie.tisch_melden(r, t, team, a, b);
                                if (!e.ergebnis.geaendert) return e;
                                if (turnier_speichern(kopie, datei) != Schreibergebnis::geschrieben) {
                                    ++gespeichert_fehler;
                                    e.gespeichert = false;
                                    return e;
                                }
                                tl = std::move(kopie);
                                server.zeigen(tl);  // the pages follow, as in the window
                                return e;
                            },
                            [] { return std::chrono::steady_clock::now(); },
                            // Every phone of this program asks from 127.0.0.1; in the hall each has its own address.
                            2 * tische);
    stelle.annehmen_setzen(true);
    tischrouten_anmelden(server, stelle);
    QString grund;
    if (!server.starten(QHostAddress::LocalHost, 0, grund)) {
        std::fprintf(stderr, "%s\n", grund.toLocal8Bit().constData());
        return 1;
    }
    const int port = QUrl(server.adresse()).port();
    server.waechter().setJeAdresse(max_verbindungen);  // all its phones share 127.0.0.1

    // The event loop's delay: how late a 10 ms timer fires.
    std::vector<double> verzug_ms;
    QElapsedTimer seit;
    seit.start();
    qint64 erwartet = takt_ms;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        verzug_ms.push_back(static_cast<double>(std::max<qint64>(0, seit.elapsed() - erwartet)));
        erwartet = seit.elapsed() + takt_ms;
    });
    probe.start(takt_ms);

    std::mutex m;
    std::vector<double> meldung_ms;
    std::atomic<int> meldungen_ok{0}, abfragen{0}, abfragen_ok{0};
    std::atomic<bool> fertig{false};
    // The links made before the threads start: the tournament changes under the event loop.
    std::vector<std::array<std::string, 2>> links(tische + 1);
    for (int t = 1; t <= tische; ++t) links[static_cast<std::size_t>(t)] = {*tl.tischlink(1, t, Team::a), *tl.tischlink(1, t, Team::b)};
    const auto beginn = Uhr::now();
    // Each table: Team A reports at a random moment of the first 40 s, Team B confirms 5 s later.
    std::vector<std::thread> tisch_threads;
    for (int t = 1; t <= tische; ++t) {
        tisch_threads.emplace_back([&, t] {
            const auto los = beginn + std::chrono::milliseconds((t * 571) % 40000);
            for (const Team team : {Team::a, Team::b}) {
                std::this_thread::sleep_until(los + (team == Team::b ? std::chrono::seconds(5) : std::chrono::seconds(0)));
                const std::string rumpf = "a=" + std::to_string(10 * (t % 10)) + "&b=" + std::to_string(100 - 10 * (t % 10));
                const std::string bytes = "POST /tisch/" + links[static_cast<std::size_t>(t)][team == Team::a ? 0 : 1] +
                                          " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                          std::to_string(rumpf.size()) + "\r\n\r\n" + rumpf;
                const auto a = Uhr::now();
                const int status = anfrage(port, bytes);
                const double ms = std::chrono::duration<double, std::milli>(Uhr::now() - a).count();
                std::lock_guard g(m);
                meldung_ms.push_back(ms);
                meldungen_ok += status == 200;
            }
        });
    }
    // 280 phones, each polling /status every 10 s from its own moment on.
    std::vector<std::thread> telefon_threads;
    constexpr int je_thread = 20;
    for (int k = 0; k < telefone / je_thread; ++k) {
        telefon_threads.emplace_back([&, k] {
            std::vector<Uhr::time_point> naechste;
            for (int i = 0; i < je_thread; ++i) naechste.push_back(beginn + std::chrono::milliseconds(((k * je_thread + i) * 35) % 10000));
            while (!fertig) {
                const auto i = static_cast<std::size_t>(std::min_element(naechste.begin(), naechste.end()) - naechste.begin());
                std::this_thread::sleep_until(naechste[i]);
                if (fertig) break;
                ++abfragen;
                abfragen_ok += anfrage(port, "GET /status HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") == 200;
                naechste[i] += abfrage_takt;
            }
        });
    }
    // Both teams' report pages of every table, open all the while, each asking for its table's
    // state every 5 s with the ETag of its last answer.
    std::atomic<int> stand_fragen{0}, stand_ok{0}, stand_gleich{0};
    for (int k = 0; k < 2 * tische / je_thread; ++k) {
        telefon_threads.emplace_back([&, k] {
            std::vector<Uhr::time_point> naechste;
            std::vector<std::string> etags(je_thread);
            for (int i = 0; i < je_thread; ++i) naechste.push_back(beginn + std::chrono::milliseconds(((k * je_thread + i) * 97) % 5000));
            while (!fertig) {
                const auto i = static_cast<std::size_t>(std::min_element(naechste.begin(), naechste.end()) - naechste.begin());
                std::this_thread::sleep_until(naechste[i]);
                if (fertig) break;
                const int seite = k * je_thread + static_cast<int>(i);
                const std::string& link = links[static_cast<std::size_t>(seite / 2 + 1)][static_cast<std::size_t>(seite % 2)];
                ++stand_fragen;
                const int status = anfrage(port, "GET /tisch/" + link + "/stand HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                                     (etags[i].empty() ? "" : "If-None-Match: " + etags[i] + "\r\n") + "\r\n",
                                           &etags[i]);
                stand_ok += status == 200 || status == 304;
                stand_gleich += status == 304;
                naechste[i] += seiten_takt;
            }
        });
    }
    QTimer::singleShot(dauer, [&] { QCoreApplication::quit(); });
    std::thread warte([&] {
        for (auto& t : tisch_threads) t.join();
    });
    QCoreApplication::exec();
    fertig = true;
    warte.join();
    for (auto& t : telefon_threads) t.join();
    const double sekunden = std::chrono::duration<double>(Uhr::now() - beginn).count();

    const Turnierleitung gelesen = *turnier_oeffnen(datei).turnier;
    int in_datei = 0;
    for (int t = 1; t <= tische; ++t) in_datei += gelesen.tischstand(1, t).stand == Meldestand::gespeichert;
    std::printf("Tischmeldungen, %d Tische, %d Telefone, %.0f s\n", tische, telefone, sekunden);
    std::printf("  Meldungen beantwortet (200): %d von %d, Speicherfehler: %d\n", meldungen_ok.load(), 2 * tische, gespeichert_fehler);
    std::printf("  bestätigte Ergebnisse in der Datei: %d von %d\n", in_datei, tische);
    std::printf("  Abfragen /status: %d, beantwortet: %d\n", abfragen.load(), abfragen_ok.load());
    std::printf("  Abfragen /tisch/…/stand: %d, beantwortet: %d (unverändert, 304: %d)\n", stand_fragen.load(), stand_ok.load(), stand_gleich.load());
    std::printf("  Latenz einer Meldung: Median %.1f ms, p99 %.1f ms, max %.1f ms (Ziel p99 < 100 ms)\n", messung::quantil(meldung_ms, 0.5),
                messung::quantil(meldung_ms, 0.99), messung::quantil(meldung_ms, 1.0));
    std::printf("  Verzug der Ereignisschleife: p99 %.1f ms, max %.1f ms\n", messung::quantil(verzug_ms, 0.99), messung::quantil(verzug_ms, 1.0));
    std::filesystem::remove_all(ordner);
    return in_datei == tische && meldungen_ok == 2 * tische && stand_ok == stand_fragen ? 0 : 1;
}
