// SPDX-License-Identifier: GPL-3.0-or-later
// The door of a 280-player evening: every registered player checks in from a phone of his own
// (280 loopback source addresses, 127.0.y.z), once as the queue arrives (all 280 within one
// minute, evenly) and once all at once (eight at a time), against a server in this
// program's event loop that saves each check-in into the tournament file under its lock before it
// answers, as the command line's server does. Printed: the check-ins answered "angemeldet", those
// found in the file afterwards, the whole time, and the latency (median, p99, max).
#include "bench/messung.h"
#include "leitung/datei/anmeldung_datei.h"
#include "leitung/datei/turnierdatei.h"
#include "netz/anmelderouten.h"
#include "netz/anmeldestelle.h"
#include "netz/netzserver.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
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
using messung::median;
using messung::quantil;
using Uhr = std::chrono::steady_clock;

constexpr int spieler = 280, gleichzeitig = 8;
constexpr int warten_ms = 10000;
constexpr auto takt_dauer = std::chrono::seconds(60);  // the queue of the paced run: 280 within it

// A loopback source address of its own for phone i: 127.0.1.1, 127.0.1.2, ...
std::uint32_t quelle(int i) { return (127u << 24) | (static_cast<std::uint32_t>(1 + i / 250) << 8) | static_cast<std::uint32_t>(1 + i % 250); }

// One check-in on a connection of its own from source; whether the answer says "angemeldet".
bool einchecken(int port, std::uint32_t source, int nr) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in von{};
    von.sin_family = AF_INET;
    von.sin_addr.s_addr = htonl(source);
    sockaddr_in zu{};
    zu.sin_family = AF_INET;
    zu.sin_port = htons(static_cast<uint16_t>(port));
    zu.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = false;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&von), sizeof von) == 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&zu), sizeof zu) == 0) {
        const std::string rumpf = "nr=" + std::to_string(nr);
        const std::string bytes = "POST /anmeldung HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                  "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                  std::to_string(rumpf.size()) + "\r\n\r\n" + rumpf;
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::string roh;
        char puffer[8192];
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, warten_ms) <= 0) break;
            const ssize_t n = ::recv(fd, puffer, sizeof puffer, 0);
            if (n <= 0) break;
            roh.append(puffer, static_cast<std::size_t>(n));
        }
        ok = roh.starts_with("HTTP/1.1 200") && roh.find("ist angemeldet") != std::string::npos;
    }
    ::close(fd);
    return ok;
}

struct Lauf {
    const char* name;
    bool im_takt;
};

// One run on a fresh file; whether every check-in was answered and is in the file.
bool laufen(const Lauf& lauf) {
    const auto ordner = std::filesystem::temp_directory_path() / ("bench_anmeldung_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string pfad = (ordner / "abend.vdt").string();
    std::vector<Namenseintrag> namen;
    for (int i = 1; i <= spieler; ++i) namen.push_back({"Spielerin " + std::to_string(i), "Verein " + std::to_string(i % 17)});
    Turnierleitung tl = *Turnierleitung::anlegen(namen, Turniervorgaben{}).turnier;
    if (!tl.alle_zur_anmeldung() || turnier_speichern(tl, pfad) != Schreibergebnis::geschrieben) return false;
    auto stand = std::make_shared<const Turnierleitung>(*turnier_oeffnen(pfad).turnier);

    Netzserver server;
    QString fehler;
    if (!server.starten(QHostAddress::LocalHost, 0, fehler)) {
        std::fprintf(stderr, "%s\n", fehler.toStdString().c_str());
        return false;
    }
    server.zeigen(stand);
    Anmeldestelle stelle([&stand] { return stand.get(); }, [&](const Anmeldewunsch& w) {
        Anmeldeeingang e = anmeldung_in_datei(pfad, "bench", w);
        if (e.danach) {
            stand = e.danach;
            server.zeigen(stand);
        }
        return e;
    });
    anmelderouten_anmelden(server, stelle);
    const int port = server.waechter().serverPort();

    std::vector<double> zeiten(spieler);
    std::atomic<int> naechster{0}, angemeldet{0};
    const auto start = Uhr::now();
    auto fertig = std::async(std::launch::async, [&] {
        std::vector<std::thread> faeden;
        for (int f = 0; f < gleichzeitig; ++f)
            faeden.emplace_back([&] {
                for (int i = naechster++; i < spieler; i = naechster++) {
                    if (lauf.im_takt) std::this_thread::sleep_until(start + takt_dauer * i / spieler);
                    const auto t0 = Uhr::now();
                    if (einchecken(port, quelle(i), i + 1)) ++angemeldet;
                    zeiten[static_cast<std::size_t>(i)] = std::chrono::duration<double, std::milli>(Uhr::now() - t0).count();
                }
            });
        for (auto& t : faeden) t.join();
    });
    while (fertig.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double gesamt = std::chrono::duration<double>(Uhr::now() - start).count();
    server.anhalten();

    const GelesenesTurnier danach = turnier_oeffnen(pfad);
    const int in_datei = danach.turnier ? danach.turnier->anwesend() : -1;
    std::printf("%-26s %11d %9d %8d %9.2f %9.2f %9.2f %9.2f\n", lauf.name, angemeldet.load(), in_datei, spieler - in_datei, gesamt,
                median(zeiten), quantil(zeiten, 0.99), *std::max_element(zeiten.begin(), zeiten.end()));
    std::filesystem::remove_all(ordner);
    return angemeldet.load() == spieler && in_datei == spieler;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::printf("Anmeldung am Eingang: %d Spieler von %d Adressen, bis %d gleichzeitig, jede vor der Antwort in der Datei\n", spieler, spieler,
                gleichzeitig);
    std::printf("%-26s %11s %9s %8s %9s %9s %9s %9s\n", "Lauf", "angemeldet", "in Datei", "verloren", "Dauer s", "Median ms", "p99 ms", "max ms");
    bool gut = laufen({"280 in 60 s, gleichmäßig", true});
    gut = laufen({"alle auf einmal", false}) && gut;
    return gut ? 0 : 1;
}
