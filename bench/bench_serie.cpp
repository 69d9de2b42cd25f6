// SPDX-License-Identifier: GPL-3.0-or-later
// A club's season at its largest: 52 evenings of 120 players (five rounds each, drawn from 150
// members), saved as tournament files. Opening the season (its file and every evening replayed),
// ranking it by each rule, and its Serienrangliste as PDF; medians of several runs, printed.
#include "bench/messung.h"
#include "leitung/serie/seriendatei.h"
#include "leitung/serie/serienwertung.h"
#include "leitung/datei/turnierdatei.h"
#include "unterlagen/serienrangliste.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using namespace vemdo;
namespace fs = std::filesystem;

// Each evening is built in memory, written to a temporary folder and listed in one series file,
// all before any timing starts. The measured stages then feed each other: opening fills the loaded
// evenings, ranking turns them into a standing, and the PDF is made from that standing. The
// targets are only printed beside the medians; missing one does not change the exit status.
constexpr int abende = 52;
constexpr int spieler = 120;
constexpr int mitglieder = 150;
constexpr int runden = 5;
constexpr int messungen = 9;
constexpr double ziel_oeffnen_ms = 200, ziel_pdf_ms = 1000;

double median_ms(const std::function<void()>& f) { return messung::median_ms(messungen, f); }

Turnierleitung abend(int k) {
    std::vector<Namenseintrag> namen;
    for (int i = 0; i < spieler; ++i) {
        // Since i stays below the 150 members, nobody appears twice in one evening. For k = 5 the
        // numbers run from 36 to 150 and wrap to 1 to 5.
        const int m = (k * 7 + i) % mitglieder + 1;  // a different 120 of the members each week
        namen.push_back({"Mitglied " + std::to_string(m), "Verein " + std::to_string(m % 9), "M" + std::to_string(m)});
    }
    Turniervorgaben v;
    // Fixed seeds, 1 to 52, make the evenings differ from one another.
    v.seed = static_cast<std::uint32_t>(k + 1);
    v.wertung.v_sieg = 2;
    v.wertung.v_unentschieden = 1;
    Turnierleitung tl = *Turnierleitung::anlegen(namen, v).turnier;
    for (int r = 1; r <= runden; ++r) {
        // The round must be drawn before its tables can be read, and its results are entered
        // before the next draw.
        tl.naechste_runde_auslosen();
        for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t) {
            // a is a multiple of 10 from 0 to 300, and the second score brings the sum to 0, 100,
            // 200 or 300, so it can be negative. For k = 0, r = 1, t = 1: a = 200, second score 0.
            const std::int32_t a = 10 * ((k * 5 + r * 13 + t * 7) % 31);
            tl.ergebnis_eintragen(r, t, a, 100 * ((r + t + k) % 4) - a);
        }
    }
    return tl;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const fs::path ordner = fs::temp_directory_path() / ("bench_serie_" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(ordner);
    Seriendaten s;
    s.name = "Jahreswertung";
    for (int k = 0; k < abende; ++k) {
        const std::string datei = "Abend-" + std::to_string(k + 1) + ".vdt";
        turnier_speichern(abend(k), (ordner / datei).string());
        // Only the bare file name is stored; the series file lies in the same folder, and its path
        // is handed to the loading below.
        s.abende.push_back(datei);
    }
    const std::string pfad = (ordner / "Jahr.vds").string();
    serie_speichern(s, pfad);

    std::printf("Serie: %d Abende zu %d Spielern (%d Runden), %d Mitglieder\n", abende, spieler, runden, mitglieder);
    std::vector<Abend> geladen;
    const double oeffnen = median_ms([&] {
        const GeleseneSerie g = serie_oeffnen(pfad);
        // The last run's evenings stay here for the rankings.
        geladen = abende_laden(*g.serie, pfad);
    });
    std::printf("%-36s %8.1f ms\n", "Öffnen (Datei und 52 Abende)", oeffnen);
    Serienstand st;
    const struct {
        const char* wertung;
        const char* punkte;
    } regeln[] = {{"summe", "sieg"}, {"beste:40", "spiel"}, {"schnitt:10", "platz:30,25,21,18,16,15,14,13,12,11,10,9,8,7,6,5,4,3,2,1"}};
    for (const auto& regel : regeln) {
        // Both texts are parsed before the loop body checks either result.
        for (const Resultat<void>& f : {zaehlweise_lesen(regel.wertung, s.regel, ""), punkte_lesen(regel.punkte, s.regel, "")}) {
            if (f.ok()) continue;
            std::fprintf(stderr, "%s\n", f.meldung().c_str());
            return 1;
        }
        const double werten = median_ms([&] { st = serie_werten(s, geladen); });
        std::printf("Werten %-29s %8.1f ms   Öffnen + Werten %6.1f ms (Ziel < %.0f)\n",
                    (std::string(regel.wertung) + ", " + punkte_text(s.regel).substr(0, 5)).c_str(), werten, oeffnen + werten,
                    ziel_oeffnen_ms);
    }
    int seiten = 0;
    // st still holds the standing of the last rule, so the PDF and the row count below describe
    // that one.
    const double pdf = median_ms([&] { seiten = serienrangliste_pdf(st, "25.12.2026", Papier::a4).seiten; });
    std::printf("%-36s %8.1f ms   %d Seiten (Ziel < %.0f)\n", "Serienrangliste als PDF", pdf, seiten, ziel_pdf_ms);
    std::printf("%-36s %8zu Zeilen\n", "Rangliste", st.zeilen.size());
    fs::remove_all(ordner);
    return 0;
}
