// SPDX-License-Identifier: GPL-3.0-or-later
// The table of a finished run as CSV: one row per table, "Runde;Tisch;A1;A2;B1;B2;Auslosung".
#pragma once

#include "core/turnier.h"

#include <string>

namespace vemdo {

// The bye table's row holds its players and no count; without counts the last column stays empty.
std::string tabelle_als_csv(const Turnier& tu, bool mit_auslosung);

}  // namespace vemdo
