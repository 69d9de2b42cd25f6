// SPDX-License-Identifier: GPL-3.0-or-later
// The phone pages as plain files for a club's website: standings, every round, every player,
// linked relatively, each file replaced atomically.
#pragma once

#include "core/resultat.h"

#include "leitung/turnier/turnierleitung.h"

#include <map>
#include <optional>
#include <string>

namespace vemdo {

// The export's files by name, as they would be written ("index.html", "seite.css", …).
using Webdateien = std::map<std::string, std::string>;
Webdateien webseite_dateien(const Turnierleitung& tl, const std::string& stand);

// The season's standings page beside the evening's, linked both ways: "serie.html" with a link back
// to the start page, and a link to it in the start page's list.
inline constexpr std::string_view serienseite = "serie.html";
void mit_serienseite(Webdateien& d, const std::string& seite, const std::string& serienname);
// The same from the season file: its standings as they stand now; the reason when it cannot be read.
Resultat<void> serienseite_beilegen(Webdateien& d, const std::string& serienpfad);

// Writes into ordner (created when missing); the German reason of the first failure, or nothing.
Resultat<void> webseite_schreiben(const Turnierleitung& tl, const std::string& ordner, const std::string& stand);

}  // namespace vemdo
