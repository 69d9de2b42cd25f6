// SPDX-License-Identifier: GPL-3.0-or-later
// The phone server at a full hall, on 127.0.0.1 only (each device asks from an address of 127/8
// of its own, as in the hall's network each has its own), against the server class the window uses
// (in this program's event loop, saving each report into the file before it answers) or against
// the command line's server (--programm PATH: "PATH --netz 127.0.0.1:0 --tischmeldung --turnier").
//
//   dauerlauf  280 phones each polling /status every 4 s and reloading their page when the
//              tournament changed (gzip accepted, as a phone does), 140 open report pages polling
//              their table's state every 5 s, the 70 tables of two rounds reporting and
//              confirming, the desk drawing after each round. Printed: every answer by status
//              (goal: no 503), the tables confirmed, the draws, the bytes per phone per round,
//              the most connections open and the server's resident memory.
//   fairness   500 slow connections from 127.0.0.2 (a head sent a byte a second, opened again
//              whenever closed; --leer N: N idle ones instead, sending nothing) while one phone
//              from 127.0.0.1 polls /status every 50 ms.
//              Printed: the phone's answers (goal ≥ 99 %) and p50/p99/max (goal p99 < 50 ms).
//   speicher   150 phones at once on /rangliste: the server's resident memory before,
//              at the peak and 3 s after.
//   seiten     the bytes of every page, its style and script, plain and gzip-compressed.
//
//     bench_netz_halle dauerlauf|fairness|speicher|seiten [--programm PATH] [--sekunden N] [--leer N]
#include "bench/messung.h"
#include "leitung/datei/turnierdatei.h"
#include "netz/netzserver.h"
#include "netz/tischmeldestelle.h"
#include "netz/tischrouten.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace vemdo;
using Uhr = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Two report pages stand open per table, one for each team: 280 / 4 gives 70 tables and 140 pages.
// links_von and the main loop of dauerlauf count on these 70 tables in every round.
constexpr int spieler = 280, tische = spieler / 4, tischseiten = 2 * tische;
// The starting offsets in dauerlauf spell these periods out again as 4000 and 5000 ms, so a change
// here needs the same change there, or the devices no longer spread evenly over one period.
constexpr auto status_takt = 4s, stand_takt = 5s;
constexpr std::uint32_t zweite_adresse = 0x7F000002;  // 127.0.0.2: the one device of the fairness run
constexpr int langsame = 500;
constexpr int hoechstens_leer = 5000;  // the idle ones of the device, at most
constexpr auto telefon_takt = 50ms;
constexpr int gleichzeitig = 150;  // the burst of the memory run
// Time for one whole answer: lesen sets a deadline once and gives each poll what is left of it, so
// an answer that trickles in cannot stretch the wait.
constexpr auto antwort_frist = 5s;
// main enters round 1 itself, therefore the tables start with round 2. dauerlauf plays the rounds
// erste and erste + 1 and indexes its links by round number, with empty entries for 0 and 1.
constexpr int erste = 2;  // the first round the tables report

// Each device of the hall its own address of 127/8 (127.G.x.y), as each phone has its own in the
// hall's network; every one of them asks 127.0.0.1.
std::uint32_t telefon_adresse(int gruppe, int nr) { return 0x7F000000u | static_cast<std::uint32_t>(gruppe) << 16 | static_cast<std::uint32_t>(nr + 1); }

// Opens a connection to 127.0.0.1:port from quelle (an address of 127/8), within frist.
int verbinden(int port, std::uint32_t quelle = INADDR_LOOPBACK, std::chrono::milliseconds frist = 2000ms) {
    // Non-blocking for the connect, so that poll below can limit the wait to frist; a blocking
    // connect would wait as long as the kernel likes. The caller owns the descriptor returned, and
    // -1 stands for every failure.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    const int ja = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &ja, sizeof ja);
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
    // EINPROGRESS is the usual reply of a non-blocking connect that is still under way; any other
    // error is final.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    // A socket turns writable when the connect has ended, whether it succeeded or failed. SO_ERROR
    // tells which, so both checks are needed before the descriptor counts as connected.
    pollfd p{fd, POLLOUT, 0};
    int fehler = 0;
    socklen_t l = sizeof fehler;
    if (::poll(&p, 1, static_cast<int>(frist.count())) != 1 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &fehler, &l) != 0 || fehler != 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor goes out in blocking mode again: send in fragen then waits for room instead
    // of coming back short, while lesen limits its own wait with poll.
    return fd;
}

