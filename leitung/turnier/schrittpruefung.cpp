// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/schrittpruefung.h"

#include <algorithm>

namespace vemdo {

// Runs a step on a copy of the tournament and returns that copy only when nothing refuses it: the
// step itself, the refusal given in advance, or whoever answers for unusual results.
// neue_ergebnisse finds the results to ask about by comparing the copy with the original. The
// original stays untouched throughout, so a refusal needs no undoing.
std::vector<Ergebniseintrag> neue_ergebnisse(const Turnierleitung& vorher, const Turnierleitung& nachher) {
    std::vector<Ergebniseintrag> neu;
    const auto& alt = vorher.daten().runden;
    const auto& jetzt = nachher.daten().runden;
    const int runden = std::min(vorher.gezogene_runden(), nachher.gezogene_runden());
    for (int r = 1; r <= runden; ++r) {
        const auto& tische = jetzt[static_cast<std::size_t>(r - 1)].tische;
        const auto& tische_alt = alt[static_cast<std::size_t>(r - 1)].tische;
        for (std::size_t i = 0; i < tische.size(); ++i) {
            const auto& e = tische[i].ergebnis;
            if (!e) continue;
            // The same numbers at a table with another seating count as new, because they now
            // belong to other players.
            const bool gleich = i < tische_alt.size() && tische_alt[i].sitze == tische[i].sitze && tische_alt[i].ergebnis &&
                                tische_alt[i].ergebnis->a == e->a && tische_alt[i].ergebnis->b == e->b;
            if (!gleich) neu.push_back({r, static_cast<int>(i) + 1, e->a, e->b});
        }
    }
    return neu;
}

Schrittpruefung schritt_pruefen(const Turnierleitung& tl, const Schritt& schritt, Rueckfrage& wer, const std::string& vor_der_frage) {
    Schrittpruefung p;
    Turnierleitung kopie = tl;
    p.antwort = schritt(kopie);
    if (!p.antwort) return p;
    if (!vor_der_frage.empty()) {
        p.antwort = Antwort::abgelehnt(vor_der_frage);
        return p;
    }
    // The state before the step is asked, not the copy, which already contains the results in
    // question.
    p.ungewoehnlich = tl.ergebnisse_ungewoehnlich(neue_ergebnisse(tl, kopie));
    if (!p.ungewoehnlich.empty() && !wer.ungewoehnliche_eintragen(p.ungewoehnlich)) {
        p.antwort = Antwort::abgelehnt(nicht_eingetragen_text);
        return p;
    }
    p.kopie = std::move(kopie);
    return p;
}

}  // namespace vemdo
