// SPDX-License-Identifier: GPL-3.0-or-later
// Asking the server as a phone would: raw bytes over a socket to 127.0.0.1 from a thread of its
// own while the test's thread runs the server's event loop; a small tournament with byes, a
// withdrawn and a late player.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vemdo::test {

using namespace std::chrono_literals;

struct HttpAntwort {
    int status = 0;  // 0: no answer (closed or timed out)
    std::map<std::string, std::string> kopf;  // names in lower case
    std::string rumpf;
    std::string k(const std::string& name) const {
        const auto it = kopf.find(name);
        return it == kopf.end() ? std::string() : it->second;
    }
};

// From quelle, another address of 127/8 than 127.0.0.1 where a test needs phones of their own.
inline int verbinden(int port, std::uint32_t quelle = INADDR_LOOPBACK) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (quelle != INADDR_LOOPBACK) {
        sockaddr_in von{};
        von.sin_family = AF_INET;
        von.sin_addr.s_addr = htonl(quelle);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&von), sizeof von) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline void schreiben(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Reads one answer: the head, then as many bytes as Content-Length says (none after a 304, none
// when ohne_rumpf: the answer to HEAD).
inline HttpAntwort antwort_lesen(int fd, std::chrono::milliseconds warten = 15s, bool ohne_rumpf = false) {
    std::string roh;
    HttpAntwort a;
    const auto ende = std::chrono::steady_clock::now() + warten;
    std::size_t kopfende = std::string::npos, laenge = 0;
    while (std::chrono::steady_clock::now() < ende) {
        if (kopfende != std::string::npos && roh.size() >= kopfende + 4 + laenge) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char puffer[65536];
        const ssize_t n = ::recv(fd, puffer, sizeof puffer, 0);
        if (n <= 0) break;
        roh.append(puffer, static_cast<std::size_t>(n));
        if (kopfende == std::string::npos && (kopfende = roh.find("\r\n\r\n")) != std::string::npos) {
            std::size_t z = roh.find("\r\n");
            a.status = std::stoi(roh.substr(9, 3));
            while (z < kopfende) {
                const std::size_t naechste = roh.find("\r\n", z + 2);
                const std::string zeile = roh.substr(z + 2, naechste - z - 2);
                const std::size_t d = zeile.find(':');
                std::string name = zeile.substr(0, d);
                for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                a.kopf[name] = zeile.substr(zeile.find_first_not_of(' ', d + 1));
                z = naechste;
            }
            if (a.kopf.contains("content-length") && !ohne_rumpf) laenge = std::stoul(a.kopf["content-length"]);
        }
    }
    if (kopfende != std::string::npos) a.rumpf = roh.substr(kopfende + 4, laenge);
    return a;
}

// One request on a connection of its own.
inline HttpAntwort anfrage_roh(int port, std::string_view bytes, std::chrono::milliseconds warten = 15s,
                               std::uint32_t quelle = INADDR_LOOPBACK) {
    const int fd = verbinden(port, quelle);
    if (fd < 0) return {};
    schreiben(fd, bytes);
    HttpAntwort a = antwort_lesen(fd, warten);
    ::close(fd);
    return a;
}

inline std::string get(std::string_view pfad, std::string_view kopf = "") {
    return "GET " + std::string(pfad) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(kopf) + "\r\n";
}

// Runs f in a thread of its own while this thread serves; its result.
template <class F>
auto waehrenddessen(F f) {
    auto ergebnis = std::async(std::launch::async, std::move(f));
    while (ergebnis.wait_for(1ms) != std::future_status::ready) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return ergebnis.get();
}

// Lets the event loop run for a while (timers, closed sockets).
inline void laufen_lassen(std::chrono::milliseconds d) {
    const auto ende = std::chrono::steady_clock::now() + d;
    while (std::chrono::steady_clock::now() < ende) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline void runde_auswerten(Turnierleitung& tl, int r) {
    for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t)
        ASSERT_TRUE(tl.ergebnis_eintragen(r, t, 60 + 10 * (t % 3), 40 - 10 * (t % 3)));
}

// 14 players: byes every round; player 3 withdrawn after round 1, a late player from round 2;
// round 2 drawn without results. Names with umlauts and markup.
inline Turnierleitung kleines_turnier() {
    std::vector<Namenseintrag> namen;
    const char* liste[] = {"Jürgen Müller", "Anna Schmidt", "Bernd Weiß", "<script>alert(1)</script>", "Özlem Yılmaz",
                           "\"><img src=x onerror=alert(1)>", "Clara Becker", "Dieter Hoffmann", "Eva Schäfer", "Frank Koch",
                           "Gisela Richter", "Hans Klein", "Ingrid Wolf", "Jan Neumann"};
    for (const char* n : liste) namen.push_back({n, "SC Grün-Weiß"});
    Turniervorgaben v;
    v.seed = 5;
    Turnierleitung tl = *Turnierleitung::anlegen(namen, v).turnier;
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    runde_auswerten(tl, 1);
    EXPECT_TRUE(tl.abmelden(3));
    EXPECT_TRUE(tl.nachmelden("Karl Nachzügler", ""));
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    return tl;
}

}  // namespace vemdo::test
