// SPDX-License-Identifier: GPL-3.0-or-later
// The season's standings over its evenings. Each evening's standings (victory points, game
// points, places) come from the tournament as its file replays; the season only adds them up by
// its rule. A player is the same across evenings by member number, else by name and club by the
// one name rule; an entry without a member number is the member of the same name and club (where
// only one member has them), unless the season file joins or separates entries.
#pragma once

#include "leitung/serie/seriendatei.h"
#include "leitung/turnier/turnierleitung.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vemdo {

// A player's line in one evening's standings.
struct Abendeintrag {
    int nr = 0;
    std::string name;
    std::string verein;
    std::string mitglied;
    int platz = 0;
    int gleichauf = 1;  // players holding this place, he included
    std::int64_t siegpunkte = 0;
    std::int64_t spielpunkte = 0;
};

struct Abend {
    std::string datei;                  // as the season file names it
    std::optional<std::string> fehler;  // "fehlt", "ist nicht lesbar: …": counted as not played
    std::vector<Abendeintrag> eintraege;
    std::string datum = {};             // the tournament's, JJJJ-MM-TT; empty: none
    std::string turniertitel = {};      // the tournament's own title; empty: none
};

Abend abend_aus_turnier(const std::string& datei, const Turnierleitung& tl);
Abend abend_laden(const std::string& serienpfad, const std::string& datei);
std::vector<Abend> abende_laden(const Seriendaten& s, const std::string& serienpfad);

struct Abendzelle {
    bool gespielt = false;
    bool zaehlt = false;  // counted in the season's total
    double punkte = 0;
    int platz = 0;  // in the evening
    int gleichauf = 1;
    std::int64_t siegpunkte = 0;
    std::int64_t spielpunkte = 0;
};

struct Serienzeile {
    int platz = 0;  // 0: not ranked (an average over too few evenings)
    int platz_bis = 0;  // the last place a shared place covers; platz itself when not shared
    std::string name;  // as the latest evening spells it
    std::string verein;
    std::string mitglied;
    double wertung = 0;        // the total, or the average
    double zweitwert = 0;      // the tie-break: game points (victory points when ranking by game points)
    int abendsiege = 0;        // counted evenings won
    int gespielt = 0;
    std::vector<Abendzelle> abende;        // one per evening of the season
    std::vector<Eintragsbezug> eintraege;  // his entries in the evenings
};

struct Abendkopf {
    std::string datei;
    std::string titel;  // "Abend 3"
    std::string datum;
    std::optional<std::string> fehler;
    std::string turniertitel = {};  // "Herbstpokal"; empty: none
};

// Entries without a member number taken for a member by name and club: likely, not certain, so
// the organiser may confirm them (a join in the season file) or keep them apart.
struct Namenszuordnung {
    std::string name;                         // as the member's entry spells him
    std::string verein;
    std::string mitglied;                     // his member number
    Eintragsbezug mitglied_eintrag;           // an entry with the number
    std::vector<Eintragsbezug> ohne_nummer;   // the entries without it
};

struct Serienstand {
    std::string name;
    Serienregel regel;
    std::vector<Abendkopf> abende;
    std::vector<Serienzeile> zeilen;    // ranked ones by place, then the unranked ones
    std::vector<std::string> hinweise;  // missing evenings, shared places, joins that could not be kept
    std::vector<Namenszuordnung> zuordnungen = {};  // not yet confirmed in the season file
};

Serienstand serie_werten(const Seriendaten& s, const std::vector<Abend>& abende);

// Puts the evening where its date belongs: before the first evening dated later or undated; an
// undated one last. daten: the dates of the season's evenings, in their order.
void abend_einordnen(Seriendaten& s, const std::string& abend, const std::string& datum, const std::vector<std::string>& daten);

// The key by which entries are the same player without the organiser's say.
std::string spielerschluessel(const std::string& name, const std::string& verein, const std::string& mitglied);

}  // namespace vemdo
