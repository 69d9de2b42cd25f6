// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 and HMAC-SHA-256 for the tables' report links (from nettle), a comparison that takes the
// same time whatever differs, random bytes from the system, and the base32 text the links carry.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace vemdo {

using Pruefsumme = std::array<std::uint8_t, 32>;

Pruefsumme sha256(std::string_view daten);
Pruefsumme hmac_sha256(std::string_view schluessel, std::string_view nachricht);

// Equal length and content; the time depends on the length only.
bool gleich_in_fester_zeit(std::string_view x, std::string_view y);

// A source of random bytes shaped like the system's getrandom(2).
using Zufallsquelle = ssize_t (*)(void* puffer, std::size_t laenge, unsigned int flags);
ssize_t system_zufall(void* puffer, std::size_t laenge, unsigned int flags);

// Fills ziel wholly from the source; false when the source fails or runs dry (ziel is then zeroed).
[[nodiscard]] bool zufallsbytes(std::span<std::uint8_t> ziel, Zufallsquelle quelle = system_zufall);

// RFC 4648 base32 without padding, upper case.
std::string base32(const std::uint8_t* daten, std::size_t laenge);
std::string hex(const std::uint8_t* daten, std::size_t laenge);

}  // namespace vemdo
