// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/tischmeldung/tischmeldung_datei.h"

#include "leitung/datei/dateisperre.h"
#include "leitung/datei/turnierablage.h"
#include "leitung/datei/turnierdatei.h"

#include <memory>

namespace vemdo {

namespace {

// Changes a tournament file on disk with its lock held: one path takes a table's report, the other
// sets the links' secret or the served address. A report tries the lock once, reads the file, runs
// the step and tells the caller both the step's result and whether it was stored. The other two
// changes share a template that reads and tests without the lock, then locks, reads and tests
// again before it changes and saves. In both paths the lock object is a local declared before the
// read that the change builds on.
const std::string fenster_hat_sie = "Die Turnierdatei ist gerade in Arbeit (";

// The lock held, or why not.
Resultat<void> sperren(Dateisperre& s, std::chrono::milliseconds frist = sperre_warten) {
    switch (s.warten(frist)) {
    case Sperrstand::gehalten: return {};
    case Sperrstand::besetzt: return fehlschlag(fenster_hat_sie + s.inhaber_text() + "); bitte gleich noch einmal melden.");
    // Leaves the switch for the general message below, since there is no holder to name here.
    case Sperrstand::unmoeglich: break;
    }
    return fehlschlag("Die Turnierdatei lässt sich nicht sperren.");
}

Meldeeingang nicht_gespeichert(std::string warum) {
    Meldeeingang e;
    e.gespeichert = false;
    e.fehler = std::move(warum);
    return e;
}

}  // namespace

Meldeeingang tischmeldung_in_datei(const std::string& pfad, const std::string& programm, int r, int t, Team team, std::int32_t a,
                                   std::int32_t b, Dateistand* gespeichert, const std::string& adresse) {
    // One try: a server never stands still waiting for another program's step.
    Dateisperre sperre(pfad, programm);
    if (auto f = sperren(sperre, std::chrono::milliseconds(0)); !f.ok()) {
        Meldeeingang e = nicht_gespeichert(f.meldung());
        // Marked for sending again when the lock names a holder; a refusal without one does not
        // ask the phone to retry.
        e.spaeter = sperre.inhaber().has_value();
        return e;
    }
    Turnierablage ablage{pfad, {}, {}, true};
    Neugelesen g = ablage_lesen(ablage);
    if (!g.turnier) return nicht_gespeichert("Die Turnierdatei lässt sich nicht lesen: " + g.fehler);
    // The same runner and save as every other change, by a phone's rule.
    Meldeeingang e;
    Telefonregel telefon(adresse);
    Schrittausgang x = turnier_aendern(
        ablage, *g.turnier,
        [&](Turnierleitung& k) {
            // The result goes into e by reference, so it is still at hand once the runner returns;
            // the Antwort merely tells the runner whether there is a change to keep.
            e.ergebnis = k.tisch_melden(r, t, team, a, b);
            return e.ergebnis.geaendert ? Antwort::ok() : Antwort::abgelehnt(e.ergebnis.meldung);
        },
        telefon);
    // The step took the report but the runner did not finish, so it counts as not stored. A report
    // the step itself refused passes both tests and goes back with its own message in ergebnis.
    if (e.ergebnis.geaendert && !x) return nicht_gespeichert(x.antwort.meldung);
    if (e.ergebnis.geaendert && x.sicherung.art != Gesichert::gespeichert) return nicht_gespeichert("Die Turnierdatei nimmt nichts an.");
    if (x && gespeichert) *gespeichert = ablage.stand;
    // A refused report still returns the tournament, as it was read above.
    e.danach = std::make_shared<const Turnierleitung>(x ? std::move(*x.turnier) : std::move(*g.turnier));
    return e;
}

namespace {

// Changes the file under its lock where it still needs the change; the reason when it cannot.
template <typename Noetig, typename Aendern>
Resultat<void> unter_sperre(const std::string& pfad, const std::string& programm, Noetig noetig, Aendern aendern) {
    // This first read takes no lock, so a file that needs no change is answered without waiting
    // for another program.
    GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return fehlschlag(g.fehler);
    if (!noetig(*g.turnier)) return {};
    Dateisperre sperre(pfad, programm);
    if (auto f = sperren(sperre); !f.ok()) return f;
    g = turnier_oeffnen(pfad);  // as it is now, under the lock
    if (!g.turnier) return fehlschlag(g.fehler);
    // Another program may have made the same change while this one waited for the lock; then there
    // is nothing to write.
    if (!noetig(*g.turnier)) return {};
    if (auto f = aendern(*g.turnier); !f.ok()) return f;
    if (turnier_speichern(*g.turnier, pfad) != Schreibergebnis::geschrieben) return fehlschlag("die Datei nimmt nichts an");
    return {};
}

bool ohne_geheimnis(const Turnierleitung& tl) { return !tischgeheimnis_gueltig(tl.tischmeldedaten().geheimnis); }

}  // namespace

Resultat<void> tischgeheimnis_in_datei(const std::string& pfad, const std::string& programm) {
    return unter_sperre(pfad, programm, ohne_geheimnis, [](Turnierleitung& tl) -> Resultat<void> {
        tl.tischgeheimnis_anlegen();
        // Tests the outcome instead of assuming it, so that a file is not saved without a valid
        // secret.
        if (ohne_geheimnis(tl)) return fehlschlag(kein_zufall_meldung);
        return {};
    });
}

Resultat<void> netzadresse_in_datei(const std::string& pfad, const std::string& programm, const std::string& adresse) {
    // An unchanged address still counts as a change to make while the file has no valid secret.
    const auto noetig = [&adresse](const Turnierleitung& tl) { return tl.netzadresse() != adresse || ohne_geheimnis(tl); };
    return unter_sperre(pfad, programm, noetig, [&adresse](Turnierleitung& tl) -> Resultat<void> {
        const Antwort a = tl.netzadresse_setzen(adresse);
        if (!a) return fehlschlag(a.meldung);
        return {};
    });
}

}  // namespace vemdo
