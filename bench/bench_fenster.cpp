// SPDX-License-Identifier: GPL-3.0-or-later
// The largest table run (280 players, 20 rounds) through the window's "Los", once with the tab
// "Runde" in front, so that the grids follow the seating, and once with it behind. Prints both
// times and their ratio; the round view must not make a run much slower.
#include "bench/fenster_messung.h"
#include "tests/ui/formular_teile.h"

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

constexpr int spieler = 280;
constexpr int runden = 20;
constexpr int wiederholungen = 5;
constexpr int tab_runde = 1;
constexpr int tab_tabelle = 3;

double lauf_ms(vemdo::TTurnierform& form, int tab) {
    teile(form).Optionen.setCurrentIndex(tab);
    QCoreApplication::processEvents();
    return vemdo::messung::ms([&] {
        form.LosClick();
        QCoreApplication::processEvents();  // the paint that a throttled repaint left for the end
    });
}

}  // namespace

int main(int argc, char** argv) {
    vemdo::messung::offscreen_vorgeben();
    QApplication app(argc, argv);
    vemdo::Hauptfenster hauptfenster;
    vemdo::TTurnierform& form = hauptfenster.form();
    vemdo::messung::fenster_vorbereiten(form, spieler, runden);

    std::vector<double> vorne, hinten;
    for (int i = 0; i < wiederholungen; ++i) {
        vorne.push_back(lauf_ms(form, tab_runde));
        hinten.push_back(lauf_ms(form, tab_tabelle));
    }
    const double v = vemdo::messung::median(vorne), h = vemdo::messung::median(hinten);
    std::printf("Lauf %d Spieler, %d Runden (Median aus %d)\n", spieler, runden, wiederholungen);
    std::printf("  Runde vorne:  %9.1f ms\n", v);
    std::printf("  Runde hinten: %9.1f ms\n", h);
    std::printf("  Verhaeltnis:  %9.2f (Ziel <= 1.50)\n", v / h);
    return 0;
}
