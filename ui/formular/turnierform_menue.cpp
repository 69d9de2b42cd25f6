// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar's entries, bound to the window's own handlers and to the tournament's steps.
#include "ui/formular/turnierform.h"

#include "ui/steuerung/turniermenue.h"
#include "ui/steuerung/turniersteuerung.h"

namespace vemdo {

// Both menue_ and steuerung_ are dereferenced at once, so they must exist before the call. It
// should run once per menu: these connections are not unique, and a second pass would make every
// entry trigger its step twice.
void TTurnierform::menue_verbinden() {
    TurnierMenue& m = *menue_;
    Turniersteuerung* s = steuerung_.get();
    connect(&m.neues_turnier, &QAction::triggered, s, &Turniersteuerung::neues_turnier);
    // File steps go to the Turnierakte that the controller hands out, the other tournament steps
    // to the controller itself.
    Turnierakte* akte = &s->akte();
    connect(&m.oeffnen, &QAction::triggered, akte, &Turnierakte::oeffnen);
    connect(&m.speichern, &QAction::triggered, akte, &Turnierakte::speichern);
    connect(&m.speichern_unter, &QAction::triggered, akte, &Turnierakte::speichern_unter);
    // The table has its own way to disk: the same handler as the button Speichern, apart from the
    // tournament's file.
    connect(&m.tabelle_speichern, &QAction::triggered, this, &TTurnierform::SpeichernClick);
    connect(&m.beenden, &QAction::triggered, this, &TTurnierform::beenden1Click);
    connect(&m.naechste_runde, &QAction::triggered, s, &Turniersteuerung::naechste_runde);
    connect(&m.ergebnisse, &QAction::triggered, s, &Turniersteuerung::ergebnisse);
    connect(&m.anwesenheit, &QAction::triggered, s, &Turniersteuerung::anwesenheit);
    connect(&m.abmelden, &QAction::triggered, s, &Turniersteuerung::abmelden);
    connect(&m.nachmelden, &QAction::triggered, s, &Turniersteuerung::nachmelden);
    connect(&m.zuruecknehmen, &QAction::triggered, s, &Turniersteuerung::zuruecknehmen);
    connect(&m.wertung, &QAction::triggered, s, &Turniersteuerung::wertung);
    connect(&m.turnierdaten, &QAction::triggered, s, &Turniersteuerung::turnierdaten);
    connect(&m.rangliste, &QAction::triggered, s, &Turniersteuerung::rangliste);
    connect(&m.runde_anzeigen, &QAction::triggered, this, &TTurnierform::anzeigen1Click);
    connect(&m.vorige_runde, &QAction::triggered, s, &Turniersteuerung::vorige_runde);
    connect(&m.naechste_ansicht, &QAction::triggered, s, &Turniersteuerung::naechste_ansicht);
    // Here the direction turns: the form's result entry reports to the controller. Edit2Exit emits
    // the first signal after storing both results, and either exit handler emits the second when
    // it refuses an input.
    connect(this, &TTurnierform::ergebnisGespeichert, s, &Turniersteuerung::ergebnis_gespeichert);
    connect(this, &TTurnierform::ergebnisAbgelehnt, s, &Turniersteuerung::ergebnis_abgelehnt);
}

}  // namespace vemdo
