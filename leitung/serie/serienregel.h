// SPDX-License-Identifier: GPL-3.0-or-later
// How a season is ranked ("Wertung der Serie"): what an evening gives a player and how the
// evenings add up. Written as the command line and the season file spell it:
// "summe", "beste:5", "schnitt:3"; "sieg", "spiel", "platz:20,18,16,15".
#pragma once

#include "core/resultat.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

enum class Abendpunkte {
    sieg,   // the evening's victory points
    spiel,  // the evening's game points
    platz,  // points by place from the club's list; shared places share them evenly
};

enum class Zaehlweise {
    summe,    // every evening
    beste,    // the best N evenings; on a tie at the cut the earlier evening counts
    schnitt,  // the average over the evenings played; ranked from N evenings on
};

inline constexpr int max_beste = 366;
inline constexpr int max_platzpunkte = 1'000'000;

struct Serienregel {
    Zaehlweise zaehlweise = Zaehlweise::summe;
    int anzahl = 0;  // beste: N; schnitt: the minimum of evenings
    Abendpunkte punkte = Abendpunkte::sieg;
    std::vector<int> platzpunkte;  // place 1 first; places beyond the list give 0

    bool operator==(const Serienregel&) const = default;
};

// The error in German ("--wertung erwartet ..."), or nothing; was names the source (an option).
Resultat<void> zaehlweise_lesen(std::string_view text, Serienregel& r, std::string_view was);
Resultat<void> punkte_lesen(std::string_view text, Serienregel& r, std::string_view was);
std::string zaehlweise_text(const Serienregel& r);  // "beste:5"
std::string punkte_text(const Serienregel& r);      // "platz:20,18,16"
// For the documents: "die besten 5 Abende, Punkte nach Platz (20, 18, 16, …)".
std::string regel_beschreibung(const Serienregel& r);

}  // namespace vemdo
