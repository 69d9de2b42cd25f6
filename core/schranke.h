// SPDX-License-Identifier: GPL-3.0-or-later
// How few repeated meetings a schedule can have at best, by counting seats.
#pragma once

#include <cstdint>

namespace vemdo {

// A lower bound on the repeated meetings of any schedule of n players over r rounds whose byes
// are fair: each player meets three others per round at the table, spread as evenly as possible
// over everybody else, so whoever sits more rounds than others can take fresh must meet some again.
std::int64_t untere_schranke(int n, int r);

}  // namespace vemdo
