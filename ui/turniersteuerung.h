// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a tournament round by round for the window: the menu's entries and their dialogs, the
// results reported by the desk and the round view, and the tournament file, saved after every
// change (a tournament without a name into a recovery file of its own that the next start offers
// to restore). Every step goes through one runner (uebertragen); the views are refreshed by
// Turnieransicht. Without a tournament the window works as before.
#pragma once

#include "leitung/dateisperre.h"
#include "leitung/dateistand.h"
#include "leitung/turnierleitung.h"
#include "ui/dateiwahl.h"
#include "ui/nachfrage.h"
#include "ui/tischmeldungen_panel.h"
#include "ui/turnierform.h"
#include "ui/turnieransicht.h"
#include "ui/wiederherstellung.h"
#include "ui/zuletzt_geoeffnet.h"

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace vemdo {

class UnterlagenMenue;

class Turniersteuerung final : public QObject {
    Q_OBJECT
public:
    explicit Turniersteuerung(TTurnierform& form);
    ~Turniersteuerung() override;

    // The menu's entries.
    void neues_turnier();
    void oeffnen();
    bool speichern();
    bool speichern_unter();
    void naechste_runde();
    void ergebnisse();
    void anwesenheit();
    void abmelden();
    void nachmelden();
    void zuruecknehmen();
    void wertung();
    void turnierdaten();
    void rangliste();
    // Keeps the address the phone pages are served at in the tournament file.
    void netzadresse_merken(const std::string& adresse);
    void vorige_runde();
    void naechste_ansicht();

    // The round clock of the open tournament (none without one) and its seconds left now; the
    // desk's buttons and the duration, through the tournament layer and saved at once.
    std::optional<Rundenuhr> rundenuhr() const;
    std::optional<std::int64_t> uhr_restsekunden() const;
    void uhr_bedienen(Uhrbefehl b);
    void uhr_dauer_setzen(int minuten);
    // Opens the tournament file at pfad (the command line's file, a recent file).
    void datei_oeffnen(const QString& pfad);
    // The desk's report: points a : b for table t of round r.
    void ergebnis_gemeldet(int r, int t, std::int32_t a, std::int32_t b);
    // The desk while a tournament is open, else (or when "Tabellenformular" is checked) the page control.
    void ansicht_waehlen();
    ZuletztGeoeffnet& zuletzt() { return zuletzt_; }
    // Ctrl+P at the desk: the shown round's documents to the printer, without a question.
    void runde_drucken();
    void unterlagen_verbinden(UnterlagenMenue& u);

    // Before "Los" replaces the table: asks about unsaved changes and ends the tournament in the
    // window; false when the user cancels.
    bool vor_neuer_tabelle();
    // "Änderungen speichern?" when a tournament has no file or the box holds a table not saved
    // (with nur_von_hand: only one edited by hand since it was drawn); false when the user cancels
    // or a save fails.
    bool aenderungen_sichern(bool nur_von_hand = false);
    // "Los" has drawn a table into the box.
    void tabelle_erzeugt();
    // At the window's first activation, offer the recovery files that no running window holds.
    void wiederherstellung_beim_start() { wiederherstellung_offen_ = true; }
    void wiederherstellung_anbieten();

    // The results of the round view's entry.
    void ergebnis_gespeichert(int r, int t, std::int32_t a, std::int32_t b);
    void ergebnis_abgelehnt(int t, TTurnierform::Ablehnung grund);

    const Turnierleitung* turnier() const { return tl_ ? &*tl_ : nullptr; }
    // A team's report from a phone, taken in like a result typed at the desk and saved before the
    // phone hears of it; never a dialog, so that a report cannot block the desk.
    Meldeeingang tisch_melden(int r, int t, Team team, std::int32_t a, std::int32_t b);
    TischmeldungenPanel& tischmeldungen() { return *tischmeldungen_; }
    const QString& datei() const { return pfad_; }
    // Another program holds the open file's lock: the window only reads it.
    bool nur_lesen() const { return !sperrgrund_.empty(); }
    int ansicht_runde() const { return ansicht_runde_; }
    QLabel& statuszeile() { return ansicht_.statuszeile(); }
    // Where this window keeps its tournament without a name; empty while it keeps none.
    QString wiederherstellungsdatei() const { return sicherung_.gehalten() ? sicherung_.datei() : QString(); }

    void setNachfrage(std::unique_ptr<Nachfrage> n) { nachfrage_ = std::move(n); }
    void setDateiwahl(std::unique_ptr<Dateiwahl> d) { dateiwahl_ = std::move(d); }

signals:
    void turnier_gezeigt();  // the tournament shown changed or left the window

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // After every change: the view shows round r (0: the round being played), the box, the menu,
    // the file and the status line follow.
    void uebernehmen(const std::string& hinweis, int r = 0);
    void anzeigen();
    void tischmeldungen_verbinden();
    void tisch_oeffnen(int t, const QString& meldungen);
    void bestaetigte_uebernehmen();
    void tischmeldung_sofort_setzen(bool sofort);
    void tabelle_aktualisieren();
    enum class Gesichert { gespeichert, nicht_gespeichert, neu_geladen };  // neu_geladen: in place of the change
    Gesichert sichern();
    void menue_aktualisieren();
    void titel_aktualisieren();  // the window's title names the tournament
    void status(const QString& text);
    QString stand_text() const;
    // A refused step: its reason in a message box and in the status line.
    void ablehnen(const std::string& grund);
    // Takes over a tournament changed by a step on a copy, or refuses it.
    bool ausfuehren(const Turnierleitung& kopie, const Antwort& a, int r = 0);
    void beenden();  // the tournament leaves the window; its recovery file goes with it
    void blaettern(int schritt);  // the view one drawn round back or on
    // In a plan a withdrawal or a late entry redraws the rounds not yet played: the user agrees first.
    bool neu_auslosen_erlaubt(const QString& titel);
    void nach_aktivierung();
    // Offers the recovery file of the slot just taken; true when the user chose to restore it.
    bool verlassene_anbieten();

    // All of them or none, from the desk, the results dialog or the round view; false: refused, with why.
    Antwort ergebnisse_melden(const std::vector<Ergebniseintrag>& eintraege, int r);
    // Takes over a checked step's copy, saves it and refreshes the views; false: the file was reloaded instead.
    bool uebertragen(const Turnierleitung& kopie, const Antwort& a, int r);
    Ansichtsstand ansichtsstand() const;
    // --- the open file's lock, held while it is open, and its state on disk ---
    // Takes over the file just opened or saved with its lock, or with the reason it is only read.
    void datei_halten(const QString& pfad, std::optional<Dateisperre> sperre, Sperrstand stand);
    // Refuses saying why while the window only reads the file.
    bool schreiben_erlaubt();
    // Asks when the file changed on disk behind the window's back; ueberschreiben when it did not.
    Nachfrage::Dateikonflikt auf_platte_unveraendert();
    bool neu_laden();  // false: the file no longer opens, nothing changed

    TTurnierform& form_;
    UnterlagenMenue* unterlagen_ = nullptr;  // made after this, handed over by the window
    Turnieransicht ansicht_;  // the refresh of the views after every step
    ZuletztGeoeffnet zuletzt_;
    std::optional<Turnierleitung> tl_;
    QString pfad_;             // the tournament's file; empty: not named yet
    bool ungesichert_ = false; // the last save failed
    std::optional<Dateisperre> sperre_;  // of pfad_
    std::string sperrgrund_;             // why the window only reads pfad_; empty: it may save
    Dateistand stand_;                   // pfad_ as last read or written
    Wiederherstellung sicherung_;  // held while the tournament has no name
    int ansicht_runde_ = 0;
    std::unique_ptr<Nachfrage> nachfrage_;
    std::unique_ptr<Dateiwahl> dateiwahl_;
    bool aktiviert_ = false;
    bool wiederherstellung_offen_ = false;
    int erzeugt_stand_ = -1;                   // the box's revision right after "Los" drew into it
    std::unique_ptr<TischmeldungenPanel> tischmeldungen_;
    QAction tischmeldungen_zeigen_;
};

}  // namespace vemdo
