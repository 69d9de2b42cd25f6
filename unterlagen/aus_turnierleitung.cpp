// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/aus_turnierleitung.h"

#include "leitung/turnier/turnier_preisliste.h"
#include "leitung/turnier/turnier_rangliste.h"

namespace vemdo {

namespace {

// Each team's report link, where the tournament has both an address and a secret.
void meldelinks_setzen(const Turnierleitung& tl, int r, Tischdaten& t) {
    if (tl.netzadresse().empty()) return;
    // The path is appended directly, so netzadresse() has to end in its own slash. Team a's link
    // goes to index 0, team b's to 1.
    for (const Team team : {Team::a, Team::b})
        if (const auto link = tl.tischlink(r, t.nummer, team))
            t.meldelink[team == Team::a ? 0 : 1] = tl.netzadresse() + "tisch/" + *link;
}

Rundenplan runde_lesen(const Turnierleitung& tl, const Rundenbelegung& b, int r) {
    Rundenplan plan;
    plan.nummer = r;
    for (std::size_t i = 0; i < b.tische.size(); ++i) {
        Tischdaten t;
        // Tables are numbered by position: index 0 is table 1. This is set before
        // meldelinks_setzen, which asks for the link by this number.
        t.nummer = static_cast<int>(i) + 1;
        t.sitz = b.tische[i].sitze;
        // Without an entered result t.ergebnis stays empty, which keeps an open table distinct
        // from one that ended 0 : 0.
        if (b.tische[i].ergebnis) t.ergebnis = Tischergebnis{b.tische[i].ergebnis->a, b.tische[i].ergebnis->b};
        meldelinks_setzen(tl, r, t);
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
    // Only the tournament's own date goes through datum_deutsch; druckdatum is taken as it comes,
    // so the caller passes it ready to print.
    u.datum = a.datum.empty() ? druckdatum : datum_deutsch(a.datum);
    u.ort = a.ort;
    u.beginn = a.beginn;
    u.spielzeilen = a.spielzeilen;
    u.namensfolge = a.namensfolge;
    u.netzadresse = tl.netzadresse();
    // Struck off before round 1: on no page.
    for (const Teilnehmer& t : tl.teilnehmer())
        if (t.nimmt_teil()) u.spieler.push_back({t.nr, t.name, t.verein});
    for (int r = 1; r <= tl.gezogene_runden(); ++r) u.runden.push_back(runde_lesen(tl, tl.runde(r), r));
    // Drawn rounds may be ahead of evaluated ones: with 3 drawn and 2 evaluated, u.runden holds
    // three plans and the standings are those after round 2.
    if (tl.ausgewertete_runden() > 0) rangliste_setzen(u, wertungsdaten(tl), tl.ausgewertete_runden());
    u.endstand = turnier_rangliste(tl).endstand;
    if (tl.preisregel().art != Preisart::keine) u.preise = turnier_preisliste(tl);
    return u;
}

}  // namespace vemdo
