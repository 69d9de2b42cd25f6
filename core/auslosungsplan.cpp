// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/auslosungsplan.h"

#include <algorithm>

namespace vemdo {

// Judges a schedule in two independent ways: by totalling its repeated meetings and by checking
// that byes are spread fairly. Both take a round's slots below voll as full tables; the fairness
// check reads the rest as byes.
Wiederholungen bewerten(const Auslosungsplan& plan) {
    const int n = plan.spieler, voll = plaetze * plan.volle_tische();
    const auto k = [n](int i, int j) { return static_cast<std::size_t>(i * (n + 1) + j); };
    // vorher starts at -2 because -1 would make every meeting in round 0 look consecutive.
    std::vector<int> m(k(n, n) + 1), p(m.size()), o(m.size()), vorher(m.size(), -2);
    Wiederholungen w;
    for (int r = 0; r < plan.anzahl_runden(); ++r) {
        const auto& runde = plan.runden[static_cast<std::size_t>(r)];
        tischpaare(voll, [&](int s, int u, bool als_partner) {
            const int i = std::min(runde[s], runde[u]), j = std::max(runde[s], runde[u]);
            // Adds the count before raising it, so a pair meeting three times contributes 0 + 1 +
            // 2 = 3.
            w.begegnungen += m[k(i, j)]++;
            if (als_partner) w.partner += p[k(i, j)]++;
            else w.gegner += o[k(i, j)]++;
            if (vorher[k(i, j)] == r - 1) ++w.folgerunden;
            vorher[k(i, j)] = r;
        });
    }
    return w;
}

bool freilose_fair(const Auslosungsplan& plan) {
    std::vector<int> freilose(static_cast<std::size_t>(plan.spieler + 1), 0);
    const int voll = plaetze * plan.volle_tische();
    for (const auto& runde : plan.runden) {
        int hoechste_frei = -1, wenigste_sitzend = max_runden + 1;
        for (int s = 0; s < plan.spieler; ++s) {
            const int f = freilose[static_cast<std::size_t>(runde[s])];
            if (s < voll) wenigste_sitzend = std::min(wenigste_sitzend, f);
            else hoechste_frei = std::max(hoechste_frei, f);
        }
        // Compares counts from before this round: equality passes, a second bye while someone
        // seated has none (1 > 0) fails.
        if (hoechste_frei > wenigste_sitzend) return false;
        for (int s = voll; s < plan.spieler; ++s) ++freilose[static_cast<std::size_t>(runde[s])];
    }
    return true;
}

}  // namespace vemdo
