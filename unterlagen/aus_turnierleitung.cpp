// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/aus_turnierleitung.h"

#include "leitung/turnier_rangliste.h"

namespace vemdo {

namespace {

Rundenplan runde_lesen(const Rundenbelegung& b, int r) {
    Rundenplan plan;
    plan.nummer = r;
    for (std::size_t i = 0; i < b.tische.size(); ++i) {
        Tischdaten t;
        t.nummer = static_cast<int>(i) + 1;
        t.sitz = b.tische[i].sitze;
        if (b.tische[i].ergebnis) t.ergebnis = Tischergebnis{b.tische[i].ergebnis->a, b.tische[i].ergebnis->b};
        plan.tische.push_back(t);
    }
    plan.freilose = b.freilose;
    return plan;
}

}  // namespace

Unterlagen unterlagen_aus_turnier(const Turnierleitung& tl, const std::string& dateiname, const std::string& druckdatum) {
    Unterlagen u;
    const Turnierangaben& a = tl.angaben();
    u.turniername = a.titel.empty() ? dateiname : a.titel;
    u.datum = a.datum.empty() ? druckdatum : datum_deutsch(a.datum);
    u.ort = a.ort;
    u.beginn = a.beginn;
    u.spielzeilen = a.spielzeilen;
    u.namensfolge = a.namensfolge;
    // Struck off before round 1: on no page.
    for (const Teilnehmer& t : tl.teilnehmer())
        if (t.nimmt_teil()) u.spieler.push_back({t.nr, t.name, t.verein});
    for (int r = 1; r <= tl.gezogene_runden(); ++r) u.runden.push_back(runde_lesen(tl.runde(r), r));
    if (tl.ausgewertete_runden() > 0) rangliste_setzen(u, wertungsdaten(tl), tl.ausgewertete_runden());
    return u;
}

}  // namespace vemdo
