// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/entwuerfe.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace vemdo {

namespace {

constexpr int koerper = 4;  // the field of four elements: addition is exclusive or

int mal4(int a, int b) {
    static constexpr std::array<std::array<int, koerper>, koerper> tafel{{{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}}};
    return tafel[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

// For n = 4^k (k >= 2) the lines of the affine space over the four-element field, one round per
// direction (at most (n - 1) / 3): two points share exactly one line. Directions are the nonzero
// vectors whose leading digit in base 4 is 1.
std::optional<Entwurf> affin(int n, int runden) {
    int potenz = koerper, k = 1;
    while (potenz < n) potenz *= koerper, ++k;
    if (k < 2 || potenz != n) return std::nullopt;
    Entwurf e;
    for (int d = 1; d < n && static_cast<int>(e.size()) < runden; ++d) {
        int fuehrend = d;
        while (fuehrend >= koerper) fuehrend /= koerper;
        if (fuehrend != 1) continue;
        std::vector<char> besucht(static_cast<std::size_t>(n), 0);
        Entwurfsrunde runde;
        for (int x = 0; x < n; ++x) {
            if (besucht[static_cast<std::size_t>(x)]) continue;
            Entwurfstisch tisch{};
            for (int l = 0; l < plaetze; ++l) {
                int v = 0;
                for (int stelle = 1, rest = d; rest > 0; stelle *= koerper, rest /= koerper) v += stelle * mal4(l, rest % koerper);
                besucht[static_cast<std::size_t>(x ^ v)] = 1;
                tisch[static_cast<std::size_t>(l)] = x ^ v;
            }
            runde.push_back(tisch);
        }
        e.push_back(std::move(runde));
    }
    return e;
}

// Four rows of q players, q prime to 2 and 3: in round i the players (x, 0), (x + i, 1), (x + 2i, 2)
// and (x + 3i, 3) share a table. Two players of rows j < k meet in the one round with
// i = (their difference) / (k - j) mod q, those of one row never: q rounds without a repeat.
bool transversal_moeglich(int n, int runden) {
    const int q = n / plaetze;
    return n % plaetze == 0 && q >= runden && q % 2 != 0 && q % 3 != 0 && q > 1;
}

Entwurf transversal(int n, int runden) {
    const int q = n / plaetze;
    Entwurf e(static_cast<std::size_t>(runden));
    for (int i = 0; i < runden; ++i)
        for (int x = 0; x < q; ++x) {
            Entwurfstisch t{};
            for (int j = 0; j < plaetze; ++j) t[static_cast<std::size_t>(j)] = j * q + (x + j * i) % q;
            e[static_cast<std::size_t>(i)].push_back(t);
        }
    return e;
}

// A base round over the points (x, zeile) = zeile * zyklus + x with x in a group of order zyklus,
// followed by `fest` fixed points. The group is Z_teiler x Z_(zyklus / teiler), its element
// (x1, x2) written x = x1 * (zyklus / teiler) + x2; with the usual teiler 1 it is Z_zyklus. Round i
// moves (x, zeile) to (x + i, zeile) and keeps the fixed points, so a pair's meetings run through
// one class of pairs under the shift: a base round that puts no class at two tables meets nobody
// twice in all zyklus rounds. Where `gedreht` is set there are three rows, and the listed tables
// stand for themselves and their two turns (x, zeile) -> (x, zeile + 1); three fixed points turn
// with the rows, one stays (a table that a turn maps onto itself is taken once). Without it the
// list is the whole base round: its tables, then the players with a bye, each from a row of his own.
struct Grundrunde {
    int spieler, zyklus;
    int runden;  // the most rounds it serves (at most zyklus)
    int fest;
    bool gedreht;
    int wiederholungen;  // over `runden` rounds; the test recounts them
    std::vector<int> punkte;
    int teiler = 1;
    int zeilen() const { return (spieler - fest) / zyklus; }
};

// Found by offline searches. The turned ones have base tables whose differences cover every class
// once: with one fixed point they are resolvable designs (everybody meets everybody exactly once),
// with three they are resolvable group divisible designs whose groups of three are the fixed points
// and the points of one x (everybody meets everybody outside his group once). The others are base
// rounds found by annealing or tabu search for the sizes between, with the repeats they leave.
const std::vector<Grundrunde>& grundrunden() {
    static const std::vector<Grundrunde> tafel{
        // 16 players, 5 rounds: Z_5 x Z_3 and one fixed point
        {16, 5, 5, 1, true, 0, {15, 0, 5, 10, 1, 12, 13, 4}},
        // 19 players, 6 rounds: Z_6 x 3 rows and 1 fixed point
        {19, 6, 6, 1, false, 0, {3, 6, 16, 10, 13, 8, 2, 4, 14, 0, 12, 11, 7, 18, 5, 15, 1, 9, 17}},
        // 20 players, 6 rounds: Z_6 x 3 rows and 2 fixed points, 12 repeats
        {20, 6, 6, 2, false, 12, {4, 10, 12, 19, 9, 13, 18, 1, 3, 0, 16, 5, 2, 7, 11, 6, 8, 15, 17, 14}},
        // 22 players, 7 rounds: Z_7 x 3 rows and 1 fixed point, 7 repeats
        {22, 7, 7, 1, false, 7, {2, 9, 17, 7, 10, 21, 18, 6, 15, 13, 19, 20, 5, 4, 0, 14, 16, 11, 12, 3, 1, 8}},
        // 24 players, 7 rounds: Z_7 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {24, 7, 7, 3, true, 0, {21, 3, 7, 15, 9, 6, 11, 12}},
        // 26 players, 8 rounds: Z_8 x 3 rows and 2 fixed points, 4 repeats
        {26, 8, 8, 2, false, 4, {16, 3, 20, 23, 2, 14, 1, 7, 12, 10, 9, 22, 25, 17, 8, 6, 0, 11, 18, 24, 21, 19, 5,
            13, 4, 15}},
        // 28 players, 9 rounds: Z_9 x 3 rows and 1 fixed point
        {28, 9, 9, 1, false, 0, {21, 13, 20, 26, 4, 25, 15, 3, 23, 14, 8, 27, 10, 6, 24, 22, 19, 5, 0, 2, 16, 12, 7,
            18, 9, 1, 11, 17}},
        // 29 players, 9 rounds: Z_9 x 3 rows and 2 fixed points
        {29, 9, 9, 2, false, 0, {3, 10, 5, 24, 1, 11, 9, 7, 23, 6, 28, 15, 26, 17, 18, 21, 25, 27, 2, 14, 4, 20, 22,
            0, 16, 13, 12, 19, 8}},
        // 31 players, 10 rounds: Z_10 x 3 rows and 1 fixed point
        {31, 10, 10, 1, false, 0, {8, 6, 11, 10, 2, 26, 24, 5, 15, 4, 22, 30, 16, 9, 0, 18, 20, 3, 7, 23, 25, 12, 19,
            21, 28, 13, 17, 27, 1, 14, 29}},
        // 33 players, 10 rounds: Z_10 x 3 rows and 3 fixed points
        {33, 10, 10, 3, false, 0, {15, 1, 11, 25, 20, 17, 32, 8, 24, 19, 16, 18, 28, 29, 22, 3, 10, 27, 31, 7, 9, 14,
            30, 26, 5, 2, 6, 13, 21, 23, 0, 12, 4}},
        // 33 players, 11 rounds: Z_11 x 3 rows and 0 fixed points, 11 repeats
        {33, 11, 11, 0, false, 11, {30, 16, 23, 17, 24, 25, 5, 15, 6, 1, 8, 20, 10, 28, 31, 12, 11, 22, 0, 18, 21, 4,
            13, 19, 27, 2, 29, 3, 9, 14, 32, 26, 7}},
        // 34 players, 11 rounds: Z_11 x 3 rows and 1 fixed point
        {34, 11, 11, 1, false, 0, {31, 16, 26, 4, 15, 11, 20, 0, 5, 21, 29, 18, 23, 14, 32, 6, 27, 9, 2, 8, 19, 1, 22,
            33, 25, 28, 12, 24, 7, 13, 10, 30, 3, 17}},
        // 36 players, 11 rounds: Z_11 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {36, 11, 11, 3, true, 0, {33, 0, 14, 32, 4, 17, 19, 9, 1, 2, 5, 29}},
        // 38 players, 12 rounds: Z_12 x 3 rows and 2 fixed points, 12 repeats
        {38, 12, 12, 2, false, 12, {21, 13, 1, 24, 4, 18, 5, 23, 15, 31, 33, 0, 29, 12, 32, 22, 17, 16, 6, 30, 10, 37,
            28, 19, 36, 26, 14, 9, 27, 34, 35, 7, 3, 25, 11, 8, 2, 20}},
        // 40 players, 13 rounds: Z_13 x Z_3 and one fixed point
        {40, 13, 13, 1, true, 0, {39, 0, 13, 26, 4, 19, 20, 9, 1, 31, 34, 12, 2, 16, 23, 11}},
        // 42 players, 13 rounds: Z_13 x 3 rows and 3 fixed points
        {42, 13, 13, 3, false, 0, {4, 30, 40, 14, 11, 31, 39, 17, 36, 26, 21, 27, 15, 13, 0, 16, 10, 32, 8, 38, 6, 7,
            1, 18, 33, 20, 28, 24, 25, 37, 35, 3, 22, 2, 41, 29, 9, 5, 23, 34, 12, 19}},
        // 43 players, 14 rounds: Z_14 x 3 rows and 1 fixed point
        {43, 14, 14, 1, false, 0, {1, 21, 26, 25, 8, 12, 39, 31, 37, 3, 33, 5, 17, 35, 30, 14, 20, 18, 2, 40, 10, 11,
            24, 36, 7, 13, 4, 16, 23, 34, 32, 15, 28, 41, 27, 6, 0, 19, 42, 29, 9, 22, 38}},
        // 44 players, 14 rounds: Z_14 x 3 rows and 2 fixed points, 14 repeats
        {44, 14, 14, 2, false, 14, {27, 31, 40, 41, 26, 6, 2, 5, 28, 34, 17, 22, 1, 36, 33, 13, 20, 11, 43, 39, 21, 7,
            29, 19, 8, 16, 3, 32, 14, 24, 9, 25, 0, 42, 18, 30, 12, 23, 15, 38, 37, 10, 35, 4}},
        // 46 players, 15 rounds: Z_15 x 3 rows and 1 fixed point, 15 repeats
        {46, 15, 15, 1, false, 15, {27, 45, 9, 35, 1, 3, 28, 8, 29, 18, 24, 38, 26, 5, 43, 42, 11, 10, 39, 14, 20, 19,
            17, 4, 34, 36, 0, 30, 32, 40, 37, 25, 31, 7, 13, 21, 41, 15, 6, 33, 44, 16, 23, 12, 2, 22}},
        // 48 players, 15 rounds: Z_15 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {48, 15, 15, 3, true, 0, {45, 0, 21, 32, 3, 7, 38, 9, 4, 26, 27, 44, 1, 20, 25, 28}},
        // 50 players, 16 rounds: Z_16 x 3 rows and 2 fixed points, 24 repeats
        {50, 16, 16, 2, false, 24, {36, 44, 46, 22, 26, 2, 47, 1, 15, 19, 20, 32, 34, 39, 12, 35, 41, 10, 38, 6, 25,
            8, 23, 42, 29, 18, 7, 33, 17, 24, 30, 40, 48, 28, 0, 37, 16, 3, 49, 43, 5, 21, 11, 14, 27, 4, 9, 45, 13,
            31}},
        // 52 players, 17 rounds: Z_17 x Z_3 and one fixed point
        {52, 17, 17, 1, true, 0, {51, 0, 17, 34, 7, 29, 13, 32, 1, 19, 21, 8, 5, 26, 14, 50, 3, 40, 44, 45}},
        // 54 players, 17 rounds: Z_17 x 3 rows and 3 fixed points
        {54, 17, 17, 3, false, 0, {30, 9, 38, 2, 19, 32, 49, 35, 53, 42, 33, 4, 51, 20, 34, 14, 41, 48, 47, 43, 0, 17,
            24, 18, 12, 28, 39, 13, 23, 10, 15, 45, 29, 31, 50, 26, 25, 37, 6, 3, 52, 22, 8, 40, 11, 44, 36, 21, 7,
            46, 5, 1, 16, 27}},
        // 55 players, 18 rounds: Z_18 x 3 rows and 1 fixed point, 36 repeats
        {55, 18, 18, 1, false, 36, {41, 17, 50, 40, 49, 37, 0, 35, 45, 1, 6, 20, 14, 10, 44, 34, 15, 5, 18, 8, 22, 19,
            28, 30, 38, 27, 9, 11, 53, 23, 42, 39, 29, 3, 46, 51, 52, 26, 25, 21, 48, 12, 13, 24, 16, 4, 31, 36, 54,
            47, 7, 32, 2, 33, 43}},
        // 56 players, 18 rounds: Z_3 x Z_6 x 3 rows and 2 fixed points, 36 repeats
        {56, 18, 18, 2, false, 36, {4, 53, 42, 14, 38, 20, 39, 50, 10, 1, 34, 3, 21, 48, 44, 7, 45, 18, 32, 43, 37,
            16, 2, 52, 17, 29, 49, 35, 31, 28, 33, 8, 6, 55, 25, 46, 5, 12, 47, 0, 24, 22, 23, 13, 41, 11, 27, 51, 19,
            26, 36, 9, 40, 15, 30, 54}, 3},
        // 57 players, 18 rounds: Z_18 x 3 rows and 3 fixed points, 27 repeats
        {57, 18, 18, 3, false, 27, {33, 0, 46, 55, 19, 35, 1, 13, 20, 10, 12, 45, 41, 32, 7, 15, 43, 38, 16, 27, 3, 4,
            8, 40, 17, 54, 29, 47, 36, 24, 31, 39, 51, 34, 44, 37, 48, 42, 50, 28, 30, 21, 26, 18, 25, 49, 6, 56, 11,
            52, 53, 14, 23, 2, 22, 9, 5}},
        // 58 players, 19 rounds: Z_19 x 3 rows and 1 fixed point, 38 repeats
        {58, 19, 19, 1, false, 38, {54, 51, 56, 37, 36, 35, 2, 33, 0, 25, 38, 48, 5, 26, 22, 47, 30, 11, 52, 24, 53,
            14, 13, 46, 18, 55, 21, 28, 10, 40, 16, 41, 19, 45, 29, 49, 39, 12, 57, 20, 8, 17, 43, 15, 4, 27, 1, 9,
            42, 50, 32, 44, 7, 31, 23, 3, 6, 34}},
        // 60 players, 19 rounds: Z_19 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {60, 19, 19, 3, true, 0, {57, 0, 31, 40, 4, 13, 17, 37, 1, 3, 28, 15, 5, 6, 27, 35, 7, 48, 30, 33}},
        // 64 players, 21 rounds: Z_21 x Z_3 and one fixed point
        {64, 21, 20, 1, true, 0, {63, 0, 21, 42, 9, 55, 18, 20, 6, 28, 10, 33, 4, 29, 35, 59, 1, 2, 45, 15, 5, 53, 37,
            40}},
        // 66 players, 20 rounds: Z_20 x 3 rows and 6 fixed points, 10 repeats
        {66, 20, 20, 6, false, 10, {55, 24, 38, 37, 18, 48, 28, 64, 56, 13, 44, 16, 32, 57, 3, 65, 2, 40, 25, 51, 29,
            27, 12, 59, 26, 45, 36, 8, 19, 54, 20, 63, 11, 4, 35, 9, 46, 50, 52, 53, 62, 33, 0, 41, 14, 5, 58, 6, 17,
            42, 39, 60, 22, 49, 10, 61, 43, 1, 21, 7, 23, 47, 34, 31, 15, 30}},
        // 68 players, 20 rounds: Z_20 x 3 rows and 8 fixed points
        {68, 20, 20, 8, false, 0, {20, 2, 28, 39, 49, 22, 65, 13, 46, 66, 18, 23, 17, 38, 32, 56, 37, 51, 63, 5, 10,
            64, 50, 21, 58, 60, 25, 3, 33, 29, 36, 44, 35, 55, 11, 30, 31, 57, 15, 61, 62, 53, 0, 34, 45, 40, 54, 52,
            14, 59, 27, 43, 47, 26, 48, 16, 67, 41, 4, 24, 8, 19, 42, 12, 7, 6, 1, 9}},
        // 69 players, 20 rounds: Z_20 x 3 rows and 9 fixed points
        {69, 20, 20, 9, false, 0, {41, 14, 31, 9, 11, 3, 0, 4, 35, 8, 51, 64, 20, 47, 1, 60, 62, 5, 33, 42, 32, 30,
            29, 23, 56, 25, 63, 12, 43, 10, 39, 24, 55, 27, 17, 66, 19, 59, 37, 68, 65, 48, 7, 28, 6, 22, 54, 45, 16,
            61, 21, 58, 18, 53, 38, 67, 52, 2, 26, 34, 15, 44, 46, 40, 36, 57, 50, 49, 13}},
        // 70 players, 20 rounds: Z_20 x 3 rows and 10 fixed points
        {70, 20, 20, 10, false, 0, {14, 32, 44, 65, 41, 40, 57, 48, 12, 27, 69, 46, 2, 61, 30, 43, 6, 51, 18, 53, 58,
            23, 52, 24, 56, 63, 7, 26, 19, 22, 16, 29, 17, 39, 60, 45, 33, 13, 66, 50, 28, 11, 55, 62, 3, 59, 34, 54,
            37, 31, 20, 35, 42, 0, 21, 64, 8, 4, 10, 15, 38, 67, 49, 9, 1, 68, 47, 25, 5, 36}},
        // 72 players, 23 rounds: Z_23 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {72, 23, 20, 3, true, 0, {69, 5, 25, 49, 23, 54, 1, 19, 63, 33, 62, 44, 64, 29, 32, 38, 7, 11, 59, 66, 60, 4,
            58, 68}},
        // 74 players, 20 rounds: Z_20 x 3 rows and 14 fixed points
        {74, 20, 20, 14, false, 0, {65, 44, 34, 7, 8, 21, 23, 28, 57, 33, 72, 11, 73, 20, 45, 4, 0, 69, 38, 40, 68,
            35, 9, 43, 19, 62, 58, 24, 53, 56, 47, 51, 5, 18, 14, 41, 36, 42, 22, 13, 49, 16, 26, 63, 54, 71, 6, 25,
            59, 1, 61, 32, 67, 2, 46, 30, 55, 64, 37, 3, 10, 52, 31, 70, 48, 29, 66, 17, 60, 15, 39, 50, 12, 27}},
        // 76 players, 25 rounds: Z_25 x Z_3 and one fixed point
        {76, 25, 20, 1, true, 0, {75, 0, 25, 50, 15, 43, 20, 74, 1, 14, 41, 23, 6, 59, 35, 67, 5, 7, 63, 69, 2, 36,
            37, 47, 3, 29, 33, 21}},
        // 78 players, 20 rounds: Z_21 x 3 rows and 15 fixed points
        {78, 21, 20, 15, false, 0, {3, 68, 59, 41, 47, 69, 19, 23, 44, 12, 28, 73, 16, 50, 29, 70, 63, 35, 54, 2, 46,
            77, 24, 0, 62, 72, 11, 33, 13, 5, 4, 20, 18, 61, 67, 26, 21, 27, 39, 31, 55, 10, 25, 76, 30, 66, 9, 42,
            64, 40, 51, 14, 22, 53, 15, 56, 74, 49, 32, 1, 48, 52, 60, 58, 57, 71, 34, 7, 17, 37, 65, 43, 38, 45, 6,
            75, 8, 36}},
        // 80 players, 20 rounds: Z_20 x 4 rows and 0 fixed points
        {80, 20, 20, 0, false, 0, {32, 26, 23, 70, 55, 53, 28, 64, 48, 76, 4, 36, 10, 16, 56, 1, 9, 29, 45, 52, 3, 68,
            73, 7, 8, 21, 40, 75, 51, 59, 50, 69, 61, 6, 44, 35, 20, 79, 58, 5, 77, 71, 78, 18, 34, 62, 30, 13, 74,
            39, 54, 37, 31, 0, 12, 57, 17, 60, 27, 47, 24, 2, 66, 25, 33, 41, 46, 19, 67, 11, 38, 42, 49, 63, 72, 15,
            22, 65, 43, 14}},
        // 81 players, 20 rounds: Z_20 x 4 rows and 1 fixed point
        {81, 20, 20, 1, false, 0, {21, 78, 56, 67, 31, 65, 38, 26, 0, 46, 24, 45, 80, 23, 64, 59, 44, 10, 32, 61, 36,
            79, 76, 34, 52, 22, 14, 55, 28, 42, 54, 63, 25, 2, 5, 49, 62, 48, 12, 68, 18, 37, 4, 33, 74, 69, 16, 51,
            20, 15, 72, 70, 66, 7, 40, 73, 13, 43, 41, 1, 8, 3, 29, 35, 39, 30, 57, 50, 71, 75, 27, 11, 17, 6, 60, 19,
            47, 58, 53, 77, 9}},
        // 84 players, 27 rounds: Z_27 x Z_3 and three points turned with the rows; classes mod the rows never meet
        {84, 27, 20, 3, true, 0, {81, 8, 46, 69, 40, 29, 16, 30, 26, 12, 20, 38, 44, 10, 32, 63, 41, 48, 4, 6, 52, 28,
            23, 61, 18, 78, 22, 0}},
        // 88 players, 29 rounds: Z_29 x Z_3 and one fixed point
        {88, 29, 20, 1, true, 0, {87, 0, 29, 58, 80, 78, 32, 17, 45, 55, 66, 73, 13, 67, 54, 70, 30, 36, 27, 35, 76,
            62, 24, 11, 60, 77, 81, 50, 39, 5, 57, 14}},
        // 96 players, 20 rounds: Z_23 x 4 rows and 4 fixed points
        {96, 23, 20, 4, false, 0, {48, 52, 18, 91, 89, 75, 86, 68, 90, 27, 56, 63, 72, 7, 50, 92, 19, 31, 42, 40, 34,
            64, 87, 95, 41, 5, 83, 12, 14, 58, 77, 3, 59, 25, 84, 47, 61, 46, 26, 9, 93, 20, 88, 55, 11, 67, 8, 13,
            71, 43, 2, 78, 44, 49, 62, 22, 39, 0, 1, 32, 82, 51, 36, 30, 94, 80, 24, 10, 6, 57, 85, 81, 73, 16, 35,
            74, 21, 66, 4, 17, 76, 33, 70, 29, 45, 53, 79, 15, 37, 69, 60, 54, 23, 28, 38, 65}},
        // 104 players, 20 rounds: Z_20 x 5 rows and 4 fixed points
        {104, 20, 20, 4, false, 0, {51, 94, 40, 91, 81, 11, 88, 92, 27, 74, 12, 41, 71, 93, 56, 37, 79, 76, 6, 50, 77,
            52, 45, 57, 53, 28, 86, 10, 16, 55, 17, 9, 100, 14, 26, 78, 0, 18, 54, 48, 87, 64, 70, 85, 58, 35, 22, 82,
            65, 25, 2, 101, 69, 59, 33, 42, 97, 31, 68, 49, 73, 60, 75, 19, 4, 96, 46, 1, 103, 99, 30, 13, 84, 89, 15,
            83, 29, 34, 7, 32, 38, 63, 90, 8, 20, 47, 102, 61, 66, 23, 80, 62, 72, 98, 39, 5, 43, 67, 95, 21, 24, 3,
            44, 36}},
        // 108 players, 20 rounds: Z_20 x 5 rows and 8 fixed points
        {108, 20, 20, 8, false, 0, {7, 81, 31, 76, 9, 51, 73, 107, 54, 49, 13, 42, 100, 92, 77, 47, 37, 16, 44, 10,
            21, 4, 3, 90, 98, 84, 65, 56, 40, 39, 97, 105, 34, 15, 63, 91, 58, 69, 26, 102, 20, 46, 61, 82, 30, 72,
            19, 1, 2, 48, 60, 87, 55, 24, 89, 88, 74, 75, 0, 8, 86, 103, 43, 38, 17, 104, 22, 41, 28, 23, 78, 62, 35,
            68, 52, 79, 6, 85, 53, 71, 45, 5, 95, 66, 70, 57, 14, 18, 83, 80, 27, 12, 106, 29, 59, 67, 50, 96, 94, 64,
            11, 101, 93, 33, 25, 32, 36, 99}},
        // 112 players, 20 rounds: Z_20 x 5 rows and 12 fixed points
        {112, 20, 20, 12, false, 0, {1, 84, 42, 110, 55, 16, 0, 61, 7, 88, 56, 44, 43, 101, 63, 21, 98, 35, 40, 47,
            79, 30, 97, 64, 53, 26, 3, 96, 62, 70, 12, 25, 73, 13, 41, 23, 48, 57, 78, 38, 80, 8, 20, 108, 27, 86,
            107, 58, 81, 100, 75, 19, 22, 91, 50, 111, 11, 90, 37, 36, 59, 72, 102, 17, 65, 106, 34, 51, 67, 4, 109,
            39, 85, 68, 71, 52, 5, 24, 2, 33, 49, 104, 6, 77, 87, 76, 29, 103, 99, 9, 93, 54, 74, 15, 31, 10, 82, 95,
            66, 60, 14, 46, 92, 45, 89, 69, 28, 105, 94, 83, 32, 18}},
        // 120 players, 20 rounds: Z_20 x 5 rows and 20 fixed points
        {120, 20, 20, 20, false, 0, {27, 35, 32, 59, 30, 17, 100, 53, 31, 77, 73, 13, 55, 74, 118, 25, 65, 92, 14, 95,
            44, 10, 109, 64, 4, 16, 9, 39, 68, 117, 47, 99, 78, 113, 15, 50, 101, 3, 87, 70, 43, 106, 81, 5, 110, 36,
            11, 56, 93, 20, 104, 46, 22, 83, 63, 103, 76, 107, 45, 85, 26, 119, 51, 69, 12, 38, 40, 54, 24, 98, 84,
            86, 75, 88, 105, 37, 94, 6, 108, 49, 90, 72, 7, 97, 48, 2, 33, 60, 116, 62, 23, 57, 66, 80, 52, 111, 112,
            58, 29, 8, 115, 89, 34, 18, 0, 82, 79, 61, 21, 114, 71, 42, 19, 91, 102, 67, 28, 41, 96, 1}},
    };
    return tafel;
}

// Whole schedules of small sizes that no base round reaches as well, found by offline annealing:
// round after round the tables' players, then those with a bye (given in turn, so that every
// prefix of rounds keeps the byes fair).
struct Plan {
    int spieler, runden;
    int wiederholungen;  // over all its rounds; the test recounts them
    std::vector<int> sitze;
};

const std::vector<Plan>& plaene() {
    static const std::vector<Plan> tafel{
        // 21 players, 6 rounds, 1 repeat
        {21, 6, 1, {4, 1, 12, 8, 3, 0, 18, 17, 15, 2, 13, 9, 16, 20, 6, 10, 19, 5, 11, 14, 7, 17, 8, 9, 14, 2, 10, 18,
            7, 19, 1, 6, 13, 16, 0, 12, 5, 20, 4, 3, 11, 15, 6, 12, 15, 17, 13, 10, 14, 3, 19, 4, 0, 7, 2, 16, 8, 11,
            18, 9, 1, 20, 5, 1, 15, 14, 0, 4, 9, 5, 10, 17, 20, 2, 19, 7, 8, 6, 3, 18, 11, 12, 13, 16, 8, 19, 10, 15,
            6, 11, 9, 0, 14, 20, 12, 7, 17, 4, 13, 16, 5, 1, 3, 2, 18, 17, 11, 1, 7, 20, 8, 0, 13, 4, 2, 14, 6, 9, 3,
            19, 12, 5, 16, 15, 18, 10}},
        // 24 players, 8 rounds, 12 repeats
        {24, 8, 12, {2, 3, 11, 21, 6, 14, 16, 19, 0, 22, 9, 4, 7, 12, 17, 20, 1, 10, 5, 23, 8, 13, 15, 18, 3, 12, 8, 10,
            1, 16, 18, 22, 4, 11, 6, 13, 2, 19, 17, 23, 5, 9, 7, 14, 0, 20, 21, 15, 8, 20, 16, 2, 22, 17, 21, 5, 15, 14,
            4, 12, 11, 7, 18, 23, 19, 13, 10, 0, 9, 6, 3, 1, 4, 8, 17, 1, 14, 0, 22, 2, 19, 3, 5, 18, 13, 9, 20, 23, 16,
            15, 10, 11, 12, 6, 21, 7, 6, 0, 17, 18, 23, 15, 22, 3, 16, 5, 12, 13, 9, 21, 8, 19, 20, 1, 14, 11, 10, 4, 7,
            2, 5, 2, 6, 15, 12, 0, 23, 1, 20, 19, 3, 4, 14, 18, 21, 10, 17, 11, 16, 9, 13, 7, 22, 8, 7, 15, 19, 1, 21,
            23, 16, 4, 17, 13, 3, 14, 10, 22, 6, 20, 18, 9, 12, 2, 11, 0, 8, 5, 3, 16, 0, 7, 13, 1, 2, 21, 18, 20, 4, 5,
            12, 11, 19, 22, 15, 10, 9, 17, 14, 23, 8, 6}},
        // 25 players, 8 rounds, 11 repeats
        {25, 8, 11, {2, 23, 0, 13, 15, 19, 24, 4, 17, 12, 18, 22, 6, 9, 20, 8, 16, 7, 21, 5, 10, 14, 3, 1, 11, 11, 13,
            8, 1, 19, 21, 6, 10, 23, 24, 18, 17, 7, 12, 15, 9, 2, 4, 20, 16, 5, 22, 14, 3, 0, 14, 24, 12, 13, 9, 1, 16,
            23, 3, 6, 18, 0, 4, 8, 10, 5, 17, 21, 15, 2, 19, 11, 22, 20, 7, 19, 16, 23, 14, 9, 11, 21, 24, 20, 5, 13,
            17, 15, 22, 8, 0, 1, 12, 6, 4, 18, 2, 10, 7, 3, 0, 22, 1, 21, 10, 20, 23, 15, 2, 9, 19, 5, 6, 14, 7, 17, 18,
            13, 4, 11, 16, 24, 3, 8, 12, 4, 0, 14, 9, 17, 11, 16, 10, 19, 7, 13, 3, 23, 8, 12, 21, 18, 1, 15, 5, 24, 2,
            6, 22, 20, 14, 20, 21, 18, 19, 1, 8, 17, 22, 4, 23, 7, 12, 2, 3, 11, 15, 16, 13, 6, 10, 0, 24, 5, 9, 8, 15,
            2, 14, 23, 6, 11, 5, 7, 24, 1, 20, 0, 16, 19, 12, 13, 9, 10, 22, 17, 4, 3, 21, 18}},
        // 32 players, 10 rounds, 5 repeats
        {32, 10, 5, {9, 24, 14, 31, 1, 25, 12, 26, 0, 17, 4, 27, 6, 13, 7, 28, 2, 20, 8, 30, 5, 21, 15, 29, 3, 22, 19,
            23, 10, 16, 11, 18, 5, 20, 10, 31, 2, 26, 13, 27, 0, 18, 1, 28, 7, 14, 8, 29, 3, 21, 9, 30, 6, 22, 16, 25,
            4, 23, 15, 24, 11, 17, 12, 19, 6, 21, 11, 31, 3, 27, 14, 28, 1, 19, 2, 29, 8, 10, 9, 25, 4, 22, 5, 30, 7,
            23, 17, 26, 0, 20, 16, 24, 12, 15, 13, 18, 7, 22, 12, 31, 4, 28, 10, 29, 2, 15, 3, 25, 5, 11, 9, 26, 0,
            23, 6, 30, 8, 24, 18, 27, 1, 20, 17, 21, 13, 16, 14, 19, 8, 23, 13, 31, 0, 25, 11, 29, 3, 16, 4, 26, 5,
            12, 6, 27, 1, 24, 7, 30, 9, 20, 19, 28, 2, 21, 18, 22, 10, 15, 14, 17, 2, 28, 17, 31, 0, 8, 3, 12, 1, 14,
            11, 23, 10, 26, 19, 30, 13, 24, 21, 25, 5, 7, 15, 16, 4, 18, 6, 20, 9, 27, 22, 29, 3, 29, 18, 31, 1, 9, 4,
            13, 2, 12, 10, 24, 11, 27, 15, 30, 14, 22, 20, 26, 6, 8, 16, 17, 0, 19, 7, 21, 5, 25, 23, 28, 4, 25, 19,
            31, 0, 5, 2, 14, 3, 13, 11, 20, 12, 28, 16, 30, 10, 23, 21, 27, 7, 9, 17, 18, 1, 15, 8, 22, 6, 26, 24, 29,
            0, 26, 15, 31, 1, 6, 3, 10, 4, 14, 12, 21, 13, 29, 17, 30, 11, 24, 22, 28, 5, 18, 8, 19, 2, 16, 9, 23, 7,
            25, 20, 27, 1, 27, 16, 31, 2, 7, 4, 11, 0, 13, 10, 22, 14, 25, 18, 30, 12, 23, 20, 29, 6, 9, 15, 19, 3,
            17, 5, 24, 8, 26, 21, 28}},
    };
    return tafel;
}

Entwurf ausschreiben(const Plan& p, int runden) {
    Entwurf e;
    const std::size_t n = static_cast<std::size_t>(p.spieler), tische = n / plaetze;
    for (std::size_t i = 0; i < static_cast<std::size_t>(runden); ++i) {
        Entwurfsrunde runde(tische);
        for (std::size_t s = 0; s < tische * plaetze; ++s) runde[s / plaetze][s % plaetze] = p.sitze[i * n + s];
        e.push_back(std::move(runde));
    }
    return e;
}

int verschieben(const Grundrunde& g, int p, int um) {
    const int beweglich = g.spieler - g.fest;
    if (p >= beweglich) return p;
    const int x = p % g.zyklus, b = g.zyklus / g.teiler;
    return p - x + (x / b + um / b) % g.teiler * b + (x % b + um % b) % b;
}

int drehen(const Grundrunde& g, int p, int um) {
    const int beweglich = g.spieler - g.fest;
    if (p >= beweglich) return g.fest == 1 ? p : beweglich + (p - beweglich + um) % g.fest;
    return (p + um * g.zyklus) % beweglich;
}

// The base round's tables (its byes are the players at none of them).
Entwurfsrunde basisrunde(const Grundrunde& g) {
    Entwurfsrunde tische;
    const std::size_t voll = static_cast<std::size_t>(g.spieler / plaetze) * plaetze;
    const int drehungen = g.gedreht ? g.zeilen() : 1;
    for (std::size_t s = 0; s + plaetze <= (g.gedreht ? g.punkte.size() : voll); s += plaetze) {
        std::vector<Entwurfstisch> gesehen;
        for (int d = 0; d < drehungen; ++d) {
            Entwurfstisch t{};
            for (std::size_t u = 0; u < plaetze; ++u) t[u] = drehen(g, g.punkte[s + u], d);
            Entwurfstisch menge = t;
            std::sort(menge.begin(), menge.end());
            if (std::find(gesehen.begin(), gesehen.end(), menge) != gesehen.end()) continue;
            gesehen.push_back(menge);
            tische.push_back(t);
        }
    }
    return tische;
}

Entwurf entwickeln(const Grundrunde& g, int runden) {
    const Entwurfsrunde basis = basisrunde(g);
    Entwurf e;
    for (int i = 0; i < runden; ++i) {
        Entwurfsrunde runde;
        for (const Entwurfstisch& t : basis) {
            Entwurfstisch neu{};
            for (std::size_t u = 0; u < plaetze; ++u) neu[u] = verschieben(g, t[u], i);
            runde.push_back(neu);
        }
        e.push_back(std::move(runde));
    }
    return e;
}

// Extra players beyond a design take, round by round, the seats of players who sit out instead;
// nobody sits out twice, so the byes stay fair. A greedy seating is improved by moving one extra
// player of one round to another seat while that lowers the repeats (visiting rounds, then extra
// players, then seats in order), which keeps the result the same on every run.
class Ergaenzung {
public:
    Ergaenzung(Entwurf e, int basis, int extra)
        : e_(std::move(e)), n_(basis + extra), basis_(basis), m_(static_cast<std::size_t>(n_ * n_), 0),
          frei_(static_cast<std::size_t>(n_), 0), sitz_(e_.size(), std::vector<int>(static_cast<std::size_t>(extra), -1)),
          verdraengt_(sitz_) {
        for (const Entwurfsrunde& runde : e_)
            for (const Entwurfstisch& t : runde) tisch_zaehlen(t, 1);
    }

