// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament file (.vdt): JSON with a format name and version, UTF-8, readable by a person.
// Reading checks everything and refuses a bad file as a whole with the first problem and its place.
#pragma once

#include "generator/datei_ersetzen.h"
#include "leitung/turnier/turnierleitung.h"

#include <optional>
#include <string>
#include <string_view>

namespace vemdo {

inline constexpr std::string_view turnierdatei_format = "vemdo-turnier";
inline constexpr int turnierdatei_version = 1;
inline constexpr std::string_view turnierdatei_endung = ".vdt";

struct GelesenesTurnier {
    std::optional<Turnierleitung> turnier;  // none: refused
    std::string fehler;                     // the first problem, with its place
};

std::string turnier_als_text(const Turnierleitung& tl);
// The same without the history: what a step changed, as its entry's patches see it.
std::string turnier_ohne_verlauf_text(const Turnierleitung& tl);
GelesenesTurnier turnier_aus_text(std::string_view text);

// Atomic: the old file stays whole until the new one is complete.
Schreibergebnis turnier_speichern(const Turnierleitung& tl, const std::string& pfad);
// The message names the problem, not the path (the caller adds it).
GelesenesTurnier turnier_oeffnen(const std::string& pfad);

}  // namespace vemdo
