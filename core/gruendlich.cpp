// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gruendlich.h"

#include "core/konstruktion.h"
#include "core/schranke.h"
#include "core/suche.h"
#include "core/wuerfel.h"
#include "core/zyklus.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>

namespace vemdo {

namespace {

constexpr double temperatur_start = 400;        // in energy units: 0.4 repeated meetings
constexpr double temperatur_nach_zyklus = 250;  // a developed schedule is kept closer to its structure
constexpr int anteil_nacharbeit = 4;  // a quarter of a developed schedule's steps go to annealing

// A random start whose byes follow one shuffled order: nobody gets a second bye before everybody
// has had one.
Auslosungsplan zufallsplan(int n, int r, Wuerfel& w) {
    Auslosungsplan plan{n, {}};
    const int b = n % plaetze;
    std::vector<std::int32_t> reihe(static_cast<std::size_t>(n));
    std::iota(reihe.begin(), reihe.end(), 1);
    w.mischen(reihe);
    for (int q = 0; q < r; ++q) {
        std::vector<char> frei(static_cast<std::size_t>(n + 1), 0);
        std::vector<std::int32_t> byes;
        for (int k = 0; k < b; ++k) {
            const int p = reihe[static_cast<std::size_t>((q * b + k) % n)];
            byes.push_back(p);
            frei[static_cast<std::size_t>(p)] = 1;
        }
        std::vector<std::int32_t> runde;
        for (int p = 1; p <= n; ++p)
            if (!frei[static_cast<std::size_t>(p)]) runde.push_back(p);
        w.mischen(runde);
        runde.insert(runde.end(), byes.begin(), byes.end());
        plan.runden.push_back(std::move(runde));
    }
    return plan;
}

// What every worker may start from: the engine's draw and a built schedule, if one fits.
struct Ausgangslage {
    int n = 0, r = 0;
    const Auslosungsplan& engine;
    const std::optional<Auslosungsplan>& gebaut;
};

// One worker's start schedule and how it spends its steps on the annealing.
struct Start {
    Auslosungsplan plan;
    std::int64_t gluehschritte = 0;
    double temperatur = temperatur_start;
    bool vollstaendig = true;  // false: the deadline stopped the preparation already
};

// Worker 0 refines a built schedule where there is one. The others (and worker 0 without one)
// build on a developed base round where the sizes allow one; else worker 0 refines the engine's
// own draw and the others start from random schedules. Where the full length forces repeats, odd
// workers develop one round fewer (without byes only) and leave the last round to the annealing.
Start start_waehlen(int nr, const Ausgangslage& lage, std::int64_t schritte, Wuerfel& w, const Weiter& weiter) {
    const int n = lage.n, r = lage.r;
    if (lage.gebaut && nr == 0) return {*lage.gebaut, schritte, temperatur_nach_zyklus, true};
    const bool kuerzer = nr % 2 == 1 && n % plaetze == 0 && Zyklus::passt(n, r - 1) &&
                         (!Zyklus::passt(n, r) || Zyklus::erzwungen(n, r));
    const int laenge = kuerzer ? r - 1 : r;
    if (Zyklus::passt(n, laenge)) {
        Zyklus z(n, laenge, w);
        const bool fertig = z.tabu(schritte - schritte / anteil_nacharbeit, w, weiter);
        return {z.plan(w, r - laenge), schritte / anteil_nacharbeit, temperatur_nach_zyklus, fertig};
    }
    return {nr == 0 ? lage.engine : zufallsplan(n, r, w), schritte, temperatur_start, true};
}

struct Arbeit {
    Auslosungsplan plan;
    Wiederholungen wert;
    bool vollstaendig = true;
};

Arbeit arbeiten(int nr, const Ausgangslage& lage, std::int64_t schritte, const Wiederholungen& ziel, Wuerfel& w,
                const Weiter& weiter) {
    Start start = start_waehlen(nr, lage, schritte, w, weiter);
    Suche suche(start.plan);
    bool vollstaendig = start.vollstaendig;
    if (vollstaendig) vollstaendig = suche.gluehen(start.gluehschritte, w, ziel, weiter, start.temperatur);
    if (vollstaendig) suche.polieren();
    return {suche.bester_plan(), suche.bester(), vollstaendig};
}

}  // namespace

std::int64_t gruendlich_gesamtschritte(const GruendlichVorgaben& v) { return v.schritte * v.arbeiter; }

Auslosungsplan engine_plan(int n, int r, std::uint32_t seed, const Einstellungen& einstellungen) {
    assert(n >= 0 && n <= max_spieler && r >= 0 && r <= max_runden);
    auto tu = std::make_unique<Turnier>();
    turnier_zuruecksetzen(*tu);
    tu->anzahl_spieler = n;
    for (int p = 1; p <= n; ++p) tu->sp(p).dabei = true;
    KeineAnsicht ansicht;
    Zufall zufall(seed);
    const Umgebung u{einstellungen, ansicht, zufall};
    Auslosungsplan plan{n, {}};
    for (tu->runde = 1; tu->runde <= r; ++tu->runde) {
        runde_initialisieren(*tu, u);
        paaren(*tu, u);
        std::vector<std::int32_t> runde;
        for (int t = 1; t <= tu->volle_tische; ++t) {
            tischtyp& tisch = tu->tisch(tu->runde, t);
            for (int s = 1; s <= plaetze; ++s) runde.push_back(tisch.sitz[s]);
            tisch.resultat_a = tisch.resultat_b = 0;
        }
        for (int s = 1; s <= tu->anzahl_freilose; ++s) runde.push_back(tu->tisch(tu->runde, tu->anzahl_tische).sitz[s]);
        plan.runden.push_back(std::move(runde));
        runde_auswerten(*tu, einstellungen, tu->runde);
    }
    return plan;
}

GruendlichErgebnis gruendlich_auslosen(int n, int r, const GruendlichVorgaben& v) {
    assert(n >= 0 && n <= max_spieler && r >= 0 && r <= max_runden && v.arbeiter >= 1);
    GruendlichErgebnis ergebnis;
    ergebnis.plan = v.einstellungen ? engine_plan(n, r, v.seed, *v.einstellungen) : engine_plan(n, r, v.seed);
    ergebnis.wert_engine = ergebnis.wert = bewerten(ergebnis.plan);
    const Wiederholungen ziel{untere_schranke(n, r), 0, 0, 0};
    if (ergebnis.wert <= ziel) return ergebnis;

    std::uint64_t saat = v.seed;
    Wuerfel bau(splitmix(saat));
    // A built schedule that reaches the least possible needs no search; else it is a start.
    std::optional<Auslosungsplan> gebaut = konstruierter_plan(n, r, bau);
    if (gebaut) {
        if (const Wiederholungen wert = bewerten(*gebaut); wert <= ziel) {
            ergebnis.plan = std::move(*gebaut);
            ergebnis.wert = wert;
            return ergebnis;
        }
    }

    const auto frist = std::chrono::steady_clock::now() + v.zeitgrenze;
    const Ausgangslage lage{n, r, ergebnis.plan, gebaut};
    std::vector<Arbeit> ergebnisse(static_cast<std::size_t>(v.arbeiter));
    auto arbeiter = [&](int nr) {
        std::uint64_t s = saat + static_cast<std::uint64_t>(nr) * 0x632be59bd9b4e019ull;
        Wuerfel w(splitmix(s));
        std::int64_t gemeldet = 0;
        const Weiter weiter = [&] {
            if (v.fortschritt) v.fortschritt->fetch_add(meldeabstand);
            gemeldet += meldeabstand;
            return std::chrono::steady_clock::now() < frist && !(v.abbrechen && v.abbrechen->load());
        };
        ergebnisse[static_cast<std::size_t>(nr)] = arbeiten(nr, lage, v.schritte, ziel, w, weiter);
        if (v.fortschritt) v.fortschritt->fetch_add(v.schritte - gemeldet);  // exact once finished
    };
    std::vector<std::thread> faeden;
    for (int nr = 1; nr < v.arbeiter; ++nr) faeden.emplace_back(arbeiter, nr);
    arbeiter(0);
    for (auto& f : faeden) f.join();

    // The first best in worker order wins, so that thread timing never decides.
    for (const Arbeit& a : ergebnisse) {
        if (!a.vollstaendig) ergebnis.zeitgrenze_erreicht = true;
        if (a.wert < ergebnis.wert) {
            ergebnis.wert = a.wert;
            ergebnis.plan = a.plan;
        }
    }
    return ergebnis;
}

void plan_paaren(Turnier& tu, const Umgebung& u, const Auslosungsplan& plan) {
    assert(tu.runde >= 1 && tu.runde <= plan.anzahl_runden() && tu.volle_tische == plan.volle_tische());
    const auto& runde = plan.runden[static_cast<std::size_t>(tu.runde - 1)];
    const int voll = plaetze * tu.volle_tische;
    for (int s = 0; s < voll; ++s) setz(tu, u.ansicht, runde[s], s / plaetze + 1, s % plaetze + 1);
    for (int k = 0; k < tu.anzahl_freilose; ++k) setz(tu, u.ansicht, runde[voll + k], tu.anzahl_tische, k + 1);
}

}  // namespace vemdo