    Entwurf bauen() {
        for (std::size_t i = 0; i < e_.size(); ++i)
            for (std::size_t x = 0; x < sitz_[i].size(); ++x) {
                int beste = -1;
                std::int64_t bester_wert = 0;
                for (int s = 0; s < sitze(i); ++s) {
                    if (!frei_nehmbar(i, s)) continue;
                    const std::int64_t wert = setzen(i, x, s);
                    if (beste < 0 || wert < bester_wert) beste = s, bester_wert = wert;
                    setzen(i, x, -1);
                }
                setzen(i, x, beste);
            }
        for (bool besser = true; besser;) {
            besser = false;
            for (std::size_t i = 0; i < e_.size(); ++i)
                for (std::size_t x = 0; x < sitz_[i].size(); ++x) {
                    const int alt = sitz_[i][x];
                    setzen(i, x, -1);
                    int beste = alt;
                    std::int64_t bester_wert = setzen(i, x, alt);
                    setzen(i, x, -1);
                    for (int s = 0; s < sitze(i); ++s) {
                        if (s == alt || !frei_nehmbar(i, s)) continue;
                        const std::int64_t wert = setzen(i, x, s);
                        if (wert < bester_wert) beste = s, bester_wert = wert;
                        setzen(i, x, -1);
                    }
                    setzen(i, x, beste);
                    besser = besser || beste != alt;
                }
        }
        return e_;
    }

private:
    int sitze(std::size_t i) const { return static_cast<int>(e_[i].size()) * plaetze; }
    int& platz(std::size_t i, int s) { return e_[i][static_cast<std::size_t>(s / plaetze)][static_cast<std::size_t>(s % plaetze)]; }

