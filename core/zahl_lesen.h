// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole 32-bit integer from text, the one way every input field of the program reads
// numbers: leading blanks, an optional sign and decimal digits, or, without a sign, up to 8
// significant hexadecimal digits after "$", "x", "X", "0x" or "0X".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vemdo {

// The number, or nothing when the whole text is not such an integer (empty, a trailing blank,
// a letter, a value beyond 32 bits).
std::optional<std::int32_t> zahl_lesen(std::string_view text);

// The same for values 0 to 4294967295 (a seed): no minus sign; hexadecimal as above.
std::optional<std::uint32_t> zahl_lesen_ohne_vorzeichen(std::string_view text);

}  // namespace vemdo
