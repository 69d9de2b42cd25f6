// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a tournament through the model in tests: results that fit the score rule, the table of
// all drawn rounds as text, and the same tournament through the command line's table run.
#pragma once

#include "cli/kommandozeile.h"
#include "generator/datei_hilfe.h"
#include "generator/zeilensammler.h"
#include "leitung/turnier/rundenzeilen.h"
#include "leitung/datei/turnierdatei.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace vemdo::test {

// A result for table t of round r: Team A's points vary, the sum is always a multiple of 100,
// and now and then a team reaches 1000 or the game is drawn.
inline Ergebnis ergebnis_fuer(int r, int t) {
    const int k = (r * 7 + t * 5) % 11;
    if (k == 0) return {60, 40};
    if (k == 1) return {50, 50};           // drawn
    if (k == 2) return {1000, -900};       // a win with 1000
    const std::int32_t a = 10 * ((r * 13 + t * 3) % 29) - 80;
    return {a, 100 * ((r + t) % 3) - a};
}

inline std::string tabelle(const Turnierleitung& tl) {
    FesteEingaben ein;
    Zeilensammler z;
    tabelle_schreiben(tl, ein, z);
    return z.als_text();
}

inline void ergebnisse_der_runde(Turnierleitung& tl, int r) {
    for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t) {
        const Ergebnis e = ergebnis_fuer(r, t);
        ASSERT_TRUE(tl.ergebnis_eintragen(r, t, e.a, e.b)) << "Runde " << r << ", Tisch " << t;
    }
}

// The file's content, then the tournament as read back from it.
inline Turnierleitung durch_datei(const Turnierleitung& tl) {
    GelesenesTurnier g = turnier_aus_text(turnier_als_text(tl));
    EXPECT_TRUE(g.turnier) << g.fehler;
    return g.turnier ? *g.turnier : tl;
}

struct Aufrufantwort {
    int status;
    std::string out, err;
};

// The command line's wait for another program's lock (VEMDO_SPERRFRIST) while it lives; nullptr: unset.
class Sperrfrist {
public:
    explicit Sperrfrist(const char* sekunden) {
        if (sekunden) ::setenv("VEMDO_SPERRFRIST", sekunden, 1);
        else ::unsetenv("VEMDO_SPERRFRIST");
    }
    ~Sperrfrist() { ::unsetenv("VEMDO_SPERRFRIST"); }
    Sperrfrist(const Sperrfrist&) = delete;
    Sperrfrist& operator=(const Sperrfrist&) = delete;
};

inline Aufrufantwort cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = vemdo_tabelle(args, out, err);
    return {status, out.str(), err.str()};
}

// The results of every full table of rounds 1 to r of n players as a results file.
inline std::string ergebnisdatei_text(int spieler, int runden) {
    std::string s;
    for (int r = 1; r <= runden; ++r) {
        for (int t = 1; t <= spieler / 4; ++t) {
            const Ergebnis e = ergebnis_fuer(r, t);
            s += std::to_string(r) + " " + std::to_string(t) + " " + std::to_string(e.a) + " " + std::to_string(e.b) + "\n";
        }
    }
    return s;
}

inline std::vector<std::string> wertung_argumente(const FesteEinstellungen& w) {
    std::vector<std::string> a = {"--sieg",    std::to_string(w.v_sieg),          "--ueber-1000",          std::to_string(w.v_sieg_1000),
                                  "--unentschieden", std::to_string(w.v_unentschieden), "--freilos", std::to_string(w.v_freilos),
                                  "--spielpunkte-freilos", std::to_string(w.v_spielp_freilos), "--punktedifferenz",
                                  std::to_string(w.v_siegpdiff)};
    if (!w.v_tausch_summenoptimiert) a.push_back("--tausch-streng");
    return a;
}

}  // namespace vemdo::test
