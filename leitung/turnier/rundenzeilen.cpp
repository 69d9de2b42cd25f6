// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/rundenzeilen.h"

#include "generator/eingabebereiche.h"
#include "generator/zeilensammler.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace vemdo {

// Writes drawn rounds as text by replaying the stored tournament into a fresh Turnier and
// formatting its state in a callback. One round is collected as lines, while the whole table goes
// straight to an output target; the list of names needs no replay and comes from the stored seats.
// The round asked for must already be drawn, which the asserts check in debug builds.
std::vector<std::string> runde_zeilen(const Turnierleitung& tl, int r, bool mit_auslosung) {
    assert(r >= 1 && r <= tl.gezogene_runden());
    FesteEingaben ein;
    ein.v_wiederbegegnungen = mit_auslosung;
    Zeilensammler aus;
    auto tu = std::make_unique<Turnier>();
    // The count of earlier meetings needs the rounds before r evaluated, as in the table run.
    tl.einspielen(*tu, r, [&](const Turnier& zustand) {
        if (zustand.runde == r) runde_schreiben(zustand, ein, aus);
    });
    return aus.zeilen;
}

void tabelle_schreiben(const Turnierleitung& tl, Eingabequelle& ein, Ausgabeziel& aus) {
    // The target is emptied and its font size set before the replay, because the callback only
    // appends rounds.
    aus.leeren();
    aus.schriftgroesse_setzen(tabellen_schriftgroesse);
    const int runden = tl.gezogene_runden();
    auto tu = std::make_unique<Turnier>();
    tl.einspielen(*tu, runden, [&](const Turnier& zustand) {
        runde_schreiben(zustand, ein, aus);
        abstand_schreiben(zustand, runden, ein, aus);
    });
}

std::vector<std::string> namen_zeilen(const Turnierleitung& tl, int r) {
    assert(r >= 1 && r <= tl.gezogene_runden());
    std::vector<std::string> zeilen;
    for (const Teilnehmer& t : tl.teilnehmer()) {
        // Participants without a place in this round are left out; a bye counts as a place.
        if (!sitzplatz(tl.runde(r), t.nr)) continue;
        std::string z = std::to_string(t.nr) + " – " + t.name;
        if (!t.verein.empty()) z += " (" + t.verein + ")";
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

}  // namespace vemdo
