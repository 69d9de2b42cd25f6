// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a tournament round by round for the window: the menu's entries and their dialogs, the
// results reported by the desk and the round view. It sees the main form only through what a
// controller may ask of it (Formular), and the desk and the menu bar the window made. It wires three parts together: the tournament
// and its file (Turnierakte: open, save, the lock, recovery), the window's side of the tournament
// layer's one step runner (Schrittlauf) and the refresh of the views (Turnieransicht). Without a tournament the window
// works as before.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "ui/bausteine/nachfrage.h"
#include "ui/steuerung/schrittlauf.h"
#include "ui/formular/formular.h"
#include "ui/pult/tischmeldungen_panel.h"
#include "ui/steuerung/turnierakte.h"
#include "ui/steuerung/turnieransicht.h"

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace vemdo {

class Pult;
class TurnierMenue;
class VerlaufDialog;
class UnterlagenMenue;

class Turniersteuerung final : public QObject {
    Q_OBJECT
public:
    Turniersteuerung(Formular& form, Pult& pult, TurnierMenue& menue);
    ~Turniersteuerung() override;

    // The menu's entries.
    void neues_turnier();
    void naechste_runde();
    void ergebnisse();
    void anwesenheit();
    void abmelden();
    void nachmelden();
    void zuruecknehmen();
    void wertung();
    void turnierdaten();
    void rangliste();
    void preisliste();
    // Finished once every table of the last round has its result; opened again on a question.
    void abschliessen();
    void wieder_oeffnen();
    // The history (ui/steuerung/turniersteuerung_verlauf.cpp): Strg+Z, Strg+Umschalt+Z, the
    // dialog, and the desk's table's own history (Strg+H).
    void rueckgaengig();
    void wiederherstellen();
    void verlauf();
    void tischverlauf();
    // Keeps the address the phone pages are served at in the tournament file.
    void netzadresse_merken(const std::string& adresse);
    // Keeps with it whether the pages are served there still, and with the tables' reports.
    void netzfreigabe_merken(const std::string& adresse, Netzfreigabe f);
    void vorige_runde();
    void naechste_ansicht();

    // The round clock of the open tournament (none without one) and its seconds left now; the
    // desk's buttons and the duration, through the tournament layer and saved at once.
    std::optional<Rundenuhr> rundenuhr() const;
    std::optional<std::int64_t> uhr_restsekunden() const;
    void uhr_bedienen(Uhrbefehl b);
    void uhr_dauer_setzen(int minuten);
    // The desk's report: points a : b for table t of round r.
    void ergebnis_gemeldet(int r, int t, std::int32_t a, std::int32_t b);
    // The desk while a tournament is open, else (or when "Tabellenformular" is checked) the page control.
    void ansicht_waehlen();
    // Ctrl+P at the desk: the shown round's documents to the printer, without a question.
    void runde_drucken();
    void unterlagen_verbinden(UnterlagenMenue& u);

    // At the window's first activation, offer the recovery files that no running window holds.
    void wiederherstellung_beim_start() { wiederherstellung_offen_ = true; }

    // The results of the round view's entry.
    void ergebnis_gespeichert(int r, int t, std::int32_t a, std::int32_t b);
    void ergebnis_abgelehnt(int t, Formular::Ablehnung grund);

    // The tournament and its file, opened, saved and recovered.
    Turnierakte& akte() { return akte_; }
    const Turnierleitung* turnier() const { return akte_.turnier(); }
    // A team's report from a phone, through the same runner and save as a result typed at the desk,
    // by a phone's rule, and saved before the phone hears of it; never a dialog, so that a report
    // cannot block the desk.
    // adresse: the phone's, for the history's source.
    Meldeeingang tisch_melden(int r, int t, Team team, std::int32_t a, std::int32_t b, const std::string& adresse = {});
    // A check-in from the door page, likewise saved before the phone hears of it.
    Anmeldeeingang anmelden(const Anmeldewunsch& w);
    TischmeldungenPanel& tischmeldungen() { return *tischmeldungen_; }
    int ansicht_runde() const { return ansicht_runde_; }
    QLabel& statuszeile() { return ansicht_.statuszeile(); }
    // The season made or opened: named in the title, and said in the status line.
    void serie_zeigen(const QString& name, const QString& meldung);

signals:
    void turnier_gezeigt();  // the tournament shown changed or left the window

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void akte_verbinden();
    void lauf_verbinden();
    // A tournament came in: the views show it from its first open table.
    void eingelegt(const QString& hinweis);
    void geschlossen();
    // After every change: the view shows round r (0: the round being played), the box, the menu,
    // the title and the status line follow.
    void uebernehmen(const QString& hinweis, int r = 0, Aenderung was = Aenderung::alles);
    void anzeigen(Aenderung was = Aenderung::alles);
    void tischmeldungen_verbinden();
    void tisch_oeffnen(int t, const QString& meldungen);
    void bestaetigte_uebernehmen();
    void tischmeldung_sofort_setzen(bool sofort);
    void menue_aktualisieren();
    void verlauf_zeigen(int r, int t);
    void schritte_zuruecknehmen(VerlaufDialog& d, int nr);
    void titel_aktualisieren();  // the window's title names the tournament
    void status(const QString& text);
    // A refused step: its reason in a message box and in the status line.
    void ablehnen(const std::string& grund) { akte_.ablehnen(grund); }
    Nachfrage& nachfrage() { return akte_.nachfrage(); }
    // A step on the shown round (r: the round to show after it).
    std::optional<Antwort> schritt(const std::function<Antwort(Turnierleitung&)>& f, int r) { return lauf_.laufen(f, r); }
    void blaettern(int schritt);  // the view one drawn round back or on
    // In a plan a withdrawal or a late entry redraws the rounds not yet played: the user agrees first.
    bool neu_auslosen_erlaubt(const QString& titel);
    void nach_aktivierung();
    Ansichtsstand ansichtsstand() const;

    Formular& form_;
    Pult& pult_;
    TurnierMenue& menue_;
    UnterlagenMenue* unterlagen_ = nullptr;  // made after this, handed over by the window
    Turnierakte akte_;          // the tournament and its file
    Schrittlauf lauf_;          // every step that changes it
    Turnieransicht ansicht_;    // the refresh of the views after every step
    int ansicht_runde_ = 0;
    bool aktiviert_ = false;
    bool wiederherstellung_offen_ = false;
    std::unique_ptr<TischmeldungenPanel> tischmeldungen_;
    QAction tischmeldungen_zeigen_;
};

}  // namespace vemdo
