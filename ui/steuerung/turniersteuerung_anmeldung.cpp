// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the door: a check-in from the window's server goes in like a tick in the
// presence list, saved before the phone hears "angemeldet".
#include "ui/steuerung/turniersteuerung.h"

namespace vemdo {

namespace {

Anmeldeeingang nicht_gespeichert(std::string warum) {
    Anmeldeeingang e;
    e.gespeichert = false;
    e.fehler = std::move(warum);
    return e;
}

}  // namespace

Anmeldeeingang Turniersteuerung::anmelden(const Anmeldewunsch& w) {
    Anmeldeeingang e;
    if (!turnier()) {
        e.ergebnis = fehlschlag("Es ist kein Turnier geöffnet.");
        return e;
    }
    if (akte_.nur_lesen()) return nicht_gespeichert("Die Turnierleitung hat die Datei nur zum Lesen geöffnet.");
    // By a phone's rule: no question, no dialog, so that the door cannot block the desk.
    Telefonregel telefon;
    const Schrittausgang x = akte_.aendern(
        [&](Turnierleitung& k) {
            e.ergebnis = k.anmelden(w);
            return e.ergebnis.ok() ? Antwort::ok() : Antwort::abgelehnt(e.ergebnis.meldung());
        },
        telefon, false);
    if (!e.ergebnis.ok()) return e;
    if (!x) return nicht_gespeichert(x.antwort.meldung);
    if (x.sicherung.art != Gesichert::gespeichert) return nicht_gespeichert(x.sicherung.fehler);
    anzeigen();
    const Teilnehmer* t = w.nr ? turnier()->teilnehmer_nr(w.nr) : nullptr;
    const std::string wer = t ? t->name : w.name;
    status(QString::fromStdString(wer + (e.ergebnis.wert() == Anmeldestand::angemeldet ? " ist angemeldet" : " wartet auf die Turnierleitung")));
    return e;
}

}  // namespace vemdo
