// SPDX-License-Identifier: GPL-3.0-or-later
// Changing a season file the one way the window and the command line share: under the file's
// lock, read as a whole, changed, saved atomically; a refused change leaves the file as it was.
#pragma once

#include "core/resultat.h"
#include "leitung/serie/seriendatei.h"
#include "leitung/turnier/turnierleitung.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace vemdo {

struct Serienschritt {
    enum class Art { erledigt, abgelehnt, schreibfehler };
    Art art = Art::erledigt;
    std::string meldung;  // why not, in German, naming the file
    Seriendaten serie;    // as saved

    explicit operator bool() const { return art == Art::erledigt; }
};

// A change of the season in memory, or why it is refused.
using Serienaenderung = std::function<Resultat<void>(Seriendaten&)>;

// neu: the file must not exist yet and starts as an empty season named after it.
Serienschritt serie_aendern(const std::string& pfad, const std::string& programm, std::chrono::milliseconds frist, bool neu,
                            const Serienaenderung& aendern);

// Each evening must be a tournament file that opens and is not yet in the season; it goes where
// its date belongs. The refusal names the file.
Resultat<void> abende_hinzufuegen(Seriendaten& s, const std::string& serienpfad, const std::vector<std::string>& neue);

}  // namespace vemdo
