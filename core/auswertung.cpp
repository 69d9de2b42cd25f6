// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/engine.h"

namespace vemdo {

namespace {

// Books one round's results into the tournament's running totals: victory points, game points,
// meeting and partner counts, and the textual partner and opponent lists. runde_auswerten hands
// played tables and bye tables to separate functions. Everything is added to what is already
// there, so evaluating the same round twice would count it twice.
constexpr std::int32_t tausender_grenze = 1000;  // a win with this many points or more earns S_1000

bool besetzt(int p) { return p > 0; }

void freilostisch_auswerten(Turnier& tu, const Einstellungen& e, const tischtyp& tisch) {
    for (int s = 1; s <= plaetze; ++s) {
        const int p = tisch.sitz[s];
        if (!besetzt(p)) continue;
        siegpunkte_addieren(tu, p, e.freilos());
        spielpunkte_addieren(tu, p, e.spielp_freilos());
        // The diagonal, which no pair of different players uses, counts the player's byes.
        ++tu.partnerzahl[p][p];
        anhaengen(tu.sp(p).partnerliste, "F,");
    }
}

void siegpunkte_vergeben(Turnier& tu, const Einstellungen& e, const tischtyp& tisch) {
    const std::int32_t a = tisch.resultat_a;
    const std::int32_t b = tisch.resultat_b;
    const auto& s = tisch.sitz;
    // A tie is settled first, so 1000:1000 earns the draw value and not the one for a high win.
    if (a == b) {
        for (int k = 1; k <= plaetze; ++k) siegpunkte_addieren(tu, s[k], e.unentschieden());
    } else if (a > b) {
        for (int k : {1, 2}) siegpunkte_addieren(tu, s[k], a >= tausender_grenze ? e.sieg_1000() : e.sieg());
    } else {
        for (int k : {3, 4}) siegpunkte_addieren(tu, s[k], b >= tausender_grenze ? e.sieg_1000() : e.sieg());
    }
}

void partner_zaehlen(Turnier& tu, int x, int y) {
    ++tu.partnerzahl[x][y];
    ++tu.partnerzahl[y][x];
    anhaengen(tu.sp(x).partnerliste, zahl(y) + ",");
    anhaengen(tu.sp(y).partnerliste, zahl(x) + ",");
}

// Appends one entry per game, such as "3.4;" for opponents 3 and 4.
void gegner_eintragen(Turnier& tu, int p, int gegner1, int gegner2) {
    anhaengen(tu.sp(p).gegnerliste, zahl(gegner1) + "." + zahl(gegner2) + ";");
}

// All four seats must be occupied: unlike at a bye table, no empty seat is skipped here.
void gespielten_tisch_auswerten(Turnier& tu, const Einstellungen& e, const tischtyp& tisch) {
    const auto& s = tisch.sitz;
    siegpunkte_vergeben(tu, e, tisch);
    for (int k : {1, 2}) spielpunkte_addieren(tu, s[k], tisch.resultat_a);
    for (int k : {3, 4}) spielpunkte_addieren(tu, s[k], tisch.resultat_b);
    sitzpaare([&](int k, int l, bool als_partner) {
        // sitzpaare numbers the seats from 0, sitz from 1.
        const int x = s[k + 1], y = s[l + 1];
        ++tu.begegnungen[x][y];
        ++tu.begegnungen[y][x];
        if (als_partner) partner_zaehlen(tu, x, y);
    });
    gegner_eintragen(tu, s[1], s[3], s[4]);
    gegner_eintragen(tu, s[2], s[3], s[4]);
    gegner_eintragen(tu, s[3], s[1], s[2]);
    gegner_eintragen(tu, s[4], s[1], s[2]);
}

}  // namespace

void siegpunkte_addieren(Turnier& tu, int p, std::int32_t v) {
    tu.sp(p).siegpunkte = addiere_32(tu.sp(p).siegpunkte, v);
}

void spielpunkte_addieren(Turnier& tu, int p, std::int32_t v) {
    tu.sp(p).spielpunkte = addiere_32(tu.sp(p).spielpunkte, v);
}

void runde_auswerten(Turnier& tu, const Einstellungen& e, int r) {
    // An invalid round number leaves the tournament unchanged.
    if (!Turnier::gueltige_runde(r)) return;
    tische_gehen(tu, r, [&](const tischtyp& t) { gespielten_tisch_auswerten(tu, e, t); },
                 [&](const tischtyp& t) { freilostisch_auswerten(tu, e, t); });
}

}  // namespace vemdo
