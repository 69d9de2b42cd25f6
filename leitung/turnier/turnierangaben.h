// SPDX-License-Identifier: GPL-3.0-or-later
// What a tournament says about itself on paper and on screen: the event (title, date, venue,
// start time) and the two settings of its documents (game rows on a score sheet, the order of
// alphabetical lists). Checked here, in the one way the file, the dialogs and the command line share.
#pragma once

#include "core/resultat.h"

#include <optional>
#include <string>
#include <string_view>

namespace vemdo {

enum class Namensfolge {
    nachname,        // by surname: the part before a comma, else the last word
    wie_eingegeben,  // the name as typed
};

inline constexpr int standard_spielzeilen = 6;
inline constexpr int min_spielzeilen = 1, max_spielzeilen = 10;

struct Turnierangaben {
    std::string titel;
    std::string datum;   // JJJJ-MM-TT; empty: not set
    std::string ort;
    std::string beginn;  // HH:MM; empty: not set
    int spielzeilen = standard_spielzeilen;  // game rows of a score sheet
    Namensfolge namensfolge = Namensfolge::nachname;

    bool operator==(const Turnierangaben&) const = default;
};

struct Kalendertag {
    int jahr = 0, monat = 0, tag = 0;
};

// A real day written JJJJ-MM-TT (years 1900 to 2999), or nothing.
std::optional<Kalendertag> datum_lesen(std::string_view text);
// Why the text is no date (German, with the text quoted), or nothing; empty is no error.
Resultat<void> datum_pruefen(std::string_view text);
// Why the text is no start time HH:MM, or nothing; empty is no error.
Resultat<void> beginn_pruefen(std::string_view text);
// The first problem of the data, or nothing.
Resultat<void> turnierangaben_pruefen(const Turnierangaben& a);

// "3.10.2027" for "2027-10-03"; the text itself when it is no date.
std::string datum_deutsch(std::string_view iso);

std::string_view namensfolge_name(Namensfolge f);  // "nachname", "wie-eingegeben"
std::optional<Namensfolge> namensfolge_lesen(std::string_view name);

}  // namespace vemdo
