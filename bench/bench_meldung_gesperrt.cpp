// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's server while another program holds the tournament file's lock: the tables
// keep reporting (each report must wait for the lock or be answered at once) and phones keep
// asking for /status. Printed: the answers to the reports by status, their latency, and the
// latency of /status (median, p99, max), then one report after the lock was let go.
//     bench_meldung_gesperrt [--sekunden N] [--programm PATH]  (PATH: another vemdo-tabelle to compare)
#include "bench/messung.h"
#include "leitung/datei/dateisperre.h"
#include "leitung/datei/turnierdatei.h"

#include <QUrl>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace vemdo;
using Uhr = std::chrono::steady_clock;

constexpr int spieler = 280, tische = spieler / 4;
constexpr auto status_takt = std::chrono::milliseconds(20);
// A report every 250 ms stays below the limit of one client address, so that each meets the lock.
constexpr auto melde_takt = std::chrono::milliseconds(250);
constexpr int warte_ms = 15000;  // an answer later than this counts as none

// One request on a connection of its own to 127.0.0.1; the status, 0 when nothing came.
int anfrage(int port, const std::string& bytes) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int status = 0;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        std::string roh;
        char puffer[16384];
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, warte_ms) <= 0) break;
            const ssize_t n = ::recv(fd, puffer, sizeof puffer, 0);
            if (n <= 0) break;
            roh.append(puffer, static_cast<std::size_t>(n));
            const std::size_t kopf = roh.find("\r\n\r\n");
            if (kopf == std::string::npos) continue;
            const std::size_t l = roh.find("Content-Length: ");
            const std::size_t laenge = l == std::string::npos || l > kopf ? 0 : std::stoul(roh.substr(l + 16));
            if (roh.size() >= kopf + 4 + laenge) break;
        }
        if (roh.size() > 12) status = std::atoi(roh.c_str() + 9);
    }
    ::close(fd);
    return status;
}

std::string melden(const std::string& link, int a, int b) {
    const std::string rumpf = "a=" + std::to_string(a) + "&b=" + std::to_string(b);
    return "POST /tisch/" + link + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(rumpf.size()) + "\r\n\r\n" + rumpf;
}

const std::string status_anfrage = "GET /status HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";

// The command line's server on datei; its pid and port (0: it did not start).
std::pair<pid_t, int> server_starten(std::string programm, const std::string& datei) {
    std::vector<std::string> args{programm, "--netz", "127.0.0.1:0", "--tischmeldung", "--turnier", datei};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rohr[2];
    if (::pipe(rohr) != 0) return {-1, 0};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(rohr[1], STDOUT_FILENO);
        ::close(rohr[0]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(rohr[1]);
    std::string zeile;
    char c;
    while (::read(rohr[0], &c, 1) == 1 && c != '\n') zeile += c;
    ::close(rohr[0]);
    return {pid, QUrl(QString::fromStdString(zeile)).port()};
}

void zeile(const char* was, const std::vector<double>& ms) {
    std::printf("%-34s %6zu   Median %7.2f ms   p99 %7.2f ms   max %7.2f ms\n", was, ms.size(), messung::quantil(ms, 0.5),
                messung::quantil(ms, 0.99), messung::quantil(ms, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    int sekunden = 10;
    std::string programm = VEMDO_TABELLE;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--sekunden") == 0) sekunden = std::max(2, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--programm") == 0) programm = argv[i + 1];
    }
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / ("bench_meldung_gesperrt_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string datei = (ordner / "abend.vdt").string();
    Turnierleitung tl = *Turnierleitung::anlegen(spieler, Turniervorgaben{}).turnier;
    tl.naechste_runde_auslosen();
    tl.tischgeheimnis_anlegen();
    if (turnier_speichern(tl, datei) != Schreibergebnis::geschrieben) return 1;
    const auto [pid, port] = server_starten(programm, datei);
    if (port <= 0) {
        std::fprintf(stderr, "Der Server ist nicht gestartet.\n");
        return 1;
    }
    const Turnierleitung gelesen = *turnier_oeffnen(datei).turnier;  // with the address the server stored

    // This program stands for another one holding the file, as a window or a step at a terminal does.
    Dateisperre andere(datei, "vemdo-turnier");
    if (andere.warten(std::chrono::seconds(5)) != Sperrstand::gehalten) {
        std::fprintf(stderr, "Die Sperre ist nicht zu bekommen.\n");
        return 1;
    }

    std::mutex m;
    std::vector<double> status_ms, meldung_ms;
    std::map<int, int> antworten;
    std::atomic<bool> fertig{false};
    std::thread tische_melden([&] {
        for (int t = 1; !fertig; t = t % tische + 1) {
            const auto naechste = Uhr::now() + melde_takt;
            const std::string link = *gelesen.tischlink(1, t, Team::a);
            int status = 0;
            const double d = messung::ms([&] { status = anfrage(port, melden(link, 60, 40)); });
            {
                std::lock_guard<std::mutex> g(m);
                meldung_ms.push_back(d);
                ++antworten[status];
            }
            std::this_thread::sleep_until(naechste);
        }
    });
    std::thread telefone([&] {
        while (!fertig) {
            const auto naechste = Uhr::now() + status_takt;
            int status = 0;
            const double d = messung::ms([&] { status = anfrage(port, status_anfrage); });
            {
                std::lock_guard<std::mutex> g(m);
                status_ms.push_back(status == 200 ? d : warte_ms);
            }
            std::this_thread::sleep_until(naechste);
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(sekunden));
    fertig = true;
    tische_melden.join();
    telefone.join();
    andere.freigeben();
    int danach = 0;
    const double danach_ms = messung::ms([&] { danach = anfrage(port, melden(*gelesen.tischlink(1, 1, Team::b), 60, 40)); });

    std::printf("%s\n", programm.c_str());
    std::printf("Kommandozeilen-Server, %d Spieler, Turnierdatei %d s lang von einem anderen Programm gesperrt\n", spieler, sekunden);
    zeile("/status während der Sperre", status_ms);
    zeile("Meldungen während der Sperre", meldung_ms);
    std::printf("  Antworten:");
    for (const auto& [status, n] : antworten) std::printf(" %d × %d", n, status);
    std::printf("\nMeldung nach der Sperre: %d in %.2f ms\n", danach, danach_ms);

    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(ordner);
    return 0;
}
