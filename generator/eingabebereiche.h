// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges of the run's inputs, shared by the window's fields and the command line's options.
#pragma once

#include "core/turnier.h"

#include <cstdint>

namespace vemdo {

struct Bereich {
    std::int32_t min;
    std::int32_t max;

    constexpr std::int32_t begrenzt(std::int32_t v) const { return v < min ? min : (v > max ? max : v); }
    constexpr bool enthaelt(std::int64_t v) const { return v >= min && v <= max; }
};

inline constexpr Bereich bereich_spieler{0, max_spieler};
inline constexpr Bereich bereich_runden{0, max_runden};
inline constexpr Bereich bereich_nachtischen{1, 50};
inline constexpr Bereich bereich_leerzeilen{1, 50};

inline constexpr int tabellen_schriftgroesse = 12;  // points; every line of a run is shown at this size
inline constexpr const char* fenster_schrift = "MS Sans Serif";  // the window's typeface, as its box names it

}  // namespace vemdo
