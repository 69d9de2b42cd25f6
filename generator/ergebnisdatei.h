// A results file: one line "R T A B" per result (round, table, points of Team A and Team B);
// blank lines and lines starting with "#" are skipped. Checked as a whole before any run.
#pragma once

#include "generator/tabellenlauf.h"

#include <optional>
#include <string>
#include <string_view>

namespace vemdo {

struct Ergebnisfehler {
    int zeile = 0;  // counted from 1
    std::string grund;
};

struct GeleseneErgebnisse {
    Ergebnisliste ergebnisse;
    std::optional<Ergebnisfehler> fehler;  // the first bad line; then ergebnisse is empty
};

GeleseneErgebnisse ergebnisse_lesen(std::string_view text, int spieler, int runden);

}  // namespace vemdo
