// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/turnier_preisliste.h"

#include "leitung/turnier/turnier_rangliste.h"
#include "text/maskierung.h"

namespace vemdo {

// The door's fees are not kept yet: a rule in per cent needs its pot given.
Cent bezahlte_startgelder(const Turnierleitung& tl) { return tl.kassenstand().bezahlt; }

Preisliste turnier_preisliste(const Turnierleitung& tl) {
    return preise_verteilen(turnier_rangliste(tl), tl.preisregel(), bezahlte_startgelder(tl));
}

std::string preisliste_als_csv(const Preisliste& p) {
    std::string s = csv_zeile({"Platz", "Name", "Verein", "Preis"});
    for (const Preiszeile& z : p.zeilen) s += csv_zeile({wertung::platz_text(z.platz, z.platz_bis), z.name, z.verein, betrag_text(z.preis)});
    return s;
}

}  // namespace vemdo
