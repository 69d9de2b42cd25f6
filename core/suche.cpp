// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/suche.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vemdo {

namespace {

// Weights of the annealing energy: a repeated meeting outweighs the lesser repeats, which only
// break ties among schedules with as many meetings; the final choice compares exactly in order.
constexpr std::int64_t gewicht_begegnung = 1000;
constexpr std::int64_t gewicht_partner = 100;
constexpr std::int64_t gewicht_gegner = 10;
constexpr std::int64_t gewicht_folgerunde = 1;

constexpr int zyklen = 4;                  // reheats per search, each from the best schedule so far
constexpr double temperatur_ende = 100;
constexpr double annahme_grenze = 20;      // worse by this many temperatures: never accepted
constexpr int politur_durchgaenge = 4;

// The move mix, in sixteenths: another split of one table, a player of a repeated meeting moved,
// the rest any player moved.
constexpr int mischung_teile = 16;
constexpr int mischung_teilung = 1;
constexpr int mischung_konflikt = 8;
constexpr int mischung_freilos = 1;  // a bye passed on, where byes may move

}  // namespace

std::int64_t Delta::energie() const {
    return gewicht_begegnung * begegnungen + gewicht_partner * partner + gewicht_gegner * gegner +
           gewicht_folgerunde * folgerunden;
}

bool Delta::besser() const {
    if (begegnungen != 0) return begegnungen < 0;
    if (partner != 0) return partner < 0;
    if (gegner != 0) return gegner < 0;
    return folgerunden < 0;
}

Suche::Suche(const Auslosungsplan& plan)
    : n_(plan.spieler), runden_(plan.anzahl_runden()), voll_(plaetze * plan.volle_tische()), slots_(plan.spieler),
      freilose_wandern_(plan.freilose() > 0),
      sitz_(static_cast<std::size_t>(runden_ * slots_)), ort_(static_cast<std::size_t>(runden_ * n_)),
      freilose_(static_cast<std::size_t>(n_), 0), m_(paare()),
      p_(paare()), o_(paare()), konflikt_pos_(paare(), -1) {
    for (int r = 0; r < runden_; ++r)
        for (int s = 0; s < slots_; ++s) setze(r, s, plan.runden[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] - 1);
    for (int r = 0; r < runden_; ++r)
        for (int s = voll_; s < slots_; ++s) ++freilose_[static_cast<std::size_t>(sitz(r, s))];
    // With a player's second bye the order of byes would matter: then they stay where they are.
    for (const std::uint8_t f : freilose_) freilose_wandern_ = freilose_wandern_ && f <= 1;
    for (int r = 0; r < runden_; ++r)
        tischpaare(voll_, [&](int s, int u, bool als_partner) { verbinden(r, sitz(r, s), sitz(r, u), als_partner, 1); });
    wert_.folgerunden /= 2;  // each pair of consecutive meetings was seen from both rounds
    bester_ = wert_;
    bester_sitz_ = sitz_;
}

Auslosungsplan Suche::bester_plan() const {
    Auslosungsplan plan{n_, {}};
    plan.runden.resize(static_cast<std::size_t>(runden_));
    for (int r = 0; r < runden_; ++r)
        for (int s = 0; s < slots_; ++s) plan.runden[static_cast<std::size_t>(r)].push_back(bester_sitz_[idx(r, s)] + 1);
    return plan;
}

