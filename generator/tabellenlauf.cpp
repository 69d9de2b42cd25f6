// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/tabellenlauf.h"

#include "generator/eingabebereiche.h"
#include "generator/zeilenformat.h"

namespace vemdo {

namespace {

// Runs a tournament from a clean state, one round at a time: draw, write the lines, enter the
// results, evaluate. All steps share tu and address the round through tu.runde, so the number may
// only advance after the last of them. Input values are clamped to their ranges before use.
void spieler_anlegen(Turnier& tu, int n) {
    tu.anzahl_spieler = n;
    for (int p = 1; p <= n; ++p) {
        tu.sp(p).name = spieler_name(p);
        tu.sp(p).dabei = true;
    }
}

}  // namespace

void runde_schreiben(const Turnier& tu, Eingabequelle& ein, Ausgabeziel& aus) {
    aus.zeile_anhaengen(rundenkopf(tu.runde));
    for (int t = 1; t <= tu.volle_tische; ++t) {
        std::string zeile = tischzeile(tu.tisch(tu.runde, t), t);
        if (ein.wiederbegegnungen_angeben()) zeile = mit_auslosung(std::move(zeile), auslosungswert(tu, t));
        aus.zeile_anhaengen(zeile);
    }
    // The players with a bye sit at the table right after the full ones.
    if (tu.anzahl_freilose > 0) aus.zeile_anhaengen(freilos_zeile(tu.tisch(tu.runde, tu.volle_tische + 1), tu.anzahl_freilose));
    aus.zeile_anhaengen("");
}

// Nothing follows the last round. With an interval of 3 and 7 rounds, the gap comes after rounds 3
// and 6.
void abstand_schreiben(const Turnier& tu, int runden, Eingabequelle& ein, Ausgabeziel& aus) {
    if (tu.runde >= runden) return;
    if (tu.runde % bereich_nachtischen.begrenzt(ein.nachtischen()) != 0) return;
    const int leer = bereich_leerzeilen.begrenzt(ein.leerzeilen());
    for (int i = 0; i < leer; ++i) aus.zeile_anhaengen("");
}

void ergebnisse_eintragen(Turnier& tu, const Ergebnisliste& ergebnisse) {
    for (int t = 1; t <= tu.volle_tische; ++t) {
        const auto it = ergebnisse.find({tu.runde, t});
        // A missing entry is written too, as 0 : 0, so no earlier result stays at a full table.
        const Ergebnis e = it == ergebnisse.end() ? Ergebnis{} : it->second;
        tu.tisch(tu.runde, t).resultat_a = e.a;
        tu.tisch(tu.runde, t).resultat_b = e.b;
    }
}

void runde_auslosen(Turnier& tu, const Umgebung& u, const Rundenpaarung& paarung) {
    runde_initialisieren(tu, u);
    if (paarung) paarung(tu, u);
    else paaren(tu, u);
}

void tabelle_erzeugen(Turnier& tu, const Umgebung& u, Eingabequelle& ein, Ausgabeziel& aus,
                      const Ergebnisliste& ergebnisse, const Rundenpaarung& paarung) {
    turnier_zuruecksetzen(tu);
    // A field's text may hold anything at the click; the tables only fit the fields' ranges.
    spieler_anlegen(tu, bereich_spieler.begrenzt(ein.spieler()));
    aus.leeren();
    aus.schriftgroesse_setzen(tabellen_schriftgroesse);
    const int runden = bereich_runden.begrenzt(ein.runden());
    // The sink is already cleared here, so a run without rounds leaves no lines.
    if (runden <= 0) return;
    tu.runde = 1;
    for (int i = 0; i < runden; ++i) {
        runde_auslosen(tu, u, paarung);
        runde_schreiben(tu, ein, aus);
        abstand_schreiben(tu, runden, ein, aus);
        // The results must be in the tables before the round is handed to the evaluation, and the
        // next draw comes after both.
        ergebnisse_eintragen(tu, ergebnisse);
        runde_auswerten(tu, u.einstellungen, tu.runde);
        ++tu.runde;
    }
}

}  // namespace vemdo
