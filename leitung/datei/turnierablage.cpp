// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/turnierablage.h"

#include "generator/anzeigetext.h"
#include "leitung/datei/turnierdatei.h"
#include "leitung/datei/verlaufsbuch.h"

namespace vemdo {

namespace {

// Takes a step on a copy of the tournament and saves that copy, asking through Rueckfrage where a
// decision is needed. turnier_aendern() checks the step, adds its history entry and hands the copy
// to turnier_sichern(). ablage.stand links the calls: it is renewed after reading and writing, so
// that the program's own save is not taken for a change from elsewhere.
const std::string ohne_datei_text = "Das Turnier hat noch keine Datei.";

const std::string geaendert_text = "Die Turnierdatei wurde inzwischen anderswo geändert.";

Sicherung nicht_gespeichert(Gesichert art, std::string warum) { return {art, std::move(warum), std::nullopt}; }

}  // namespace

Neugelesen ablage_lesen(Turnierablage& ablage) {
    GelesenesTurnier g = turnier_oeffnen(ablage.pfad);
    if (!g.turnier) return {std::nullopt, std::move(g.fehler)};
    // Only after a successful read: otherwise the old state stays and the next save of a guarded
    // file notices the change again.
    ablage.stand = dateistand(ablage.pfad);
    return {std::move(g.turnier), {}};
}

Sicherung turnier_sichern(Turnierablage& ablage, const Turnierleitung& tl, Rueckfrage& wer) {
    if (ablage.pfad.empty()) return wer.ohne_datei_behalten() ? Sicherung{} : nicht_gespeichert(Gesichert::abgelehnt, ohne_datei_text);
    if (!ablage.sperrgrund.empty()) return nicht_gespeichert(Gesichert::abgelehnt, ablage.sperrgrund);
    if (ablage.bewacht && anders_als(ablage.pfad, ablage.stand)) {
        switch (wer.datei_geaendert(ablage.pfad)) {
        case Dateikonflikt::ueberschreiben: break;
        case Dateikonflikt::neu_laden: {
            // The change in tl is not written here; the file's own tournament goes back to the
            // caller, and ablage now knows that file's state.
            Neugelesen n = ablage_lesen(ablage);
            if (!n.turnier) return nicht_gespeichert(Gesichert::abgelehnt, "Die geänderte Datei lässt sich nicht lesen: " + n.fehler + ". Nichts gespeichert.");
            return {Gesichert::neu_geladen, {}, std::move(n.turnier)};
        }
        case Dateikonflikt::abbrechen: return nicht_gespeichert(Gesichert::abgebrochen, geaendert_text);
        }
    }
    const bool geschrieben = turnier_speichern(tl, ablage.pfad) == Schreibergebnis::geschrieben;
    ablage.stand = dateistand(ablage.pfad);
    if (!geschrieben) return nicht_gespeichert(Gesichert::schreibfehler, "Die Datei " + anzeigetext(ablage.pfad) + " nimmt nichts an.");
    return {};
}

Schrittausgang turnier_aendern(Turnierablage& ablage, const Turnierleitung& tl, const Schritt& schritt, Rueckfrage& wer) {
    Schrittausgang a;
    // A program that only reads the file refuses before it asks anything.
    Schrittpruefung p = schritt_pruefen(tl, schritt, wer, ablage.sperrgrund);
    a.antwort = std::move(p.antwort);
    a.ungewoehnlich = std::move(p.ungewoehnlich);
    // sicherung keeps its default gespeichert here although nothing was saved, so callers must
    // look at turnier first.
    if (!p.kopie) return a;
    // The step's entry goes into the same file write as the step: the two never part.
    verlauf_eintragen(tl, *p.kopie, wer, verlauf_jetzt());
    a.sicherung = turnier_sichern(ablage, *p.kopie, wer);
    // Moved only now, as the save still needed the copy. It is handed over even if the save
    // failed, so success in the file shows only in sicherung.
    a.turnier = std::move(p.kopie);
    return a;
}

}  // namespace vemdo
