// SPDX-License-Identifier: GPL-3.0-or-later
// A results file: one line "R T A B" per result (round, table, points of Team A and Team B);
// blank lines and lines starting with "#" are skipped, as is a byte order mark at the start.
// Checked as a whole before any run.
#pragma once

#include "generator/tabellenlauf.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vemdo {

// A file larger than this is no file of results; it is refused before it fills the memory.
inline constexpr std::size_t ergebnisdatei_groesste = std::size_t{16} << 20;
inline constexpr std::string_view ergebnisdatei_groesste_text = "16 MiB";

using Zeilennummer = std::uint64_t;  // as many lines as any text can have

struct Ergebnisfehler {
    Zeilennummer zeile = 0;  // counted from 1
    std::string grund;
};

struct GeleseneErgebnisse {
    Ergebnisliste ergebnisse;
    std::optional<Ergebnisfehler> fehler;  // the first bad line; then ergebnisse is empty
};

GeleseneErgebnisse ergebnisse_lesen(std::string_view text, int spieler, int runden);

}  // namespace vemdo
