// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/konstruktion.h"

#include "core/entwuerfe.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>

namespace vemdo {

namespace {

using Block = std::array<int, plaetze>;

// Multiplication in the field of four elements 0, 1, 2, 3 (addition is exclusive or).
int mal4(int a, int b) {
    static constexpr std::array<std::array<int, 4>, 4> tafel{{{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}}};
    return tafel[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

// For n = 4^k the lines of the affine space over the four-element field: each direction's parallel
// lines form a round, and two points share exactly one line, so nobody meets anybody twice.
std::optional<std::vector<std::vector<int>>> affine_runden(int n, int r) {
    int k = 0, potenz = 1;
    while (potenz < n) potenz *= 4, ++k;
    if (k < 2 || potenz != n || r > (n - 1) / 3) return std::nullopt;
    std::vector<std::vector<int>> runden;
    // Directions: the nonzero vectors whose leading digit (base 4) is 1.
    for (int d = 1; d < n && static_cast<int>(runden.size()) < r; ++d) {
        int fuehrend = d;
        while (fuehrend >= 4) fuehrend /= 4;
        if (fuehrend != 1) continue;
        std::vector<char> besucht(static_cast<std::size_t>(n), 0);
        std::vector<int> runde;
        for (int x = 0; x < n; ++x) {
            if (besucht[static_cast<std::size_t>(x)]) continue;
            for (int l = 0; l < 4; ++l) {
                int v = 0;
                for (int stelle = 1, rest = d; rest > 0; stelle *= 4, rest /= 4) v += stelle * mal4(l, rest % 4);
                besucht[static_cast<std::size_t>(x ^ v)] = 1;
                runde.push_back(x ^ v);
            }
        }
        runden.push_back(std::move(runde));
    }
    return runden;
}

// A design developed over Z_m with k further points: round i is the base round shifted by
// i * schritt, where the further points m + j move in cycles of length `kreis` (1: fixed). The
// base round is the base blocks with their shifts by multiples of `stabil` (0: the blocks alone).
struct Grundform {
    int endlich, unendlich, kreis, stabil, schritt, runden;
    std::vector<Block> bloecke;
    bool gruppen_offen = false;  // the classes under the stabiliser's shift never meet
    int spieler() const { return endlich + unendlich; }
};

// 40 players, 13 rounds: Z_39 and one fixed point; the base blocks' differences cover every
// class but 13 once, and the fixed point's block covers 13. Nobody meets twice.
// 60 players, 19 rounds: Z_57 and three points cycled by the shift; each player misses the two
// others of his class mod 19. Nobody meets twice.
const std::array<Grundform, 2> grundformen{{
    {39, 1, 1, 13, 1, 13, {{{39, 0, 13, 26}}, {{1, 5, 8, 25}}, {{2, 3, 11, 36}}, {{4, 6, 22, 33}}}},
    {57, 3, 3, 19, 1, 19, {{{57, 0, 1, 5}}, {{2, 4, 13, 53}}, {{3, 18, 30, 44}}, {{7, 29, 36, 54}}, {{8, 28, 31, 52}}}, true},
}};

// 32 players, 10 rounds: two base rounds over Z_5 (six orbits, two fixed points) shifted five times
// each, found by an offline search; five pairs meet twice, never as partners twice.
constexpr std::array<std::array<int, 32>, 10> plan_32{{
    {{9, 24, 14, 31, 1, 25, 12, 26, 0, 17, 4, 27, 6, 13, 7, 28, 2, 20, 8, 30, 5, 21, 15, 29, 3, 22, 19, 23, 10, 16, 11, 18}},
    {{5, 20, 10, 31, 2, 26, 13, 27, 0, 18, 1, 28, 7, 14, 8, 29, 3, 21, 9, 30, 6, 22, 16, 25, 4, 23, 15, 24, 11, 17, 12, 19}},
    {{6, 21, 11, 31, 3, 27, 14, 28, 1, 19, 2, 29, 8, 10, 9, 25, 4, 22, 5, 30, 7, 23, 17, 26, 0, 20, 16, 24, 12, 15, 13, 18}},
    {{7, 22, 12, 31, 4, 28, 10, 29, 2, 15, 3, 25, 5, 11, 9, 26, 0, 23, 6, 30, 8, 24, 18, 27, 1, 20, 17, 21, 13, 16, 14, 19}},
    {{8, 23, 13, 31, 0, 25, 11, 29, 3, 16, 4, 26, 5, 12, 6, 27, 1, 24, 7, 30, 9, 20, 19, 28, 2, 21, 18, 22, 10, 15, 14, 17}},
    {{2, 28, 17, 31, 0, 8, 3, 12, 1, 14, 11, 23, 10, 26, 19, 30, 13, 24, 21, 25, 5, 7, 15, 16, 4, 18, 6, 20, 9, 27, 22, 29}},
    {{3, 29, 18, 31, 1, 9, 4, 13, 2, 12, 10, 24, 11, 27, 15, 30, 14, 22, 20, 26, 6, 8, 16, 17, 0, 19, 7, 21, 5, 25, 23, 28}},
    {{4, 25, 19, 31, 0, 5, 2, 14, 3, 13, 11, 20, 12, 28, 16, 30, 10, 23, 21, 27, 7, 9, 17, 18, 1, 15, 8, 22, 6, 26, 24, 29}},
    {{0, 26, 15, 31, 1, 6, 3, 10, 4, 14, 12, 21, 13, 29, 17, 30, 11, 24, 22, 28, 5, 18, 8, 19, 2, 16, 9, 23, 7, 25, 20, 27}},
    {{1, 27, 16, 31, 2, 7, 4, 11, 0, 13, 10, 22, 14, 25, 18, 30, 12, 23, 20, 29, 6, 9, 15, 19, 3, 17, 5, 24, 8, 26, 21, 28}},
}};

int verschieben(const Grundform& g, int p, int um) {
    if (p < g.endlich) return (p + um) % g.endlich;
    const int j = p - g.endlich;
    return g.endlich + j - j % g.kreis + (j % g.kreis + um) % g.kreis;
}

std::vector<std::vector<int>> entwickeln(const Grundform& g, int r) {
    std::vector<Block> basis;
    const int kopien = g.stabil > 0 ? g.endlich / g.stabil : 1;
    const auto menge = [](Block b) {
        std::sort(b.begin(), b.end());
        return b;
    };
    for (const Block& b : g.bloecke)
        for (int t = 0; t < kopien; ++t) {
            Block neu;
            for (int s = 0; s < plaetze; ++s) neu[s] = verschieben(g, b[s], t * g.stabil);
            if (t > 0 && menge(neu) == menge(b)) break;  // a block the stabiliser maps onto itself
            basis.push_back(neu);
        }
    std::vector<std::vector<int>> runden;
    for (int i = 0; i < r; ++i) {
        std::vector<int> runde;
        for (const Block& b : basis)
            for (int p : b) runde.push_back(verschieben(g, p, i * g.schritt));
        runden.push_back(std::move(runde));
    }
    return runden;
}

// Rounds of 0-based players without byes, in a random order and with shuffled names.
Auslosungsplan benennen(int n, std::vector<std::vector<int>> runden, Wuerfel& w) {
    std::vector<std::int32_t> name(static_cast<std::size_t>(n));
    std::iota(name.begin(), name.end(), 1);
    w.mischen(name);
    w.mischen(runden);
    Auslosungsplan plan{n, {}};
    for (const auto& runde : runden) {
        assert(static_cast<int>(runde.size()) == n);
        std::vector<std::int32_t> sitze;
        for (int p : runde) sitze.push_back(name[static_cast<std::size_t>(p)]);
        plan.runden.push_back(std::move(sitze));
    }
    return plan;
}

// One more round for a design whose classes never met: as many tables as possible seat a whole
// class (three new meetings each), the fourth seat from the classes left over.
std::vector<int> gruppenrunde(const Grundform& g) {
    std::vector<std::vector<int>> gruppen;
    for (int p = 0; p < g.spieler(); ++p) {
        std::vector<int> gruppe;
        for (int q = p; gruppe.empty() || q != p; q = verschieben(g, q, g.stabil)) gruppe.push_back(q);
        if (*std::min_element(gruppe.begin(), gruppe.end()) == p) gruppen.push_back(std::move(gruppe));
    }
    const std::size_t tische = static_cast<std::size_t>(g.spieler() / plaetze);
    std::vector<int> vierte;
    for (std::size_t k = tische; k < gruppen.size(); ++k) vierte.insert(vierte.end(), gruppen[k].begin(), gruppen[k].end());
    assert(vierte.size() == tische);
    std::vector<int> runde;
    for (std::size_t t = 0; t < tische; ++t) {
        runde.insert(runde.end(), gruppen[t].begin(), gruppen[t].end());
        runde.push_back(vierte[t]);
    }
    return runde;
}

std::optional<std::vector<std::vector<int>>> gebaute_runden(int n, int r) {
    if (auto affin = affine_runden(n, r)) return affin;
    if (n == static_cast<int>(plan_32[0].size()) && r <= static_cast<int>(plan_32.size())) {
        std::vector<std::vector<int>> runden;
        for (std::size_t i = 0; i < static_cast<std::size_t>(r); ++i) runden.emplace_back(plan_32[i].begin(), plan_32[i].end());
        return runden;
    }
    for (const Grundform& g : grundformen) {
        if (g.spieler() != n) continue;
        if (r <= g.runden) return entwickeln(g, r);
        if (r == g.runden + 1 && g.gruppen_offen) {
            auto runden = entwickeln(g, g.runden);
            runden.push_back(gruppenrunde(g));
            return runden;
        }
    }
    return std::nullopt;
}

// Extra players beyond a built schedule take, round by round, the seats of players who sit out
// instead; each seat is chosen where it adds the fewest repeats and removes the most.
class Ergaenzung {
public:
    explicit Ergaenzung(const Auslosungsplan& basis, int extra)
        : n_(basis.spieler + extra), extra_(extra), plan_(basis), m_(static_cast<std::size_t>(n_ * n_), 0),
          freilos_(static_cast<std::size_t>(n_ + 1), 0) {
        plan_.spieler = n_;
        for (const auto& runde : plan_.runden)
            tischpaare(static_cast<int>(runde.size()), [&](int s, int u, bool) {
                m(runde[s], runde[u]) += 1;
                m(runde[u], runde[s]) += 1;
            });
    }

    Auslosungsplan bauen(Wuerfel& w) {
        for (auto& runde : plan_.runden) {
            std::vector<std::int32_t> frei;
            for (int x = n_ - extra_ + 1; x <= n_; ++x) frei.push_back(sitz_nehmen(runde, x, w));
            runde.insert(runde.end(), frei.begin(), frei.end());
        }
        return plan_;
    }

private:
    int& m(int i, int j) { return m_[static_cast<std::size_t>((i - 1) * n_ + j - 1)]; }

    // Change of the repeats when player x replaces the player on seat s.
    std::int64_t aenderung(const std::vector<std::int32_t>& runde, std::size_t s, int x) {
        std::int64_t d = 0;
        for (std::size_t u = tischanfang(s); u < tischende(s); ++u)
            if (u != s) d += m(x, runde[u]) - (m(runde[s], runde[u]) - 1);
        return d;
    }

    std::int32_t sitz_nehmen(std::vector<std::int32_t>& runde, int x, Wuerfel& w) {
        std::int64_t beste = 0;
        std::size_t wahl = runde.size();
        int gleich = 0;
        for (std::size_t s = 0; s < runde.size(); ++s) {
            const int p = runde[s];
            if (p > n_ - extra_ || freilos_[static_cast<std::size_t>(p)] > 0) continue;
            const std::int64_t d = aenderung(runde, s, x);
            if (wahl == runde.size() || d < beste) {
                beste = d, wahl = s, gleich = 1;
            } else if (d == beste && w.unter(++gleich) == 0) {
                wahl = s;
            }
        }
        assert(wahl < runde.size());
        const std::int32_t p = runde[wahl];
        for (std::size_t u = tischanfang(wahl); u < tischende(wahl); ++u)
            if (u != wahl) {
                m(p, runde[u]) -= 1, m(runde[u], p) -= 1;
                m(x, runde[u]) += 1, m(runde[u], x) += 1;
            }
        runde[wahl] = x;
        ++freilos_[static_cast<std::size_t>(p)];
        return p;
    }

    int n_, extra_;
    Auslosungsplan plan_;
    std::vector<int> m_;
    std::vector<int> freilos_;
};

constexpr int ergaenzung_versuche = 8;  // greedy seatings of the extra players, the best is kept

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

// Players beyond a built schedule take the seats of players who sit out instead.
std::optional<Auslosungsplan> mit_mehr(int n, int r, Wuerfel& w) {
    const int extra = n % plaetze, basis = n - extra;
    // Every extra seat takes a bye from a player without one: as fair as the byes can be.
    if (extra == 0 || r * extra > basis) return std::nullopt;
    auto runden = gebaute_runden(basis, r);
    if (!runden) return std::nullopt;
    const Auslosungsplan start = benennen(basis, std::move(*runden), w);
    std::optional<Auslosungsplan> bester;
    Wiederholungen bester_wert;
    for (int v = 0; v < ergaenzung_versuche; ++v) {
        Auslosungsplan plan = Ergaenzung(start, extra).bauen(w);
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
    if (auto runden = gebaute_runden(n, r)) nehmen(benennen(n, std::move(*runden), w));
    else nehmen(mit_mehr(n, r, w));
    if (const std::optional<Entwurf> e = entwurf(n, r)) nehmen(aus_entwurf(n, *e, w));
    if (n % plaetze == plaetze - 1) {
        if (auto runden = gebaute_runden(n + 1, r)) nehmen(einer_weniger(benennen(n + 1, std::move(*runden), w)));
        if (const std::optional<Entwurf> e = entwurf(n + 1, r)) nehmen(einer_weniger(aus_entwurf(n + 1, *e, w)));
    }
    if (!bester) nehmen(verlaengert(n, r, w));
    return bester;
}

}  // namespace vemdo
