// SPDX-License-Identifier: GPL-3.0-or-later
// Schedules taken from resolvable designs with blocks of four: the lines of affine spaces over the
// field of four elements and base rounds developed over a group (cyclic, or two cyclic side by
// side). They serve as starting schedules: where a design exists, nobody meets anybody twice, and
// the repeats it cannot avoid (pairs of one group meeting in a last round, seats beyond the
// design) are few.
#pragma once

#include "core/turnier.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vemdo {

// Round after round the tables of four; players count from 0, and a player seated at no table of
// a round has a bye in it.
using Entwurfstisch = std::array<int, plaetze>;
using Entwurfsrunde = std::vector<Entwurfstisch>;
using Entwurf = std::vector<Entwurfsrunde>;

// The best design-based schedule known for `spieler` players over `runden` rounds, or nothing
// where no design covers that size. Every round seats spieler / 4 tables; the byes are fair
// (nobody has a second bye before everybody has had one).
std::optional<Entwurf> entwurf(int spieler, int runden);

// Counted as the tables print them: every meeting adds the number of earlier meetings of the pair.
std::int64_t entwurf_wiederholungen(const Entwurf& e, int spieler);

// A size that a design covers at its most rounds, with the repeats the design promises there.
struct Entwurfsgroesse {
    int spieler = 0;
    int runden = 0;
    std::int64_t wiederholungen = 0;
};

// Every stored or built design, for the tests and the benchmark.
std::vector<Entwurfsgroesse> entwurfsgroessen();

}  // namespace vemdo