bool Suche::gluehen(std::int64_t schritte, Wuerfel& w, const Wiederholungen& ziel, const Weiter& weiter, double anfang) {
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

void Suche::polieren() {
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
            for (int a = voll_; a < slots_; ++a)
                for (int b = 0; b < voll_; ++b)
                    if (freilos_tauschbar(r, a, b) && freilos_delta(r, a, b).besser()) {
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

void Suche::setze(int r, int s, int p) {
    sitz_[idx(r, s)] = static_cast<std::int16_t>(p);
    ort_[static_cast<std::size_t>(r * n_ + p)] = static_cast<std::int16_t>(s);
}

// Whether players i and j sat at one full table in round r (0 outside the tournament).
int Suche::trifft(int r, int i, int j) const {
    if (r < 0 || r >= runden_) return 0;
    const int a = ort(r, i);
    return a < voll_ && tischanfang(a) == tischanfang(ort(r, j)) ? 1 : 0;
}

// Adds (d = 1) or removes (d = -1) one meeting of i and j in round r.
void Suche::verbinden(int r, int i, int j, bool als_partner, int d) {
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

void Suche::konflikt_rein(int i, int j) {
    const std::size_t k = paar(std::min(i, j), std::max(i, j));
    konflikt_pos_[k] = static_cast<std::int32_t>(konflikte_.size());
    konflikte_.push_back(static_cast<std::int32_t>(k));
}

void Suche::konflikt_raus(int i, int j) {
    const std::size_t k = paar(std::min(i, j), std::max(i, j));
    const std::int32_t pos = konflikt_pos_[k];
    const std::int32_t letzter = konflikte_.back();
    konflikte_[static_cast<std::size_t>(pos)] = letzter;
    konflikt_pos_[static_cast<std::size_t>(letzter)] = pos;
    konflikte_.pop_back();
    konflikt_pos_[k] = -1;
}

// All meetings of the players on slots a and b with their table mates, each pair once.
void Suche::beziehungen(int r, int a, int b, int d) {
    for (int s : {a, b})
        if (s < voll_)
            for (int u = tischanfang(s); u < tischende(s); ++u)
                if (u != s && !(s == b && u == a)) verbinden(r, sitz(r, s), sitz(r, u), partner(s, u), d);
}

// Exchanges the players on slots a and b of round r (two seats of full tables, or a bye and a seat).
void Suche::tauschen(int r, int a, int b) {
    beziehungen(r, a, b, -1);
    const int pa = sitz(r, a), pb = sitz(r, b);
    setze(r, a, pb);
    setze(r, b, pa);
    if ((a < voll_) != (b < voll_)) {
        const int frei = a < voll_ ? pa : pb, sitzt = a < voll_ ? pb : pa;  // after the exchange
        --freilose_[static_cast<std::size_t>(frei)];
        ++freilose_[static_cast<std::size_t>(sitzt)];
    }
    beziehungen(r, a, b, 1);
}

// Cost of player x leaving (d = -1) or joining (d = 1) y's table with role partner or not.
void Suche::beitrag(Delta& dl, int r, int x, int y, bool als_partner, int d) const {
    const std::size_t k = paar(x, y);
    dl.begegnungen += d > 0 ? m_[k] : -(m_[k] - 1);
    const int rolle = als_partner ? p_[k] : o_[k];
    (als_partner ? dl.partner : dl.gegner) += d > 0 ? rolle : -(rolle - 1);
    dl.folgerunden += d * nachbarrunden(r, x, y);
}

// Player `geht` leaves seat s of round r's table and player `kommt` takes it, with the same role.
void Suche::platzwechsel(Delta& dl, int r, int s, int geht, int kommt) const {
    for (int u = tischanfang(s); u < tischende(s); ++u) {
        if (u == s) continue;
        const int x = sitz(r, u);
        beitrag(dl, r, geht, x, partner(s, u), -1);
        beitrag(dl, r, kommt, x, partner(s, u), 1);
    }
}

// Slots a and b at different full tables.
Delta Suche::tausch_delta(int r, int a, int b) const {
    Delta dl;
    const int pa = sitz(r, a), pb = sitz(r, b);
    platzwechsel(dl, r, a, pa, pb);
    platzwechsel(dl, r, b, pb, pa);
    return dl;
}

// Slots a and b at one table in different teams: only partners and opponents change roles.
Delta Suche::teilung_delta(int r, int a, int b) const {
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

// Whether the bye on slot a of round r may pass to the player on seat b: he has no bye at all.
bool Suche::freilos_tauschbar(int r, int a, int b) const {
    return freilose_wandern_ && a >= voll_ && b < voll_ && freilose_[static_cast<std::size_t>(sitz(r, b))] == 0;
}

// Bye slot a and seat b: the player with the bye takes the seat, its player sits out.
Delta Suche::freilos_delta(int r, int a, int b) const {
    Delta dl;
    platzwechsel(dl, r, b, sitz(r, b), sitz(r, a));
    return dl;
}

bool Suche::annehmen(std::int64_t e, double temp, Wuerfel& w) const {
    if (e <= 0) return true;
    const double x = static_cast<double>(e) / temp;
    return x < annahme_grenze && w.einheit() < std::exp(-x);
}

void Suche::schritt(Wuerfel& w, double temp) {
    int r = 0, a = 0;
    const int art = w.unter(mischung_teile);
    if (art < mischung_teilung || voll_ == plaetze) {
        r = w.unter(runden_);
        const int t = plaetze * w.unter(voll_ / plaetze);
        const int b = t + 2 + w.unter(2);
        if (annehmen(teilung_delta(r, t + 1, b).energie(), temp, w)) tauschen(r, t + 1, b);
        return;
    }
    if (art >= mischung_teile - mischung_freilos && freilose_wandern_) {
        r = w.unter(runden_);
        a = voll_ + w.unter(slots_ - voll_);
        const int b = w.unter(voll_);
        if (freilos_tauschbar(r, a, b) && annehmen(freilos_delta(r, a, b).energie(), temp, w)) {
            tauschen(r, a, b);
            merken();
        }
        return;
    }
    if (art < mischung_teilung + mischung_konflikt && !konflikte_.empty()) {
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

void Suche::merken() {
    if (wert_ < bester_) {
        bester_ = wert_;
        bester_sitz_ = sitz_;
    }
}

void Suche::zum_besten() {
    for (int r = 0; r < runden_; ++r)
        for (int s = 0; s < voll_; ++s) {
            const int soll = bester_sitz_[idx(r, s)];
            const int jetzt = ort(r, soll);
            if (jetzt != s) tauschen(r, s, jetzt);
        }
}

}  // namespace vemdo
