#include "core/engine.h"

namespace vemdo {

namespace {

constexpr std::int32_t kein_resultat = -1;
constexpr std::int32_t tausender_grenze = 1000;  // a win with this many points or more earns S_1000

bool besetzt(int p) { return p > 0; }

// A table counts as played only with a result and four players: a bye table that was given a
// result must not credit the empty seat 0 with points or meetings.
bool gespielt(const tischtyp& tisch) {
    if (tisch.resultat_a == kein_resultat) return false;
    for (int s = 1; s <= plaetze; ++s)
        if (!besetzt(tisch.sitz[s])) return false;
    return true;
}

void freilostisch_auswerten(Turnier& tu, const Einstellungen& e, const tischtyp& tisch) {
    for (int s = 1; s <= plaetze; ++s) {
        const int p = tisch.sitz[s];
        if (!besetzt(p)) continue;
        siegpunkte_addieren(tu, p, e.freilos());
        spielpunkte_addieren(tu, p, e.spielp_freilos());
        ++tu.partnerzahl[p][p];
        anhaengen(tu.sp(p).partnerliste, "F,");
    }
}

void siegpunkte_vergeben(Turnier& tu, const Einstellungen& e, const tischtyp& tisch) {
    const std::int32_t a = tisch.resultat_a;
    const std::int32_t b = tisch.resultat_b;
    const auto& s = tisch.sitz;
    if (a == b) {
        for (int k = 1; k <= plaetze; ++k) siegpunkte_addieren(tu, s[k], e.unentschieden());
    } else if (a > b) {
        for (int k : {1, 2}) siegpunkte_addieren(tu, s[k], a >= tausender_grenze ? e.sieg_1000() : e.sieg());
    } else {
        for (int k : {3, 4}) siegpunkte_addieren(tu, s[k], b >= tausender_grenze ? e.sieg_1000() : e.sieg());
    }
}

void begegnung_zaehlen(Turnier& tu, int x, int y) {
    ++tu.begegnungen[x][y];
    ++tu.begegnungen[y][x];
}

void partner_zaehlen(Turnier& tu, int x, int y) {
    ++tu.partnerzahl[x][y];
    ++tu.partnerzahl[y][x];
    anhaengen(tu.sp(x).partnerliste, zahl(y) + ",");
    anhaengen(tu.sp(y).partnerliste, zahl(x) + ",");
}

void gegner_eintragen(Turnier& tu, int p, int gegner1, int gegner2) {
    anhaengen(tu.sp(p).gegnerliste, zahl(gegner1) + "." + zahl(gegner2) + ";");
}

void gespielten_tisch_auswerten(Turnier& tu, const Einstellungen& e, const tischtyp& tisch) {
    const auto& s = tisch.sitz;
    siegpunkte_vergeben(tu, e, tisch);
    for (int k : {1, 2}) spielpunkte_addieren(tu, s[k], tisch.resultat_a);
    for (int k : {3, 4}) spielpunkte_addieren(tu, s[k], tisch.resultat_b);
    for (int i = 1; i < plaetze; ++i)
        for (int j = i + 1; j <= plaetze; ++j) begegnung_zaehlen(tu, s[i], s[j]);
    partner_zaehlen(tu, s[1], s[2]);
    partner_zaehlen(tu, s[3], s[4]);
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

// Table 1 always, then each table while its seat 1 is occupied; slot 71 ends the walk at the latest.
void runde_auswerten(Turnier& tu, const Einstellungen& e, int r) {
    if (!Turnier::gueltige_runde(r)) return;
    for (int t = 1; t <= tisch_slots; ++t) {
        const tischtyp& tisch = tu.tisch(r, t);
        if (t > 1 && !besetzt(tisch.sitz[1])) return;
        if (gespielt(tisch))
            gespielten_tisch_auswerten(tu, e, tisch);
        else
            freilostisch_auswerten(tu, e, tisch);
    }
}

}  // namespace vemdo
