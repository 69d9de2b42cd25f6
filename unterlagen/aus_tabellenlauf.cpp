// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/aus_tabellenlauf.h"

#include "core/engine.h"

#include <algorithm>
#include <memory>

namespace vemdo {

namespace {

// A round counts as drawn when it lies before the current one and its first table is seated;
// a run of 0 rounds leaves the counter where it was, over emptied tables.
bool gezogen(const Turnier& tu, int r) { return r < tu.runde && tu.tisch(r, 1).sitz[1] != 0; }

Rundenplan runde_lesen(const Turnier& tu, int r, bool mit_ergebnissen) {
    Rundenplan plan;
    plan.nummer = r;
    // The tables in use have no gaps; a table short of four players is the bye table.
    for (int t = 1; t <= max_tische && tu.tisch(r, t).sitz[1] != 0; ++t) {
        const tischtyp& tisch = tu.tisch(r, t);
        if (tisch.sitz[plaetze] == 0) {
            for (int s = 1; s <= plaetze && tisch.sitz[s] != 0; ++s) plan.freilose.push_back(tisch.sitz[s]);
            continue;
        }
        Tischdaten b;
        b.nummer = t;
        for (int s = 1; s <= plaetze; ++s) b.sitz[s - 1] = tisch.sitz[s];
        // A negative score is a score: only the engine's mark in Team A's result means none.
        if (mit_ergebnissen && gespielt(tisch)) b.ergebnis = Tischergebnis{tisch.resultat_a, tisch.resultat_b};
        plan.tische.push_back(b);
    }
    return plan;
}

// Where the player sat in a round; the points come from the evaluation.
wertung::Rundeneintrag sitz_eintrag(const Rundenplan& r, int p) {
    wertung::Rundeneintrag e;
    if (std::find(r.freilose.begin(), r.freilose.end(), p) != r.freilose.end()) {
        e.teilnahme = wertung::Teilnahme::freilos;
        return e;
    }
    for (const Tischdaten& t : r.tische) {
        const auto it = std::find(t.sitz.begin(), t.sitz.end(), p);
        if (it == t.sitz.end()) continue;
        e.teilnahme = t.ergebnis ? wertung::Teilnahme::gespielt : wertung::Teilnahme::offen;
        if (t.ergebnis) e.gegenpunkte = it - t.sitz.begin() < 2 ? t.ergebnis->b : t.ergebnis->a;
        return e;
    }
    return e;
}

// The run's rounds evaluated once more on a copy, each round's points the difference it makes.
std::vector<wertung::Spieler> wertungsdaten(const Turnier& tu, const Einstellungen& e, const Unterlagen& u) {
    std::vector<wertung::Spieler> spieler;
    for (const Spielerdaten& s : u.spieler) {
        wertung::Spieler w{s.nummer, s.name, s.verein, {}, 1, false};
        for (const Rundenplan& r : u.runden) w.runden.push_back(sitz_eintrag(r, s.nummer));
        spieler.push_back(std::move(w));
    }
    auto kopie = std::make_unique<Turnier>(tu);
    for (spielertyp& sp : kopie->spieler) sp.siegpunkte = sp.spielpunkte = 0;
    for (std::size_t k = 0; k < u.runden.size(); ++k) {
        for (wertung::Spieler& w : spieler) {
            w.runden[k].siegpunkte = kopie->sp(w.nr).siegpunkte;
            w.runden[k].spielpunkte = kopie->sp(w.nr).spielpunkte;
        }
        runde_auswerten(*kopie, e, u.runden[k].nummer);
        for (wertung::Spieler& w : spieler) {
            w.runden[k].siegpunkte = wertung::zuwachs(kopie->sp(w.nr).siegpunkte, w.runden[k].siegpunkte);
            w.runden[k].spielpunkte = wertung::zuwachs(kopie->sp(w.nr).spielpunkte, w.runden[k].spielpunkte);
        }
    }
    return spieler;
}

}  // namespace

Unterlagen unterlagen_aus_lauf(const Turnier& tu, const Laufangaben& angaben) {
    Unterlagen u;
    u.turniername = angaben.turniername;
    u.datum = angaben.datum;
    const int n = std::clamp(tu.anzahl_spieler, 0, max_spieler);
    for (int p = 1; p <= n; ++p) u.spieler.push_back({p, tu.sp(p).name, {}});
    for (int r = 1; r <= max_runden && gezogen(tu, r); ++r) u.runden.push_back(runde_lesen(tu, r, angaben.wertung != nullptr));
    if (!angaben.wertung || u.runden.empty()) return u;
    rangliste_setzen(u, wertungsdaten(tu, *angaben.wertung, u), u.runden.back().nummer);
    return u;
}

}  // namespace vemdo
