// SPDX-License-Identifier: GPL-3.0-or-later
// How long a changing step of the command line waits for another program's lock before it gives
// up: 10 s, or the whole seconds (0 to 3600) of the environment's VEMDO_SPERRFRIST.
#pragma once

#include <chrono>

namespace vemdo {

inline constexpr std::chrono::seconds sperrfrist_vorgabe{10};
inline constexpr std::chrono::seconds sperrfrist_hoechstens{3600};

// Read from the environment at every call; a value that is no such number counts as the default.
std::chrono::seconds sperrfrist();

}  // namespace vemdo
