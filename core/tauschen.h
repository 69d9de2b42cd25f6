// SPDX-License-Identifier: GPL-3.0-or-later
// The steps after the initial seating: exchanges of single players between full tables where
// they lower the tables' earlier meetings, and the seat arrangement of each full table.
#pragma once

#include <array>
#include <cstdint>

#include "core/engine.h"

namespace vemdo {

// Victory-point ranges of the full tables during one pairing; they only ever widen.
struct Tischbereiche {
    std::array<std::int32_t, tisch_slots + 1> tisch_min{};
    std::array<std::int32_t, tisch_slots + 1> tisch_max{};
};

// How a sweep looks at the candidates. Both make the same decisions; the literal way recomputes
// every table value at every candidate and serves as the reference.
enum class Tauschweg { schnell, wortgetreu };

void bereiche_setzen(const Turnier& tu, Tischbereiche& b);  // full tables after the initial seating
int punktgruppe(const Turnier& tu, int t, int s);
bool im_bereich(const Tischbereiche& b, std::int32_t v, int t, std::int32_t zugabe);
int tauschsumme(const Turnier& tu, int t, int s, int u, int w);

// Whether the players on seat s1 of t1 and seat s2 of t2 may change tables: the same score group,
// or each fitting the range of the table he would move to.
bool tausch_zulaessig(const Turnier& tu, const Tischbereiche& b, int t1, int s1, int t2, int s2, std::int32_t zugabe);
// Whether an exchange turning the table values a1, a2 into b1, b2 is made.
bool tausch_lohnt(const Einstellungen& e, int a1, int a2, int b1, int b2);

// Every pair of full tables once, lower table first: by distance k, first the tables t with
// (t - 1) div k even, then those with it odd, each t with t + k.
template <class F>
void tischpaare_durchlaufen(int volle_tische, F&& f) {
    for (int k = 1; k < volle_tische; ++k) {
        for (const int anfang : {1, k + 1}) {
            for (int t = anfang; t + k <= volle_tische;) {
                f(t, t + k);
                t = t % k != 0 ? t + 1 : t + k + 1;
            }
        }
    }
}

void tische_tauschen(Turnier& tu, const Umgebung& u, Tischbereiche& b, int t1, int t2, std::int32_t zugabe);
void tauschdurchgang(Turnier& tu, const Umgebung& u, Tischbereiche& b, std::int32_t zugabe,
                     Tauschweg weg = Tauschweg::schnell);

// Partner cost of a and b in hundredths: 100 x partnerzahl - begegnungen, exact in its ties.
int partnerwert(const Turnier& tu, int a, int b);
void tisch_ordnen(Turnier& tu, Rundenansicht& ansicht, int t);

}  // namespace vemdo
