// SPDX-License-Identifier: GPL-3.0-or-later
// Schedules built outright rather than searched: the lines of affine spaces over the field of
// four elements and designs developed from a few base blocks over a cyclic group. Where one fits,
// nobody (or provably few) meets anybody twice; the seed only renames the players.
#pragma once

#include "core/auslosungsplan.h"
#include "core/wuerfel.h"

#include <optional>

namespace vemdo {

// A built schedule for n players over r rounds, if a construction covers that size. Sizes a
// few players beyond a construction let the extra players take the seats of players with a bye;
// one player fewer than a construction lets his table mates sit out.
std::optional<Auslosungsplan> konstruierter_plan(int n, int r, Wuerfel& w);

}  // namespace vemdo
