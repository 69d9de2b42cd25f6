// SPDX-License-Identifier: GPL-3.0-or-later
// The standings the program shows, as tables to export: an evening's and a season's.
#pragma once

#include "leitung/serie/serienwertung.h"
#include "leitung/export/tabellen_export.h"
#include "leitung/turnier/turnier_rangliste.h"

#include <string>

namespace vemdo {

// Who reads a table: a spreadsheet (a CSV file), a script (the standard output), or a person (the
// window, a web page). Spreadsheets and scripts get the place as its number, a person the place
// text of the standings ("20.–21." when shared), as on paper.
enum class Exportziel { tabellenkalkulation, ausgabe, anzeige };

// The standings' columns (wertung::spaltenkoepfe), the same for every reader.
Exporttabelle abend_exporttabelle(const Rangliste& r, const std::string& turniername, Exportziel ziel);
// Platz;Name;Verein;Wertung;Abend 1;…;Abend M: an evening that does not count in parentheses,
// a missed one empty, an average with two decimals; the notes below. For a spreadsheet the
// evenings that do not count stand in brackets: it reads "(2,5)" as the number -2,5.
Exporttabelle serien_exporttabelle(const Serienstand& s, Exportziel ziel);
// The CSV file a club opens in its spreadsheet program.
std::string serienstand_csv_datei(const Serienstand& s);

// The lines below the season's table: the rule, its legend, then the standings' notes.
std::vector<std::string> serien_hinweise(const Serienstand& s);
// The same in two parts, for a page that shows the rule under its heading: "Wertung: …." and the rest.
std::string serien_regelzeile(const Serienstand& s);
std::vector<std::string> serien_anmerkungen(const Serienstand& s);

// The season's standings as the command line prints them: the table above without the notes.
std::string serienstand_als_csv(const Serienstand& s);

// The cell of a player's evening and his total as the table shows them.
std::string abendzelle_text(const Abendzelle& c, bool eckig = false);
std::string wertung_text(const Serienstand& s, const Serienzeile& z);
// The season's place as screen and paper show it: "3.", "3.–5." when shared, "–" when not ranked.
std::string serienplatz_text(const Serienzeile& z);
// The evening's CSV: to a file with a byte order mark, to the standard output without.
std::string abend_als_csv(const Rangliste& r, const std::string& turniername, bool datei);

}  // namespace vemdo
