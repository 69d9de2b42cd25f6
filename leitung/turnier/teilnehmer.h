// SPDX-License-Identifier: GPL-3.0-or-later
// A player of the roster and an entry of a names list.
#pragma once

#include "core/turnier.h"

#include <string>

namespace vemdo {

// Names and clubs: any Unicode text without control characters, at most this many characters.
inline constexpr int max_textlaenge = 60;
// What an entry field takes before the check counts: one character seen may be several code units.
inline constexpr int max_feldlaenge = 8 * max_textlaenge;

// The last round a player takes part in when nobody withdrew him.
inline constexpr int ohne_ende = max_runden;

struct Teilnehmer {
    int nr = 0;  // 1 to 280, never given twice in a tournament
    std::string name;
    std::string verein;  // may be empty
    int ab_runde = 1;          // first round taken part in
    int bis_runde = ohne_ende; // last round taken part in; below ab_runde: never taking part
    std::string mitglied = {};  // the club's member number; empty: a guest or none known

    bool spielt_in(int r) const { return ab_runde <= r && r <= bis_runde; }
    bool nimmt_teil() const { return ab_runde <= bis_runde; }
};

struct Namenseintrag {
    std::string name;
    std::string verein;
    std::string mitglied = {};  // member number, may be empty
};

}  // namespace vemdo
