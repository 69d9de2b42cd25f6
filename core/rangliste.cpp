// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "core/engine.h"

namespace vemdo {

namespace {

// 100000 game points weigh as much as one victory point.
constexpr double spielpunkte_je_siegpunkt = 100000.0;

// Players 1 to this number exist; a count beyond the tables reads as the tables' size.
int vorhandene_spieler(const Turnier& tu) { return std::clamp(tu.anzahl_spieler, 0, max_spieler); }

}  // namespace

double rangwert(const Turnier& tu, int p) {
    const spielertyp& s = tu.sp(p);
    return static_cast<double>(s.siegpunkte) + static_cast<double>(s.spielpunkte) / spielpunkte_je_siegpunkt;
}

void rangliste_erstellen(Turnier& tu, Zufall& zufall) {
    auto& liste = tu.rangliste;
    int& n = tu.anzahl_rang;
    n = 0;
    for (int p = 1; p <= vorhandene_spieler(tu); ++p)
        if (tu.sp(p).dabei) liste[++n] = p;

    // The keys travel with their entries; they do not change while the list is sorted.
    std::array<double, max_spieler + 1> wert{};
    for (int k = 1; k <= n; ++k) wert[k] = rangwert(tu, liste[k]);

    // Full passes until one makes no exchange: level players keep ascending numbers.
    for (bool getauscht = true; getauscht;) {
        getauscht = false;
        for (int k = 1; k < n; ++k) {
            if (wert[k + 1] > wert[k]) {
                tausche(liste[k], liste[k + 1]);
                tausche(wert[k], wert[k + 1]);
                getauscht = true;
            }
        }
    }

    // Each position of a run of level players draws its partner from the whole run.
    for (int a = 1; a < n;) {
        int j = a + 1;
        while (j <= n && wert[j] == wert[a]) ++j;
        const int laenge = j - a;
        if (laenge >= 2) {
            for (int k = a; k < j; ++k) {
                const int r = a + static_cast<int>(zufall.ziehe(static_cast<std::uint32_t>(laenge)));
                if (r != k) tausche(liste[k], liste[r]);
            }
        }
        a = j;
    }
}

void runde_initialisieren(Turnier& tu, const Umgebung& u) {
    rangliste_erstellen(tu, u.zufall);
    for (int p = 1; p <= vorhandene_spieler(tu); ++p) {
        tu.sp(p).tisch = 0;
        tu.sp(p).platz = 0;
    }
    tu.anzahl_tische = (tu.anzahl_rang + plaetze - 1) / plaetze;
    tu.anzahl_freilose = tu.anzahl_rang % plaetze;
    tu.volle_tische = tu.anzahl_freilose == 0 ? tu.anzahl_tische : tu.anzahl_tische - 1;

    // A round already paired gets its back-references again; a round beyond the stored ones has none.
    if (Turnier::gueltige_runde(tu.runde)) {
        for (int t = 1; t <= tu.anzahl_tische; ++t) {
            for (int s = 1; s <= plaetze; ++s) {
                const int p = tu.tisch(tu.runde, t).sitz[s];
                if (p > 0) {
                    tu.sp(p).tisch = t;
                    tu.sp(p).platz = s;
                }
            }
        }
    }
    u.ansicht.rang_zeilen_setzen(tu.anzahl_rang + 1);
    u.ansicht.tisch_zeilen_setzen(tu.anzahl_tische + 1);
}

}  // namespace vemdo
