// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing the largest evening (280 players, 20 rounds) to web spaces on 127.0.0.1: the first
// time, and after one result; files and bytes sent and the seconds it took, for each kind of server
// this machine has (SFTP, FTP, FTPS, WebDAV).
#include "bench/messung.h"
#include "netz/veroeffentlichung/abgleich.h"
#include "netz/webseite.h"
#include "tests/netz/veroeffentlichung/webraum.h"

#include <QCoreApplication>

#include <cstdio>

using namespace vemdo;
using namespace vemdo::test;

namespace {

constexpr int spieler = 280;
constexpr int runden = 20;

Turnierleitung ganzer_abend() {
    Turniervorgaben v;
    v.seed = 1;
    v.wertung.v_sieg = 2;
    Turnierleitung tl = *Turnierleitung::anlegen(spieler, v).turnier;
    for (int r = 1; r <= runden; ++r) {
        tl.naechste_runde_auslosen();
        if (r == runden) break;  // the last round is being played
        for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t) {
            const std::int32_t a = 10 * ((r * 13 + t * 7) % 31);
            (void)tl.ergebnis_eintragen(r, t, a, 100 * ((r + t) % 4) - a);
        }
    }
    return tl;
}

void zeile(const char* art, const char* lauf, const Abgleichlauf& l, double ms) {
    if (!l.ok) {
        std::printf("%-6s %-16s gescheitert: %s\n", art, lauf, l.fehler.c_str());
        return;
    }
    std::printf("%-6s %-16s %5d Dateien %9lld Bytes %8.2f s\n", art, lauf, l.dateien, l.bytes, ms / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each server's rows as soon as they are measured
    Turnierleitung tl = ganzer_abend();
    const Webdateien erst = webseite_dateien(tl, "21:00");
    Turnierleitung danach = tl;
    (void)danach.ergebnis_eintragen(runden, 1, 70, 30);
    const Webdateien zweit = webseite_dateien(danach, "21:04");
    long long alle = 0;
    for (const auto& [name, inhalt] : erst) alle += static_cast<long long>(inhalt.size());
    std::printf("Veröffentlichen: %d Spieler, Runde %d, %zu Dateien mit %lld Bytes, über 127.0.0.1\n", spieler, runden, erst.size(), alle);
    for (Raumart art : {Raumart::sftp, Raumart::ftp, Raumart::ftps, Raumart::dav, Raumart::davs}) {
        const std::string name = raumname(art);
        if (const std::string f = Webraum::fehlt(art); !f.empty()) {
            std::printf("%-6s übersprungen: %s\n", name.c_str(), f.c_str());
            continue;
        }
        Webraum raum(art);
        const std::string liste = (raum.basis() / "abend.vdt.webseite").string();
        Abgleichlauf l;
        Uebertragung u(raum.ziel(), raum.zugang());
        const double t1 = messung::ms([&] { l = abgleichen(u, erst, liste, raum.ziel().adresse()); });
        zeile(name.c_str(), "das erste Mal", l, t1);
        const double t2 = messung::ms([&] { l = abgleichen(u, zweit, liste, raum.ziel().adresse()); });
        zeile(name.c_str(), "nach 1 Ergebnis", l, t2);
    }
    return 0;
}
