// SPDX-License-Identifier: GPL-3.0-or-later
// The beat at which a search looks up from its work: every so many steps it asks whether to go on
// (the clock, progress shown elsewhere), so that its result depends on steps alone.
#pragma once

#include <cstdint>
#include <functional>

namespace vemdo {

inline constexpr std::int64_t meldeabstand = 4096;  // steps between two questions
using Weiter = std::function<bool()>;               // false: stop now, keep the best so far

}  // namespace vemdo
