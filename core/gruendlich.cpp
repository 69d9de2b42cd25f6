#include "core/gruendlich.h"

#include "core/konstruktion.h"
#include "core/wuerfel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <limits>
#include <numeric>
#include <optional>
#include <thread>

namespace vemdo {

namespace {

// Weights of the annealing energy: a repeated meeting outweighs the lesser repeats, which only
// break ties among schedules with as many meetings; the final choice compares exactly in order.
constexpr std::int64_t gewicht_begegnung = 1000;
constexpr std::int64_t gewicht_partner = 100;
constexpr std::int64_t gewicht_gegner = 10;
constexpr std::int64_t gewicht_folgerunde = 1;

constexpr int zyklen = 4;                      // reheats per worker, each from the best schedule so far
constexpr double temperatur_start = 400;       // in energy units: 0.4 repeated meetings
constexpr double temperatur_nach_zyklus = 250;  // a developed schedule is kept closer to its structure
constexpr double temperatur_ende = 100;
constexpr double annahme_grenze = 20;     // worse by this many temperatures: never accepted
constexpr std::int64_t meldeabstand = 4096;  // steps between looks at the clock and the progress
constexpr int politur_durchgaenge = 4;
constexpr int anteil_nacharbeit = 4;  // a quarter of a developed schedule's steps go to annealing
constexpr std::int64_t tabu_dauer = 8;  // iterations a player may not return to the table it left
constexpr int tabu_streuung = 8;

struct Delta {
    std::int64_t begegnungen = 0, partner = 0, gegner = 0, folgerunden = 0;

    std::int64_t energie() const {
        return gewicht_begegnung * begegnungen + gewicht_partner * partner + gewicht_gegner * gegner +
               gewicht_folgerunde * folgerunden;
    }
    bool besser() const {  // strictly better in the order of importance
        if (begegnungen != 0) return begegnungen < 0;
        if (partner != 0) return partner < 0;
        if (gegner != 0) return gegner < 0;
        return folgerunden < 0;
    }
};

// The schedule under search, with the pair counts that make every move's cost incremental.
// Players and slots count from 0 here; slot 4t + s is seat s of table t, the byes follow.
class Suche {
public:
    explicit Suche(const Auslosungsplan& plan)
        : n_(plan.spieler), runden_(plan.anzahl_runden()), voll_(plaetze * plan.volle_tische()),
          slots_(plan.spieler), sitz_(static_cast<std::size_t>(runden_ * slots_)),
          ort_(static_cast<std::size_t>(runden_ * n_)), m_(paare()), p_(paare()), o_(paare()),
          konflikt_pos_(paare(), -1) {
        for (int r = 0; r < runden_; ++r)
            for (int s = 0; s < slots_; ++s) setze(r, s, plan.runden[r][s] - 1);
        for (int r = 0; r < runden_; ++r)
            for (int s = 0; s < voll_; ++s)
                for (int u = s + 1; u < tischende(s); ++u) verbinden(r, sitz(r, s), sitz(r, u), partner(s, u), 1);
        wert_.folgerunden /= 2;  // each pair of consecutive meetings was seen from both rounds
        bester_ = wert_;
        bester_sitz_ = sitz_;
    }

    const Wiederholungen& wert() const { return wert_; }
    const Wiederholungen& bester() const { return bester_; }

    Auslosungsplan bester_plan() const {
        Auslosungsplan plan{n_, {}};
        plan.runden.resize(static_cast<std::size_t>(runden_));
        for (int r = 0; r < runden_; ++r)
            for (int s = 0; s < slots_; ++s) plan.runden[r].push_back(bester_sitz_[idx(r, s)] + 1);
        return plan;
    }

    // Annealing with reheats; returns false when the deadline stopped it.
    template <class Pruefung>
    bool gluehen(std::int64_t schritte, Wuerfel& w, const Wiederholungen& ziel, Pruefung&& weiter, double anfang) {
        if (runden_ == 0 || voll_ == 0) return true;
        const std::int64_t laenge = std::max<std::int64_t>(1, schritte / zyklen);
        const double faktor = std::pow(temperatur_ende / anfang, 1.0 / static_cast<double>(laenge));
        for (int z = 0; z < zyklen; ++z) {
            if (z > 0) zum_besten();
            double temp = anfang;
            for (std::int64_t i = 0; i < laenge; ++i, temp *= faktor) {
                if (bester_ <= ziel) return true;
                if (i % meldeabstand == 0 && !weiter()) return false;
                schritt(w, temp);
            }
        }
        return true;
    }

