// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/anmeldung_datei.h"

#include "leitung/datei/dateisperre.h"
#include "leitung/datei/turnierablage.h"

namespace vemdo {

namespace {

// Takes one check-in into a tournament file. anmeldung_in_datei gets the lock before it reads, so
// the change starts from the file as it stands under that lock. A lock, read or save that fails
// comes back through nicht_gespeichert with its reason.
Anmeldeeingang nicht_gespeichert(std::string warum, bool spaeter = false) {
    Anmeldeeingang e;
    e.gespeichert = false;
    e.fehler = std::move(warum);
    e.spaeter = spaeter;
    return e;
}

}  // namespace

Anmeldeeingang anmeldung_in_datei(const std::string& pfad, const std::string& programm, const Anmeldewunsch& wunsch) {
    Dateisperre sperre(pfad, programm);
    switch (sperre.versuchen()) {
    case Sperrstand::gehalten: break;
    case Sperrstand::besetzt:
        // spaeter is set only when the lock's holder is known.
        return nicht_gespeichert("Die Turnierdatei ist gerade in Arbeit (" + sperre.inhaber_text() + ").", sperre.inhaber().has_value());
    case Sperrstand::unmoeglich: return nicht_gespeichert("Die Turnierdatei lässt sich nicht sperren.");
    }
    Turnierablage ablage{pfad, {}, {}, true};
    Neugelesen g = ablage_lesen(ablage);
    if (!g.turnier) return nicht_gespeichert("Die Turnierdatei lässt sich nicht lesen: " + g.fehler);
    Anmeldeeingang e;
    Telefonregel telefon;
    Schrittausgang x = turnier_aendern(
        ablage, *g.turnier,
        [&](Turnierleitung& k) {
            // Kept outside the step, so the answer to the check-in itself can be told from a
            // failure to save it.
            e.ergebnis = k.anmelden(wunsch);
            return e.ergebnis.ok() ? Antwort::ok() : Antwort::abgelehnt(e.ergebnis.meldung());
        },
        telefon);
    // Both checks concern accepted check-ins only; a refused one goes on to the end and returns
    // its own reason in ergebnis.
    if (e.ergebnis.ok() && !x) return nicht_gespeichert(x.antwort.meldung);
    if (e.ergebnis.ok() && x.sicherung.art != Gesichert::gespeichert) return nicht_gespeichert("Die Turnierdatei nimmt nichts an.");
    e.danach = std::make_shared<const Turnierleitung>(x ? std::move(*x.turnier) : std::move(*g.turnier));
    return e;
}

}  // namespace vemdo
