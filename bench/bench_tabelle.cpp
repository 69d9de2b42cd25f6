// SPDX-License-Identifier: GPL-3.0-or-later
// The largest table (280 players, 20 rounds, spacing after every round, 50 empty lines) through
// the window's "Los" into the shown box, and through the command line into a stream and a file.
// Prints the median times; the window's goal is well under a second.
#include "cli/kommandozeile.h"
#include "tests/ui/formular_teile.h"
#include "bench/fenster_messung.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <vector>

namespace {

constexpr int spieler = 280;
constexpr int runden = 20;
constexpr int nachtischen = 1;
constexpr int leerzeilen = 50;
constexpr int wiederholungen = 7;
constexpr int tab_tabelle = 3;

double median_ms(const std::function<void()>& f) { return vemdo::messung::median_ms(wiederholungen, f); }

}  // namespace

int main(int argc, char** argv) {
    vemdo::messung::offscreen_vorgeben();
    QApplication app(argc, argv);
    vemdo::Hauptfenster hauptfenster;
    vemdo::TTurnierform& form = hauptfenster.form();
    teile(form).Optionen.setCurrentIndex(tab_tabelle);
    vemdo::messung::fenster_vorbereiten(form, spieler, runden);
    teile(form).nachtischen.setValue(nachtischen);
    teile(form).leerzeilen.setValue(leerzeilen);

    const double fenster = median_ms([&] {
        form.LosClick();
        QCoreApplication::processEvents();  // layout and paint of the filled box
    });
    const auto zeilen = teile(form).Tabelle_Edit.document()->blockCount() - 1;

    const std::vector<std::string> args = {"--spieler", std::to_string(spieler), "--runden", std::to_string(runden),
                                           "--nach-runden", std::to_string(nachtischen), "--leerzeilen",
                                           std::to_string(leerzeilen)};
    const double kommandozeile = median_ms([&] {
        std::ostringstream out, err;
        vemdo::vemdo_tabelle(args, out, err);
    });
    const std::string rtf = (std::filesystem::temp_directory_path() / "vemdo_bench_tabelle.rtf").string();
    auto mit_datei = args;
    mit_datei.insert(mit_datei.end(), {"-o", rtf});
    const double als_rtf = median_ms([&] {
        std::ostringstream out, err;
        vemdo::vemdo_tabelle(mit_datei, out, err);
    });
    std::filesystem::remove(rtf);

    std::printf("Groesster Lauf: %d Spieler, %d Runden, nach %d Runde(n) %d Leerzeilen: %d Zeilen (Median aus %d)\n",
                spieler, runden, nachtischen, leerzeilen, zeilen, wiederholungen);
    std::printf("  Fenster, Los bis gezeichnet:  %8.1f ms (Ziel deutlich unter 1000)\n", fenster);
    std::printf("  Kommandozeile, Standardausg.: %8.1f ms\n", kommandozeile);
    std::printf("  Kommandozeile, -o .rtf:       %8.1f ms\n", als_rtf);
    return 0;
}
