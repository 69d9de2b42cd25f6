// SPDX-License-Identifier: GPL-3.0-or-later
// Results reported by the tables themselves: each team of a table of the round being played has a
// link of its own, made from the tournament's secret (which never leaves the desk); a result
// counts once both teams reported the same numbers. The reports still waiting are kept in the
// tournament file, so that a crash loses none of them.
#pragma once

#include "core/turnier.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

enum class Team { a, b };

struct Teammeldung {
    std::int32_t a = 0, b = 0;  // Team A's and Team B's sums
    bool operator==(const Teammeldung&) const = default;
};

struct Tischmeldung {
    int tisch = 0;
    std::array<int, plaetze> sitze{};  // the seats reported for: a redrawn round starts afresh
    std::optional<Teammeldung> von_a, von_b;
    bool uebernommen = false;  // taken into the tournament as the teams confirmed it
    bool operator==(const Tischmeldung&) const = default;
};

struct Tischmeldedaten {
    std::string geheimnis;  // 64 hex digits; empty until first used
    bool sofort = true;     // confirmed results go in at once, else they wait for the desk
    int runde = 0;          // the round the reports are for
    std::vector<Tischmeldung> tische;  // tables with a report, ascending
    bool operator==(const Tischmeldedaten&) const = default;
};

enum class Meldestand {
    offen,        // no report
    gemeldet,     // one team reported
    bestaetigt,   // both reported the same numbers; waits for the desk's "Übernehmen"
    widerspruch,  // the teams' numbers differ
    gespeichert,  // confirmed and taken into the tournament
    von_hand,     // the desk entered the result: final for the phones
};

struct Tischstand {
    Meldestand stand = Meldestand::offen;
    std::optional<Teammeldung> von_a, von_b;
    std::optional<Teammeldung> ergebnis;  // the tournament's result of the table
};

enum class Meldeantwort {
    angenommen,    // the report is kept (and, confirmed, perhaps taken into the tournament)
    abgeschlossen, // the round is over or the table decided: only the desk changes it now
    abgelehnt,     // the rule of the desk's entry refuses the numbers
    unbekannt,     // no such table in the round
};

struct Meldeergebnis {
    Meldeantwort art = Meldeantwort::angenommen;
    std::string meldung;
    Tischstand stand;
    bool geaendert = false;  // the tournament changed: save it before answering
};

class Turnierleitung;

// What became of a report handed in by a server: taken by the tournament and saved, or why not.
struct Meldeeingang {
    Meldeergebnis ergebnis;
    bool gespeichert = true;  // false: the file could not take it, the phone is told so
    std::string fehler;       // why not, for the phone
    std::shared_ptr<const Turnierleitung> danach;  // the tournament after it; none: as the server reads it
    bool spaeter = false;  // not taken because the file is busy for a moment: the phone sends it again shortly
};

// "offen", "gemeldet, wartet auf Team B", "Widerspruch", ... as phones and the desk say it.
std::string meldestand_text(const Tischstand& s);

inline constexpr std::size_t geheimnis_bytes = 32;
inline constexpr std::size_t link_mac_bytes = 15;  // 120 bits, 24 base32 characters

// A new secret from the system's random source, as hex; none when the system gives no random bytes.
std::optional<std::string> neues_tischgeheimnis();
inline constexpr const char* kein_zufall_meldung = "Das System liefert keine Zufallszahlen: die Tischlinks können nicht angelegt werden.";
bool tischgeheimnis_gueltig(std::string_view geheimnis);

struct Tischlink {
    int runde = 0, tisch = 0;
    Team team = Team::a;
};

// "3-17-A-" and the MAC of "3|17|A" under the secret: the part of the link after /tisch/.
std::string tischlink_text(std::string_view geheimnis, const Tischlink& l);
// The link that text names, its MAC compared in constant time; none when forged or malformed.
std::optional<Tischlink> tischlink_lesen(std::string_view geheimnis, std::string_view text);

// The state of a table from its reports and the tournament's result (none: not entered).
Tischstand tischstand_ermitteln(const Tischmeldung* m, const std::optional<Teammeldung>& ergebnis);

}  // namespace vemdo
