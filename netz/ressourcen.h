// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' own style and script, part of the program: nothing comes from outside.
#pragma once

#include <optional>
#include <string_view>

namespace vemdo {

struct Ressource {
    std::string_view inhalt;
    std::string_view typ;  // Content-Type
};

// "seite.css", "seite.js" or "favicon.ico" (the program's icon); nothing for any other name.
std::optional<Ressource> ressource(std::string_view name);

}  // namespace vemdo
