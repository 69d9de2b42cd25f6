// SPDX-License-Identifier: GPL-3.0-or-later
// The clock seed of the random generator: the milliseconds since midnight, in UTC.
#pragma once

#include <cstdint>

namespace vemdo {

std::uint32_t millisekunden_seit_mitternacht_utc();

}  // namespace vemdo
