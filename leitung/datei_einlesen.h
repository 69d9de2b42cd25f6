// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole input file (names list, tournament, results) up to a size fitting its kind.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace vemdo {

enum class Lesefehler {
    fehlt,       // no such file
    ordner,      // a folder
    zu_gross,    // larger than the limit
    unlesbar,    // cannot be opened or read
};

std::variant<std::string, Lesefehler> datei_einlesen(const std::string& pfad, std::uintmax_t max_bytes);

// "die Datei gibt es nicht", ...
std::string lesefehler_text(Lesefehler f);

}  // namespace vemdo
