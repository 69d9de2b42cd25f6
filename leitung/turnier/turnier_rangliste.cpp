// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/turnier_rangliste.h"

#include "core/engine.h"

#include <algorithm>
#include <memory>

namespace vemdo {

namespace {

// How the player sat in a round; the points come from the evaluation.
wertung::Rundeneintrag sitz_eintrag(const Rundenbelegung& rb, const std::optional<Sitzplatz>& s) {
    // Replays the tournament in the engine and gives each player one entry per round, from which
    // the standings are made. wertungsdaten first notes how a player took part in each round, then
    // reads the points as differences between the engine's running totals. The functions for the
    // standings differ in how many rounds they include and in when they mark the result as final.
    wertung::Rundeneintrag e;
    if (!s) return e;
    if (s->freilos) {
        e.teilnahme = wertung::Teilnahme::freilos;
        return e;
    }
    const Tischbelegung& t = rb.tische[static_cast<std::size_t>(s->tisch - 1)];
    if (!t.ergebnis) {
        e.teilnahme = wertung::Teilnahme::offen;
        return e;
    }
    e.teilnahme = wertung::Teilnahme::gespielt;
    // Places 1 and 2 form team A, the others team B, and each player gets the other side's points.
    // At 60 : 40 place 1 has 40 against him and place 3 has 60.
    e.gegenpunkte = s->platz <= 2 ? t.ergebnis->b : t.ergebnis->a;
    return e;
}

}  // namespace

std::vector<wertung::Spieler> wertungsdaten(const Turnierleitung& tl, bool mit_laufender_runde) {
    const int ausgewertet = tl.ausgewertete_runden();
    // Stays 0 unless the round in play is wanted and exists. With 3 rounds drawn and 2 evaluated,
    // laufend and runden are both 3; without the flag, runden is 2.
    const int laufend = mit_laufender_runde && tl.gezogene_runden() > ausgewertet ? tl.gezogene_runden() : 0;
    const int runden = std::max(ausgewertet, laufend);
    std::vector<wertung::Spieler> spieler;
    std::vector<std::size_t> index_von(max_spieler + 1, 0);  // 0: none, else index + 1
    // One slot more than there are rounds, so that the round number serves directly as the index.
    std::vector<std::vector<std::optional<Sitzplatz>>> plaetze_in(static_cast<std::size_t>(runden) + 1);
    for (int r = 1; r <= runden; ++r) plaetze_in[static_cast<std::size_t>(r)] = sitzplaetze(tl.runde(r), max_spieler);
    for (const Teilnehmer& t : tl.teilnehmer()) {
        if (!t.nimmt_teil()) continue;
        wertung::Spieler s{t.nr, t.name, t.verein, {}, t.ab_runde, t.bis_runde < ohne_ende};
        for (int r = 1; r <= runden; ++r)
            s.runden.push_back(sitz_eintrag(tl.runde(r), plaetze_in[static_cast<std::size_t>(r)][static_cast<std::size_t>(t.nr)]));
        spieler.push_back(std::move(s));
        index_von[static_cast<std::size_t>(t.nr)] = spieler.size();
    }

    // Each round's points are the difference its evaluation makes.
    std::vector<std::pair<std::int32_t, std::int32_t>> vorher(max_spieler + 1);
    // Called with r, it credits round r - 1, whose entry has index r - 2, with what the totals
    // gained since the previous call. The call for round 1 only records the starting totals.
    // Rounds must arrive in ascending order without gaps, or the points of several rounds would
    // land in one entry.
    const auto festhalten = [&](const Turnier& zustand, int r) {
        for (wertung::Spieler& s : spieler) {
            const spielertyp& sp = zustand.sp(s.nr);
            auto& [sieg, spiel] = vorher[static_cast<std::size_t>(s.nr)];
            if (r > 1) {
                wertung::Rundeneintrag& e = s.runden[static_cast<std::size_t>(r - 2)];
                e.siegpunkte = wertung::zuwachs(sp.siegpunkte, sieg);
                e.spielpunkte = wertung::zuwachs(sp.spielpunkte, spiel);
            }
            sieg = sp.siegpunkte;
            spiel = sp.spielpunkte;
        }
    };
    auto tu = std::make_unique<Turnier>();
    tl.einspielen(*tu, runden, [&](const Turnier& zustand) { festhalten(zustand, zustand.runde); });
    // The engine counts an open table as byes: its players' entries are set back to open below.
    if (laufend > 0) runde_auswerten(*tu, tl.wertung(), laufend);
    // No further round begins after the last one, so this extra call credits it. With no rounds at
    // all it is the call for round 1 and credits nothing.
    festhalten(*tu, runden + 1);
    if (laufend > 0) {
        for (wertung::Spieler& s : spieler) {
            wertung::Rundeneintrag& e = s.runden[static_cast<std::size_t>(laufend - 1)];
            if (e.teilnahme == wertung::Teilnahme::offen) e = wertung::Rundeneintrag{wertung::Teilnahme::offen};
        }
    }
    return spieler;
}

Rangliste turnier_rangliste(const Turnierleitung& tl) { return turnier_rangliste(tl, tl.ausgewertete_runden()); }

Rangliste turnier_rangliste(const Turnierleitung& tl, int nach_runde) {
    // A round beyond the evaluated ones gives the latest standings, a negative one those before
    // round 1.
    const int bis = std::clamp(nach_runde, 0, tl.ausgewertete_runden());
    Rangliste r = wertung::rangliste(wertungsdaten(tl), bis);
    // Only the standings after the last round of a finished tournament are final.
    r.endstand = tl.abgeschlossen() && bis == tl.gezogene_runden();
    return r;
}

Rangliste turnier_rangliste_laufend(const Turnierleitung& tl) {
    Rangliste r = wertung::rangliste(wertungsdaten(tl, true), tl.gezogene_runden());
    r.endstand = tl.abgeschlossen();
    return r;
}

std::string rangliste_als_csv(const Rangliste& r) { return wertung::als_csv(r); }

}  // namespace vemdo
