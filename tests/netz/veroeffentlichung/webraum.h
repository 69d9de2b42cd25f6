// SPDX-License-Identifier: GPL-3.0-or-later
// A club's web space for the publishing tests: a real server started by the test on 127.0.0.1,
// serving a folder of its own — OpenSSH's SFTP with a key made for the test, pyftpdlib for FTP
// and FTPS with a self-signed certificate, nginx with its WebDAV module over HTTP and HTTPS.
#pragma once

#include "netz/veroeffentlichung/uebertragung.h"
#include "netz/veroeffentlichung/ziel.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a throwaway server for one of five protocols and hands a test what it needs to reach it:
// address, credentials and the folder to inspect afterwards. The constructor makes a temporary
// folder, picks a port, writes keys and configuration, then starts the server and waits for its
// port; the destructor stops it and removes the folder. A test asks fehlt() first, since the
// constructor does not check for the server's program. In between, anhalten() and starten() take
// the server away and bring it back at the same address with the same keys.
extern char** environ;

namespace vemdo::test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

enum class Raumart { sftp, ftp, ftps, dav, davs };

inline std::string raumname(Raumart a) {
    switch (a) {
    case Raumart::sftp: return "sftp";
    case Raumart::ftp: return "ftp";
    case Raumart::ftps: return "ftps";
    case Raumart::dav: return "dav";
    case Raumart::davs: return "davs";
    }
    return "?";
}

// Binds to port 0, so the kernel picks an unused port, and reads the choice back with getsockname.
// The socket is closed again because the server has to bind that port itself.
inline int freier_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    ::close(fd);
    return ntohs(a.sin_port);
}

inline bool port_offen(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

inline int befehl(const std::string& b) { return std::system((b + " >/dev/null 2>&1").c_str()); }

// The first line a shell command prints.
inline std::string ausgabe(const std::string& b) {
    FILE* p = ::popen(b.c_str(), "r");
    char zeile[256] = {};
    std::string s;
    if (p && std::fgets(zeile, sizeof zeile, p)) s.assign(zeile, std::strcspn(zeile, "\n"));
    if (p) ::pclose(p);
    return s;
}

inline void schreiben(const fs::path& p, const std::string& inhalt) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << inhalt;
}

inline std::string lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every file below ordner by its path relative to it.
inline std::map<std::string, std::string> baum(const fs::path& ordner) {
    std::map<std::string, std::string> b;
    // A missing folder counts as an empty one. Folders themselves are not listed, so an empty
    // subfolder leaves no trace; a file a.png in the subfolder bilder gets the key bilder/a.png.
    if (!fs::exists(ordner)) return b;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) b[fs::relative(e.path(), ordner).string()] = lesen(e.path());
    return b;
}

class Webraum {
public:
    // adresse() writes verein out as a literal and vorbereiten() does so with geheim, so a change
    // here has to be made there too.
    static constexpr const char* benutzer = "verein";
    static constexpr const char* passwort = "geheim";
    static constexpr const char* ordnername = "turnier";  // the site's folder below the server's root

    // Empty when the server's program is not on this machine (the test then skips).
    static std::string fehlt(Raumart a) {
        if (a == Raumart::sftp) {
            if (::geteuid() != 0) return "SFTP-Test braucht root (sshd)";
            return fs::exists("/usr/sbin/sshd") ? "" : "/usr/sbin/sshd fehlt";
        }
        if (a == Raumart::ftp || a == Raumart::ftps)
            return fs::exists("/usr/lib/python3/dist-packages/pyftpdlib/__init__.py") && fs::exists("/usr/lib/python3/dist-packages/OpenSSL/__init__.py") ? "" : "python3-pyftpdlib oder python3-openssl fehlt";
        if (::geteuid() != 0) return "WebDAV-Test braucht root (nginx)";
        return fs::exists("/usr/sbin/nginx") && fs::exists("/usr/lib/nginx/modules/ngx_http_dav_ext_module.so") ? "" : "nginx mit DAV fehlt";
    }

    Webraum(Raumart art, std::vector<std::string> extra = {}) : art_(art), extra_(std::move(extra)) {
        char muster[] = "/tmp/vemdo-webraum-XXXXXX";
        basis_ = ::mkdtemp(muster);
        wurzel_ = basis_ / "wurzel";
        fs::create_directories(wurzel_);
        // The port comes before vorbereiten(), which writes it into known_hosts and the server's
        // configuration, and those files have to exist before starten().
        port_ = freier_port();
        vorbereiten();
        starten();
    }
    ~Webraum() {
        anhalten();
        std::error_code e;
        fs::remove_all(basis_, e);
    }