    // Takes every move that is strictly better in the order of importance, sweep after sweep.
    void polieren() {
        zum_besten();
        for (int d = 0; d < politur_durchgaenge && wert_ != Wiederholungen{}; ++d) {
            bool geaendert = false;
            for (int r = 0; r < runden_; ++r) {
                for (int a = 0; a < voll_; ++a)
                    for (int b = tischende(a); b < voll_; ++b)
                        if (tausch_delta(r, a, b).besser()) {
                            tauschen(r, a, b);
                            geaendert = true;
                        }
                for (int t = 0; t < voll_; t += plaetze)
                    for (int u = t + 2; u < t + plaetze; ++u)
                        if (teilung_delta(r, t + 1, u).besser()) {
                            tauschen(r, t + 1, u);
                            geaendert = true;
                        }
            }
            merken();
            if (!geaendert) break;
        }
    }

private:
    std::size_t paare() const { return static_cast<std::size_t>(n_ * n_); }
    std::size_t idx(int r, int s) const { return static_cast<std::size_t>(r * slots_ + s); }
    int sitz(int r, int s) const { return sitz_[idx(r, s)]; }
    int ort(int r, int p) const { return ort_[static_cast<std::size_t>(r * n_ + p)]; }
    void setze(int r, int s, int p) {
        sitz_[idx(r, s)] = static_cast<std::int16_t>(p);
        ort_[static_cast<std::size_t>(r * n_ + p)] = static_cast<std::int16_t>(s);
    }
    static bool partner(int s, int u) { return (s ^ 1) == u; }
    std::size_t paar(int i, int j) const { return static_cast<std::size_t>(i * n_ + j); }

    // Whether players i and j sat at one full table in round r (0 outside the tournament).
    int trifft(int r, int i, int j) const {
        if (r < 0 || r >= runden_) return 0;
        const int a = ort(r, i);
        return a < voll_ && tischanfang(a) == tischanfang(ort(r, j)) ? 1 : 0;
    }
    int nachbarrunden(int r, int i, int j) const { return trifft(r - 1, i, j) + trifft(r + 1, i, j); }

    // Adds (d = 1) or removes (d = -1) one meeting of i and j in round r.
    void verbinden(int r, int i, int j, bool als_partner, int d) {
        auto aendern = [&](std::vector<std::uint8_t>& mat, std::int64_t& summe) {
            const int alt = mat[paar(i, j)];
            summe += d > 0 ? alt : -(alt - 1);
            mat[paar(i, j)] = mat[paar(j, i)] = static_cast<std::uint8_t>(alt + d);
            return alt;
        };
        const int alt = aendern(m_, wert_.begegnungen);
        aendern(als_partner ? p_ : o_, als_partner ? wert_.partner : wert_.gegner);
        wert_.folgerunden += d * nachbarrunden(r, i, j);
        if (d > 0 && alt == 1) konflikt_rein(i, j);
        if (d < 0 && alt == 2) konflikt_raus(i, j);
    }

    void konflikt_rein(int i, int j) {
        const std::size_t k = paar(std::min(i, j), std::max(i, j));
        konflikt_pos_[k] = static_cast<std::int32_t>(konflikte_.size());
        konflikte_.push_back(static_cast<std::int32_t>(k));
    }
    void konflikt_raus(int i, int j) {
        const std::size_t k = paar(std::min(i, j), std::max(i, j));
        const std::int32_t pos = konflikt_pos_[k];
        const std::int32_t letzter = konflikte_.back();
        konflikte_[static_cast<std::size_t>(pos)] = letzter;
        konflikt_pos_[static_cast<std::size_t>(letzter)] = pos;
        konflikte_.pop_back();
        konflikt_pos_[k] = -1;
    }

    // All meetings of the players on slots a and b with their table mates, each pair once.
    void beziehungen(int r, int a, int b, int d) {
        for (int s : {a, b})
            for (int u = tischanfang(s); u < tischende(s); ++u)
                if (u != s && !(s == b && u == a)) verbinden(r, sitz(r, s), sitz(r, u), partner(s, u), d);
    }

    // Exchanges the players on slots a and b of round r (any two seats of full tables).
    void tauschen(int r, int a, int b) {
        beziehungen(r, a, b, -1);
        const int pa = sitz(r, a), pb = sitz(r, b);
        setze(r, a, pb);
        setze(r, b, pa);
        beziehungen(r, a, b, 1);
    }

