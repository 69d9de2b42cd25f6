// SPDX-License-Identifier: GPL-3.0-or-later
// Forms as a browser sends them (application/x-www-form-urlencoded, also a query in an address).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

struct Formularfeld {
    std::string name;
    std::string wert;
};

// "%C3%BC" as "ü", "+" as a blank; nothing when a "%" is not followed by two hex digits.
std::optional<std::string> formular_dekodiert(std::string_view s);

// "a=60&b=40" as its fields in their order, empty parts skipped; nothing when a part has no "="
// or does not decode.
std::optional<std::vector<Formularfeld>> formular_lesen(std::string_view inhalt);

}  // namespace vemdo