// status holds the HTTP code, 0 when no complete answer came, and -1 when more bytes arrived than
// Content-Length announced. kopf ends with the line break of its last field, which feld relies on.
struct Antwort {
    int status = 0;  // 0: none came
    std::string kopf, rumpf;
    std::size_t bytes = 0;  // on the wire, head and body
    // Looks a header field up without regard to case: a lowered copy is searched, so name must be
    // given in lower case, while the value is cut from the original head and an ETag keeps its
    // exact spelling. A missing field gives an empty string.
    std::string feld(const std::string& name) const {
        std::string k = kopf;
        std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::size_t p = k.find("\r\n" + name + ":");
        if (p == std::string::npos) return {};
        // p stands on the line break before the field, so p + name.size() + 3 skips CR, LF, the
        // name and the colon. After "HTTP/1.1 200 OK" p is 15; for "etag" the search starts at 22,
        // the blank, and the value at 23. The end is sought from p + 2, past the line break that
        // was just matched.
        const std::size_t a = kopf.find_first_not_of(' ', p + name.size() + 3), e = kopf.find("\r\n", p + 2);
        return kopf.substr(a, e - a);
    }
};

// A browser's connection: kept open between requests, opened anew when the server closed it
// (a request on a kept connection that gets no byte back is sent once more on a new one).
struct Kunde {
    // A Kunde closes its descriptor when it is destroyed, so it may be copied only while fd is -1,
    // as when the vectors of dauerlauf are filled; two copies of an open one would both close the
    // same number.
    int port = 0;
    std::uint32_t quelle = INADDR_LOOPBACK;
    int fd = -1;

    ~Kunde() { schliessen(); }
    // May be called repeatedly: fd goes back to -1, which also tells fragen to connect anew.
    void schliessen() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    // At most two attempts. A kept connection may have been closed by the server in the meantime,
    // so an empty result there leads to a second try on a new connection; on a new connection the
    // empty result is final. Time-outs and cut-off answers also come back as status 0, so one call
    // can last two waits of antwort_frist plus the connect.
    Antwort fragen(const std::string& anfrage, bool kopf_allein = false) {
        for (int versuch = 0; versuch < 2; ++versuch) {
            const bool neu = fd < 0;
            if (neu && (fd = verbinden(port, quelle)) < 0) return {};
            Antwort a;
            if (::send(fd, anfrage.data(), anfrage.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(anfrage.size())) a = lesen(kopf_allein);
            if (a.status != 0) {
                // The server has announced that it will close, so the connection is given up now
                // and the next request does not spend its first attempt on it.
                if (a.feld("connection") == "close") schliessen();
                return a;
            }
            schliessen();
            if (neu) return a;
        }
        return {};
    }
    // Reads one answer framed by Content-Length. A time-out, an error or a close before the last
    // byte gives an empty Antwort, and fragen then drops the connection.
    Antwort lesen(bool kopf_allein) {
        std::string roh;
        Antwort a;
        std::size_t kopf = std::string::npos, laenge = 0;
        const auto ende = Uhr::now() + antwort_frist;
        // Until the blank line is found the total is unknown; from then on head, 4 bytes of CR LF
        // CR LF and body must be there. With the head ending at 120 and a length of 30 the loop
        // stops at 154 bytes.
        while (kopf == std::string::npos || roh.size() < kopf + 4 + laenge) {
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count();
            pollfd p{fd, POLLIN, 0};
            if (rest <= 0 || ::poll(&p, 1, static_cast<int>(rest)) <= 0) return {};
            char puffer[65536];
            const ssize_t n = ::recv(fd, puffer, sizeof puffer, 0);
            if (n <= 0) return {};
            roh.append(puffer, static_cast<std::size_t>(n));
            // The search runs over everything received so far, so a blank line split between two
            // recv calls is still found. Once kopf is set, the head is not parsed again.
            if (kopf == std::string::npos && (kopf = roh.find("\r\n\r\n")) != std::string::npos) {
                // Two bytes more than the head, so that its last field also ends with a line break
                // and feld can find the end of its value.
                a.kopf = roh.substr(0, kopf + 2);
                const std::string l = a.feld("content-length");
                // An answer without Content-Length, such as a 304, counts as having no body;
                // waiting for one would run into the deadline.
                laenge = kopf_allein || l.empty() ? 0 : std::stoul(l);
            }
        }
        // The code starts after the nine characters of "HTTP/1.1 ", and atoi stops at the blank
        // behind it.
        a.status = std::atoi(roh.c_str() + 9);
        a.rumpf = roh.substr(kopf + 4, laenge);
        a.bytes = roh.size();
        // Bytes beyond the answer break the connection's framing: counted, the connection dropped.
        if (roh.size() > kopf + 4 + laenge) {
            a.status = -1;
            schliessen();
        }
        return a;
    }
};

// kopf takes complete header lines, each with its own CR LF; the last "\r\n" is the blank line
// that ends the head. No Connection field is sent, so under HTTP/1.1 the connection stays open for
// the next request.
std::string get(const std::string& pfad, const std::string& kopf = {}) { return "GET " + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + kopf + "\r\n"; }

// Filled by many threads at once. Each method takes the lock itself and std::mutex is not
// recursive, so none of them may be called while m is held.
struct Statistik {
    std::mutex m;
    std::vector<double> ms;
    std::map<int, int> stati;
    void eintragen(double d, int s) {
        std::lock_guard l(m);
        ms.push_back(d);
        ++stati[s];
    }
    int anzahl() {
        std::lock_guard l(m);
        return static_cast<int>(ms.size());
    }
    int mit(int s) {
        std::lock_guard l(m);
        // The count comes first because stati[s] would insert a zero entry for a status that did
        // not occur, and drucken would list it.
        return stati.count(s) ? stati[s] : 0;
    }
    void drucken(const char* was) {
        std::lock_guard l(m);
        std::printf("  %-22s %6zu Anfragen:", was, ms.size());
        // The string made by std::to_string lives until the printf call is over, so the pointer
        // from c_str() holds that long.
        for (const auto& [s, n] : stati) std::printf(" %s %d", s == 0 ? "ohne Antwort" : s < 0 ? "Rahmen kaputt" : std::to_string(s).c_str(), n);
        std::printf("; p50 %.1f ms, p99 %.1f ms, max %.1f ms\n", messung::quantil(ms, 0.5), messung::quantil(ms, 0.99), messung::quantil(ms, 1.0));
    }
};

// The time covers all of fragen: a new connection, the second attempt and a wait without an answer
// count too, as the person at the phone would feel them.
Antwort gemessen(Kunde& k, const std::string& anfrage, Statistik& s) {
    const auto t = Uhr::now();
    Antwort a = k.fragen(anfrage);
    s.eintragen(std::chrono::duration<double, std::milli>(Uhr::now() - t).count(), a.status);
    return a;
}

// Resident memory in kB from /proc; a pid of 0 or below means this program itself, which is how
// Haus asks when the server runs in its own event loop. Without a VmRSS line, as for a process
// that has gone, the result is 0.
long rss_kb(pid_t pid) {
    std::ifstream f("/proc/" + (pid > 0 ? std::to_string(pid) : std::string("self")) + "/status");
    std::string zeile;
    while (std::getline(f, zeile))
        if (zeile.rfind("VmRSS:", 0) == 0) return std::atol(zeile.c_str() + 6);
    return 0;
}

// The server under test: the window's class in this event loop, or the command line's as a process.
class Haus {
public:
    // An empty programm selects the server inside this program. Later methods tell the two kinds
    // apart by server_, which stays null for the process.
    Haus(std::string datei, std::string programm) : datei_(std::move(datei)), programm_(std::move(programm)) {}
    ~Haus() {
        // The test matters beyond tidiness: pid_ is -1 without a child and after a failed fork,
        // and kill with -1 would signal every process it is allowed to reach.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int st;
            ::waitpid(pid_, &st, 0);
        }
    }

