// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn tables pinned as files: a change of the engine that moves a single seat shows here,
// where a test that compares the program with itself cannot see it. After a change that is
// meant to move seats, VEMDO_ERWARTET_SCHREIBEN=1 writes the files anew for review.
#include "generator/ergebnisdatei.h"

#include "datei_hilfe.h"
#include "lauf_hilfe.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;

FesteEinstellungen wertung(bool summenoptimiert) {
    FesteEinstellungen e;
    e.v_sieg = 2;
    e.v_sieg_1000 = 3;
    e.v_unentschieden = 1;
    e.v_freilos = 1;
    e.v_spielp_freilos = 50;
    e.v_siegpdiff = 2;
    e.v_tausch_summenoptimiert = summenoptimiert;
    return e;
}

// Three played rounds of 18 players: wins below and above 1000, draws, and a full table
// counted as a bye table.
constexpr std::string_view gespielt = "1 1 450 300\n1 2 1200 -200\n1 3 500 500\n1 4 0 800\n"
                                      "2 1 -1 0\n2 2 350 350\n2 3 1010 990\n2 4 -50 60\n"
                                      "3 1 700 100\n3 2 100 700\n3 3 1500 0\n3 4 400 400\n";

struct Fall {
    const char* datei;
    FesteEingaben eingaben;
    std::uint32_t seed;
    bool mit_ergebnissen;
    FesteEinstellungen einstellungen;
};

TEST(ErwarteteTabellen, TheEngineDrawsTheStoredTablesByteForByte) {
    const Fall faelle[] = {
        {"engine_60_7_seed_1.txt", eingaben(60, 7), 1, false, {}},
        {"engine_23_6_freilose_abstand_1_3_seed_7.txt", eingaben(23, 6, true, 1, 3), 7, false, {}},
        {"engine_18_5_ergebnisse_wertung_seed_5.txt", eingaben(18, 5), 5, true, wertung(true)},
        {"engine_18_5_ergebnisse_wertung_tausch_streng_seed_5.txt", eingaben(18, 5), 5, true, wertung(false)},
    };
    const bool schreiben = std::getenv("VEMDO_ERWARTET_SCHREIBEN") != nullptr;
    for (const auto& f : faelle) {
        Ergebnisliste ergebnisse;
        if (f.mit_ergebnissen) {
            auto g = ergebnisse_lesen(gespielt, f.eingaben.v_spieler, f.eingaben.v_runden);
            ASSERT_FALSE(g.fehler.has_value()) << g.fehler->grund;
            ergebnisse = std::move(g.ergebnisse);
        }
        const std::string tabelle = laufen(f.eingaben, f.seed, ergebnisse, f.einstellungen).aus.als_text();
        const fs::path datei = fs::path(VEMDO_ERWARTET_ORDNER) / f.datei;
        if (schreiben) std::ofstream(datei, std::ios::binary) << tabelle;
        EXPECT_EQ(datei_lesen(datei), tabelle) << f.datei;
    }
}

}  // namespace
}  // namespace vemdo::test
