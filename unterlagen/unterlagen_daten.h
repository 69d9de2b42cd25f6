// SPDX-License-Identifier: GPL-3.0-or-later
// What the printed documents show, independent of where it comes from: the tournament's name and
// date, the players, the drawn rounds with their tables and byes, results where there are any,
// and the standings. Adapters fill it; every document reads only this.
#pragma once

#include "leitung/turnier/preisgeld.h"
#include "leitung/turnier/turnierangaben.h"
#include "wertung/rangliste.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vemdo {

inline constexpr int sitze_am_tisch = 4;  // seats 1 + 2 are Team A, 3 + 4 Team B

struct Spielerdaten {
    int nummer = 0;
    std::string name;    // UTF-8
    std::string verein;  // empty: none known
};

struct Tischergebnis {
    std::int32_t a = 0;  // points of Team A
    std::int32_t b = 0;
};

struct Tischdaten {
    int nummer = 0;
    std::array<int, sitze_am_tisch> sitz{};  // player numbers on seats 1..4
    std::optional<Tischergebnis> ergebnis;
    std::array<std::string, 2> meldelink;  // Team A's and Team B's report links; empty: none
};

struct Rundenplan {
    int nummer = 0;
    std::vector<Tischdaten> tische;  // full tables, by number
    std::vector<int> freilose;          // players with a bye, in drawn order
};

struct Unterlagen {
    std::string turniername;  // the title, else the file's name
    std::string datum;        // as printed ("3.10.2027"); empty: none
    std::string ort;          // empty: none
    std::string beginn;       // "19:30"; empty: none
    int spielzeilen = standard_spielzeilen;           // game rows of a score sheet
    Namensfolge namensfolge = Namensfolge::nachname;  // of the alphabetical lists
    std::vector<Spielerdaten> spieler;       // by number
    std::vector<Rundenplan> runden;          // drawn rounds, by number
    std::vector<wertung::Zeile> rangliste;   // after round ausgewertet, best first; empty while no results exist
    int ausgewertet = 0;                     // the rounds the standings count
    std::vector<wertung::Spieler> wertung;   // the ranked players' rounds: the standings after earlier rounds
    std::string netzadresse;                 // the phone pages ("http://…/"), served now or last; empty: never
    bool endstand = false;                   // the standings after ausgewertet are final
    std::optional<Preisliste> preise;        // who wins what; none: no prize money

    const Spielerdaten* spieler_nr(int nummer) const;
    const Rundenplan* runde(int nummer) const;
    // The standings after round k, or after ausgewertet when k is 0 or beyond it.
    wertung::Rangliste rangliste_nach(int k) const;
};

// The standings of the given players after round ausgewertet, with what earlier ones are made from.
void rangliste_setzen(Unterlagen& u, std::vector<wertung::Spieler> spieler, int ausgewertet);

// Seats counted from 1: the partner's seat and the opponents' seats of seat s.
constexpr int partner_sitz(int s) { return s % 2 == 1 ? s + 1 : s - 1; }
constexpr std::array<int, 2> gegner_sitze(int s) { return s <= 2 ? std::array{3, 4} : std::array{1, 2}; }
constexpr char team_von(int s) { return s <= 2 ? 'A' : 'B'; }

}  // namespace vemdo
