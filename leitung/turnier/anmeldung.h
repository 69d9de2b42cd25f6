// SPDX-License-Identifier: GPL-3.0-or-later
// Check-in at the door: the registered players who are not here yet tick themselves off from a
// phone, and somebody new asks to play; the desk accepts or refuses those who wait.
#pragma once

#include "core/resultat.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vemdo {

// Somebody waiting for the desk: a registered player who came after the draw (nr), or a new one.
struct Anmeldewunsch {
    int nr = 0;  // 0: a new player, named by name and club
    std::string name;
    std::string verein;
    bool operator==(const Anmeldewunsch&) const = default;
};

struct Anmeldung {
    bool offen = false;  // the door page checks players in
    std::vector<Anmeldewunsch> wuensche;  // in the order they came
    bool operator==(const Anmeldung&) const = default;
};

// What a check-in from the door did.
enum class Anmeldestand {
    angemeldet,  // here: takes part in round 1
    wartet,      // waits for the desk (new, or after the draw)
};

class Turnierleitung;

// A check-in handed to whoever keeps the tournament: its outcome, saved before the phone hears it.
struct Anmeldeeingang {
    Resultat<Anmeldestand> ergebnis = Fehlschlag{};  // refused: why, in the phone's words
    bool gespeichert = true;  // false: nothing taken (fehler says why)
    std::string fehler;
    bool spaeter = false;     // another program holds the file: to be sent again shortly
    std::shared_ptr<const Turnierleitung> danach;  // the tournament it went into; none: unchanged
};

inline constexpr std::size_t anmeldung_treffer = 5;       // matches the door page shows at most
inline constexpr std::size_t anmeldung_suche_ab = 3;      // letters before it searches
inline constexpr std::size_t max_anmeldewuensche = 280;   // one per start number at most

}  // namespace vemdo
