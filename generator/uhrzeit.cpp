// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/uhrzeit.h"

#include <chrono>

namespace vemdo {

// Subtracts the start of the current UTC day from the system clock; the result, 0 to 86,399,999,
// fits 32 bits.
std::uint32_t millisekunden_seit_mitternacht_utc() {
    using namespace std::chrono;
    const auto jetzt = time_point_cast<milliseconds>(system_clock::now());
    const auto seit_mitternacht = jetzt - floor<days>(jetzt);
    return static_cast<std::uint32_t>(seit_mitternacht.count());
}

}  // namespace vemdo
