// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of a finished run, recomputed from the tables of its played rounds, so that any run
// (also one of a different search) can be judged the same way.
#pragma once

#include "core/turnier.h"

#include <cstdint>
#include <vector>

namespace vemdo {

struct Statistik {
    std::int64_t wiederbegegnungen = 0;      // sum of the counts printed after "Auslosung: "
    std::int64_t partnerwiederholungen = 0;  // every extra time a pair partnered
    std::int64_t gegnerwiederholungen = 0;   // every extra time a pair met as opponents
    int max_begegnungen = 0;                 // most rounds any pair sat at one table
    int freilose_min = 0;
    int freilose_max = 0;
};

// For each played round (index r - 1), the count of earlier meetings of each full table
// (index t - 1), taken before that round's evaluation as the table line shows it.
using Auslosungswerte = std::vector<std::vector<int>>;

Auslosungswerte auslosungswerte_nachrechnen(const Turnier& tu);
Statistik statistik_berechnen(const Turnier& tu);

}  // namespace vemdo
