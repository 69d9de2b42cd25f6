// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/tabelle_csv.h"

#include "generator/statistik.h"

namespace vemdo {

namespace {

// Turns a tournament into semicolon-separated text, one row per occupied table. The recomputed
// draw counts set how many rounds are listed, and zeile builds each row from the seats stored in
// the tournament.
constexpr char trenner = ';';

std::string zeile(int r, int t, const tischtyp& tisch, const std::string& auslosung) {
    std::string z = zahl(r) + trenner + zahl(t);
    for (int s = 1; s <= plaetze; ++s) {
        // The separator comes even for an empty seat, so the columns stay aligned: round 2, table
        // 3 with players 5 and 9 gives "2;3;5;9;;;".
        z += trenner;
        if (tisch.sitz[s] != 0) z += zahl(tisch.sitz[s]);
    }
    return z + trenner + auslosung + '\n';
}

}  // namespace

std::string tabelle_als_csv(const Turnier& tu, bool mit_auslosung) {
    std::string csv = "Runde;Tisch;A1;A2;B1;B2;Auslosung\n";
    const Auslosungswerte werte = auslosungswerte_nachrechnen(tu);
    for (int r = 1; r <= static_cast<int>(werte.size()); ++r) {
        const auto& runde = werte[static_cast<std::size_t>(r - 1)];
        // The limit is tested before the seat is read; the first table without a player ends the
        // round.
        for (int t = 1; t <= max_tische && tu.tisch(r, t).sitz[1] != 0; ++t) {
            const bool voll = t <= static_cast<int>(runde.size());
            const std::string auslosung = voll && mit_auslosung ? zahl(runde[static_cast<std::size_t>(t - 1)]) : "";
            csv += zeile(r, t, tu.tisch(r, t), auslosung);
        }
    }
    return csv;
}

}  // namespace vemdo
