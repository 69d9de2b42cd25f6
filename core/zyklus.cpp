// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zyklus.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <numeric>

namespace vemdo {

namespace {

// Builds a base round of points on slots, improves it by exchanges and expands it into a full
// schedule. The constructor fills pos_, tabu searches for a value with fewer repeats, and plan
// shifts the result round by round. The counts in zaehler_ and the total wert_ must match pos_, so
// pos_ changes either through tauschen or with neu_zaehlen afterwards. The constructor and
// erzwungen divide by r, so passt has to hold first.
constexpr std::int64_t tabu_dauer = 8;  // iterations a player may not return to the table it left
constexpr int tabu_streuung = 8;

}  // namespace

// The f points left over by c orbits become fixed points, at most one per table, and the byes need
// distinct orbits. With n = 18 and r = 5: c = 3, f = 3, 4 tables and 2 byes, so it fits; n = 17
// and r = 6 leaves f = 5 for 4 tables and fails.
bool Zyklus::passt(int n, int r) {
    const int c = r > 0 ? n / r : 0, f = c > 0 ? n - c * r : 0;
    return r >= 2 && c >= 2 && f <= n / plaetze && n % plaetze <= c;
}

// For n = 16 and r = 6, c = 2 and f = 4 give 6 + 4 + 8 = 18 classes for 24 pairs, so repeats are
// forced.
bool Zyklus::erzwungen(int n, int r) {
    const int c = n / r, f = n - c * r;
    const int klassen = c * (c - 1) / 2 * r + c * ((r - 1) / 2) + f * c;
    return 6 * (n / plaetze) > klassen;
}

// The counters form three blocks in the order klasse indexes them: pairs across orbits, pairs
// within one, pairs with a fixed point. The initializers of f_ and zaehler_ read c_, so c_ must
// stay declared before them.
Zyklus::Zyklus(int n, int r, Wuerfel& w)
    : n_(n), r_(r), c_(n / r), f_(n - c_ * r), voll_(plaetze * (n / plaetze)),
      zaehler_(static_cast<std::size_t>(c_ * c_ * r_ + c_ * r_ + f_ * c_), 0), pos_(static_cast<std::size_t>(n)) {
    // Fixed points on seat 1 of the first tables; the byes from distinct orbits; the rest mixed.
    std::vector<int> rest;
    for (int p = 0; p < c_ * r_; ++p) rest.push_back(p);
    w.mischen(rest);
    std::vector<int> frei;
    for (int k = 0; k < n_ % plaetze; ++k) {
        // The search succeeds because passt limits the byes to c orbits and each earlier bye came
        // from another orbit.
        const auto it = std::find_if(rest.begin(), rest.end(), [&](int p) { return p / r_ == k; });
        frei.push_back(*it);
        rest.erase(it);
    }
    for (int s = 0, i = 0; s < voll_; ++s)
        pos_[static_cast<std::size_t>(s)] = s % plaetze == 0 && s / plaetze < f_ ? c_ * r_ + s / plaetze : rest[static_cast<std::size_t>(i++)];
    for (std::size_t k = 0; k < frei.size(); ++k) pos_[static_cast<std::size_t>(voll_) + k] = frei[k];
    neu_zaehlen();
}

bool Zyklus::tabu(std::int64_t schritte, Wuerfel& w, const Weiter& weiter) {
    const int tische = voll_ / plaetze + 1;  // the byes count as one more table
    // Indexed by point and table; an entry is the first iteration in which the point may go back
    // to that table.
    std::vector<std::int64_t> tabu_bis(static_cast<std::size_t>(n_ * tische), 0);
    const auto tisch = [&](int s) { return std::min(s / plaetze, tische - 1); };
    std::int64_t bester = wert_;
    std::vector<int> beste = pos_;
    std::int64_t bewertet = 0, gemeldet = 0;
    for (std::int64_t it = 1; bewertet < schritte && bester > 0; ++it) {
        if (bewertet - gemeldet >= meldeabstand) {
            gemeldet += meldeabstand;
            if (!weiter()) return false;
        }
        std::int64_t wahl = std::numeric_limits<std::int64_t>::max();
        int wahl_a = -1, wahl_b = -1, gleich = 0;
        for (int a = 0; a < voll_; ++a) {
            if (!in_konflikt(a)) continue;
            for (int b = 0; b < n_; ++b) {
                if (!tauschbar(a, b)) continue;
                ++bewertet;
                // tauschen undoes itself, so the second call restores pos_, the counts and wert_
                // before the tabu test reads the positions.
                tauschen(a, b);
                const std::int64_t neu = wert_;
                tauschen(a, b);
                const bool gesperrt = tabu_bis[static_cast<std::size_t>(pos_[static_cast<std::size_t>(a)] * tische + tisch(b))] > it ||
                                      tabu_bis[static_cast<std::size_t>(pos_[static_cast<std::size_t>(b)] * tische + tisch(a))] > it;
                // A blocked exchange is still allowed when it beats the best value found so far.
                if (gesperrt && neu >= bester) continue;
                // Ties are broken at random among equals, so that plateaus are crossed.
                if (neu < wahl) {
                    // gleich counts the candidates tied for the lowest value; the k-th replaces
                    // the choice with chance 1/k, which leaves them equally likely.
                    wahl = neu, wahl_a = a, wahl_b = b, gleich = 1;
                } else if (neu == wahl && w.unter(++gleich) == 0) {
                    wahl_a = a, wahl_b = b;
                }
            }
        }
        if (wahl_a < 0) break;
        const int xa = pos_[static_cast<std::size_t>(wahl_a)], xb = pos_[static_cast<std::size_t>(wahl_b)];
        tauschen(wahl_a, wahl_b);
        const std::int64_t dauer = tabu_dauer + w.unter(tabu_streuung);
        tabu_bis[static_cast<std::size_t>(xa * tische + tisch(wahl_a))] = it + dauer;
        tabu_bis[static_cast<std::size_t>(xb * tische + tisch(wahl_b))] = it + dauer;
        if (wert_ < bester) {
            bester = wert_;
            beste = pos_;
        }
    }
    // The search may have moved on to a worse arrangement, so the best one is put back and counted
    // afresh.
    pos_ = beste;
    neu_zaehlen();
    return true;
}

Auslosungsplan Zyklus::plan(Wuerfel& w, int extra) const {
    assert(extra == 0 || n_ % plaetze == 0);
    std::vector<std::int32_t> name(static_cast<std::size_t>(n_));
    std::iota(name.begin(), name.end(), 1);
    w.mischen(name);
    Auslosungsplan plan{n_, {}};
    for (int i = 0; i < r_; ++i) {
        std::vector<std::int32_t> runde;
        // An orbit point keeps its orbit and rotates within it, a fixed point stays: with r = 5,
        // point 7 in round i = 4 becomes 5 + (2 + 4) % 5 = 6.
        for (int p : pos_) runde.push_back(name[static_cast<std::size_t>(p < c_ * r_ ? p / r_ * r_ + (p % r_ + i) % r_ : p)]);
        plan.runden.push_back(std::move(runde));
    }
    for (int i = 0; i < extra; ++i) {
        w.mischen(name);
        plan.runden.push_back(name);
    }
    return plan;
}

void Zyklus::neu_zaehlen() {
    std::fill(zaehler_.begin(), zaehler_.end(), 0);
    wert_ = 0;
    tischpaare(voll_, [&](int s, int u, bool) { zaehlen(s, u, 1); });
}

// Whether the player on slot a shares a class that occurs more than once.
bool Zyklus::in_konflikt(int a) const {
    for (int u = tischanfang(a); u < tischende(a); ++u)
        if (u != a && zaehler_[klasse(a, u).k] > 1) return true;
    return false;
}

// Fixed points do not move. An exchange with a bye slot stays within one orbit, which keeps the
// byes in distinct orbits; two seats at one table are refused since the same pairs would remain.
bool Zyklus::tauschbar(int a, int b) const {
    const int pa = pos_[static_cast<std::size_t>(a)], pb = pos_[static_cast<std::size_t>(b)];
    if (pa >= c_ * r_ || pb >= c_ * r_) return false;
    if (a >= voll_ || b >= voll_) return a != b && pa / r_ == pb / r_;
    return a / plaetze != b / plaetze;
}

void Zyklus::tauschen(int a, int b) {
    mates(a, b, -1);
    std::swap(pos_[static_cast<std::size_t>(a)], pos_[static_cast<std::size_t>(b)]);
    mates(a, b, 1);
}

void Zyklus::mates(int a, int b, int d) {
    for (int s : {a, b}) {
        if (s >= voll_) continue;
        // If a and b shared a table, their pair would turn up from both ends; the test drops the
        // second.
        for (int u = tischanfang(s); u < tischende(s); ++u)
            if (u != s && !(s == b && u == a)) zaehlen(s, u, d);
    }
}


// The class of the pair of players on slots s and u.
Zyklus::Klasse Zyklus::klasse(int s, int u) const {
    int x = pos_[static_cast<std::size_t>(s)], y = pos_[static_cast<std::size_t>(u)];
    // Ordering the points gives a pair the same class whichever slot is named first.
    if (x > y) std::swap(x, y);
    assert(x < c_ * r_ && "two fixed points never share a table");
    Klasse kl{0, r_, 1};
    if (y >= c_ * r_) {
        kl.k = static_cast<std::size_t>(c_ * c_ * r_ + c_ * r_ + (y - c_ * r_) * c_ + x / r_);
    } else if (x / r_ != y / r_) {
        // Shifting both points leaves their difference mod r unchanged. With r = 5 and c = 3,
        // points 3 and 11 lie in orbits 0 and 2 at difference 3, giving index 2 * 5 + 3 = 13.
        kl.k = static_cast<std::size_t>((x / r_ * c_ + y / r_) * r_ + ((y % r_ - x % r_) % r_ + r_) % r_);
    } else {
        // Within an orbit the direction does not matter, so with r = 5 a difference of 4 counts as
        // distance 1.
        const int e = ((y - x) % r_ + r_) % r_, abstand = std::min(e, r_ - e);
        kl.k = static_cast<std::size_t>(c_ * c_ * r_ + x / r_ * r_ + abstand);
        if (2 * abstand == r_) kl.paare = r_ / 2, kl.faktor = 2;  // the shift by R/2 repeats the pair
    }
    return kl;
}

// Raises or lowers the count of the class that the players on slots s and u belong to.
void Zyklus::zaehlen(int s, int u, int d) {
    const Klasse kl = klasse(s, u);
    const std::int64_t alt = kl.faktor * zaehler_[kl.k];
    zaehler_[kl.k] += d;
    const std::int64_t neu = kl.faktor * zaehler_[kl.k];
    // A pair meeting m times adds m(m - 1)/2 repeats. For a class of 5 pairs, going from one
    // occurrence to two adds 5 * (2 - 0) / 2 = 5.
    wert_ += kl.paare * (neu * (neu - 1) - alt * (alt - 1)) / 2;
}

}  // namespace vemdo
