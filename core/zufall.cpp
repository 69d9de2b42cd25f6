// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zufall.h"

#include <cassert>

namespace vemdo {

std::uint32_t Zufall::ziehe(std::uint32_t n) {
    assert(n >= 1);
    // 2^32 mod n, computed in 32 bits: (2^32 - n) mod n.
    const std::uint32_t rest = (0u - n) % n;
    const std::uint64_t grenze = (std::uint64_t{1} << 32) - rest;
    std::uint32_t v = roh();
    while (v >= grenze) v = roh();
    return v % n;
}

}  // namespace vemdo
