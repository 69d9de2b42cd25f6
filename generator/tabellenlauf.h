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

}  // namespace vemdo
