// SPDX-License-Identifier: GPL-3.0-or-later
// What a step did, read from the tournament before and after it, so that the one step runner
// writes each step's history entry without the step having to say anything.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <optional>
#include <string>

namespace vemdo {

struct Schrittbild {
    std::string schritt;  // "Ergebnis", "Ergebnis berichtigt", "Meldung", "Auslosung", ...
    int runde = 0, tisch = 0;
    std::string vorher, nachher;
    std::optional<Team> team;  // a report: the team that sent it
};

// Of two states that differ (the one step runner compares their files): what the step did,
// "Änderung" where it knows no better.
Schrittbild schritt_beschreiben(const Turnierdaten& vorher, const Turnierdaten& nachher);

// "60 : 40", or "—" for none.
std::string ergebnis_text(const std::optional<Ergebnis>& e);

}  // namespace vemdo
