// SPDX-License-Identifier: GPL-3.0-or-later
// A players list: UTF-8 (with or without BOM) or Windows-1252, one player a line, or CSV with
// ";", "," or tab (the first of them in the first line decides), first column the name, second
// the club, further columns ignored; fields may be quoted. An optional header line starts with
// "Name"; blank lines and lines starting with "#" are skipped.
#pragma once

#include "leitung/turnier/teilnehmer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

struct Namensfehler {
    int zeile = 0;  // counted from 1; 0: the file as a whole
    std::string grund;
};

struct GeleseneNamen {
    std::vector<Namenseintrag> namen;      // empty when fehler is set
    std::optional<Namensfehler> fehler;
    bool windows_1252 = false;             // the bytes were not UTF-8 and were read as Windows-1252
};

// The rows of such a list with all their fields, for lists with further columns (the members list).
struct Tabellenzeile {
    int nr = 0;  // line in the file, counted from 1
    std::vector<std::string> felder;  // at least one
};
struct GeleseneZeilen {
    std::vector<Tabellenzeile> zeilen;
    std::optional<Namensfehler> fehler;
    bool windows_1252 = false;
};
GeleseneZeilen tabellenzeilen_lesen(std::string_view bytes);

GeleseneNamen namensliste_lesen(std::string_view bytes);
GeleseneNamen namensliste_oeffnen(const std::string& pfad);

}  // namespace vemdo
