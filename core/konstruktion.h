// SPDX-License-Identifier: GPL-3.0-or-later
// Starting schedules for the search, named and ready to play: the best design for the size (see
// core/entwuerfe.h), one player left out of a design for one player more, or a design's rounds
// followed by random rounds where no design reaches all the rounds. The seed only renames the
// players and fills the random rounds.
#pragma once

#include "core/auslosungsplan.h"
#include "core/wuerfel.h"

#include <optional>

namespace vemdo {

// A built schedule for n players over r rounds, if a design covers that size or a few rounds less.
std::optional<Auslosungsplan> konstruierter_plan(int n, int r, Wuerfel& w);

}  // namespace vemdo
