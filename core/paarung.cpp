// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/paarung.h"

#include <cassert>

namespace vemdo {

namespace {

[[maybe_unused]] bool ist_spieler_oder_leer(int p) { return p >= 0 && p <= max_spieler; }

// The counts as the round set-up leaves them; anything else was not set up and is not paired.
bool zaehler_stimmig(const Turnier& tu) {
    const int rang = tu.anzahl_rang;
    if (rang < 0 || rang > max_spieler) return false;
    const int freilose = rang % plaetze;
    const int tische = (rang + plaetze - 1) / plaetze;
    return tu.anzahl_tische == tische && tu.anzahl_freilose == freilose &&
           tu.volle_tische == (freilose == 0 ? tische : tische - 1);
}

int hoechste_freilosstufe(const Turnier& tu) {
    int hoechste = 0;
    for (int i = 1; i <= tu.anzahl_rang; ++i) {
        const int p = tu.rangliste[i];
        hoechste = max2(hoechste, tu.partnerzahl[p][p]);
    }
    return hoechste;
}

}  // namespace

int begegnungssumme(const Turnier& tu, int a, int b, int c, int d) {
    assert(ist_spieler_oder_leer(a) && ist_spieler_oder_leer(b) && ist_spieler_oder_leer(c) &&
           ist_spieler_oder_leer(d));
    const zaehlmatrix& m = tu.begegnungen;
    return m[a][b] + m[a][c] + m[a][d] + m[b][c] + m[b][d] + m[c][d];
}

int auslosungswert(const Turnier& tu, int t) {
    const auto& sitz = tu.tisch(tu.runde, t).sitz;
    return begegnungssumme(tu, sitz[1], sitz[2], sitz[3], sitz[4]);
}

void setz(Turnier& tu, Rundenansicht& ansicht, int p, int t, int s) {
    assert(s >= 1 && s <= plaetze);
    tu.sp(p).tisch = t;
    tu.sp(p).platz = s;
    tu.tisch(tu.runde, t).sitz[s] = p;
    ansicht.sitz_geaendert();
}

// From the bottom of the ranking upwards, one bye level after the other. The walk gives up only
// after the pass at the highest level, which finds every unseated player: that happens only when
// a round is paired a second time.
void freilose_vergeben(Turnier& tu, Rundenansicht& ansicht) {
    if (tu.anzahl_freilose <= 0) return;
    const int hoechste = hoechste_freilosstufe(tu);
    int freilos_platz = 1;
    int stufe = 0;
    int position = tu.anzahl_rang;
    while (freilos_platz <= tu.anzahl_freilose) {
        const int p = tu.rangliste[position];
        if (tu.sp(p).tisch == 0 && tu.partnerzahl[p][p] == stufe) {
            setz(tu, ansicht, p, tu.anzahl_tische, freilos_platz);
            ++freilos_platz;
        }
        if (--position == 0) {
            if (++stufe > hoechste) return;
            position = tu.anzahl_rang;
        }
    }
}

// The cursor never passes the last full table: with a fresh round it does not get there anyway.
void erstsetzung(Turnier& tu, Rundenansicht& ansicht) {
    int t = 1;
    int s = 1;
    for (int i = 1; i <= tu.anzahl_rang; ++i) {
        const int p = tu.rangliste[i];
        if (tu.sp(p).tisch != 0) continue;
        while (t <= tu.volle_tische && tu.tisch(tu.runde, t).sitz[s] > 0) {
            if (++s > plaetze) {
                s = 1;
                ++t;
            }
        }
        if (t > tu.volle_tische) return;
        setz(tu, ansicht, p, t, s);
    }
}

void paaren(Turnier& tu, const Umgebung& u, Tauschweg weg) {
    if (!Turnier::gueltige_runde(tu.runde) || !zaehler_stimmig(tu)) return;
    freilose_vergeben(tu, u.ansicht);
    erstsetzung(tu, u.ansicht);
    Tischbereiche bereiche;
    bereiche_setzen(tu, bereiche);
    tauschdurchgang(tu, u, bereiche, 0, weg);
    const std::int32_t zugabe = u.einstellungen.siegpdiff();
    if (zugabe > 0) tauschdurchgang(tu, u, bereiche, zugabe, weg);
    for (int t = 1; t <= tu.volle_tische; ++t) tisch_ordnen(tu, u.ansicht, t);
}

void paaren(Turnier& tu, const Umgebung& u) { paaren(tu, u, Tauschweg::schnell); }

}  // namespace vemdo