    // The repeats that the pairs of one table add (richtung 1) or take away (-1).
    std::int64_t tisch_zaehlen(const Entwurfstisch& t, int richtung) {
        std::int64_t d = 0;
        for (std::size_t a = 0; a < plaetze; ++a)
            for (std::size_t b = a + 1; b < plaetze; ++b) {
                int& z = m_[static_cast<std::size_t>(std::min(t[a], t[b]) * n_ + std::max(t[a], t[b]))];
                if (richtung < 0) --z;
                d += richtung * z;
                if (richtung > 0) ++z;
            }
        return d;
    }

    // A seat whose player of the design has had no bye yet.
    bool frei_nehmbar(std::size_t i, int s) { return platz(i, s) < basis_ && frei_[static_cast<std::size_t>(platz(i, s))] == 0; }

    // Seats extra player x of round i on seat s (-1: back to the design's player) and returns the
    // change of repeats.
    std::int64_t setzen(std::size_t i, std::size_t x, int s) {
        std::int64_t d = 0;
        const int spieler = basis_ + static_cast<int>(x);
        auto tauschen = [&](int sitz, int neu) {
            Entwurfstisch& t = e_[i][static_cast<std::size_t>(sitz / plaetze)];
            d += tisch_zaehlen(t, -1);
            int& p = t[static_cast<std::size_t>(sitz % plaetze)];
            const int alt = p;
            p = neu;
            d += tisch_zaehlen(t, 1);
            return alt;
        };
        int& jetzt = sitz_[i][x];
        if (jetzt >= 0) {
            const int zurueck = verdraengt_[i][x];
            tauschen(jetzt, zurueck);
            frei_[static_cast<std::size_t>(zurueck)] = 0;
        }
        jetzt = s;
        if (s >= 0) {
            const int p = tauschen(s, spieler);
            frei_[static_cast<std::size_t>(p)] = 1;
            verdraengt_[i][x] = p;
        }
        return d;
    }

