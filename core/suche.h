// SPDX-License-Identifier: GPL-3.0-or-later
// The local search over a whole schedule: players exchanged between tables of one round, every
// move's change of the repeats computed from the pair counts it touches.
#pragma once

#include "core/auslosungsplan.h"
#include "core/suchtakt.h"
#include "core/wuerfel.h"

#include <cstdint>
#include <vector>

namespace vemdo {

// A move's change of the repeats.
struct Delta {
    std::int64_t begegnungen = 0, partner = 0, gegner = 0, folgerunden = 0;

    std::int64_t energie() const;  // weighted into one number for the annealing
    bool besser() const;           // strictly better in the order of importance
};

// The schedule under search, with the pair counts that make every move's cost incremental.
// Players and slots count from 0 here; slot 4t + s is seat s of table t, the byes follow. A bye
// passes only to a player who has none in the whole schedule, and only where nobody needs a second
// one: then the byes stay as fair as the start schedule has them.
class Suche {
public:
    explicit Suche(const Auslosungsplan& plan);

    const Wiederholungen& wert() const { return wert_; }
    const Wiederholungen& bester() const { return bester_; }
    Auslosungsplan bester_plan() const;

    // Annealing with reheats from the best so far, starting at temperature `anfang`; stops at
    // `ziel`; returns false when `weiter` stopped it.
    bool gluehen(std::int64_t schritte, Wuerfel& w, const Wiederholungen& ziel, const Weiter& weiter, double anfang);

    // Takes every move that is strictly better in the order of importance, sweep after sweep.
    void polieren();

private:
    std::size_t paare() const { return static_cast<std::size_t>(n_ * n_); }
    std::size_t idx(int r, int s) const { return static_cast<std::size_t>(r * slots_ + s); }
    int sitz(int r, int s) const { return sitz_[idx(r, s)]; }
    int ort(int r, int p) const { return ort_[static_cast<std::size_t>(r * n_ + p)]; }
    void setze(int r, int s, int p);
    static bool partner(int s, int u) { return (s ^ 1) == u; }
    std::size_t paar(int i, int j) const { return static_cast<std::size_t>(i * n_ + j); }

    int trifft(int r, int i, int j) const;
    int nachbarrunden(int r, int i, int j) const { return trifft(r - 1, i, j) + trifft(r + 1, i, j); }
    void verbinden(int r, int i, int j, bool als_partner, int d);
    void konflikt_rein(int i, int j);
    void konflikt_raus(int i, int j);
    void beziehungen(int r, int a, int b, int d);
    void tauschen(int r, int a, int b);
    void beitrag(Delta& dl, int r, int x, int y, bool als_partner, int d) const;
    void platzwechsel(Delta& dl, int r, int s, int geht, int kommt) const;
    Delta tausch_delta(int r, int a, int b) const;
    Delta teilung_delta(int r, int a, int b) const;
    Delta freilos_delta(int r, int a, int b) const;
    bool freilos_tauschbar(int r, int a, int b) const;
    bool annehmen(std::int64_t e, double temp, Wuerfel& w) const;
    void schritt(Wuerfel& w, double temp);
    void merken();
    void zum_besten();

    int n_, runden_, voll_, slots_;
    bool freilose_wandern_;
    std::vector<std::int16_t> sitz_, ort_;
    std::vector<std::uint8_t> freilose_;      // byes per player in the whole schedule
    std::vector<std::uint8_t> m_, p_, o_;     // meetings, partnerships, meetings as opponents
    std::vector<std::int32_t> konflikte_;     // pairs that met more than once
    std::vector<std::int32_t> konflikt_pos_;  // their place in konflikte_, or -1
    Wiederholungen wert_, bester_;
    std::vector<std::int16_t> bester_sitz_;
};

}  // namespace vemdo
