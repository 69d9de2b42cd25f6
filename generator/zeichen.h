// SPDX-License-Identifier: GPL-3.0-or-later
// Characters of texts from outside: well-formed UTF-8, control characters, and the bytes of
// Windows-1252 that differ from Latin-1; one reading for the messages, the RTF and the names.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vemdo {

struct Utf8Zeichen {
    char32_t wert;
    std::size_t laenge;  // in bytes
};

// The well-formed UTF-8 character at the start of s (not empty); nothing for a bad sequence,
// an overlong form, a surrogate or a value beyond Unicode.
std::optional<Utf8Zeichen> utf8_zeichen(std::string_view s);

void utf8_anfuegen(std::string& s, char32_t c);

// C0, DEL and the C1 controls: they move the cursor or steer a terminal.
constexpr bool steuerzeichen(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The code points of the bytes 0x80 to 0x9F of Windows-1252; its five unused bytes keep their
// C1 control code.
inline constexpr std::array<char32_t, 32> cp1252_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace vemdo
