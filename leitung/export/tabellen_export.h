// SPDX-License-Identifier: GPL-3.0-or-later
// Any standings the program shows, as a table for the club: CSV that German spreadsheet programs
// open as they are (";", UTF-8 with a byte order mark, decimal comma) and one self-contained HTML
// page for a website (styles inline, no outside resource).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vemdo {

struct Exporttabelle {
    std::string titel;                            // "Rangliste nach Runde 5"
    std::vector<std::string> kopf;                // the column headings
    std::vector<bool> zahlenspalte;               // right-aligned in HTML; as long as kopf
    std::vector<std::vector<std::string>> zeilen;  // as long as kopf each
    std::vector<std::string> hinweise;            // lines below the table
    std::vector<std::pair<std::string, std::string>> verweise;  // links below them in HTML: text and address
};

// mit_bom: for a file; the standard output goes without.
std::string als_csv(const Exporttabelle& t, bool mit_bom = true);
std::string als_html(const Exporttabelle& t);

// 17.5 as "17,5": at most `stellen` decimals, trailing zeros dropped unless `fest`.
std::string dezimal(double wert, int stellen, bool fest = false);

}  // namespace vemdo
