// SPDX-License-Identifier: GPL-3.0-or-later
// When two names are the same person, when a search finds a name, and in which order names are
// listed: one folding for the whole program, so that the late entry, the members list, the season,
// the desk, the phones, the name lists and the documents agree.
//
// Folded text is lower case (full case folding: ß as ss), without accents and marks (é as e, a
// combining mark as the letter without it), other Latin letters as their ASCII spelling (ø as o,
// æ as ae), any Unicode normalisation alike, a hyphen as a blank, runs of blanks as one blank and
// none at the ends.
#pragma once

#include <string>
#include <string_view>

namespace vemdo {

// Umlauts as their base letter: "Müller" as "muller", "MUELLER" as "mueller".
std::string ohne_punkte(std::string_view text);
// Umlauts spelt out: "Müller" and "Mueller" both as "mueller".
std::string umschrieben(std::string_view text);

// The key by which two names are the same person: umlauts as ä or ae alike, ß as ss, accents,
// case, blanks and hyphens and normalisation aside ("HANS  MÜLLER", "Hans Mueller", "HansMüller"
// and "Hans Müller" are one). With the club: the same name in the same club.
std::string namensschluessel(std::string_view name);
std::string personenschluessel(std::string_view name, std::string_view verein);

// A name or a search in the two forms a search compares.
struct Suchform {
    std::string ohne_punkte;
    std::string umschrieben;
};
Suchform suchform(std::string_view text);

// Whether the search finds the name, as the phones search: the search within the name in either
// form; an empty search finds nobody.
bool gefunden(const Suchform& suche, const Suchform& name);
bool gefunden(std::string_view suche, std::string_view name);

// The order of every alphabetical list, as in a German phone book: a key whose byte order is the
// list's order. nach_nachname: by surname (the part before a comma, else the last word), then
// the rest of the name; else by the whole name as typed. Umlauts and accents as their base letter,
// a number by its value ("9" before "10"), the name itself last so that no two spellings tie.
std::string sortierschluessel(std::string_view name, bool nach_nachname);

// The letter a key files under ("M" for Müller): an upper-case A to Z, or the key's first character.
std::string anfangsbuchstabe(std::string_view schluessel);

}  // namespace vemdo
