// SPDX-License-Identifier: GPL-3.0-or-later
// The one tournament state: players, the tables of every round, the meeting counts, the ranking
// and the counters of the current round. Indices count from 1; index 0 means "none" and exists
// wherever it is read (the empty seat 0 reads row and column 0 of the matrices).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace vemdo {

inline constexpr int max_spieler = 280;
inline constexpr int max_runden = 20;
inline constexpr int max_tische = max_spieler / 4;  // 70 tables at most in a round
inline constexpr int tisch_slots = max_tische + 1;  // slot 71 stays empty: it ends the table walk
inline constexpr int plaetze = 4;
inline constexpr std::int32_t kein_resultat = -1;  // in Team A's result: no result, the table counts as byes

struct spielertyp {
    std::string name;
    std::int32_t siegpunkte = 0;
    std::int32_t spielpunkte = 0;
    bool dabei = false;
    std::int32_t tisch = 0;
    std::int32_t platz = 0;
    std::string gegnerliste;
    std::string partnerliste;
};

struct tischtyp {
    std::array<std::int32_t, plaetze + 1> sitz{};  // sitz[1..4]; sitz[0] unused
    std::int32_t resultat_a = 0;                    // kein_resultat: none recorded
    std::int32_t resultat_b = 0;
};

using zaehlmatrix = std::array<std::array<std::uint8_t, max_spieler + 1>, max_spieler + 1>;
using runde_t = std::array<tischtyp, tisch_slots + 1>;  // runde_t[1..71]

struct Turnier {
    std::array<spielertyp, max_spieler + 1> spieler{};  // spieler[1..280]
    std::array<runde_t, max_runden + 1> runden{};       // runden[1..20][1..71]
    zaehlmatrix partnerzahl{};                          // diagonal: byes of a player
    zaehlmatrix begegnungen{};
    std::array<std::int32_t, max_spieler + 1> rangliste{};  // rangliste[1..anzahl_rang]

    std::int32_t anzahl_spieler = 0;
    std::int32_t anzahl_rang = 0;
    std::int32_t anzahl_tische = 0;
    std::int32_t volle_tische = 0;
    std::int32_t anzahl_freilose = 0;
    std::int32_t runde = 0;

    // Checked access: an index outside the stored tables is a programming error.
    spielertyp& sp(int p) { assert(p >= 1 && p <= max_spieler); return spieler[p]; }
    const spielertyp& sp(int p) const { assert(p >= 1 && p <= max_spieler); return spieler[p]; }
    tischtyp& tisch(int r, int t) { assert(gueltige_runde(r) && t >= 1 && t <= tisch_slots); return runden[r][t]; }
    const tischtyp& tisch(int r, int t) const { assert(gueltige_runde(r) && t >= 1 && t <= tisch_slots); return runden[r][t]; }

    static constexpr bool gueltige_runde(int r) { return r >= 1 && r <= max_runden; }
};

void turnier_zuruecksetzen(Turnier& tu);

// The six pairs of seats at one table, seats counted from 0 in seat order, each with whether the
// two are partners (seats 0+1 and 2+3): (0,1), (0,2), (0,3), (1,2), (1,3), (2,3).
template <class F>
constexpr void sitzpaare(F&& f) {
    for (int k = 0; k < plaetze; ++k)
        for (int l = k + 1; l < plaetze; ++l) f(k, l, (k ^ 1) == l);
}

// A table counts as played only with a result and four players: a bye table that was given a
// result must not credit the empty seat 0 with meetings.
constexpr bool gespielt(const tischtyp& tisch) {
    if (tisch.resultat_a == kein_resultat) return false;
    for (int s = 1; s <= plaetze; ++s)
        if (tisch.sitz[s] <= 0) return false;
    return true;
}

// The walk over the tables of round r that every count of meetings takes: table 1 always, then each
// table while its seat 1 is occupied (slot 71 ends it at the latest); a played table goes to
// `gespielter`, any other to `freilose`.
template <class Gespielt, class Freilose>
void tische_gehen(const Turnier& tu, int r, Gespielt&& gespielter, Freilose&& freilose) {
    for (int t = 1; t <= tisch_slots; ++t) {
        const tischtyp& tisch = tu.tisch(r, t);
        if (t > 1 && tisch.sitz[1] <= 0) return;
        if (gespielt(tisch))
            gespielter(tisch);
        else
            freilose(tisch);
    }
}

// The utility routines every part of the engine and the view share.
constexpr std::int32_t min2(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
constexpr std::int32_t max2(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
constexpr std::int32_t min4(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return min2(min2(a, b), min2(c, d));
}
constexpr std::int32_t max4(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    return max2(max2(a, b), max2(c, d));
}
template <class T>
constexpr void tausche(T& a, T& b) { T h = a; a = b; b = h; }
inline void anhaengen(std::string& s, const std::string& t) { s += t; }

// Decimal text, at most 10 characters (only -2147483648 is cut).
std::string zahl(std::int32_t n);
// The same, right-aligned in w characters, then cut to 10 characters.
std::string zahl_breit(std::int32_t n, int w);

// Wrapping 32-bit addition: points are sums that wrap in two's complement.
constexpr std::int32_t addiere_32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The two results of a table add up (wrapping) to a multiple of this.
inline constexpr std::int32_t ergebnis_raster = 100;

// A table's pair of results fits when neither is recorded or their sum lies on the raster.
constexpr bool ergebnispaar_passt(std::int32_t a, std::int32_t b) {
    return (a == kein_resultat && b == kein_resultat) || addiere_32(a, b) % ergebnis_raster == 0;
}

}  // namespace vemdo
