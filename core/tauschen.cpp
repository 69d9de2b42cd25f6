// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tauschen.h"

#include <algorithm>

namespace vemdo {

namespace {

constexpr int punkte_je_gruppe = 3;
constexpr int partner_gewicht = 100;  // one earlier partnership outweighs up to 20 meetings

int spieler_auf(const Turnier& tu, int t, int s) { return tu.tisch(tu.runde, t).sitz[s]; }

void tausch_ausfuehren(Turnier& tu, Rundenansicht& ansicht, Tischbereiche& b, int t1, int s1, int t2, int s2) {
    const int p1 = spieler_auf(tu, t1, s1);
    const int p2 = spieler_auf(tu, t2, s2);
    setz(tu, ansicht, p2, t1, s1);
    setz(tu, ansicht, p1, t2, s2);
    const std::int32_t punkte1 = tu.sp(p1).siegpunkte;
    const std::int32_t punkte2 = tu.sp(p2).siegpunkte;
    b.tisch_min[t1] = min2(b.tisch_min[t1], punkte2);
    b.tisch_max[t1] = max2(b.tisch_max[t1], punkte2);
    b.tisch_min[t2] = min2(b.tisch_min[t2], punkte1);
    b.tisch_max[t2] = max2(b.tisch_max[t2], punkte1);
}

// Per full table: each seat's meetings with the three others, and the table's value (each
// meeting counted from both sides, the matrix being symmetric).
struct Tischwerte {
    std::array<std::array<int, plaetze + 1>, tisch_slots + 1> innen{};
    std::array<int, tisch_slots + 1> wert{};
};

void tischwert_berechnen(const Turnier& tu, Tischwerte& w, int t) {
    const auto& sitz = tu.tisch(tu.runde, t).sitz;
    int summe = 0;
    for (int s = 1; s <= plaetze; ++s) {
        int innen = 0;
        for (int j = 1; j <= plaetze; ++j)
            if (j != s) innen += tu.begegnungen[sitz[s]][sitz[j]];
        w.innen[t][s] = innen;
        summe += innen;
    }
    w.wert[t] = summe / 2;
}

// Meetings between the players of two tables: m[s1][s2], with the sums of each row and column.
struct Kreuz {
    std::array<std::array<int, plaetze + 1>, plaetze + 1> m{};
    std::array<int, plaetze + 1> zeile{};
    std::array<int, plaetze + 1> spalte{};
};

Kreuz kreuz_berechnen(const Turnier& tu, int t1, int t2) {
    const auto& a = tu.tisch(tu.runde, t1).sitz;
    const auto& b = tu.tisch(tu.runde, t2).sitz;
    Kreuz k;
    for (int s1 = 1; s1 <= plaetze; ++s1) {
        for (int s2 = 1; s2 <= plaetze; ++s2) {
            const int n = tu.begegnungen[a[s1]][b[s2]];
            k.m[s1][s2] = n;
            k.zeile[s1] += n;
            k.spalte[s2] += n;
        }
    }
    return k;
}

// The same candidates in the same order as tische_tauschen, each table value after a swap
// derived from the six pairs the swap touches instead of from the matrix afresh.
void tische_tauschen_schnell(Turnier& tu, const Umgebung& u, Tischbereiche& b, Tischwerte& w, int t1, int t2,
                             std::int32_t zugabe) {
    // No exchange can lower a sum of 0.
    if (w.wert[t1] + w.wert[t2] == 0) return;
    Kreuz k = kreuz_berechnen(tu, t1, t2);
    for (int s1 = plaetze; s1 >= 1; --s1) {
        for (int s2 = 1; s2 <= plaetze; ++s2) {
            const int a1 = w.wert[t1];
            const int a2 = w.wert[t2];
            const int b1 = a1 - w.innen[t1][s1] + k.spalte[s2] - k.m[s1][s2];
            const int b2 = a2 - w.innen[t2][s2] + k.zeile[s1] - k.m[s1][s2];
            if (b1 + b2 >= a1 + a2) continue;
            if (!tausch_zulaessig(tu, b, t1, s1, t2, s2, zugabe) || !tausch_lohnt(u.einstellungen, a1, a2, b1, b2))
                continue;
            tausch_ausfuehren(tu, u.ansicht, b, t1, s1, t2, s2);
            tischwert_berechnen(tu, w, t1);
            tischwert_berechnen(tu, w, t2);
            if (w.wert[t1] + w.wert[t2] == 0) return;
            k = kreuz_berechnen(tu, t1, t2);
        }
    }
}

}  // namespace

void bereiche_setzen(const Turnier& tu, Tischbereiche& b) {
    for (int t = 1; t <= tu.volle_tische; ++t) {
        std::array<std::int32_t, plaetze + 1> punkte{};
        for (int s = 1; s <= plaetze; ++s) punkte[s] = tu.sp(spieler_auf(tu, t, s)).siegpunkte;
        b.tisch_min[t] = min4(punkte[1], punkte[2], punkte[3], punkte[4]);
        b.tisch_max[t] = max4(punkte[1], punkte[2], punkte[3], punkte[4]);
    }
}

int punktgruppe(const Turnier& tu, int t, int s) {
    return addiere_32(tu.sp(spieler_auf(tu, t, s)).siegpunkte, 1) / punkte_je_gruppe;
}

// Worked in 64 bits, so that the allowance cannot wrap the bounds.
bool im_bereich(const Tischbereiche& b, std::int32_t v, int t, std::int32_t zugabe) {
    const std::int64_t lo = b.tisch_min[t];
    const std::int64_t hi = b.tisch_max[t];
    return std::min(lo, hi - zugabe) <= v && v <= std::max(hi, lo + zugabe);
}

bool tausch_zulaessig(const Turnier& tu, const Tischbereiche& b, int t1, int s1, int t2, int s2, std::int32_t zugabe) {
    if (punktgruppe(tu, t1, s1) == punktgruppe(tu, t2, s2)) return true;
    const int p1 = spieler_auf(tu, t1, s1);
    const int p2 = spieler_auf(tu, t2, s2);
    return im_bereich(b, tu.sp(p1).siegpunkte, t2, zugabe) && im_bereich(b, tu.sp(p2).siegpunkte, t1, zugabe);
}

// The sum must fall; unless only the sum counts, neither table may get worse.
bool tausch_lohnt(const Einstellungen& e, int a1, int a2, int b1, int b2) {
    return b1 + b2 < a1 + a2 && (e.tausch_summenoptimiert() || (b1 <= a1 && b2 <= a2));
}

int tauschsumme(const Turnier& tu, int t, int s, int u, int w) {
    auto sitz = tu.tisch(tu.runde, t).sitz;
    sitz[s] = spieler_auf(tu, u, w);
    return begegnungssumme(tu, sitz[1], sitz[2], sitz[3], sitz[4]);
}

void tische_tauschen(Turnier& tu, const Umgebung& u, Tischbereiche& b, int t1, int t2, std::int32_t zugabe) {
    for (int s1 = plaetze; s1 >= 1; --s1) {
        for (int s2 = 1; s2 <= plaetze; ++s2) {
            if (!tausch_zulaessig(tu, b, t1, s1, t2, s2, zugabe)) continue;
            const int a1 = auslosungswert(tu, t1);
            const int a2 = auslosungswert(tu, t2);
            const int b1 = tauschsumme(tu, t1, s1, t2, s2);
            const int b2 = tauschsumme(tu, t2, s2, t1, s1);
            if (tausch_lohnt(u.einstellungen, a1, a2, b1, b2)) tausch_ausfuehren(tu, u.ansicht, b, t1, s1, t2, s2);
        }
    }
}

void tauschdurchgang(Turnier& tu, const Umgebung& u, Tischbereiche& b, std::int32_t zugabe, Tauschweg weg) {
    if (weg == Tauschweg::wortgetreu) {
        tischpaare_durchlaufen(tu.volle_tische, [&](int t1, int t2) { tische_tauschen(tu, u, b, t1, t2, zugabe); });
        return;
    }
    Tischwerte w;
    for (int t = 1; t <= tu.volle_tische; ++t) tischwert_berechnen(tu, w, t);
    tischpaare_durchlaufen(tu.volle_tische,
                           [&](int t1, int t2) { tische_tauschen_schnell(tu, u, b, w, t1, t2, zugabe); });
}

int partnerwert(const Turnier& tu, int a, int b) {
    return partner_gewicht * tu.partnerzahl[a][b] - tu.begegnungen[a][b];
}

void tisch_ordnen(Turnier& tu, Rundenansicht& ansicht, int t) {
    auto q = tu.tisch(tu.runde, t).sitz;
    const auto rw = [&](int k) { return rangwert(tu, q[k]); };
    const auto pw = [&](int i, int j) { return partnerwert(tu, q[i], q[j]); };

    // Best on seat 1, then second on 3, third on 4, fourth on 2; level players stay as they are.
    for (int k = 2; k <= plaetze; ++k)
        if (rw(1) < rw(k)) tausche(q[1], q[k]);
    if (rw(3) < rw(2)) tausche(q[2], q[3]);
    if (rw(3) < rw(4)) tausche(q[3], q[4]);
    if (rw(4) < rw(2)) tausche(q[2], q[4]);

    // The cheapest split into teams; ties keep the earlier one.
    int kosten = pw(1, 2) + pw(3, 4);
    if (pw(1, 4) + pw(3, 2) < kosten) {
        tausche(q[2], q[4]);
        kosten = pw(1, 2) + pw(3, 4);
    }
    if (pw(1, 3) + pw(2, 4) < kosten) tausche(q[2], q[3]);

    for (int s = 1; s <= plaetze; ++s) setz(tu, ansicht, q[s], t, s);
}

}  // namespace vemdo