    // The site's folder as the server keeps it.
    fs::path ordner() const { return art_ == Raumart::sftp ? wurzel_ / ordnername : wurzel_ / ordnername; }
    const fs::path& basis() const { return basis_; }
    int port() const { return port_; }

    std::string adresse() const {
        const std::string p = std::to_string(port_);
        switch (art_) {
        // sshd serves the machine's whole file system, so the path in the address is the full one
        // below /tmp; the FTP and HTTP servers are given wurzel_ as their root, so there /turnier/
        // is enough.
        case Raumart::sftp: return "sftp://root@127.0.0.1:" + p + (wurzel_ / ordnername).string() + "/";
        case Raumart::ftp: return "ftp://verein@127.0.0.1:" + p + "/" + ordnername + "/";
        case Raumart::ftps: return "ftps://verein@127.0.0.1:" + p + "/" + ordnername + "/";
        case Raumart::dav: return "http://verein@127.0.0.1:" + p + "/" + ordnername + "/";
        case Raumart::davs: return "https://verein@127.0.0.1:" + p + "/" + ordnername + "/";
        }
        return {};
    }
    Veroeffentlichungsziel ziel() const { return veroeffentlichungsziel_lesen(adresse()).wert(); }

    // What a user who trusts this server would have: its key known, or its certificate pinned.
    Zugang zugang() const {
        Zugang z;
        z.zeitgrenze = 5s;
        if (art_ == Raumart::sftp) {
            z.schluesseldatei = (basis_ / "benutzer").string();
            z.known_hosts = (basis_ / "known_hosts").string();
        } else {
            z.passwort = passwort;
        }
        if (art_ == Raumart::ftps || art_ == Raumart::davs) z.zertifikat_pin = pin_;
        return z;
    }
    const std::string& pin() const { return pin_; }

    void anhalten() {
        // The check keeps kill() from getting -1, which would signal every process it may reach.
        // waitpid reaps the child, and the reset lets a second call, as from the destructor after
        // a test's own, pass over this block.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int st = 0;
            ::waitpid(pid_, &st, 0);
            pid_ = -1;
        }
        if (art_ == Raumart::dav || art_ == Raumart::davs) {
            // nginx has put itself in the background, so its process id is not in pid_; -s stop
            // finds it through the pid file named in nginx.conf.
            befehl("/usr/sbin/nginx -p " + basis_.string() + " -c " + (basis_ / "nginx.conf").string() + " -s stop");
            // The stop command returns once the signal is sent. Waiting up to 2 s (100 times 20
            // ms) for the port to close keeps a following starten() from taking the old server for
            // the new one.
            for (int i = 0; i < 100 && port_offen(port_); ++i) std::this_thread::sleep_for(20ms);
        }
    }
    void starten() {
        if (art_ == Raumart::dav || art_ == Raumart::davs) {
            befehl("/usr/sbin/nginx -p " + basis_.string() + " -c " + (basis_ / "nginx.conf").string());
        } else {
            std::vector<std::string> args = programm();
            std::vector<char*> argv;
            // argv points into the strings of args, so args must stay alive and unchanged until
            // posix_spawn has returned.
            for (auto& s : args) argv.push_back(s.data());
            argv.push_back(nullptr);
            ::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ);
        }
        // Gives up after 750 times 20 ms, that is 15 s, without reporting it; a server that did
        // not come up then shows as failed connections in the test.
        for (int i = 0; i < 750 && !port_offen(port_); ++i) std::this_thread::sleep_for(20ms);  // a loaded machine starts slowly
    }