    // Cost of player x leaving (d = -1) or joining (d = 1) y's table with role partner or not.
    void beitrag(Delta& dl, int r, int x, int y, bool als_partner, int d) const {
        const std::size_t k = paar(x, y);
        dl.begegnungen += d > 0 ? m_[k] : -(m_[k] - 1);
        const int rolle = als_partner ? p_[k] : o_[k];
        (als_partner ? dl.partner : dl.gegner) += d > 0 ? rolle : -(rolle - 1);
        dl.folgerunden += d * nachbarrunden(r, x, y);
    }

    // Slots a and b at different full tables.
    Delta tausch_delta(int r, int a, int b) const {
        Delta dl;
        const int pa = sitz(r, a), pb = sitz(r, b);
        for (int u = tischanfang(a); u < tischende(a); ++u) {
            if (u == a) continue;
            const int x = sitz(r, u);
            beitrag(dl, r, pa, x, partner(a, u), -1);
            beitrag(dl, r, pb, x, partner(a, u), 1);
        }
        for (int u = tischanfang(b); u < tischende(b); ++u) {
            if (u == b) continue;
            const int y = sitz(r, u);
            beitrag(dl, r, pb, y, partner(b, u), -1);
            beitrag(dl, r, pa, y, partner(b, u), 1);
        }
        return dl;
    }

    // Slots a and b at one table in different teams: only partners and opponents change roles.
    Delta teilung_delta(int r, int a, int b) const {
        Delta dl;
        const int pa = sitz(r, a), pb = sitz(r, b), qa = sitz(r, a ^ 1), qb = sitz(r, b ^ 1);
        auto rolle = [&](int x, int y, bool wird_partner) {
            const std::size_t k = paar(x, y);
            if (wird_partner) {
                dl.gegner -= o_[k] - 1;
                dl.partner += p_[k];
            } else {
                dl.partner -= p_[k] - 1;
                dl.gegner += o_[k];
            }
        };
        rolle(pa, qa, false);
        rolle(pb, qb, false);
        rolle(pa, qb, true);
        rolle(pb, qa, true);
        return dl;
    }

    bool annehmen(std::int64_t e, double temp, Wuerfel& w) const {
        if (e <= 0) return true;
        const double x = static_cast<double>(e) / temp;
        return x < annahme_grenze && w.einheit() < std::exp(-x);
    }

    void schritt(Wuerfel& w, double temp) {
        int r = 0, a = 0;
        const int art = w.unter(16);
        if (art == 0 || voll_ == plaetze) {  // another split of one table
            r = w.unter(runden_);
            const int t = plaetze * w.unter(voll_ / plaetze);
            const int b = t + 2 + w.unter(2);
            if (annehmen(teilung_delta(r, t + 1, b).energie(), temp, w)) tauschen(r, t + 1, b);
            return;
        }
        if (art < 9 && !konflikte_.empty()) {  // move one player of a repeated meeting
            const int k = konflikte_[static_cast<std::size_t>(w.unter(static_cast<int>(konflikte_.size())))];
            const int i = k / n_, j = k % n_;
            std::array<int, max_runden> wo{};
            int anzahl = 0;
            for (int q = 0; q < runden_; ++q)
                if (trifft(q, i, j)) wo[static_cast<std::size_t>(anzahl++)] = q;
            r = wo[static_cast<std::size_t>(w.unter(anzahl))];
            a = ort(r, w.unter(2) ? i : j);
        } else {
            r = w.unter(runden_);
            a = w.unter(voll_);
        }
        int b = w.unter(voll_ - plaetze);
        if (b >= tischanfang(a)) b += plaetze;
        if (annehmen(tausch_delta(r, a, b).energie(), temp, w)) {
            tauschen(r, a, b);
            merken();
        }
    }

    void merken() {
        if (wert_ < bester_) {
            bester_ = wert_;
            bester_sitz_ = sitz_;
        }
    }

    void zum_besten() {
        for (int r = 0; r < runden_; ++r)
            for (int s = 0; s < voll_; ++s) {
                const int soll = bester_sitz_[idx(r, s)];
                const int jetzt = ort(r, soll);
                if (jetzt != s) tauschen(r, s, jetzt);
            }
    }