    Entwurf e_;
    int n_, basis_;
    std::vector<int> m_;
    std::vector<int> frei_;
    std::vector<std::vector<int>> sitz_;        // per round and extra player: his seat, -1 for none
    std::vector<std::vector<int>> verdraengt_;  // and the design's player who sits out for him
};

// After a group divisible design's rounds, the round in which most pairs of a group meet: as many
// tables as there are seat a whole group (its pairs never met) and one player of the other groups.
std::optional<Entwurfsrunde> gruppenrunde(const Grundrunde& g) {
    if (!g.gedreht || g.fest != g.zeilen() || g.runden != g.zyklus) return std::nullopt;
    std::vector<Entwurfstisch> gruppen;
    for (int x = 0; x <= g.zyklus; ++x) {
        const int p = x < g.zyklus ? x : g.spieler - g.fest;
        gruppen.push_back({drehen(g, p, 0), drehen(g, p, 1), drehen(g, p, 2), -1});
    }
    const std::size_t tische = static_cast<std::size_t>(g.spieler / plaetze);
    std::vector<int> vierte;
    for (std::size_t k = tische; k < gruppen.size(); ++k) vierte.insert(vierte.end(), gruppen[k].begin(), gruppen[k].end() - 1);
    Entwurfsrunde runde(gruppen.begin(), gruppen.begin() + static_cast<std::ptrdiff_t>(tische));
    for (std::size_t t = 0; t < tische; ++t) runde[t][plaetze - 1] = vierte[t];
    return runde;
}

// Designs without a bye and without a repeat over `runden` rounds, for exactly n players.
bool teil_moeglich(int n, int runden) {
    if (n % plaetze != 0) return false;
    if (transversal_moeglich(n, runden) || (runden <= (n - 1) / 3 && affin(n, 1))) return true;
    for (const Grundrunde& g : grundrunden())
        if (g.spieler == n && g.runden >= runden && g.wiederholungen == 0) return true;
    return false;
}

Entwurf teil(int n, int runden) {
    if (transversal_moeglich(n, runden)) return transversal(n, runden);
    if (std::optional<Entwurf> e = affin(n, runden); e && static_cast<int>(e->size()) == runden) return *e;
    for (const Grundrunde& g : grundrunden())
        if (g.spieler == n && g.runden >= runden && g.wiederholungen == 0) return entwickeln(g, runden);
    return {};
}

// Players split into fields that each have a design of their own: nobody meets anybody twice.
// The split with the wenigste fields is taken (a field of its own is one of the other candidates).
std::optional<Entwurf> vereinigung(int n, int runden) {
    if (n % plaetze != 0) return std::nullopt;
    const auto z = static_cast<std::size_t>(n / plaetze);
    std::vector<int> teile;
    for (int t = plaetze; t < n; t += plaetze)
        if (teil_moeglich(t, runden)) teile.push_back(t);
    // wenigste[k]: the wenigste fields for 4k players; zuletzt[k]: the size of the last of them
    std::vector<int> wenigste(z + 1, -1), zuletzt(z + 1, 0);
    wenigste[0] = 0;
    for (std::size_t k = 1; k <= z; ++k)
        for (int t : teile) {
            const auto feld = static_cast<std::size_t>(t / plaetze);
            if (feld > k || wenigste[k - feld] < 0) continue;
            if (wenigste[k] < 0 || wenigste[k - feld] + 1 < wenigste[k]) wenigste[k] = wenigste[k - feld] + 1, zuletzt[k] = t;
        }
    if (wenigste[z] < 2) return std::nullopt;
    Entwurf e(static_cast<std::size_t>(runden));
    for (std::size_t k = z, erster = 0; k > 0; k -= static_cast<std::size_t>(zuletzt[k] / plaetze)) {
        const Entwurf feld = teil(zuletzt[k], runden);
        for (std::size_t i = 0; i < e.size(); ++i)
            for (Entwurfstisch t : feld[i]) {
                for (int& p : t) p += static_cast<int>(erster);
                e[i].push_back(t);
            }
        erster += static_cast<std::size_t>(zuletzt[k]);
    }
    return e;
}

// One player left out of a design for one player more: in each round the others at his table sit
// out. He must be one who meets nobody twice, so that nobody sits out twice.
std::optional<Entwurf> weglassen(const Entwurf& e, int gross) {
    for (int weg = 0; weg < gross; ++weg) {
        std::vector<char> getroffen(static_cast<std::size_t>(gross), 0);
        bool einmal = true;
        for (const Entwurfsrunde& runde : e)
            for (const Entwurfstisch& t : runde)
                if (std::find(t.begin(), t.end(), weg) != t.end())
                    for (int p : t) {
                        if (p == weg) continue;
                        einmal = einmal && !getroffen[static_cast<std::size_t>(p)];
                        getroffen[static_cast<std::size_t>(p)] = 1;
                    }
        if (!einmal) continue;
        Entwurf ohne;
        for (const Entwurfsrunde& runde : e) {
            Entwurfsrunde neu;
            for (Entwurfstisch t : runde) {
                if (std::find(t.begin(), t.end(), weg) != t.end()) continue;
                for (int& p : t) p -= p > weg ? 1 : 0;
                neu.push_back(t);
            }
            ohne.push_back(std::move(neu));
        }
        return ohne;
    }
    return std::nullopt;
}

bool passt(int spieler, int runden) {
    return spieler >= plaetze && spieler <= max_spieler && runden >= 1 && runden <= max_runden;
}

}  // namespace