    bool starten() {
        // Both kinds begin from the saved file, so main must have written it before. In the
        // process case tl_ is not used after this; the state then lives in the file.
        tl_ = *turnier_oeffnen(datei_).turnier;
        if (!programm_.empty()) return prozess_starten();
        server_ = std::make_unique<Netzserver>();
        server_->zeigen(tl_);
        // The two callbacks hold this: one hands out the current tournament, the other stores a
        // report. They run in the event loop's thread, the same one that draws the rounds, so tl_
        // needs no lock.
        stelle_ = std::make_unique<Tischmeldestelle>(
            [this] { return &tl_; },
            [this](int r, int t, Team team, std::int32_t a, std::int32_t b) {
                // The report goes into a copy first. tl_ and the pages change only after the file
                // is written, so a failed save leaves memory, pages and file at the same state.
                Turnierleitung kopie = tl_;
                Meldeeingang e;
                e.ergebnis = kopie.tisch_melden(r, t, team, a, b);
                // A report that changes nothing needs no write and no new pages; its result goes
                // straight back.
                if (!e.ergebnis.geaendert) return e;
                if (turnier_speichern(kopie, datei_) != Schreibergebnis::geschrieben) {
                    e.gespeichert = false;
                    return e;
                }
                tl_ = std::move(kopie);
                server_->zeigen(tl_);
                return e;
            },
            [] { return std::chrono::steady_clock::now(); },
            meldungen_je_adresse);
        stelle_->annehmen_setzen(true);
        tischrouten_anmelden(*server_, *stelle_);
        QString grund;
        if (!server_->starten(QHostAddress::LocalHost, 0, grund)) return false;
        // Port 0 lets the system choose a free one, so the real port has to be read back from the
        // server's address.
        port_ = QUrl(server_->adresse()).port();
        return true;
    }
    int port() const { return port_; }
    pid_t pid() const { return pid_; }
    long rss() const { return rss_kb(pid_); }
    // -1 for a server in another process, whose connections cannot be counted from here; the
    // printing code leaves the line out for negative values.
    int offen() const { return server_ ? server_->waechter().offene_verbindungen() : -1; }

