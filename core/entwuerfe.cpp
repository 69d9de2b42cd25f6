// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/entwuerfe.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vemdo {

namespace {

constexpr int koerper = 4;  // the field of four elements: addition is exclusive or

int mal4(int a, int b) {
    static constexpr std::array<std::array<int, koerper>, koerper> tafel{{{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}}};
    return tafel[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

// For n = 4^k (k >= 2) the lines of the affine space over the four-element field, one round per
// direction (at most (n - 1) / 3): two points share exactly one line. Directions are the nonzero vectors whose leading
// digit in base 4 is 1.
std::optional<Entwurf> affin(int n, int runden) {
    int potenz = koerper, k = 1;
    while (potenz < n) potenz *= koerper, ++k;
    if (k < 2 || potenz != n) return std::nullopt;
    Entwurf e;
    for (int d = 1; d < n && static_cast<int>(e.size()) < runden; ++d) {
        int fuehrend = d;
        while (fuehrend >= koerper) fuehrend /= koerper;
        if (fuehrend != 1) continue;
        std::vector<char> besucht(static_cast<std::size_t>(n), 0);
        Entwurfsrunde runde;
        for (int x = 0; x < n; ++x) {
            if (besucht[static_cast<std::size_t>(x)]) continue;
            Entwurfstisch tisch{};
            for (int l = 0; l < plaetze; ++l) {
                int v = 0;
                for (int stelle = 1, rest = d; rest > 0; stelle *= koerper, rest /= koerper) v += stelle * mal4(l, rest % koerper);
                besucht[static_cast<std::size_t>(x ^ v)] = 1;
                tisch[static_cast<std::size_t>(l)] = x ^ v;
            }
            runde.push_back(tisch);
        }
        e.push_back(std::move(runde));
    }
    return e;
}

// A base round over the points (x, zeile) = zeile * zyklus + x with x in Z_zyklus, followed by
// `fest` fixed points. Round i moves (x, zeile) to (x + i, zeile) and keeps the fixed points, so a
// pair's meetings run through one class of pairs under the shift: a base round that puts no class
// at two tables meets nobody twice in all zyklus rounds. Where `gedreht` is set there are three
// rows, and the listed tables stand for themselves and their two turns (x, zeile) -> (x, zeile + 1);
// three fixed points turn with the rows, one stays (a table that a turn maps onto itself is taken
// once). Without it the list is the whole base round: its tables, then the players with a bye,
// each from a row of his own.
struct Grundrunde {
    int spieler, zyklus;
    int runden;  // the most rounds it serves (at most zyklus)
    int fest;
    bool gedreht;
    int wiederholungen;  // over `runden` rounds; the test recounts them
    std::vector<int> punkte;
    int zeilen() const { return (spieler - fest) / zyklus; }
};

// Found by offline searches for base tables whose differences cover every class once. Those
// with one fixed point are resolvable designs: everybody meets everybody exactly once. Those with
// three turned fixed points are resolvable group divisible designs whose groups of three are the
// fixed points and the points of one x: everybody meets everybody outside his group once.
const std::vector<Grundrunde>& grundrunden() {
    static const std::vector<Grundrunde> tafel{
        // 16 players, 5 rounds: Z_5 x Z_3 and one fixed point
        {16, 5, 5, 1, true, 0, {15, 0, 5, 10, 1, 12, 13, 4}},
        // 28 players, 9 rounds: Z_9 x 3 rows and 1 fixed point
        {28, 9, 9, 1, false, 0, {21, 13, 20, 26, 4, 25, 15, 3, 23, 14, 8, 27, 10, 6, 24, 22, 19, 5, 0, 2, 16, 12, 7, 18, 9, 1, 11, 17}},
        // 36 players, 11 rounds: Z_11 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {36, 11, 11, 3, true, 0, {33, 0, 14, 32, 4, 17, 19, 9, 1, 2, 5, 29}},
        // 40 players, 13 rounds: Z_13 x Z_3 and one fixed point
        {40, 13, 13, 1, true, 0, {39, 0, 13, 26, 4, 19, 20, 9, 1, 31, 34, 12, 2, 16, 23, 11}},
        // 48 players, 15 rounds: Z_15 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {48, 15, 15, 3, true, 0, {45, 0, 21, 32, 3, 7, 38, 9, 4, 26, 27, 44, 1, 20, 25, 28}},
        // 52 players, 17 rounds: Z_17 x Z_3 and one fixed point
        {52, 17, 17, 1, true, 0, {51, 0, 17, 34, 7, 29, 13, 32, 1, 19, 21, 8, 5, 26, 14, 50, 3, 40, 44, 45}},
        // 60 players, 19 rounds: Z_19 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {60, 19, 19, 3, true, 0, {57, 0, 31, 40, 4, 13, 17, 37, 1, 3, 28, 15, 5, 6, 27, 35, 7, 48, 30, 33}},
        // 64 players, 21 rounds: Z_21 x Z_3 and one fixed point
        {64, 21, 20, 1, true, 0, {63, 0, 21, 42, 9, 55, 18, 20, 6, 28, 10, 33, 4, 29, 35, 59, 1, 2, 45, 15, 5, 53, 37, 40}},
        // 68 players, 20 rounds: Z_20 x 3 rows and 8 fixed points
        {68, 20, 20, 8, false, 0, {20, 2, 28, 39, 49, 22, 65, 13, 46, 66, 18, 23, 17, 38, 32, 56, 37, 51, 63, 5, 10, 64, 50, 21, 58, 60, 25, 3, 33, 29, 36, 44, 35, 55, 11, 30, 31, 57, 15, 61, 62, 53, 0, 34, 45, 40, 54, 52, 14, 59, 27, 43, 47, 26, 48, 16, 67, 41, 4, 24, 8, 19, 42, 12, 7, 6, 1, 9}},
        // 72 players, 23 rounds: Z_23 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {72, 23, 20, 3, true, 0, {69, 5, 25, 49, 23, 54, 1, 19, 63, 33, 62, 44, 64, 29, 32, 38, 7, 11, 59, 66, 60, 4, 58, 68}},
        // 76 players, 25 rounds: Z_25 x Z_3 and one fixed point
        {76, 25, 20, 1, true, 0, {75, 0, 25, 50, 15, 43, 20, 74, 1, 14, 41, 23, 6, 59, 35, 67, 5, 7, 63, 69, 2, 36, 37, 47, 3, 29, 33, 21}},
        // 84 players, 27 rounds: Z_27 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {84, 27, 20, 3, true, 0, {81, 8, 46, 69, 40, 29, 16, 30, 26, 12, 20, 38, 44, 10, 32, 63, 41, 48, 4, 6, 52, 28, 23, 61, 18, 78, 22, 0}},
        // 88 players, 29 rounds: Z_29 x Z_3 and one fixed point
        {88, 29, 20, 1, true, 0, {87, 0, 29, 58, 80, 78, 32, 17, 45, 55, 66, 73, 13, 67, 54, 70, 30, 36, 27, 35, 76, 62, 24, 11, 60, 77, 81, 50, 39, 5, 57, 14}},
    };
    return tafel;
}

// Whole schedules of small sizes that no base round reaches as well, found by offline annealing:
// round after round the tables' players, then those with a bye (given in turn, so that every
// prefix of rounds keeps the byes fair).
struct Plan {
    int spieler, runden;
    int wiederholungen;  // over all its rounds; the test recounts them
    std::vector<int> sitze;
};

const std::vector<Plan>& plaene() {
    static const std::vector<Plan> tafel{
    };
    return tafel;
}

Entwurf ausschreiben(const Plan& p, int runden) {
    Entwurf e;
    const std::size_t n = static_cast<std::size_t>(p.spieler), tische = n / plaetze;
    for (std::size_t i = 0; i < static_cast<std::size_t>(runden); ++i) {
        Entwurfsrunde runde(tische);
        for (std::size_t s = 0; s < tische * plaetze; ++s) runde[s / plaetze][s % plaetze] = p.sitze[i * n + s];
        e.push_back(std::move(runde));
    }
    return e;
}

int verschieben(const Grundrunde& g, int p, int um) {
    const int beweglich = g.spieler - g.fest;
    if (p >= beweglich) return p;
    return p - p % g.zyklus + (p % g.zyklus + um) % g.zyklus;
}

int drehen(const Grundrunde& g, int p, int um) {
    const int beweglich = g.spieler - g.fest;
    if (p >= beweglich) return g.fest == 1 ? p : beweglich + (p - beweglich + um) % g.fest;
    return (p + um * g.zyklus) % beweglich;
}

// The base round's tables and its byes.
std::pair<Entwurfsrunde, std::vector<int>> basisrunde(const Grundrunde& g) {
    Entwurfsrunde tische;
    const std::size_t voll = static_cast<std::size_t>(g.spieler / plaetze) * plaetze;
    const int drehungen = g.gedreht ? g.zeilen() : 1;
    for (std::size_t s = 0; s + plaetze <= (g.gedreht ? g.punkte.size() : voll); s += plaetze) {
        std::vector<Entwurfstisch> gesehen;
        for (int d = 0; d < drehungen; ++d) {
            Entwurfstisch t{};
            for (std::size_t u = 0; u < plaetze; ++u) t[u] = drehen(g, g.punkte[s + u], d);
            Entwurfstisch menge = t;
            std::sort(menge.begin(), menge.end());
            if (std::find(gesehen.begin(), gesehen.end(), menge) != gesehen.end()) continue;
            gesehen.push_back(menge);
            tische.push_back(t);
        }
    }
    std::vector<int> frei;
    if (!g.gedreht) frei.assign(g.punkte.begin() + static_cast<std::ptrdiff_t>(voll), g.punkte.end());
    return {tische, frei};
}

Entwurf entwickeln(const Grundrunde& g, int runden) {
    const Entwurfsrunde basis = basisrunde(g).first;
    Entwurf e;
    for (int i = 0; i < runden; ++i) {
        Entwurfsrunde runde;
        for (const Entwurfstisch& t : basis) {
            Entwurfstisch neu{};
            for (std::size_t u = 0; u < plaetze; ++u) neu[u] = verschieben(g, t[u], i);
            runde.push_back(neu);
        }
        e.push_back(std::move(runde));
    }
    return e;
}

// Extra players beyond a design take, round by round, the seats of players who sit out instead;
// nobody sits out twice, so the byes stay fair. A greedy seating is improved by moving one extra
// player of one round to another seat while that lowers the repeats (visiting rounds, then extra
// players, then seats in order), which keeps the result the same on every run.
class Ergaenzung {
public:
    Ergaenzung(Entwurf e, int basis, int extra)
        : e_(std::move(e)), n_(basis + extra), basis_(basis), m_(static_cast<std::size_t>(n_ * n_), 0),
          frei_(static_cast<std::size_t>(n_), 0), sitz_(e_.size(), std::vector<int>(static_cast<std::size_t>(extra), -1)),
          verdraengt_(sitz_) {
        for (const Entwurfsrunde& runde : e_)
            for (const Entwurfstisch& t : runde) tisch_zaehlen(t, 1);
    }

    Entwurf bauen() {
        for (std::size_t i = 0; i < e_.size(); ++i)
            for (std::size_t x = 0; x < sitz_[i].size(); ++x) {
                int beste = -1;
                std::int64_t bester_wert = 0;
                for (int s = 0; s < sitze(i); ++s) {
                    if (!frei_nehmbar(i, s)) continue;
                    const std::int64_t wert = setzen(i, x, s);
                    if (beste < 0 || wert < bester_wert) beste = s, bester_wert = wert;
                    setzen(i, x, -1);
                }
                setzen(i, x, beste);
            }
        for (bool besser = true; besser;) {
            besser = false;
            for (std::size_t i = 0; i < e_.size(); ++i)
                for (std::size_t x = 0; x < sitz_[i].size(); ++x) {
                    const int alt = sitz_[i][x];
                    setzen(i, x, -1);
                    int beste = alt;
                    std::int64_t bester_wert = setzen(i, x, alt);
                    setzen(i, x, -1);
                    for (int s = 0; s < sitze(i); ++s) {
                        if (s == alt || !frei_nehmbar(i, s)) continue;
                        const std::int64_t wert = setzen(i, x, s);
                        if (wert < bester_wert) beste = s, bester_wert = wert;
                        setzen(i, x, -1);
                    }
                    setzen(i, x, beste);
                    besser = besser || beste != alt;
                }
        }
        return e_;
    }

private:
    int sitze(std::size_t i) const { return static_cast<int>(e_[i].size()) * plaetze; }
    int& platz(std::size_t i, int s) { return e_[i][static_cast<std::size_t>(s / plaetze)][static_cast<std::size_t>(s % plaetze)]; }

    // The repeats that the pairs of one table add (richtung 1) or take away (-1).
    std::int64_t tisch_zaehlen(const Entwurfstisch& t, int richtung) {
        std::int64_t d = 0;
        for (std::size_t a = 0; a < plaetze; ++a)
            for (std::size_t b = a + 1; b < plaetze; ++b) {
                int& z = m_[static_cast<std::size_t>(std::min(t[a], t[b]) * n_ + std::max(t[a], t[b]))];
                if (richtung < 0) --z;
                d += richtung * z;
                if (richtung > 0) ++z;
            }
        return d;
    }

    // A seat whose player of the design has had no bye yet.
    bool frei_nehmbar(std::size_t i, int s) { return platz(i, s) < basis_ && frei_[static_cast<std::size_t>(platz(i, s))] == 0; }

    // Seats extra player x of round i on seat s (-1: back to the design's player) and returns the
    // change of repeats.
    std::int64_t setzen(std::size_t i, std::size_t x, int s) {
        std::int64_t d = 0;
        const int spieler = basis_ + static_cast<int>(x);
        auto tauschen = [&](int sitz, int neu) {
            Entwurfstisch& t = e_[i][static_cast<std::size_t>(sitz / plaetze)];
            d += tisch_zaehlen(t, -1);
            int& p = t[static_cast<std::size_t>(sitz % plaetze)];
            const int alt = p;
            p = neu;
            d += tisch_zaehlen(t, 1);
            return alt;
        };
        int& jetzt = sitz_[i][x];
        if (jetzt >= 0) {
            const int zurueck = verdraengt_[i][x];
            tauschen(jetzt, zurueck);
            frei_[static_cast<std::size_t>(zurueck)] = 0;
        }
        jetzt = s;
        if (s >= 0) {
            const int p = tauschen(s, spieler);
            frei_[static_cast<std::size_t>(p)] = 1;
            verdraengt_[i][x] = p;
        }
        return d;
    }

    Entwurf e_;
    int n_, basis_;
    std::vector<int> m_;
    std::vector<int> frei_;
    std::vector<std::vector<int>> sitz_;        // per round and extra player: his seat, -1 for none
    std::vector<std::vector<int>> verdraengt_;  // and the design's player who sits out for him
};

// After a group divisible design's rounds, the round in which most pairs of a group meet: as many
// tables as there are seat a whole group (its pairs never met) and one player of the other groups.
std::optional<Entwurfsrunde> gruppenrunde(const Grundrunde& g) {
    if (!g.gedreht || g.fest != g.zeilen() || g.runden != g.zyklus) return std::nullopt;
    std::vector<Entwurfstisch> gruppen;
    for (int x = 0; x <= g.zyklus; ++x) {
        const int p = x < g.zyklus ? x : g.spieler - g.fest;
        gruppen.push_back({drehen(g, p, 0), drehen(g, p, 1), drehen(g, p, 2), -1});
    }
    const std::size_t tische = static_cast<std::size_t>(g.spieler / plaetze);
    std::vector<int> vierte;
    for (std::size_t k = tische; k < gruppen.size(); ++k) vierte.insert(vierte.end(), gruppen[k].begin(), gruppen[k].end() - 1);
    Entwurfsrunde runde(gruppen.begin(), gruppen.begin() + static_cast<std::ptrdiff_t>(tische));
    for (std::size_t t = 0; t < tische; ++t) runde[t][plaetze - 1] = vierte[t];
    return runde;
}

bool passt(int spieler, int runden) {
    return spieler >= plaetze && spieler <= max_spieler && runden >= 1 && runden <= max_runden;
}

}  // namespace

std::int64_t entwurf_wiederholungen(const Entwurf& e, int spieler) {
    const auto n = static_cast<std::size_t>(spieler);
    std::vector<int> treffen(n * n, 0);
    std::int64_t summe = 0;
    for (const Entwurfsrunde& runde : e)
        for (const Entwurfstisch& t : runde)
            for (std::size_t a = 0; a < plaetze; ++a)
                for (std::size_t b = a + 1; b < plaetze; ++b) {
                    const auto i = static_cast<std::size_t>(std::min(t[a], t[b]));
                    const auto j = static_cast<std::size_t>(std::max(t[a], t[b]));
                    summe += treffen[i * n + j]++;
                }
    return summe;
}

std::optional<Entwurf> entwurf(int spieler, int runden) {
    if (!passt(spieler, runden)) return std::nullopt;
    std::optional<Entwurf> bester;
    std::int64_t bester_wert = 0;
    const auto nehmen = [&](Entwurf e) {
        const std::int64_t wert = entwurf_wiederholungen(e, spieler);
        if (!bester || wert < bester_wert) bester = std::move(e), bester_wert = wert;
    };
    // Designs without byes that have fewer rounds than asked repeat their rounds from the first:
    // a pair meets twice only after all pairs have met once, as few repeats as any schedule has.
    const auto fortsetzen = [&](Entwurf e, std::optional<Entwurfsrunde> gruppen = std::nullopt) {
        if (static_cast<int>(e.size()) < runden && spieler % plaetze != 0) return;
        const std::size_t eigene = e.size();
        if (gruppen && static_cast<int>(e.size()) < runden) e.push_back(std::move(*gruppen));
        for (std::size_t i = 0; static_cast<int>(e.size()) < runden; ++i) e.push_back(e[i % eigene]);
        nehmen(std::move(e));
    };
    if (std::optional<Entwurf> e = affin(spieler, runden)) fortsetzen(std::move(*e));
    for (const Grundrunde& g : grundrunden())
        if (g.spieler == spieler) fortsetzen(entwickeln(g, std::min(runden, g.runden)), gruppenrunde(g));
    for (const Plan& p : plaene())
        if (p.spieler == spieler) fortsetzen(ausschreiben(p, std::min(runden, p.runden)));
    // Extra players seated into the design of the next smaller multiple of four; each seat they
    // take gives one bye, and nobody may have a second.
    const int extra = spieler % plaetze, basis = spieler - extra;
    if (extra > 0 && runden * extra <= basis)
        if (std::optional<Entwurf> e = entwurf(basis, runden)) nehmen(Ergaenzung(std::move(*e), basis, extra).bauen());
    return bester;
}

std::vector<Entwurfsgroesse> entwurfsgroessen() {
    std::vector<Entwurfsgroesse> groessen;
    for (int n = koerper * koerper; n <= max_spieler; n *= koerper) groessen.push_back({n, std::min((n - 1) / 3, max_runden), 0});
    for (const Grundrunde& g : grundrunden()) groessen.push_back({g.spieler, g.runden, g.wiederholungen});
    for (const Plan& p : plaene()) groessen.push_back({p.spieler, p.runden, p.wiederholungen});
    return groessen;
}

}  // namespace vemdo
