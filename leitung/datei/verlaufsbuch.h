// SPDX-License-Identifier: GPL-3.0-or-later
// The history as the one step runner keeps it: each step's entry with the patches of the file's
// tournament that take it back and do it again, and the steps that take back and do again.
#pragma once

#include "leitung/turnier/rueckfrage.h"
#include "leitung/turnier/schrittpruefung.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vemdo {

// The entry of the step that made nachher from vorher, at the end of nachher's history; nothing
// when only the history differs.
void verlauf_eintragen(const Turnierleitung& vorher, Turnierleitung& nachher, const Rueckfrage& wer, std::int64_t jetzt);
std::int64_t verlauf_jetzt();  // seconds since 1970

// Step nr and the later steps in effect that depend on it (a later change of the same value, a
// round drawn on its standings, a result of a round it drew), oldest first; empty: nr is not in
// effect or can no longer be taken back.
std::vector<int> mit_abhaengigen(const std::vector<Verlaufseintrag>& verlauf, int nr);

// The step that takes back these steps of the history (numbers from mit_abhaengigen): the state
// before them in place, the steps after them kept; refused with why when that state does not hold.
Schritt zuruecknehmen_schritt(std::vector<int> nummern);
// The step that takes back the newest step in effect (Strg+Z), and that does the newest Rückgängig
// again (Strg+Umschalt+Z); refused when there is none.
Schritt rueckgaengig_schritt();
Schritt wiederholen_schritt();

}  // namespace vemdo