    // Serves (in this program) or waits for a while.
    void laufen(std::chrono::milliseconds d) {
        // With the server in this program, requests are answered only while this runs. The main
        // thread must therefore keep calling it as long as other threads wait for answers. A
        // negative duration returns at once.
        const auto ende = Uhr::now() + d;
        while (Uhr::now() < ende) {
            if (server_) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            else std::this_thread::sleep_for(5ms);
        }
    }
    // The desk draws the next round: false when it refuses.
    bool auslosen() {
        if (server_) {
            if (!tl_.naechste_runde_auslosen()) return false;
            if (turnier_speichern(tl_, datei_) != Schreibergebnis::geschrieben) return false;
            server_->zeigen(tl_);
            return true;
        }
        // For the command line's server a second run of the same program draws the round in the
        // file; exit status 0 counts as drawn.
        return ausfuehren({programm_, "--turnier", datei_, "--naechste-runde"}) == 0;
    }
    // The file as saved now.
    Turnierleitung gelesen() const { return *turnier_oeffnen(datei_).turnier; }

private:
    static int ausfuehren(std::vector<std::string> args) {
        // argv points into the strings of args, which is a copy of its own and outlives the exec.
        // The array is built before the fork because other threads are running in dauerlauf, and
        // the child of such a program should call nothing but async-signal-safe functions until
        // exec.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t kind = ::fork();
        if (kind == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int st = 0;
        ::waitpid(kind, &st, 0);
        // A program that could not be executed gives 127, one ended by a signal -1; auslosen takes
        // both for a refusal.
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    bool prozess_starten() {
        // The server gets port 0 and prints its address as its first line; the pipe in place of
        // its standard output brings that line here.
        std::vector<std::string> args{programm_, "--netz", "127.0.0.1:0", "--tischmeldung", "--turnier", datei_};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int rohr[2];
        if (::pipe(rohr) != 0) return false;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(rohr[1], STDOUT_FILENO);
            ::close(rohr[0]);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(rohr[1]);
        // Read byte by byte up to the first line break. The parent has closed its own writing end,
        // so a child that dies early ends the loop instead of blocking it; the line then holds no
        // address, QUrl gives port -1 and the start counts as failed.
        std::string zeile;
        char c;
        while (::read(rohr[0], &c, 1) == 1 && c != '\n') zeile += c;
        ::close(rohr[0]);
        port_ = QUrl(QString::fromStdString(zeile)).port();
        return port_ > 0;
    }

    std::string datei_, programm_;
    Turnierleitung tl_;
    std::unique_ptr<Netzserver> server_;
    // Declared after tl_ and server_, which its callbacks use, so it is destroyed before them.
    std::unique_ptr<Tischmeldestelle> stelle_;
    pid_t pid_ = -1;
    int port_ = 0;
};

using Links = std::vector<std::array<std::string, 2>>;  // per table: Team A's and Team B's link

Links links_von(const Turnierleitung& tl, int r) {
    // Tables count from 1, so entry 0 stays empty and the table number is the index.
    Links l(tische + 1);
    for (int t = 1; t <= tische; ++t) l[static_cast<std::size_t>(t)] = {*tl.tischlink(r, t, Team::a), *tl.tischlink(r, t, Team::b)};
    return l;
}

// Fits exactly the form "name": "value" with one blank after the colon, and ends at the next
// quotation mark without regard to escapes. For "fassung" the value starts 7 + 5 = 12 characters
// after p.
std::string json_feld(const std::string& json, const std::string& name) {
    const std::size_t p = json.find("\"" + name + "\": \"");
    if (p == std::string::npos) return {};
    const std::size_t a = p + name.size() + 5;
    return json.substr(a, json.find('"', a) - a);
}

// Runs 70 table threads, 14 phone threads and 7 page threads against the server, while the calling
// thread serves it, samples memory and connections, and draws the rounds. runde and links carry
// each new round to the threads; fertig ends them.
int dauerlauf(Haus& haus, std::chrono::seconds dauer) {
    const int port = haus.port();
    const auto beginn = Uhr::now() + 200ms;
    const auto runde_lang = dauer / 2;
    std::mutex m;
    std::vector<Links> links{{}, {}, links_von(haus.gelesen(), erste)};
    std::atomic<int> runde{erste};
    std::atomic<bool> fertig{false};
    Statistik status, seiten, stand, meldungen;
    std::atomic<long> telefon_bytes{0};
    // Returns a copy made under the lock, because the push_back after a draw may move the vector's
    // contents while a thread reads.
    const auto links_holen = [&](int r) {
        std::lock_guard l(m);
        return links[static_cast<std::size_t>(r)];
    };
    // Sleeps in slices of at most 20 ms, so that fertig is noticed quickly; false means that the
    // run is over and the caller should stop. A time already past returns at once.
    const auto bis = [&](Uhr::time_point t) {
        while (!fertig && Uhr::now() < t) std::this_thread::sleep_for(std::min<Uhr::duration>(t - Uhr::now(), 20ms));
        return !fertig.load();
    };
    std::vector<std::thread> faeden;
    // The tables: Team A reports at a moment of the round's first half, Team B confirms 3 s later.
    for (int t = 1; t <= tische; ++t) {
        faeden.emplace_back([&, t] {
            Kunde a{port, telefon_adresse(3, 2 * t)}, b{port, telefon_adresse(3, 2 * t + 1)};
            for (int r = erste; r < erste + 2; ++r) {
                // runde_lang counts seconds, so times 500 is half a round in ms. In a run of 60 s
                // that is 15000: table 1 reports after 571 ms, table 27 after 15417 % 15000 = 417
                // ms, which scatters the tables over the first half.
                const auto los = beginn + (r - erste) * runde_lang + std::chrono::milliseconds((t * 571) % (runde_lang.count() * 500));
                if (!bis(los)) return;
                while (runde < r && bis(Uhr::now() + 100ms)) {}
                if (runde < r) return;  // the desk could not draw this round
                const Links l = links_holen(r);
                // Both teams send the same figures, which add up to 100: table 3 reports 30 to 70.
                // Because they agree, Team B's message can confirm Team A's.
                const std::string rumpf = "a=" + std::to_string(10 * (t % 10)) + "&b=" + std::to_string(100 - 10 * (t % 10));
                for (Kunde* k : {&a, &b}) {
                    if (k == &b && !bis(Uhr::now() + 3s)) return;
                    const std::string& link = l[static_cast<std::size_t>(t)][k == &a ? 0 : 1];
                    gemessen(*k, "POST /tisch/" + link + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                     std::to_string(rumpf.size()) + "\r\n\r\n" + rumpf, meldungen);
                }
            }
        });
    }
    // One thread serves 20 devices in turn and blocks on each answer, so a slow answer delays the
    // others of its thread. 280 and 140 divide by 20 without a remainder; another size would leave
    // devices out.
    constexpr int je_faden = 20;
    const char* seitenwahl[] = {"/platzliste", "/rangliste", "/runde", "/"};
    // The phones: each shows a page, polls the status and reloads the page when it changed.
    for (int f = 0; f < spieler / je_faden; ++f) {
        faeden.emplace_back([&, f] {
            struct Telefon {
                Kunde k;
                std::string seite, fassung, etag_status, etag_seite;
                Uhr::time_point naechste;
            };
            std::vector<Telefon> tel(je_faden);
            for (int i = 0; i < je_faden; ++i) {
                const int nr = f * je_faden + i;
                tel[static_cast<std::size_t>(i)] = {Kunde{port, telefon_adresse(1, nr)}, seitenwahl[nr % 4], {}, {}, {}, beginn + std::chrono::milliseconds(nr * 4000 / spieler)};
            }
            const std::string gz = "Accept-Encoding: gzip, deflate\r\n";
            while (!fertig) {
                // The device that is due first comes next; after its turn its time moves on by one
                // period.
                auto it = std::min_element(tel.begin(), tel.end(), [](const Telefon& a, const Telefon& b) { return a.naechste < b.naechste; });
                if (!bis(it->naechste)) break;
                const Antwort s = gemessen(it->k, get("/status", gz + (it->etag_status.empty() ? "" : "If-None-Match: " + it->etag_status + "\r\n")), status);
                telefon_bytes += static_cast<long>(s.bytes);
                if (s.status == 200) {
                    it->etag_status = s.feld("etag");
                    // The page is fetched when the version in /status differs from the one it was
                    // last loaded for. An empty fassung at the start makes the first answer load
                    // the page as well.
                    const std::string fassung = json_feld(s.rumpf, "fassung");
                    if (fassung != it->fassung) {
                        const Antwort p = gemessen(it->k, get(it->seite, gz + (it->etag_seite.empty() ? "" : "If-None-Match: " + it->etag_seite + "\r\n")), seiten);
                        telefon_bytes += static_cast<long>(p.bytes);
                        if (p.status == 200) it->etag_seite = p.feld("etag");
                        // The version is taken over only once the page has come, so after a failed
                        // reload the next /status answered with 200 asks for the page again.
                        if (p.status == 200 || p.status == 304) it->fassung = fassung;
                    }
                }
                // Added to the planned time, not to the present: the rhythm holds, and a phone
                // that was held up catches up on its missed polls.
                it->naechste += status_takt;
            }
        });
    }
    // The open report pages: each follows its table's state.
    for (int f = 0; f < tischseiten / je_faden; ++f) {
        faeden.emplace_back([&, f] {
            struct Seite {
                Kunde k;
                int r = 0;
                std::string etag;
                Uhr::time_point naechste;
            };
            std::vector<Seite> sv(je_faden);
            for (int i = 0; i < je_faden; ++i) sv[static_cast<std::size_t>(i)] = {Kunde{port, telefon_adresse(2, f * je_faden + i)}, 0, {}, beginn + std::chrono::milliseconds((f * je_faden + i) * 5000 / tischseiten)};
            while (!fertig) {
                auto it = std::min_element(sv.begin(), sv.end(), [](const Seite& a, const Seite& b) { return a.naechste < b.naechste; });
                if (!bis(it->naechste)) break;
                const int nr = f * je_faden + static_cast<int>(it - sv.begin());
                // runde is read once, so that link and ETag belong to the same round even if the
                // desk draws in between.
                const int r = runde;
                // A new round means another link, and the ETag of the old one says nothing about
                // it.
                if (r != it->r) it->etag.clear();
                it->r = r;
                // Two neighbouring pages share a table: number 5 is table 3, Team B, and number
                // 139 is table 70, Team B.
                const std::string link = links_holen(r)[static_cast<std::size_t>(nr / 2 + 1)][static_cast<std::size_t>(nr % 2)];
                const Antwort a = gemessen(it->k, get("/tisch/" + link + "/stand", it->etag.empty() ? "" : "If-None-Match: " + it->etag + "\r\n"), stand);
                if (a.status == 200) it->etag = a.feld("etag");
                it->naechste += stand_takt;
            }
        });
    }
    const long rss_vorher = haus.rss();
    long rss_hoechst = rss_vorher;
    int hoechst_offen = haus.offen();
    std::vector<std::pair<int, bool>> ziehungen;
    for (int r = erste; r < erste + 2; ++r) {
        // The desk draws near the round's end, when every table should have been confirmed.
        const auto ziehen = beginn + (r - erste + 1) * runde_lang - runde_lang / 10;
        // In a run of 60 s a round lasts 30 s and the draw comes 3 s before its end, at 27 s and
        // 57 s. Until then this loop serves and samples, so peaks between two samples, about 50 ms
        // apart, are missed.
        while (Uhr::now() < ziehen) {
            haus.laufen(50ms);
            hoechst_offen = std::max(hoechst_offen, haus.offen());
            rss_hoechst = std::max(rss_hoechst, haus.rss());
        }
        // Read from the file, so the count shows what was really saved, whichever kind of server
        // runs.
        const Turnierleitung vor = haus.gelesen();
        int bestaetigt = 0;
        for (int t = 1; t <= tische; ++t) bestaetigt += vor.tischstand(r, t).stand == Meldestand::gespeichert;
        const bool gezogen = haus.auslosen();
        ziehungen.emplace_back(bestaetigt, gezogen);
        if (gezogen) {
            // The links go in before runde moves on. A thread that sees the new round number
            // indexes links with it at once, so the other order could reach past the end.
            std::lock_guard l(m);
            links.push_back(links_von(haus.gelesen(), r + 1));
        }
        runde = gezogen ? r + 1 : r;
        // Without the draw no further round can be played; ziehungen then ends with a refusal and
        // the run counts as failed.
        if (!gezogen) break;
    }
    haus.laufen(std::chrono::duration_cast<std::chrono::milliseconds>(beginn + dauer - Uhr::now()));
    fertig = true;
    std::atomic<bool> alle{false};
    // The joining is left to a helper, because the threads may still wait for answers that only
    // this thread's event loop can give. Joining here would leave them waiting until antwort_frist
    // runs out.
    std::thread warte([&] {
        for (auto& t : faeden) t.join();
        alle = true;
    });
    while (!alle) haus.laufen(10ms);
    warte.join();
    haus.laufen(1000ms);
    const double sekunden = std::chrono::duration<double>(Uhr::now() - beginn).count();

    std::printf("Dauerlauf %.0f s: %d Telefone (/status alle 4 s, Seite neu bei Änderung), %d Tischseiten (/stand alle 5 s), %d Tische × 2 Runden\n",
                sekunden, spieler, tischseiten, tische);
    status.drucken("/status");
    seiten.drucken("Seite neu geladen");
    stand.drucken("/tisch/…/stand");
    meldungen.drucken("Meldungen (POST)");
    const int abgewiesen = status.mit(503) + seiten.mit(503) + stand.mit(503) + meldungen.mit(503);
    std::printf("  Antworten 503: %d (Ziel 0)\n", abgewiesen);
    for (std::size_t r = 0; r < ziehungen.size(); ++r)
        std::printf("  Runde %zu: bestätigt %d von %d Tischen, nächste Runde %s\n", r + erste, ziehungen[r].first, tische,
                    ziehungen[r].second ? "ausgelost" : "VERWEIGERT");
    // Heads and bodies of /status and the reloaded pages, divided by 280 phones and 2 rounds; the
    // report pages and the reports are not in it.
    std::printf("  Bytes je Telefon und Runde: %.0f\n", static_cast<double>(telefon_bytes) / spieler / 2);
    if (hoechst_offen >= 0) std::printf("  Verbindungen: höchstens %d offen zugleich (Grenze %d)\n", hoechst_offen, max_verbindungen);
    std::printf("  Speicher des Servers (RSS): vorher %.1f MB, höchstens %.1f MB, danach %.1f MB\n", rss_vorher / 1024.0, rss_hoechst / 1024.0,
                haus.rss() / 1024.0);
    // Decides the exit status: no 503 and both draws done. Latencies and missing answers are
    // printed but do not count here.
    const bool gut = abgewiesen == 0 && ziehungen.size() == 2 && ziehungen[0].second && ziehungen[1].second;
    return gut ? 0 : 1;
}

// One thread plays the crowding device and one the normal phone, while the calling thread serves.
// The phone's thread sets the length of the run: it raises fertig when its time is up, and the
// others stop on that.
int fairness(Haus& haus, std::chrono::seconds dauer, int leer) {
    const int port = haus.port();
    std::atomic<bool> fertig{false};
    std::atomic<long> geoeffnet{0};
    // The one device: a head a byte a second, never finished; opened again when closed.
    std::thread geraet([&] {
        std::vector<int> fds(static_cast<std::size_t>(leer > 0 ? leer : langsame), -1);
        // The head ends inside the value of X-Langsam. Each further "a" lengthens the value, and
        // as no line break follows, the server never has a complete request.
        const std::string anfang = leer > 0 ? "" : "GET /rangliste HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Langsam: ";
        auto takt = Uhr::now();
        while (!fertig) {
            for (int& fd : fds) {
                // Tested for every connection, since each attempt may take 200 ms and a whole
                // round over the list could hold up the end for long.
                if (fertig) break;
                if (fd < 0 && (fd = verbinden(port, zweite_adresse, 200ms)) >= 0) {
                    ++geoeffnet;
                    if (!anfang.empty()) ::send(fd, anfang.data(), anfang.size(), MSG_NOSIGNAL);
                }
            }
            std::vector<pollfd> p;
            // Closed entries are passed on as -1: poll ignores negative descriptors and sets their
            // revents to 0, and p[i] keeps matching fds[i].
            for (int fd : fds) p.push_back({fd, POLLIN, 0});
            ::poll(p.data(), p.size(), 50);
            for (std::size_t i = 0; i < fds.size(); ++i) {
                if (fds[i] < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char puffer[4096];
                // Whatever the server sends is read and thrown away; 0 or an error means the
                // connection has gone, and the next round opens it again.
                if (::recv(fds[i], puffer, sizeof puffer, MSG_DONTWAIT) <= 0) {
                    ::close(fds[i]);
                    fds[i] = -1;
                }
            }
            if (!anfang.empty() && Uhr::now() - takt >= 1s) {
                takt = Uhr::now();
                for (int fd : fds)
                    if (fd >= 0) ::send(fd, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            }
        }
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    });
    Statistik telefon;
    std::thread normal([&] {
        std::this_thread::sleep_for(2s);  // the device has taken what it can
        Kunde k{port};
        std::string etag;
        const auto ende = Uhr::now() + dauer;
        while (Uhr::now() < ende) {
            // Counted from the present, unlike in dauerlauf: a slow answer shifts the later ones,
            // so a run of 20 s makes at most about 400 requests.
            const auto naechste = Uhr::now() + telefon_takt;
            const Antwort a = gemessen(k, get("/status", etag.empty() ? "" : "If-None-Match: " + etag + "\r\n"), telefon);
            if (a.status == 200) etag = a.feld("etag");
            std::this_thread::sleep_until(naechste);
        }
        fertig = true;
    });
    int hoechst_offen = haus.offen();
    while (!fertig) {
        haus.laufen(50ms);
        hoechst_offen = std::max(hoechst_offen, haus.offen());
    }
    normal.join();
    // The device's thread may still be waiting for a connection, so the server goes on for half a
    // second before the join.
    std::thread warte([&] { geraet.join(); });
    haus.laufen(500ms);
    warte.join();
    // Both methods lock telefon.m themselves, so they must come before the lock_guard below.
    const int n = telefon.anzahl(), gut = telefon.mit(200) + telefon.mit(304);
    std::printf("Fairness %lld s: %d %s Verbindungen von 127.0.0.2 (%ld geöffnet), ein Telefon von 127.0.0.1 alle %lld ms\n",
                static_cast<long long>(dauer.count()), leer > 0 ? leer : langsame, leer > 0 ? "leere" : "langsame", geoeffnet.load(),
                static_cast<long long>(telefon_takt.count()));
    telefon.drucken("Telefon /status");
    std::printf("  beantwortet: %d von %d (%.1f %%, Ziel ≥ 99 %%)\n", gut, n, n ? 100.0 * gut / n : 0.0);
    if (hoechst_offen >= 0) std::printf("  Verbindungen: höchstens %d offen zugleich\n", hoechst_offen);
    std::lock_guard l(telefon.m);
    // In whole numbers, without rounding: of 400 answers 396 pass, as 39600 >= 39600, and 395 do
    // not. A run without a request fails, before quantil is asked.
    return n > 0 && gut * 100 >= 99 * n && messung::quantil(telefon.ms, 0.99) < 50 ? 0 : 1;
}

int speicher(Haus& haus) {
    const int port = haus.port();
    haus.laufen(500ms);
    const long vorher = haus.rss();
    long hoechst = vorher;
    // The phones in a process of their own: their memory is not counted with the server's.
    const pid_t telefone = ::fork();
    // The child hands its count of answers back as exit status, which holds 8 bits: 150 fits, more
    // than 255 would not. It leaves through _exit, so that no destructor in it stops the server
    // that the parent still measures.
    if (telefone == 0) {
        std::atomic<int> beantwortet{0};
        std::vector<std::thread> t;
        for (int i = 0; i < gleichzeitig; ++i)
            t.emplace_back([&, i] {
                Kunde k{port, telefon_adresse(4, i)};
                beantwortet += k.fragen(get("/rangliste")).status == 200;
            });
        for (auto& x : t) x.join();
        ::_exit(beantwortet);
    }
    int st = 0;
    // WNOHANG keeps the parent free to serve the child's phones and to sample the memory between
    // two looks.
    while (::waitpid(telefone, &st, WNOHANG) == 0) {
        haus.laufen(20ms);
        hoechst = std::max(hoechst, haus.rss());
    }
    haus.laufen(3000ms);
    std::printf("Speicher: %d Telefone zugleich auf /rangliste, %d beantwortet; RSS vorher %.1f MB, höchstens %.1f MB, 3 s danach %.1f MB\n",
                gleichzeitig, WIFEXITED(st) ? WEXITSTATUS(st) : -1, vorher / 1024.0, hoechst / 1024.0, haus.rss() / 1024.0);
    return 0;
}

int seiten(Haus& haus) {
    const int port = haus.port();
    std::printf("Seiten (280 Spieler, Runde 2): Bytes auf der Leitung, Kopf und Inhalt\n  %-16s %9s %9s %7s\n", "Adresse", "ohne", "gzip", "Anteil");
    for (const char* pfad : {"/", "/platzliste", "/rangliste", "/runde", "/spieler/1", "/res/seite.css", "/res/seite.js", "/status"}) {
        Antwort a[2];
        std::atomic<bool> fertig{false};
        // The requests run in a thread because this one has to serve them. a is read after the
        // join, when nobody writes to it any more.
        std::thread f([&] {
            Kunde k{port};
            a[0] = k.fragen(get(pfad));
            a[1] = k.fragen(get(pfad, "Accept-Encoding: gzip, deflate, br\r\n"));
            fertig = true;
        });
        while (!fertig) haus.laufen(10ms);
        f.join();
        std::printf("  %-16s %9zu %9zu %6.0f %%\n", pfad, a[0].bytes, a[1].bytes, a[0].bytes ? 100.0 * static_cast<double>(a[1].bytes) / static_cast<double>(a[0].bytes) : 0.0);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::string art = argc > 1 ? argv[1] : "dauerlauf", programm;
    std::chrono::seconds dauer = art == "fairness" ? 20s : 60s;
    int leer = 0;
    // Options come in pairs of name and value, so a last name without a value is ignored, as are
    // unknown names.
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--programm") == 0) programm = argv[i + 1];
        if (std::strcmp(argv[i], "--sekunden") == 0) dauer = std::chrono::seconds(std::max(5, std::atoi(argv[i + 1])));
        // atoi gives 0 for anything that is not a number, and 0 selects the slow connections
        // instead of idle ones.
        if (std::strcmp(argv[i], "--leer") == 0) leer = std::clamp(std::atoi(argv[i + 1]), 0, hoechstens_leer);
    }
    // Some thousand sockets at once, both ends in this program.
    rlimit r{};
    ::getrlimit(RLIMIT_NOFILE, &r);
    r.rlim_cur = r.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &r);

    // The process number in the name keeps two runs at the same time out of each other's files.
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / ("bench_netz_halle_" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    const std::string datei = (ordner / "abend.vdt").string();
    {
        Turniervorgaben v;
        v.seed = 3;
        Turnierleitung tl = *Turnierleitung::anlegen(spieler, v).turnier;
        // Round 1 entered at the desk (the standings of 280 players), round 2 open for the tables.
        tl.naechste_runde_auslosen();
        // Each table's points add up to 100: table 3 gets 60 + 30 = 90 to 40 - 30 = 10, table 5
        // gets 60 to 40.
        for (int t = 1; t <= tische; ++t) tl.ergebnis_eintragen(1, t, 60 + t % 5 * 10, 40 - t % 5 * 10);
        tl.naechste_runde_auslosen();
        tl.tischgeheimnis_anlegen();
        turnier_speichern(tl, datei);
    }
    // Stays 2 when the server does not start or the kind of run is unknown; a finished run gives 0
    // for goals met and 1 for goals missed.
    int ergebnis = 2;
    {
        // The block ends the Haus, and with it a server process, before the folder with its file
        // is removed.
        Haus haus(datei, programm);
        if (!haus.starten()) {
            std::fprintf(stderr, "Der Server startet nicht.\n");
        } else {
            std::printf("Server: %s\n", programm.empty() ? "Netzserver im Programm (wie im Fenster)" : programm.c_str());
            if (art == "dauerlauf") ergebnis = dauerlauf(haus, dauer);
            else if (art == "fairness") ergebnis = fairness(haus, dauer, leer);
            else if (art == "speicher") ergebnis = speicher(haus);
            else if (art == "seiten") ergebnis = seiten(haus);
            else std::fprintf(stderr, "bench_netz_halle dauerlauf|fairness|speicher|seiten [--programm PATH] [--sekunden N] [--leer N]\n");
        }
    }
    std::filesystem::remove_all(ordner);
    return ergebnis;
}
