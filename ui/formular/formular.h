// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's controller asks of the main form, by intent: its round view, its result
// entry and its table box. The form's components stay its own.
#pragma once

#include "core/turnier.h"
#include "generator/lauf_schnittstellen.h"

#include <QRect>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace vemdo {

class Formular {
public:
    virtual ~Formular() = default;

    // Why the result entry did not take a field or a pair.
    enum class Ablehnung { keine_zahl_a, keine_zahl_b, paar_passt_nicht };

    // The top-level window the form is: the dialogs' parent, its title and frame.
    virtual QWidget& fenster() = 0;
    // The engine's state behind the round view.
    virtual Turnier& turnier() = 0;
    virtual const Turnier& turnier() const = 0;

    // The round view: painted at once from the state, brought to the front ("Runde anzeigen").
    virtual void runde_zeichnen() = 0;
    virtual void anzeigen1Click() = 0;
    // The page control in place of the desk, and where it lies in the window.
    virtual void seiten_zeigen(bool sichtbar) = 0;
    virtual QRect seitenplatz() const = 0;

    // The result entry: opened on table t (false when t cannot be edited), closed, what its fields hold.
    virtual bool ergebnis_oeffnen(int t) = 0;
    virtual void ergebnis_schliessen() = 0;
    virtual QString feld_a() const = 0;
    virtual QString feld_b() const = 0;

    // The tab "Tabelle": its fields as the table run reads them, and the proposals for a new tournament.
    virtual std::unique_ptr<Eingabequelle> eingaben() const = 0;
    virtual int spieler_vorgabe() const = 0;
    virtual int runden_vorgabe() const = 0;
    // The box shows the lines read-only (with a note below it) until it is handed back for typing.
    virtual void tabelle_zeigen(const std::vector<std::string>& zeilen, int schriftgroesse) = 0;
    virtual void tabelle_freigeben() = 0;
    // What the box holds against what was saved: its revision, unsaved changes, saved now.
    virtual int tabelle_stand() const = 0;
    virtual bool tabelle_geaendert() const = 0;
    virtual void tabelle_gesichert() = 0;
    virtual void SpeichernClick() = 0;  // the box into an RTF file, asking for its name
};

}  // namespace vemdo
