// SPDX-License-Identifier: GPL-3.0-or-later
// The season file (.vds): JSON with its name, the evenings (tournament files, relative to the
// season file, in date order), the rule, and the organiser's choices which entries of the
// evenings are one player ("verbunden") and which stand apart ("getrennt").
#pragma once

#include "generator/datei_ersetzen.h"
#include "leitung/serie/serienregel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

inline constexpr std::string_view seriendatei_format = "vemdo-serie";
inline constexpr int seriendatei_version = 1;
inline constexpr std::string_view seriendatei_endung = ".vds";
inline constexpr std::size_t max_abende = 400;

// A player's entry in one evening: the evening's file as the season names it, and his number.
struct Eintragsbezug {
    std::string abend;
    int nr = 0;

    auto operator<=>(const Eintragsbezug&) const = default;
};

struct Seriendaten {
    std::string name;
    std::vector<std::string> abende;  // paths relative to the season file
    Serienregel regel;
    std::vector<std::vector<Eintragsbezug>> verbunden;  // each group is one player
    std::vector<Eintragsbezug> getrennt;                // each is a player of its own

    bool operator==(const Seriendaten&) const = default;
};

struct GeleseneSerie {
    std::optional<Seriendaten> serie;  // none: refused
    std::string fehler;
};

std::string serie_als_text(const Seriendaten& s);
GeleseneSerie serie_aus_text(std::string_view text);
GeleseneSerie serie_oeffnen(const std::string& pfad);
Schreibergebnis serie_speichern(const Seriendaten& s, const std::string& pfad);

// The evening's path as the season file keeps it: relative to the season file's folder where
// it can be, with "/" between folders.
std::string abend_relativ(const std::string& serienpfad, const std::string& abendpfad);
// The path to open for an evening of the season.
std::string abend_pfad(const std::string& serienpfad, const std::string& abend);

}  // namespace vemdo
