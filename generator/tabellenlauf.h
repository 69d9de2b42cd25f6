// SPDX-License-Identifier: GPL-3.0-or-later
// The table run: plays a whole tournament through the engine, every game recorded as 0 : 0 unless
// a result is given, and writes the seating table line by line.
#pragma once

#include "core/engine.h"
#include "generator/lauf_schnittstellen.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace vemdo {

struct Ergebnis {
    std::int32_t a = 0;  // Team A; kein_resultat makes the table count as a bye table
    std::int32_t b = 0;
};

// Results by (round, table); a full table without an entry gets 0 : 0.
using Ergebnisliste = std::map<std::pair<int, int>, Ergebnis>;

// Seats round tu.runde after its set-up; without one the engine's `paaren` does.
using Rundenpaarung = std::function<void(Turnier&, const Umgebung&)>;

void tabelle_erzeugen(Turnier& tu, const Umgebung& u, Eingabequelle& ein, Ausgabeziel& aus,
                      const Ergebnisliste& ergebnisse = {}, const Rundenpaarung& paarung = {});

// The run's steps for one round tu.runde, in the run's order; a tournament played round by round
// takes the same steps and so draws the same rounds.
void runde_auslosen(Turnier& tu, const Umgebung& u, const Rundenpaarung& paarung = {});  // set-up and pairing
void runde_schreiben(const Turnier& tu, Eingabequelle& ein, Ausgabeziel& aus);  // heading to empty line
void abstand_schreiben(const Turnier& tu, int runden, Eingabequelle& ein, Ausgabeziel& aus);
void ergebnisse_eintragen(Turnier& tu, const Ergebnisliste& ergebnisse);  // full tables; 0 : 0 without entry

}  // namespace vemdo
