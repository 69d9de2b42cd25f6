// SPDX-License-Identifier: GPL-3.0-or-later
// The entry fees of an evening: one amount, a reduced one for the club's members where set, and
// who has paid. Amounts are whole cents.
#pragma once

#include "leitung/turnier/preisgeld.h"

#include <optional>
#include <vector>

namespace vemdo {

struct Kasse {
    Cent startgeld = 0;                // 0: no fee
    std::optional<Cent> mitglieder;    // the reduced fee of a player with a member number; none: the same
    std::vector<int> bezahlt;          // the numbers who paid, ascending
    bool operator==(const Kasse&) const = default;
};

// What the cash box holds and still expects, over the players who take part.
struct Kassenstand {
    Cent bezahlt = 0, offen = 0, gesamt = 0;
    int zahler = 0, offene = 0;
};

}  // namespace vemdo
