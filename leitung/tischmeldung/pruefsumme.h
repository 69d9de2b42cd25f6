// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 and HMAC-SHA-256 for the tables' report links, a comparison that takes the same time
// whatever differs, and the base32 text the links carry.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vemdo {

using Pruefsumme = std::array<std::uint8_t, 32>;

Pruefsumme sha256(std::string_view daten);
Pruefsumme hmac_sha256(std::string_view schluessel, std::string_view nachricht);

// Equal length and content; the time depends on the length only.
bool gleich_in_fester_zeit(std::string_view x, std::string_view y);

// RFC 4648 base32 without padding, upper case.
std::string base32(const std::uint8_t* daten, std::size_t laenge);
std::string hex(const std::uint8_t* daten, std::size_t laenge);

}  // namespace vemdo
