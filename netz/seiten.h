// SPDX-License-Identifier: GPL-3.0-or-later
// The phone pages of one state of the tournament, built once when it changes and served as they
// are: start, round plan, seat finder, standings, every player; the search answers from it too.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "netz/html.h"
#include "text/faltung.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

struct Seitenstand {
    Verweisart art = Verweisart::server;
    int runde = 0;        // the round being played: the last drawn one, 0 before round 1
    std::string stand;    // "HH:MM" of the build
    std::string fassung;  // changes with every page's content
    std::string turnier;  // the tournament's name
    // Address ("/", "/runde", "/spieler/7"; with files also "/runde/2") and its page.
    std::map<std::string, std::string> seiten;
    struct Eintrag {
        int nr = 0;
        Suchform name;
        std::string treffer;  // the player's line in the search's answer, HTML
    };
    std::vector<Eintrag> eintraege;  // alphabetically
};

// stand: the time shown as "Stand: HH:MM"; adresse: the server's, whose QR code the start page
// shows so that a phone passes the pages on to the next (empty: none).
Seitenstand seitenstand_bauen(const Turnierleitung& tl, Verweisart art, const std::string& stand, const std::string& adresse = {});

// The answer page of "Wo sitze ich?" for the search text q (as the query gave it, UTF-8).
std::string suchseite(const Seitenstand& s, std::string_view q);

// {"runde": K, "stand": "HH:MM", "uhr": seconds or null, "fassung": "…"}
std::string status_json(const Seitenstand& s, std::optional<int> uhr);

}  // namespace vemdo
