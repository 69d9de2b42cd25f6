// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule every list that ranks players follows. Order: victory points, then game points,
// then games won, each higher first. Players level in all three share a place, printed "3.–5."
// on every row of the run, and stand by number. The window, the command line, the documents and
// the pages all take their standings from here.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vemdo::wertung {

enum class Teilnahme : std::uint8_t {
    keine,     // not in this round (entered later, withdrawn, or struck before it)
    offen,     // seated at a table that has no result
    gespielt,  // played at a full table with a result
    freilos,   // had a bye
};

// One player's round as it was evaluated.
struct Rundeneintrag {
    Teilnahme teilnahme = Teilnahme::keine;
    std::int32_t siegpunkte = 0;   // what the round credited
    std::int32_t spielpunkte = 0;  // what the round credited: the own team's score, or a bye's points
    std::int32_t gegenpunkte = 0;  // played: the opponents' score

    bool gewonnen() const { return teilnahme == Teilnahme::gespielt && spielpunkte > gegenpunkte; }
};

struct Spieler {
    int nr = 0;
    std::string name;    // UTF-8
    std::string verein;  // may be empty
    std::vector<Rundeneintrag> runden;  // round 1 at index 0; missing rounds count as keine
    int ab_runde = 1;                   // above 1: entered late
    bool abgemeldet = false;            // takes part in no further round
};

struct Zeile {
    int platz = 0;      // the first place of its run of level players
    int platz_bis = 0;  // the last; equal to platz when nobody is level
    int nr = 0;
    std::string name;
    std::string verein;
    std::int32_t siegpunkte = 0;  // sums of the rounds counted (wrapping, as the engine adds)
    std::int32_t spielpunkte = 0;
    int siege = 0;     // games won: the third key
    int runden = 0;    // rounds played at a full table
    int freilose = 0;  // byes
    int ab_runde = 1;
    bool abgemeldet = false;
    std::vector<Rundeneintrag> je_runde;  // rounds 1 to nach_runde

    bool geteilt() const { return platz_bis > platz; }
    bool nachgemeldet() const { return ab_runde > 1; }
};

struct Rangliste {
    int nach_runde = 0;  // the rounds counted
    std::vector<Zeile> zeilen;  // best first
    bool endstand = false;  // the final standings of a finished tournament
};

// What a round added to a sum that wraps as the engine adds: jetzt - vorher, wrapping too.
std::int32_t zuwachs(std::int32_t jetzt, std::int32_t vorher);

// The standings of the given players after rounds 1 to nach_runde.
Rangliste rangliste(const std::vector<Spieler>& spieler, int nach_runde);

// True when x stands before y: the order of the standings, the number last.
bool steht_vor(const Zeile& x, const Zeile& y);

// "Endstand", or "Rangliste nach Runde 5" ("Rangliste" before any round): the standings' title.
std::string ranglisten_ueberschrift(const Rangliste& r);

// "3." alone, "3.–5." when shared (UTF-8, an en dash).
std::string platz_text(const Zeile& z);
std::string platz_text(int platz, int platz_bis);

// For any list already in order: the place range (first, last) of each entry, entries level
// with their neighbour sharing one. gleich(i, i + 1) says whether entry i + 1 is level with i.
struct Platzspanne {
    int platz = 0;
    int platz_bis = 0;
};
std::vector<Platzspanne> plaetze(std::size_t anzahl, const std::function<bool(std::size_t, std::size_t)>& gleich);

// What the name carries: "", "(abgemeldet)", "(nachgemeldet)" or "(nachgemeldet, abgemeldet)".
std::string vermerk(const Zeile& z);

// The name with its mark, as lists show it: "Anna Berg (abgemeldet)".
std::string name_mit_vermerk(const Zeile& z);

// One round's cell: the game points when played, "F" for a bye, empty otherwise.
std::string eintrag_text(const Rundeneintrag& e);

// The columns every table of the standings for outside has (CSV, web page, standard output):
// Platz, Nr, Name, Verein, Siegpunkte, Spielpunkte, Siege, Runden, Freilose, Vermerk.
const std::vector<std::string>& spaltenkoepfe();
// One player's cells in those columns; the place as its first number.
std::vector<std::string> spaltenwerte(const Zeile& z);

// Those columns with ";", a line a player.
std::string als_csv(const Rangliste& r);

}  // namespace vemdo::wertung
