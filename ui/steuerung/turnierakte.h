// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tournament and its file: open, save, save as, the file's lock (only read while
// another program holds it), the question when the file changed on disk behind the window's back,
// the recovery file of a tournament without a name and the ones a crash left behind, the questions
// before work is lost, and the recent files. It shows nothing itself: it tells the window's
// controller when a tournament came in or left and what the status line should say.
#pragma once

#include "core/resultat.h"

#include "leitung/datei/dateisperre.h"
#include "leitung/datei/dateistand.h"
#include "leitung/datei/turnierablage.h"
#include "leitung/turnier/turnierleitung.h"
#include "ui/bausteine/dateiwahl.h"
#include "ui/bausteine/nachfrage.h"
#include "ui/steuerung/fensterfrage.h"
#include "ui/steuerung/wiederherstellung.h"
#include "ui/steuerung/zuletzt_geoeffnet.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace vemdo {

class Formular;

class Turnierakte final : public QObject {
    Q_OBJECT
public:
    // zuletzt: the menu of the recent files.
    Turnierakte(Formular& form, QMenu& zuletzt);
    ~Turnierakte() override;

    const Turnierleitung* turnier() const { return tl_ ? &*tl_ : nullptr; }
    const QString& datei() const { return pfad_; }  // empty: not named yet
    // Another program holds the open file's lock: the window only reads it.
    bool nur_lesen() const { return !ablage_.sperrgrund.empty(); }
    const std::string& sperrgrund() const { return ablage_.sperrgrund; }
    // A tournament without a name is kept in a recovery file of its own.
    bool wiederherstellbar() const { return sicherung_.gehalten(); }
    // Where this window keeps its tournament without a name; empty while it keeps none.
    QString wiederherstellungsdatei() const { return sicherung_.gehalten() ? sicherung_.datei() : QString(); }
    ZuletztGeoeffnet& zuletzt() { return zuletzt_; }

    // The menu's entries.
    void oeffnen();
    bool speichern();
    bool speichern_unter();
    // Opens the tournament file at pfad (the command line's file, a recent file).
    void datei_oeffnen(const QString& pfad);
    // Takes in a tournament just created, kept in a free recovery file until it is saved by name.
    void anlegen(Turnierleitung tl);
    // Offers the recovery files that no running window holds.
    void wiederherstellung_anbieten();

    // "Änderungen speichern?" when a tournament has no file or the box holds a table not saved
    // (with nur_von_hand: only one edited by hand since it was drawn); false when the user cancels
    // or a save fails.
    bool aenderungen_sichern(bool nur_von_hand = false);
    // Before "Los" replaces the table: asks about unsaved changes and ends the tournament in the
    // window; false when the user cancels.
    bool vor_neuer_tabelle();
    // "Los" has drawn a table into the box.
    void tabelle_erzeugt();
    void beenden();  // the tournament leaves the window; its recovery file goes with it

    // The tournament layer's one step runner and one save on the window's tournament, wer
    // answering its questions (frage(): the user; a phone's rule for a report). With behalten a
    // change its file did not take stays in the window, which says so; without it the window
    // keeps only what is saved.
    Schrittausgang aendern(const Schritt& schritt, Rueckfrage& wer, bool behalten);
    Fensterfrage& frage() { return frage_; }
    // Refuses saying why while the window only reads the file.
    bool schreiben_erlaubt();
    // A refused step: its reason in a message box and in the status line.
    void ablehnen(const std::string& grund);

    Nachfrage& nachfrage() { return *nachfrage_; }
    Dateiwahl& dateiwahl() { return *dateiwahl_; }
    void setNachfrage(std::unique_ptr<Nachfrage> n) { nachfrage_ = std::move(n); }
    void setDateiwahl(std::unique_ptr<Dateiwahl> d) { dateiwahl_ = std::move(d); }

signals:
    // A tournament came into the window (opened, restored, created): the views show it from its
    // first open table.
    void eingelegt(const QString& hinweis);
    void neuGeladen(const QString& hinweis);  // the file read anew in place of the tournament shown
    void geschlossen();                       // the tournament left the window
    void umbenannt();                         // saved under another name
    void meldung(const QString& text);        // for the status line

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Offers the recovery file of the slot just taken; true when the user chose to restore it.
    bool verlassene_anbieten();
    bool verlassene_einlesen(const QString& pfad);
    Gesichert sichern();
    // Where the tournament is saved now: its file, the recovery file, or none.
    Turnierablage& ablage();
    // After a save that did not take: the window keeps the change, tells why and marks it unsaved.
    void nicht_gesichert(const Sicherung& s);
    // Takes over the file just opened or saved with its lock, or with the reason it is only read.
    void datei_halten(const QString& pfad, std::optional<Dateisperre> sperre, Sperrstand stand);
    bool unter_namen_schreiben(const QString& pfad);

    Formular& form_;
    ZuletztGeoeffnet zuletzt_;
    std::optional<Turnierleitung> tl_;
    QString pfad_;             // the tournament's file; empty: not named yet
    bool ungesichert_ = false; // the last save failed
    std::optional<Dateisperre> sperre_;  // of pfad_
    Turnierablage ablage_;               // pfad_ as last read or written, and why the window only reads it
    Fensterfrage frage_;
    Wiederherstellung sicherung_;  // held while the tournament has no name
    std::unique_ptr<Nachfrage> nachfrage_;
    std::unique_ptr<Dateiwahl> dateiwahl_;
    int erzeugt_stand_ = -1;  // the box's revision right after "Los" drew into it
};

}  // namespace vemdo