private:
    Raumart art_;
    std::vector<std::string> extra_;
    fs::path basis_, wurzel_;
    int port_ = 0;
    // -1 while no spawned child runs, and throughout for nginx.
    pid_t pid_ = -1;
    std::string pin_;

    void zertifikat_machen() {
        const std::string b = basis_.string();
        befehl("openssl req -x509 -newkey rsa:2048 -nodes -keyout " + b + "/server.key -out " + b +
               "/server.crt -days 2 -subj /CN=127.0.0.1");
        // The pin a user accepts: SHA-256 of the certificate's public key, in base64.
        pin_ = "sha256//" + ausgabe("openssl x509 -in " + b + "/server.crt -pubkey -noout | openssl pkey -pubin -outform der | openssl dgst -sha256 -binary | base64");
    }

    void vorbereiten() {
        const std::string b = basis_.string();
        // The certificate comes first: nginx.conf and programm() name its files, and zugang()
        // hands out the pin computed from it.
        if (art_ == Raumart::ftps || art_ == Raumart::davs) zertifikat_machen();
        if (art_ == Raumart::sftp) {
            befehl("ssh-keygen -q -t ed25519 -N '' -f " + b + "/host");
            befehl("ssh-keygen -q -t ed25519 -N '' -f " + b + "/benutzer");
            fs::copy_file(basis_ / "benutzer.pub", basis_ / "authorized_keys");
            std::string host = lesen(basis_ / "host.pub");
            // Cuts host.pub after its second field: "ssh-ed25519 KEY name" becomes "ssh-ed25519
            // KEY", which follows the bracketed host and the port in known_hosts.
            host = host.substr(0, host.find(' ', host.find(' ') + 1));
            schreiben(basis_ / "known_hosts", "[127.0.0.1]:" + std::to_string(port_) + " " + host + "\n");
            fs::create_directories("/run/sshd");
            // Login works by key alone, and ForceCommand gives the session SFTP instead of a
            // shell. StrictModes is off because sshd would otherwise refuse an authorized_keys
            // file below the world-writable /tmp.
            schreiben(basis_ / "sshd_config", "Port " + std::to_string(port_) + "\nListenAddress 127.0.0.1\nHostKey " + b +
                                                  "/host\nPidFile " + b + "/sshd.pid\nAuthorizedKeysFile " + b +
                                                  "/authorized_keys\nPasswordAuthentication no\nKbdInteractiveAuthentication no\n"
                                                  "PermitRootLogin prohibit-password\nStrictModes no\nUsePAM no\n"
                                                  "Subsystem sftp internal-sftp\nForceCommand internal-sftp\n");
        }
        if (art_ == Raumart::dav || art_ == Raumart::davs) {
            schreiben(basis_ / "htpasswd", std::string(benutzer) + ":" + ausgabe("openssl passwd -apr1 geheim") + "\n");
            fs::create_directories(basis_ / "koerper");
            // This text goes right after the port in the listen line and lacks its last semicolon,
            // which the surrounding text adds; for plain HTTP it is empty and the same semicolon
            // ends the listen line.
            const std::string tls = art_ == Raumart::davs ? " ssl;\n ssl_certificate " + b + "/server.crt;\n ssl_certificate_key " + b + "/server.key" : "";
            // "user root" lets the worker into the folder that mkdtemp made for its owner alone; a
            // body size of 0 lifts nginx's upload limit.
            schreiben(basis_ / "nginx.conf",
                      "user root;\nworker_processes 1;\npid " + b + "/nginx.pid;\nerror_log " + b + "/fehler.log;\n"
                      "load_module /usr/lib/nginx/modules/ngx_http_dav_ext_module.so;\nevents { worker_connections 64; }\n"
                      "http {\n access_log off;\n client_body_temp_path " + b + "/koerper;\n client_max_body_size 0;\n"
                      " server {\n listen 127.0.0.1:" + std::to_string(port_) + tls + ";\n root " + wurzel_.string() + ";\n"
                      " location / {\n dav_methods PUT DELETE MKCOL COPY MOVE;\n dav_ext_methods PROPFIND OPTIONS;\n"
                      " create_full_put_path on;\n auth_basic dav;\n auth_basic_user_file " + b + "/htpasswd;\n }\n }\n}\n");
        }
    }

    std::vector<std::string> programm() const {
        // -D keeps sshd in the foreground, so the spawned pid stays that of the server anhalten()
        // has to end.
        if (art_ == Raumart::sftp) return {"/usr/sbin/sshd", "-D", "-e", "-f", (basis_ / "sshd_config").string()};
        std::vector<std::string> a{"/usr/bin/python3", std::string(VEMDO_FTP_TESTSERVER), std::to_string(port_), wurzel_.string()};
        if (art_ == Raumart::ftps) {
            a.push_back("--tls");
            a.push_back((basis_ / "server.crt").string());
            a.push_back((basis_ / "server.key").string());
        }
        a.insert(a.end(), extra_.begin(), extra_.end());
        return a;
    }
};

}  // namespace vemdo::test
