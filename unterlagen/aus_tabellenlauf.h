// SPDX-License-Identifier: GPL-3.0-or-later
// The documents' data from the tournament state after a table run: the generated names, the
// drawn rounds and, when the run had real results, the standings by the one standings rule.
#pragma once

#include "core/schnittstellen.h"
#include "core/turnier.h"
#include "unterlagen/unterlagen_daten.h"

namespace vemdo {

struct Laufangaben {
    std::string turniername;
    std::string datum;
    // The run's rules of points when it had real results: the standings are evaluated with them.
    // None: every 0 : 0 of the run is no result, and there are no standings.
    const Einstellungen* wertung = nullptr;
};

Unterlagen unterlagen_aus_lauf(const Turnier& tu, const Laufangaben& angaben);

}  // namespace vemdo
