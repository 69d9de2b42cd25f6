// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/konstruktion.h"

#include "core/entwuerfe.h"

#include <algorithm>
#include <numeric>

namespace vemdo {

namespace {

// The schedule without player x: the three who would have sat with x sit out instead, and the
// highest player number takes x's.
Auslosungsplan ohne(const Auslosungsplan& basis, int x) {
    const int m = basis.spieler;
    Auslosungsplan plan{m - 1, {}};
    for (const auto& runde : basis.runden) {
        std::vector<std::int32_t> sitze, frei;
        for (auto tisch = runde.begin(); tisch != runde.end(); tisch += plaetze) {
            const bool mit_x = std::find(tisch, tisch + plaetze, x) != tisch + plaetze;
            for (auto it = tisch; it != tisch + plaetze; ++it)
                if (*it != x) (mit_x ? frei : sitze).push_back(*it == m ? x : *it);
        }
        sitze.insert(sitze.end(), frei.begin(), frei.end());
        plan.runden.push_back(std::move(sitze));
    }
    return plan;
}

// One player fewer than a built schedule: the player left out is chosen where the byes that
// result stay fair and the fewest repeats remain.
std::optional<Auslosungsplan> einer_weniger(const Auslosungsplan& basis) {
    std::optional<Auslosungsplan> bester;
    Wiederholungen bester_wert;
    for (int x = 1; x <= basis.spieler; ++x) {
        Auslosungsplan plan = ohne(basis, x);
        if (!freilose_fair(plan)) continue;
        const Wiederholungen wert = bewerten(plan);
        if (!bester || wert < bester_wert) bester = std::move(plan), bester_wert = wert;
    }
    return bester;
}

// A design's rounds in their order (its byes are fair in that order) with shuffled names: the
// tables, then whoever sits at none of them.
Auslosungsplan aus_entwurf(int n, const Entwurf& e, Wuerfel& w) {
    std::vector<std::int32_t> name(static_cast<std::size_t>(n));
    std::iota(name.begin(), name.end(), 1);
    w.mischen(name);
    Auslosungsplan plan{n, {}};
    for (const Entwurfsrunde& runde : e) {
        std::vector<std::int32_t> sitze;
        std::vector<char> sitzt(static_cast<std::size_t>(n), 0);
        for (const Entwurfstisch& tisch : runde)
            for (const int p : tisch) {
                sitze.push_back(name[static_cast<std::size_t>(p)]);
                sitzt[static_cast<std::size_t>(p)] = 1;
            }
        for (int p = 0; p < n; ++p)
            if (!sitzt[static_cast<std::size_t>(p)]) sitze.push_back(name[static_cast<std::size_t>(p)]);
        plan.runden.push_back(std::move(sitze));
    }
    return plan;
}

// Rounds beyond the longest design for n players (without byes): the design's rounds, then random
// rounds for the search to fit in. Only a few, so that most of the schedule keeps its structure.
constexpr int hoechstens_angehaengt = 3;

std::optional<Auslosungsplan> verlaengert(int n, int r, Wuerfel& w) {
    if (n % plaetze != 0) return std::nullopt;
    for (int kuerzer = r - 1; kuerzer >= std::max(1, r - hoechstens_angehaengt); --kuerzer) {
        const std::optional<Entwurf> e = entwurf(n, kuerzer);
        if (!e) continue;
        Auslosungsplan plan = aus_entwurf(n, *e, w);
        std::vector<std::int32_t> runde(static_cast<std::size_t>(n));
        std::iota(runde.begin(), runde.end(), 1);
        while (plan.anzahl_runden() < r) {
            w.mischen(runde);
            plan.runden.push_back(runde);
        }
        return plan;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Auslosungsplan> konstruierter_plan(int n, int r, Wuerfel& w) {
    if (r < 1) return std::nullopt;
    std::optional<Auslosungsplan> bester;
    Wiederholungen bester_wert;
    const auto nehmen = [&](std::optional<Auslosungsplan> plan) {
        if (!plan) return;
        const Wiederholungen wert = bewerten(*plan);
        if (!bester || wert < bester_wert) bester = std::move(plan), bester_wert = wert;
    };
    if (const std::optional<Entwurf> e = entwurf(n, r)) nehmen(aus_entwurf(n, *e, w));
    if (n % plaetze == plaetze - 1)
        if (const std::optional<Entwurf> e = entwurf(n + 1, r)) nehmen(einer_weniger(aus_entwurf(n + 1, *e, w)));
    if (!bester) nehmen(verlaengert(n, r, w));
    return bester;
}

}  // namespace vemdo
