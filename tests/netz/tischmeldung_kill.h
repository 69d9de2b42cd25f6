// SPDX-License-Identifier: GPL-3.0-or-later
// A serving program killed with SIGKILL at random moments while the 70 tables of a 280-player
// round report: every report answered "gespeichert" is in the file when it opens again, and so is
// every report answered as waiting for the other team. The command line and the window run it.
#pragma once

#include "leitung/datei/turnierdatei.h"

#include "generator/datei_hilfe.h"
#include "netz/netz_hilfe.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <sys/wait.h>

namespace vemdo::test {

inline constexpr int kill_tische = 70;

struct Killlauf {
#if defined(__SANITIZE_ADDRESS__)
    // A sanitized program starts and answers several times slower: fewer kills, each later, still
    // while the tables report.
    int mindest_kills = 12;
    int laengste_pause_ms = 600;
#else
    int mindest_kills = 50;
    int laengste_pause_ms = 200;                // a kill comes this long at most after the server listens
#endif
    std::chrono::seconds frist{240};            // a sanitizer build on a busy machine answers slowly
    std::vector<std::string> programm;          // the program and its arguments before the file's
    std::vector<std::pair<std::string, std::string>> umgebung;  // set in the child
};

struct Killmeldung {
    int tisch;
    Team team;
    std::int32_t a, b;
};

// Team A first reports a wrong result, Team B the right one, then Team A corrects itself; the
// tables overlap, so that reports wait for the other team at every moment.
inline std::vector<Killmeldung> kill_meldungen() {
    std::vector<Killmeldung> m;
    const auto richtig = [](int t) { return std::pair<std::int32_t, std::int32_t>{10 * (t % 9), 100 - 10 * (t % 9)}; };
    for (int t = 1; t <= kill_tische + 2; ++t) {
        if (t <= kill_tische) m.push_back({t, Team::a, richtig(t).first + 10, richtig(t).second - 10});
        if (t >= 2 && t - 1 <= kill_tische) m.push_back({t - 1, Team::b, richtig(t - 1).first, richtig(t - 1).second});
        if (t >= 3 && t - 2 <= kill_tische) m.push_back({t - 2, Team::a, richtig(t - 2).first, richtig(t - 2).second});
    }
    return m;
}

struct Serverprozess {
    pid_t pid = -1;
    int port = 0;
};

// A started server with the thread that kills it: ended however the test leaves it, never left running.
class Serverlauf {
public:
    explicit Serverlauf(pid_t pid) : pid_(pid) {}
    Serverlauf(const Serverlauf&) = delete;
    Serverlauf& operator=(const Serverlauf&) = delete;
    ~Serverlauf() {
        if (pid_ > 0) beenden();
    }
    void toeten_nach(std::chrono::milliseconds frist) {
        killer_ = std::thread([pid = pid_, frist] {
            std::this_thread::sleep_for(frist);
            ::kill(pid, SIGKILL);
        });
    }
    // Waits for the killer, else kills it now; true when SIGKILL ended it.
    bool beenden() {
        if (killer_.joinable()) killer_.join();
        else ::kill(pid_, SIGKILL);
        int st = 0;
        ::waitpid(std::exchange(pid_, -1), &st, 0);
        return WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL;
    }

private:
    pid_t pid_;
    std::thread killer_;
};

// The program serving datei on 127.0.0.1; the port from the first line it prints.
inline Serverprozess kill_server_starten(const Killlauf& lauf, const std::string& datei) {
    std::vector<std::string> args = lauf.programm;
    args.push_back(datei);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rohr[2];
    if (::pipe(rohr) != 0) return {};
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::dup2(rohr[1], STDOUT_FILENO);
        ::close(rohr[0]);
        for (const auto& [name, wert] : lauf.umgebung) ::setenv(name.c_str(), wert.c_str(), 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(rohr[1]);
    std::string zeile;
    char c;
    while (::read(rohr[0], &c, 1) == 1 && c != '\n') zeile += c;
    ::close(rohr[0]);  // later output goes nowhere: a killed server is never waited on for it
    const std::size_t doppelpunkt = zeile.rfind(':');
    if (zeile.rfind("http://127.0.0.1:", 0) != 0 || doppelpunkt == std::string::npos) return {kind, 0};
    return {kind, std::atoi(zeile.c_str() + doppelpunkt + 1)};
}

// Each table reports from a phone address of its own (127.0.0.2, ...), as in the hall: a server
// that answers many reports in a row keeps under the limit of one address.
inline HttpAntwort kill_melden(int port, const std::string& link, const Killmeldung& m) {
    const std::string rumpf = "a=" + std::to_string(m.a) + "&b=" + std::to_string(m.b);
    return anfrage_roh(port, "POST /tisch/" + link + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
                                 "Content-Length: " + std::to_string(rumpf.size()) + "\r\n\r\n" + rumpf, 5s,
                       INADDR_LOOPBACK + 1 + static_cast<std::uint32_t>(m.tisch));
}

// A tournament file of 280 players in round 1 with its links' secret.
inline void kill_turnier_anlegen(const std::string& datei) {
    Turnierleitung tl = *Turnierleitung::anlegen(280, Turniervorgaben{}).turnier;
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_EQ(static_cast<int>(tl.runde(1).tische.size()), kill_tische);
    tl.tischgeheimnis_anlegen();
    ASSERT_EQ(turnier_speichern(tl, datei), Schreibergebnis::geschrieben);
}

inline void kill_lauf(const Killlauf& lauf, const std::string& datei) {
    ASSERT_NO_FATAL_FAILURE(kill_turnier_anlegen(datei));
    const Turnierleitung anfang = *turnier_oeffnen(datei).turnier;
    const std::vector<Killmeldung> alle = kill_meldungen();
    std::map<int, Teammeldung> gespeichert;                      // table: the result answered "gespeichert"
    std::map<std::pair<int, Team>, Teammeldung> wartend;          // the last report answered as waiting
    std::mt19937 zufall(20271003);
    std::uniform_int_distribution<int> frist_ms(0, lauf.laengste_pause_ms);
    std::size_t naechste = 0;
    int kills = 0, neustarts = 0, antworten = 0, unterbrochen = 0;
    const auto ende = std::chrono::steady_clock::now() + lauf.frist;
    while ((kills < lauf.mindest_kills || naechste < alle.size()) && std::chrono::steady_clock::now() < ende) {
        const Serverprozess s = kill_server_starten(lauf, datei);
        Serverlauf server(s.pid);
        ASSERT_GT(s.port, 0) << "the server did not start";
        ++neustarts;
        // Reopened: what was answered is there.
        const Turnierleitung jetzt = *turnier_oeffnen(datei).turnier;
        for (const auto& [t, e] : gespeichert) {
            ASSERT_TRUE(jetzt.runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis) << "Tisch " << t << " nach " << kills << " Kills";
            EXPECT_EQ(jetzt.tischstand(1, t).stand, Meldestand::gespeichert) << t;
        }
        for (const auto& [wer, m] : wartend) {
            const Tischstand st = jetzt.tischstand(1, wer.first);
            const auto& gelesen = wer.second == Team::a ? st.von_a : st.von_b;
            // The report killed before its answer may have been saved in place of the answered one.
            const bool unterwegs = naechste < alle.size() && alle[naechste].tisch == wer.first && alle[naechste].team == wer.second &&
                                   gelesen == Teammeldung{alle[naechste].a, alle[naechste].b};
            EXPECT_TRUE(gelesen == m || unterwegs) << "Tisch " << wer.first << " nach " << kills << " Kills";
        }
        // Killed at a random moment while reports go on; once there were kills enough, the last
        // server answers the rest, however slow the machine.
        const bool zufaellig = kills < lauf.mindest_kills;
        if (zufaellig) server.toeten_nach(std::chrono::milliseconds(frist_ms(zufall)));
        while (naechste < alle.size()) {
            const Killmeldung& m = alle[naechste];
            const HttpAntwort a = kill_melden(s.port, *anfang.tischlink(1, m.tisch, m.team), m);
            if (a.status == 0) {  // killed: the same report again after the restart
                ++unterbrochen;
                break;
            }
            ASSERT_TRUE(a.status == 200 || a.status == 409 || a.status == 503) << a.status << " " << a.rumpf;
            if (a.status == 503) continue;  // not saved, said so: sent again
            ++antworten;
            if (a.rumpf.find(">gespeichert<") != std::string::npos) {
                gespeichert[m.tisch] = {m.a, m.b};
                wartend.erase({m.tisch, Team::a});  // decided: the reports no longer wait
                wartend.erase({m.tisch, Team::b});
            }
            else if (a.status == 200) wartend[{m.tisch, m.team}] = {m.a, m.b};
            ++naechste;
        }
        kills += server.beenden() && zufaellig;  // the last server's end is no kill at a random moment
    }
    std::printf("Tischmeldungen: %d Kills (%d mitten in einer Meldung), %d Neustarts, %d beantwortete Meldungen, %zu Tische gespeichert\n", kills,
                unterbrochen, neustarts, antworten, gespeichert.size());
    EXPECT_GE(kills, lauf.mindest_kills);
    EXPECT_EQ(naechste, alle.size()) << "every report answered before the time ran out";
    const Turnierleitung ende_tl = *turnier_oeffnen(datei).turnier;
    EXPECT_TRUE(ende_tl.offene_tische().empty()) << "every table confirmed in the end";
    for (const auto& [t, e] : gespeichert) EXPECT_EQ(ende_tl.tischstand(1, t).stand, Meldestand::gespeichert) << t;
}

}  // namespace vemdo::test