    int n_, runden_, voll_, slots_;
    std::vector<std::int16_t> sitz_, ort_;
    std::vector<std::uint8_t> m_, p_, o_;        // meetings, partnerships, meetings as opponents
    std::vector<std::int32_t> konflikte_;        // pairs that met more than once
    std::vector<std::int32_t> konflikt_pos_;     // their place in konflikte_, or -1
    Wiederholungen wert_, bester_;
    std::vector<std::int16_t> bester_sitz_;
};

// Fewest repeated meetings possible when the round's meetings spread evenly over all pairs.
std::int64_t untere_schranke(int n, int r) {
    const std::int64_t treffen = static_cast<std::int64_t>(6) * (n / plaetze) * r;
    const std::int64_t paare = static_cast<std::int64_t>(n) * (n - 1) / 2;
    if (paare == 0) return 0;
    const std::int64_t q = treffen / paare, rest = treffen % paare;
    return rest * (q + 1) * q / 2 + (paare - rest) * q * (q - 1) / 2;
}

// A random start whose byes follow one shuffled order: nobody gets a second bye before everybody
// has had one.
Auslosungsplan zufallsplan(int n, int r, Wuerfel& w) {
    Auslosungsplan plan{n, {}};
    const int b = n % plaetze;
    std::vector<std::int32_t> reihe(static_cast<std::size_t>(n));
    std::iota(reihe.begin(), reihe.end(), 1);
    w.mischen(reihe);
    for (int q = 0; q < r; ++q) {
        std::vector<char> frei(static_cast<std::size_t>(n + 1), 0);
        std::vector<std::int32_t> byes;
        for (int k = 0; k < b; ++k) {
            const int p = reihe[static_cast<std::size_t>((q * b + k) % n)];
            byes.push_back(p);
            frei[static_cast<std::size_t>(p)] = 1;
        }
        std::vector<std::int32_t> runde;
        for (int p = 1; p <= n; ++p)
            if (!frei[static_cast<std::size_t>(p)]) runde.push_back(p);
        w.mischen(runde);
        runde.insert(runde.end(), byes.begin(), byes.end());
        plan.runden.push_back(std::move(runde));
    }
    return plan;
}

// A schedule developed from one base round: the players form c orbits of m points each (m the
// number of developed rounds) and up to one fixed point per table; round i shifts every orbit
// point by i. Two players' meetings then depend only on their orbits and their distance, so the
// search over the one base round sees the repeats of all m rounds at once. Byes come from distinct
// orbits: each orbit point sits out exactly once per bye seat of its orbit, always among those
// with the fewest byes.
class Zyklus {
public:
    static bool passt(int n, int r) {
        const int c = r > 0 ? n / r : 0, f = c > 0 ? n - c * r : 0;
        return r >= 2 && c >= 2 && f <= n / plaetze && n % plaetze <= c;
    }

    // Whether a base round has more pairs than classes that repeat nobody, so that repeats are
    // forced (the distance R/2 within an orbit always meets twice).
    static bool erzwungen(int n, int r) {
        const int c = n / r, f = n - c * r;
        const int klassen = c * (c - 1) / 2 * r + c * ((r - 1) / 2) + f * c;
        return 6 * (n / plaetze) > klassen;
    }

    Zyklus(int n, int r, Wuerfel& w)
        : n_(n), r_(r), c_(n / r), f_(n - c_ * r), voll_(plaetze * (n / plaetze)),
          zaehler_(static_cast<std::size_t>(c_ * c_ * r_ + c_ * r_ + f_ * c_), 0), pos_(static_cast<std::size_t>(n)) {
        // Fixed points on seat 1 of the first tables; the byes from distinct orbits; the rest mixed.
        std::vector<int> rest;
        for (int p = 0; p < c_ * r_; ++p) rest.push_back(p);
        w.mischen(rest);
        std::vector<int> frei;
        for (int k = 0; k < n_ % plaetze; ++k) {
            const auto it = std::find_if(rest.begin(), rest.end(), [&](int p) { return p / r_ == k; });
            frei.push_back(*it);
            rest.erase(it);
        }
        for (int s = 0, i = 0; s < voll_; ++s)
            pos_[static_cast<std::size_t>(s)] = s % plaetze == 0 && s / plaetze < f_ ? c_ * r_ + s / plaetze : rest[static_cast<std::size_t>(i++)];
        for (std::size_t k = 0; k < frei.size(); ++k) pos_[static_cast<std::size_t>(voll_) + k] = frei[k];
        neu_zaehlen();
    }

