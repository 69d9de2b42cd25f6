// SPDX-License-Identifier: GPL-3.0-or-later
// The run's sink as a list of lines.
#pragma once

#include "generator/lauf_schnittstellen.h"

#include <string>
#include <vector>

namespace vemdo {

// Keeps the lines in order; the window inserts them at once, the command line prints them.
struct Zeilensammler final : Ausgabeziel {
    std::vector<std::string> zeilen;
    int schriftgroesse = 0;

    void leeren() override { zeilen.clear(); }
    void schriftgroesse_setzen(int punkte) override { schriftgroesse = punkte; }
    void zeile_anhaengen(const std::string& zeile) override { zeilen.push_back(zeile); }
    // Every line followed by "\n", as the box holds them as plain text.
    std::string als_text() const;
};

}  // namespace vemdo
