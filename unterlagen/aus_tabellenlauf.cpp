// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/aus_tabellenlauf.h"

#include <algorithm>
#include <numeric>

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
        if (mit_ergebnissen && tisch.resultat_a >= 0 && tisch.resultat_b >= 0)
            b.ergebnis = Tischergebnis{tisch.resultat_a, tisch.resultat_b};
        plan.tische.push_back(b);
    }
    return plan;
}

// The points of one player in one round as the standings show them.
std::string rundeneintrag(const Rundenplan& r, int p) {
    if (std::find(r.freilose.begin(), r.freilose.end(), p) != r.freilose.end()) return "F";
    for (const Tischdaten& t : r.tische) {
        const auto it = std::find(t.sitz.begin(), t.sitz.end(), p);
        if (it == t.sitz.end()) continue;
        if (!t.ergebnis) return "";
        return std::to_string(it - t.sitz.begin() < 2 ? t.ergebnis->a : t.ergebnis->b);
    }
    return "";
}

}  // namespace

std::vector<Rangzeile> rangliste_aus_punkten(const Unterlagen& u, const std::vector<std::int64_t>& siegpunkte,
                                                   const std::vector<std::int64_t>& spielpunkte) {
    std::vector<std::size_t> folge(u.spieler.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    const auto besser = [&](std::size_t i, std::size_t j) {
        if (siegpunkte[i] != siegpunkte[j]) return siegpunkte[i] > siegpunkte[j];
        if (spielpunkte[i] != spielpunkte[j]) return spielpunkte[i] > spielpunkte[j];
        return u.spieler[i].nummer < u.spieler[j].nummer;
    };
    std::sort(folge.begin(), folge.end(), besser);
    std::vector<Rangzeile> zeilen;
    for (std::size_t k = 0; k < folge.size(); ++k) {
        const std::size_t i = folge[k];
        Rangzeile z;
        z.nummer = u.spieler[i].nummer;
        z.siegpunkte = siegpunkte[i];
        z.spielpunkte = spielpunkte[i];
        const bool wie_vorher = k > 0 && siegpunkte[folge[k - 1]] == z.siegpunkte && spielpunkte[folge[k - 1]] == z.spielpunkte;
        z.platz = wie_vorher ? zeilen.back().platz : static_cast<int>(k) + 1;
        if (wie_vorher) zeilen.back().geteilt = z.geteilt = true;
        for (const Rundenplan& r : u.runden) z.je_runde.push_back(rundeneintrag(r, z.nummer));
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

Unterlagen unterlagen_aus_lauf(const Turnier& tu, const Laufangaben& angaben) {
    Unterlagen u;
    u.turniername = angaben.turniername;
    u.datum = angaben.datum;
    const int n = std::clamp(tu.anzahl_spieler, 0, max_spieler);
    for (int p = 1; p <= n; ++p) u.spieler.push_back({p, tu.sp(p).name, {}});
    for (int r = 1; r <= max_runden && gezogen(tu, r); ++r) u.runden.push_back(runde_lesen(tu, r, angaben.mit_ergebnissen));
    if (!angaben.mit_ergebnissen || u.runden.empty()) return u;
    std::vector<std::int64_t> sieg, spiel;
    for (int p = 1; p <= n; ++p) {
        sieg.push_back(tu.sp(p).siegpunkte);
        spiel.push_back(tu.sp(p).spielpunkte);
    }
    u.ausgewertet = u.runden.back().nummer;
    u.rangliste = rangliste_aus_punkten(u, sieg, spiel);
    return u;
}

}  // namespace vemdo
