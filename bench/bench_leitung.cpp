// SPDX-License-Identifier: GPL-3.0-or-later
// The largest tournament run round by round: drawing round 20 of 280 players after 19 played
// rounds (replay of the stored rounds included), saving and opening its file, the standings.
// Medians of several runs, printed; a table of figures rather than a timed test.
#include "bench/messung.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "leitung/datei/turnierdatei.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using namespace vemdo;

constexpr int spieler = 280;
constexpr int gespielt = 19;
constexpr int messungen = 15;

double median_ms(const std::function<void()>& f) { return messung::median_ms(messungen, f); }

Turnierleitung nach_19_runden() {
    Turniervorgaben v;
    v.seed = 1;
    v.wertung.v_sieg = 2;
    v.wertung.v_unentschieden = 1;
    Turnierleitung tl = *Turnierleitung::anlegen(spieler, v).turnier;
    for (int r = 1; r <= gespielt; ++r) {
        tl.naechste_runde_auslosen();
        for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t) {
            const std::int32_t a = 10 * ((r * 13 + t * 7) % 31);
            tl.ergebnis_eintragen(r, t, a, 100 * ((r + t) % 4) - a);
        }
    }
    return tl;
}

}  // namespace

int main() {
    const Turnierleitung basis = nach_19_runden();
    const std::string pfad = (std::filesystem::temp_directory_path() / "vemdo_bench_leitung.vdt").string();
    const double ziehen = median_ms([&] {
        Turnierleitung tl = basis;
        tl.naechste_runde_auslosen();
    });
    Turnierleitung mit_20 = basis;
    mit_20.naechste_runde_auslosen();
    const double speichern = median_ms([&] { turnier_speichern(mit_20, pfad); });
    const auto groesse = std::filesystem::file_size(pfad);
    const double oeffnen = median_ms([&] { (void)turnier_oeffnen(pfad); });
    const double rangliste = median_ms([&] { (void)turnier_rangliste(mit_20); });
    std::filesystem::remove(pfad);
    std::printf("280 Spieler, Runde 20 nach 19 gespielten Runden (Median aus %d):\n", messungen);
    std::printf("  Runde auslosen (mit Nachspielen der 19 Runden): %8.2f ms\n", ziehen);
    std::printf("  Datei speichern (atomar, %6.1f KiB):           %8.2f ms\n", static_cast<double>(groesse) / 1024.0, speichern);
    std::printf("  Datei öffnen und prüfen:                         %8.2f ms\n", oeffnen);
    std::printf("  Rangliste:                                       %8.2f ms\n", rangliste);
    return 0;
}
