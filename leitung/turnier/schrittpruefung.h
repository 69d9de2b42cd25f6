// SPDX-License-Identifier: GPL-3.0-or-later
// The one step runner's checks, in the one order every entry path keeps: the step works on a
// copy of the tournament with the tournament's own rules (a result whose sum does not fit is
// refused there, first); then the results it entered that lie far beyond the usual ones are put
// to whoever asked for the step.
#pragma once

#include "leitung/turnier/rueckfrage.h"
#include "leitung/turnier/turnierleitung.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vemdo {

using Schritt = std::function<Antwort(Turnierleitung&)>;

inline const std::string nicht_eingetragen_text = "Nicht eingetragen: bitte die Punktzahlen prüfen.";

struct Schrittpruefung {
    std::optional<Turnierleitung> kopie;   // the tournament after the step; none: refused
    Antwort antwort;                       // the step's note, or why it was refused
    std::vector<std::string> ungewoehnlich;  // results far beyond the usual ones, entered after the question
};

// The step on a copy of tl; refused by the step itself or, for unusual results, by wer.
// vor_der_frage: a refusal to give before the question is asked (the file is only read); empty: none.
Schrittpruefung schritt_pruefen(const Turnierleitung& tl, const Schritt& schritt, Rueckfrage& wer,
                                const std::string& vor_der_frage = {});

// The results nachher holds that vorher did not (new or changed), round by round, table by table.
std::vector<Ergebniseintrag> neue_ergebnisse(const Turnierleitung& vorher, const Turnierleitung& nachher);

}  // namespace vemdo
