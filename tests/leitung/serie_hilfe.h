// SPDX-License-Identifier: GPL-3.0-or-later
// A season of five club evenings as real tournament files, the standings of each known by hand:
// 14 players, 12 of them each evening, one round of three tables. Mia joins from evening 3,
// Nils misses evenings 3 and 5, four others miss one; Karl is spelled two ways under one member
// number, Jan and Mia have none and are written in other cases and blanks on evening 4.
// Scoring: a win 3, a draw 1; partners share their team's points and so their place.
#pragma once

#include "generator/datei_hilfe.h"
#include "leitung/serie/seriendatei.h"
#include "leitung/datei/turnierdatei.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vemdo::test {

struct Serienspieler {
    const char* name;
    const char* verein;
    const char* mitglied;
};

inline constexpr std::array<Serienspieler, 14> serienspieler{{
    {"Anna Acker", "Kreuz Ass", "M01"}, {"Bert Bach", "Herz Dame", "M02"},   {"Carla Christ", "Kreuz Ass", "M03"},
    {"Dörte Dorn", "Herz Dame", "M04"},  {"Eva Ernst", "Kreuz Ass", "M05"},   {"Frank Fuchs", "Herz Dame", "M06"},
    {"Gabi Graf", "Kreuz Ass", "M07"},  {"Hans Horn", "Herz Dame", "M08"},   {"Ines Igel", "Kreuz Ass", "M09"},
    {"Jan Ober", "Herz Dame", ""},      {"Karl Meyer", "Kreuz Ass", "M11"},  {"Lena Lind", "Herz Dame", "M12"},
    {"Mia Moll", "Kreuz Ass", ""},      {"Nils Sand", "Herz Dame", ""},
}};

// Players by their number 1 to 14 above: Team A (seats 1 and 2) against Team B, and the score.
struct Abendtisch {
    std::array<int, 2> a, b;
    int punkte_a, punkte_b;
};

inline const std::vector<std::vector<Abendtisch>>& serienabende() {
    static const std::vector<std::vector<Abendtisch>> abende = {
        {{{1, 2}, {3, 4}, 120, 80}, {{5, 6}, {7, 8}, 100, 100}, {{9, 10}, {11, 14}, 60, 140}},
        {{{1, 3}, {5, 7}, 150, 50}, {{2, 4}, {6, 8}, 90, 110}, {{9, 12}, {10, 14}, 160, 40}},
        {{{1, 4}, {2, 3}, 100, 100}, {{5, 13}, {6, 7}, 170, 30}, {{8, 11}, {9, 12}, 140, 60}},
        {{{1, 5}, {2, 6}, 140, 60}, {{3, 7}, {4, 10}, 80, 120}, {{11, 13}, {12, 14}, 100, 100}},
        {{{2, 5}, {1, 6}, 120, 80}, {{3, 8}, {4, 9}, 100, 100}, {{10, 13}, {11, 12}, 160, 40}},
    };
    return abende;
}

// The roster entry of player p on evening k (from 0), spelled as that evening writes him.
inline Namenseintrag serieneintrag(int p, std::size_t k) {
    const Serienspieler& s = serienspieler[static_cast<std::size_t>(p - 1)];
    Namenseintrag e{s.name, s.verein, s.mitglied};
    if (p == 11 && k <= 2) e.name = "Karl Meier";
    if (p == 10 && k == 3) e = {"jan ober", "HERZ DAME", ""};
    if (p == 13 && k == 3) e = {"MiaMoll", "kreuz  ass", ""};
    return e;
}

// Evening k as the tournament layer creates and saves it: the roster in the order of the player
// numbers, the round seated as given, each result entered as at the table.
inline Turnierleitung serienabend(std::size_t k) {
    const auto& tische = serienabende()[k];
    std::vector<int> spieler;
    for (const Abendtisch& t : tische)
        for (const int p : {t.a[0], t.a[1], t.b[0], t.b[1]}) spieler.push_back(p);
    std::sort(spieler.begin(), spieler.end());
    std::vector<Namenseintrag> namen;
    for (const int p : spieler) namen.push_back(serieneintrag(p, k));
    Turniervorgaben v;
    v.seed = static_cast<std::uint32_t>(k + 1);
    v.wertung.v_sieg = 3;
    v.wertung.v_sieg_1000 = 3;
    v.wertung.v_unentschieden = 1;
    Neuanlage neu = Turnierleitung::anlegen(namen, v);
    EXPECT_TRUE(neu.turnier) << neu.fehler;
    Turnierdaten d = neu.turnier->daten();
    const auto nr = [&spieler](int p) { return static_cast<int>(std::find(spieler.begin(), spieler.end(), p) - spieler.begin()) + 1; };
    Rundenbelegung runde;
    for (const Abendtisch& t : tische) runde.tische.push_back({{nr(t.a[0]), nr(t.a[1]), nr(t.b[0]), nr(t.b[1])}, std::nullopt});
    d.runden = {runde};
    d.gezogene_runden = 1;
    Neuanlage n = Turnierleitung::aus_daten(std::move(d));
    EXPECT_TRUE(n.turnier) << n.fehler;
    Turnierleitung tl = n.turnier ? std::move(*n.turnier) : Turnierleitung();
    for (std::size_t t = 0; t < tische.size(); ++t)
        EXPECT_TRUE(tl.ergebnis_eintragen(1, static_cast<int>(t + 1), tische[t].punkte_a, tische[t].punkte_b));
    return tl;
}

inline std::string abenddatei(std::size_t k) { return "Herbst-" + std::to_string(k + 1) + ".vdt"; }

// The five evenings saved in the folder, and the season naming them.
inline Seriendaten serie_anlegen(const std::filesystem::path& ordner, const Serienregel& regel) {
    Seriendaten s;
    s.name = "Herbst 2026";
    s.regel = regel;
    for (std::size_t k = 0; k < serienabende().size(); ++k) {
        EXPECT_EQ(turnier_speichern(serienabend(k), (ordner / abenddatei(k)).string()), Schreibergebnis::geschrieben);
        s.abende.push_back(abenddatei(k));
    }
    return s;
}

inline Serienregel regel(const std::string& wertung, const std::string& punkte) {
    Serienregel r;
    EXPECT_TRUE(zaehlweise_lesen(wertung, r, "wertung").ok());
    EXPECT_TRUE(punkte_lesen(punkte, r, "punkte").ok());
    return r;
}

}  // namespace vemdo::test
