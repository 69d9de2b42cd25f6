// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sperrfrist.h"

#include "core/zahl_lesen.h"

#include <cstdlib>
#include <string>

namespace vemdo {

// Reads the waiting time: "0" and "3600" are taken, while "3601", "-1" and unreadable text give
// the default, as does an unset variable.
std::chrono::seconds sperrfrist() {
    const char* wert = std::getenv("VEMDO_SPERRFRIST");
    if (!wert) return sperrfrist_vorgabe;
    const auto s = zahl_lesen(std::string(wert));
    if (!s || *s < 0 || *s > sperrfrist_hoechstens.count()) return sperrfrist_vorgabe;
    return std::chrono::seconds(*s);
}

}  // namespace vemdo
