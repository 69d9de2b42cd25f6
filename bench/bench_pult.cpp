// SPDX-License-Identifier: GPL-3.0-or-later
// The desk at the largest tournament (280 players): one result entered from the desk and the
// desk refreshed, and round 20 drawn after 19 played rounds and the desk refreshed. Each through
// the window's whole step (tournament layer, atomic save of the file, refresh of the views), and
// the desk's refresh alone. Medians, printed.
#include "bench/fenster_messung.h"
#include "leitung/datei/turnierdatei.h"
#include "ui/bausteine/nachfrage.h"
#include "ui/pult/pult.h"
#include "ui/steuerung/turniersteuerung.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace vemdo;

constexpr int spieler = 280;
constexpr int gespielte_runden = 19;
constexpr int messungen = 21;
constexpr double ziel_eintrag_ms = 16, ziel_auslosung_ms = 100;

// Every question answered "Ja", nothing shown.
struct JaNachfrage final : Nachfrage {
    Antwort aenderungen_speichern(const QString&) override { return Antwort::verwerfen; }
    bool bestaetigen(const QString&, const QString&) override { return true; }
    Wahl waehlen(const QString&, const QString&) override { return Wahl::ja; }
    Dateikonflikt datei_geaendert(const QString&) override { return Dateikonflikt::ueberschreiben; }
    void melden(const QString&, const QString&) override {}
};

Turnierleitung nach_runden(int runden) {
    Turniervorgaben v;
    v.seed = 1;
    v.wertung.v_sieg = 2;
    v.wertung.v_unentschieden = 1;
    Turnierleitung tl = *Turnierleitung::anlegen(spieler, v).turnier;
    for (int r = 1; r <= runden; ++r) {
        tl.naechste_runde_auslosen();
        for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t) {
            const std::int32_t a = 10 * ((r * 13 + t * 7) % 31);
            tl.ergebnis_eintragen(r, t, a, 100 * ((r + t) % 4) - a);
        }
    }
    return tl;
}

void zeile(const char* was, double ms, double ziel) {
    std::printf("  %-46s %8.2f ms%s\n", was, ms, ziel > 0 ? (ms <= ziel ? "  (Ziel erreicht)" : "  (Ziel verfehlt)") : "");
}

}  // namespace

int main(int argc, char** argv) {
    messung::offscreen_vorgeben();
    QApplication app(argc, argv);
    Hauptfenster hauptfenster;
    TTurnierform& form = hauptfenster.form();
    form.resize(1366, 768);
    messung::fenster_vorbereiten(form, spieler, gespielte_runden);
    Turniersteuerung& s = hauptfenster.steuerung();
    s.akte().setNachfrage(std::make_unique<JaNachfrage>());
    // A folder of its own, as a club keeps its evenings: the shared temporary folder holds thousands of files.
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "vemdo_bench_pult";
    std::filesystem::create_directories(ordner);
    const std::string pfad = (ordner / "Abend.vdt").string();

    // Round 20 drawn, its tables open: a result typed at the desk, always a changed one.
    Turnierleitung zwanzig = nach_runden(gespielte_runden);
    zwanzig.naechste_runde_auslosen();
    turnier_speichern(zwanzig, pfad);
    s.akte().datei_oeffnen(QString::fromStdString(pfad));
    QCoreApplication::processEvents();
    const int tische = static_cast<int>(zwanzig.runde(gespielte_runden + 1).tische.size());
    std::vector<double> eintrag, nur_pult, auslosung;
    for (int i = 0; i < messungen; ++i) {
        const int t = 1 + i % tische;
        const std::int32_t a = 10 * (i % 9);
        eintrag.push_back(messung::ms([&] {
            s.ergebnis_gemeldet(gespielte_runden + 1, t, a, 100 - a);
            QCoreApplication::processEvents();
        }));
    }
    const Turnierleitung& jetzt = *s.turnier();
    for (int i = 0; i < messungen; ++i)
        nur_pult.push_back(messung::ms([&] {
            hauptfenster.pult().zeigen({jetzt, gespielte_runden + 1, QStringLiteral("Messung"), {}});
            QCoreApplication::processEvents();
        }));

    // 19 rounds played: round 20 drawn with F5's step, then taken back for the next measurement.
    turnier_speichern(nach_runden(gespielte_runden), pfad);
    s.akte().datei_oeffnen(QString::fromStdString(pfad));
    QCoreApplication::processEvents();
    for (int i = 0; i < messungen; ++i) {
        auslosung.push_back(messung::ms([&] {
            s.naechste_runde();
            QCoreApplication::processEvents();
        }));
        s.zuruecknehmen();
    }
    std::filesystem::remove_all(ordner);

    std::printf("Turnierleitung, %d Spieler, %d Tische in Runde %d (Median aus %d)\n", spieler, tische, gespielte_runden + 1, messungen);
    zeile("ein Ergebnis eintragen, speichern, Pult neu", messung::median(eintrag), ziel_eintrag_ms);
    zeile("davon das Pult allein neu zeigen", messung::median(nur_pult), 0);
    zeile("Runde 20 auslosen, speichern, Pult neu", messung::median(auslosung), ziel_auslosung_ms);
    return 0;
}