std::int64_t entwurf_wiederholungen(const Entwurf& e, int spieler) {
    const auto n = static_cast<std::size_t>(spieler);
    std::vector<int> treffen(n * n, 0);
    std::int64_t summe = 0;
    for (const Entwurfsrunde& runde : e)
        for (const Entwurfstisch& t : runde)
            for (std::size_t a = 0; a < plaetze; ++a)
                for (std::size_t b = a + 1; b < plaetze; ++b) {
                    const auto i = static_cast<std::size_t>(std::min(t[a], t[b]));
                    const auto j = static_cast<std::size_t>(std::max(t[a], t[b]));
                    summe += treffen[i * n + j]++;
                }
    return summe;
}

std::optional<Entwurf> entwurf(int spieler, int runden) {
    if (!passt(spieler, runden)) return std::nullopt;
    std::optional<Entwurf> bester;
    std::int64_t bester_wert = 0;
    const auto nehmen = [&](Entwurf e) {
        const std::int64_t wert = entwurf_wiederholungen(e, spieler);
        if (!bester || wert < bester_wert) bester = std::move(e), bester_wert = wert;
    };
    // Designs without byes that have fewer rounds than asked repeat their rounds from the first:
    // a pair meets twice only after all pairs have met once, as few repeats as any schedule has.
    const auto fortsetzen = [&](Entwurf e, std::optional<Entwurfsrunde> gruppen = std::nullopt) {
        if (static_cast<int>(e.size()) < runden && spieler % plaetze != 0) return;
        const std::size_t eigene = e.size();
        if (gruppen && static_cast<int>(e.size()) < runden) e.push_back(std::move(*gruppen));
        for (std::size_t i = 0; static_cast<int>(e.size()) < runden; ++i) e.push_back(e[i % eigene]);
        nehmen(std::move(e));
    };
    if (std::optional<Entwurf> e = affin(spieler, runden)) fortsetzen(std::move(*e));
    if (const int q = std::min(runden, spieler / plaetze); transversal_moeglich(spieler, q)) fortsetzen(transversal(spieler, q));
    if (std::optional<Entwurf> e = vereinigung(spieler, runden)) nehmen(std::move(*e));
    for (const Grundrunde& g : grundrunden())
        if (g.spieler == spieler) fortsetzen(entwickeln(g, std::min(runden, g.runden)), gruppenrunde(g));
    for (const Plan& p : plaene())
        if (p.spieler == spieler) fortsetzen(ausschreiben(p, std::min(runden, p.runden)));
    if ((spieler + 1) % plaetze == 0 && spieler + 1 <= max_spieler)
        if (std::optional<Entwurf> gross = entwurf(spieler + 1, runden))
            if (std::optional<Entwurf> e = weglassen(*gross, spieler + 1)) nehmen(std::move(*e));
    // Extra players seated into the design of the next smaller multiple of four; each seat they
    // take gives one bye, and nobody may have a second.
    const int extra = spieler % plaetze, basis = spieler - extra;
    if (extra > 0 && runden * extra <= basis)
        if (std::optional<Entwurf> e = entwurf(basis, runden)) nehmen(Ergaenzung(std::move(*e), basis, extra).bauen());
    return bester;
}

std::vector<Entwurfsgroesse> entwurfsgroessen() {
    std::vector<Entwurfsgroesse> groessen;
    for (int n = koerper * koerper; n <= max_spieler; n *= koerper) groessen.push_back({n, std::min((n - 1) / 3, max_runden), 0});
    for (const Grundrunde& g : grundrunden()) groessen.push_back({g.spieler, g.runden, g.wiederholungen});
    for (const Plan& p : plaene()) groessen.push_back({p.spieler, p.runden, p.wiederholungen});
    for (int n = plaetze; n <= max_spieler; n += plaetze)
        if (transversal_moeglich(n, max_runden) || vereinigung(n, max_runden)) groessen.push_back({n, max_runden, 0});
    return groessen;
}

}  // namespace vemdo