    // Tabu search: each step takes the best exchange that moves a player of a repeated class,
    // a player may not return to the table it just left for a while. Counted in evaluations.
    template <class Pruefung>
    bool tabu(std::int64_t schritte, Wuerfel& w, Pruefung&& weiter) {
        const int tische = voll_ / plaetze + 1;  // the byes count as one more table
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
                    tauschen(a, b);
                    const std::int64_t neu = wert_;
                    tauschen(a, b);
                    const bool gesperrt = tabu_bis[static_cast<std::size_t>(pos_[static_cast<std::size_t>(a)] * tische + tisch(b))] > it ||
                                          tabu_bis[static_cast<std::size_t>(pos_[static_cast<std::size_t>(b)] * tische + tisch(a))] > it;
                    if (gesperrt && neu >= bester) continue;
                    // Ties are broken at random among equals, so that plateaus are crossed.
                    if (neu < wahl) {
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
        pos_ = beste;
        neu_zaehlen();
        return true;
    }

    // The developed rounds, then (only without byes) `extra` random rounds for the annealing to fit in.
    Auslosungsplan plan(Wuerfel& w, int extra) const {
        assert(extra == 0 || n_ % plaetze == 0);
        std::vector<std::int32_t> name(static_cast<std::size_t>(n_));
        std::iota(name.begin(), name.end(), 1);
        w.mischen(name);
        Auslosungsplan plan{n_, {}};
        for (int i = 0; i < r_; ++i) {
            std::vector<std::int32_t> runde;
            for (int p : pos_) runde.push_back(name[static_cast<std::size_t>(p < c_ * r_ ? p / r_ * r_ + (p % r_ + i) % r_ : p)]);
            plan.runden.push_back(std::move(runde));
        }
        for (int i = 0; i < extra; ++i) {
            w.mischen(name);
            plan.runden.push_back(name);
        }
        return plan;
    }

private:
    void neu_zaehlen() {
        std::fill(zaehler_.begin(), zaehler_.end(), 0);
        wert_ = 0;
        for (int s = 0; s < voll_; ++s)
            for (int u = s + 1; u < tischende(s); ++u) zaehlen(s, u, 1);
    }

    // Whether the player on slot a shares a class that occurs more than once.
    bool in_konflikt(int a) const {
        for (int u = tischanfang(a); u < tischende(a); ++u)
            if (u != a && zaehler_[klasse(a, u).k] > 1) return true;
        return false;
    }

    bool tauschbar(int a, int b) const {
        const int pa = pos_[static_cast<std::size_t>(a)], pb = pos_[static_cast<std::size_t>(b)];
        if (pa >= c_ * r_ || pb >= c_ * r_) return false;
        if (a >= voll_ || b >= voll_) return a != b && pa / r_ == pb / r_;
        return a / plaetze != b / plaetze;
    }

    void tauschen(int a, int b) {
        mates(a, b, -1);
        std::swap(pos_[static_cast<std::size_t>(a)], pos_[static_cast<std::size_t>(b)]);
        mates(a, b, 1);
    }

    void mates(int a, int b, int d) {
        for (int s : {a, b}) {
            if (s >= voll_) continue;
            for (int u = tischanfang(s); u < tischende(s); ++u)
                if (u != s && !(s == b && u == a)) zaehlen(s, u, d);
        }
    }

    struct Klasse {
        std::size_t k = 0;
        std::int64_t paare = 0, faktor = 1;  // pairs in the class; meetings per occurrence
    };

    // The class of the pair of players on slots s and u.
    Klasse klasse(int s, int u) const {
        int x = pos_[static_cast<std::size_t>(s)], y = pos_[static_cast<std::size_t>(u)];
        if (x > y) std::swap(x, y);
        assert(x < c_ * r_ && "two fixed points never share a table");
        Klasse kl{0, r_, 1};
        if (y >= c_ * r_) {
            kl.k = static_cast<std::size_t>(c_ * c_ * r_ + c_ * r_ + (y - c_ * r_) * c_ + x / r_);
        } else if (x / r_ != y / r_) {
            kl.k = static_cast<std::size_t>((x / r_ * c_ + y / r_) * r_ + ((y % r_ - x % r_) % r_ + r_) % r_);
        } else {
            const int e = ((y - x) % r_ + r_) % r_, abstand = std::min(e, r_ - e);
            kl.k = static_cast<std::size_t>(c_ * c_ * r_ + x / r_ * r_ + abstand);
            if (2 * abstand == r_) kl.paare = r_ / 2, kl.faktor = 2;  // the shift by R/2 repeats the pair
        }
        return kl;
    }

    // Raises or lowers the count of the class that the players on slots s and u belong to.
    void zaehlen(int s, int u, int d) {
        const Klasse kl = klasse(s, u);
        const std::int64_t alt = kl.faktor * zaehler_[kl.k];
        zaehler_[kl.k] += d;
        const std::int64_t neu = kl.faktor * zaehler_[kl.k];
        wert_ += kl.paare * (neu * (neu - 1) - alt * (alt - 1)) / 2;
    }

    int n_, r_, c_, f_, voll_;
    std::vector<int> zaehler_;
    std::vector<int> pos_;  // slot -> point: orbit point k * R + a, or fixed point c * R + f
    std::int64_t wert_ = 0;
};

struct Arbeit {
    Auslosungsplan plan;
    Wiederholungen wert;
    bool vollstaendig = true;
};

}  // namespace

std::int64_t gruendlich_gesamtschritte(const GruendlichVorgaben& v) { return v.schritte * v.arbeiter; }

Auslosungsplan engine_plan(int n, int r, std::uint32_t seed, const Einstellungen& einstellungen) {
    assert(n >= 0 && n <= max_spieler && r >= 0 && r <= max_runden);
    auto tu = std::make_unique<Turnier>();
    turnier_zuruecksetzen(*tu);
    tu->anzahl_spieler = n;
    for (int p = 1; p <= n; ++p) tu->sp(p).dabei = true;
    KeineAnsicht ansicht;
    Zufall zufall(seed);
    const Umgebung u{einstellungen, ansicht, zufall};
    Auslosungsplan plan{n, {}};
    for (tu->runde = 1; tu->runde <= r; ++tu->runde) {
        runde_initialisieren(*tu, u);
        paaren(*tu, u);
        std::vector<std::int32_t> runde;
        for (int t = 1; t <= tu->volle_tische; ++t) {
            tischtyp& tisch = tu->tisch(tu->runde, t);
            for (int s = 1; s <= plaetze; ++s) runde.push_back(tisch.sitz[s]);
            tisch.resultat_a = tisch.resultat_b = 0;
        }
        for (int s = 1; s <= tu->anzahl_freilose; ++s) runde.push_back(tu->tisch(tu->runde, tu->anzahl_tische).sitz[s]);
        plan.runden.push_back(std::move(runde));
        runde_auswerten(*tu, einstellungen, tu->runde);
    }
    return plan;
}

Wiederholungen bewerten(const Auslosungsplan& plan) {
    const int n = plan.spieler, voll = plaetze * plan.volle_tische();
    const auto k = [n](int i, int j) { return static_cast<std::size_t>(i * (n + 1) + j); };
    std::vector<int> m(k(n, n) + 1), p(m.size()), o(m.size()), vorher(m.size(), -2);
    Wiederholungen w;
    for (int r = 0; r < plan.anzahl_runden(); ++r) {
        const auto& runde = plan.runden[static_cast<std::size_t>(r)];
        for (int s = 0; s < voll; ++s)
            for (int u = s + 1; u < tischende(s); ++u) {
                const int i = std::min(runde[s], runde[u]), j = std::max(runde[s], runde[u]);
                w.begegnungen += m[k(i, j)]++;
                if ((s ^ 1) == u) w.partner += p[k(i, j)]++;
                else w.gegner += o[k(i, j)]++;
                if (vorher[k(i, j)] == r - 1) ++w.folgerunden;
                vorher[k(i, j)] = r;
            }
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
        if (hoechste_frei > wenigste_sitzend) return false;
        for (int s = voll; s < plan.spieler; ++s) ++freilose[static_cast<std::size_t>(runde[s])];
    }
    return true;
}

GruendlichErgebnis gruendlich_auslosen(int n, int r, const GruendlichVorgaben& v) {
    assert(n >= 0 && n <= max_spieler && r >= 0 && r <= max_runden && v.arbeiter >= 1);
    GruendlichErgebnis ergebnis;
    ergebnis.plan = v.einstellungen ? engine_plan(n, r, v.seed, *v.einstellungen) : engine_plan(n, r, v.seed);
    ergebnis.wert_engine = ergebnis.wert = bewerten(ergebnis.plan);
    const Wiederholungen ziel{untere_schranke(n, r), 0, 0, 0};
    if (ergebnis.wert <= ziel) return ergebnis;

    std::uint64_t saat = v.seed;
    Wuerfel bau(splitmix(saat));
    // A built schedule that reaches the least possible needs no search; else it is a start.
    std::optional<Auslosungsplan> gebaut = konstruierter_plan(n, r, bau);
    if (gebaut) {
        if (const Wiederholungen wert = bewerten(*gebaut); wert <= ziel) {
            ergebnis.plan = std::move(*gebaut);
            ergebnis.wert = wert;
            return ergebnis;
        }
    }

    const auto frist = std::chrono::steady_clock::now() + v.zeitgrenze;
    std::vector<Arbeit> arbeiten(static_cast<std::size_t>(v.arbeiter));
    auto arbeiter = [&](int nr) {
        std::uint64_t s = saat + static_cast<std::uint64_t>(nr) * 0x632be59bd9b4e019ull;
        Wuerfel w(splitmix(s));
        std::int64_t gemeldet = 0;
        auto weiter = [&] {
            if (v.fortschritt) v.fortschritt->fetch_add(meldeabstand);
            gemeldet += meldeabstand;
            return std::chrono::steady_clock::now() < frist && !(v.abbrechen && v.abbrechen->load());
        };
        Arbeit& a = arbeiten[static_cast<std::size_t>(nr)];
        // Worker 0 refines a built schedule where there is one. The others (and worker 0 without
        // one) build on a developed base round where the sizes allow one; else worker 0 refines
        // the engine's own draw and the others start from random schedules.
        // Where the full length forces repeats, odd workers develop one round fewer (without byes
        // only) and leave the last round to the annealing.
        const bool kuerzer = nr % 2 == 1 && n % plaetze == 0 && Zyklus::passt(n, r - 1) &&
                             (!Zyklus::passt(n, r) || Zyklus::erzwungen(n, r));
        const int laenge = kuerzer ? r - 1 : r;
        const bool vom_bau = gebaut && nr == 0;
        const bool zyklisch = !vom_bau && Zyklus::passt(n, laenge);
        Auslosungsplan start;
        if (zyklisch) {
            Zyklus z(n, laenge, w);
            a.vollstaendig = z.tabu(v.schritte - v.schritte / anteil_nacharbeit, w, weiter);
            start = z.plan(w, r - laenge);
        }
        Suche suche(vom_bau ? *gebaut : zyklisch ? start : nr == 0 ? ergebnis.plan : zufallsplan(n, r, w));
        if (a.vollstaendig)
            a.vollstaendig = suche.gluehen(zyklisch ? v.schritte / anteil_nacharbeit : v.schritte, w, ziel, weiter,
                                           zyklisch || vom_bau ? temperatur_nach_zyklus : temperatur_start);
        if (a.vollstaendig) suche.polieren();
        a.plan = suche.bester_plan();
        a.wert = suche.bester();
        if (v.fortschritt) v.fortschritt->fetch_add(v.schritte - gemeldet);  // exact once finished
    };
    std::vector<std::thread> faeden;
    for (int nr = 1; nr < v.arbeiter; ++nr) faeden.emplace_back(arbeiter, nr);
    arbeiter(0);
    for (auto& f : faeden) f.join();

    // The first best in worker order wins, so that thread timing never decides.
    for (const Arbeit& a : arbeiten) {
        if (!a.vollstaendig) ergebnis.zeitgrenze_erreicht = true;
        if (a.wert < ergebnis.wert) {
            ergebnis.wert = a.wert;
            ergebnis.plan = a.plan;
        }
    }
    return ergebnis;
}

void plan_paaren(Turnier& tu, const Umgebung& u, const Auslosungsplan& plan) {
    assert(tu.runde >= 1 && tu.runde <= plan.anzahl_runden() && tu.volle_tische == plan.volle_tische());
    const auto& runde = plan.runden[static_cast<std::size_t>(tu.runde - 1)];
    const int voll = plaetze * tu.volle_tische;
    for (int s = 0; s < voll; ++s) setz(tu, u.ansicht, runde[s], s / plaetze + 1, s % plaetze + 1);
    for (int k = 0; k < tu.anzahl_freilose; ++k) setz(tu, u.ansicht, runde[voll + k], tu.anzahl_tische, k + 1);
}

}  // namespace vemdo
