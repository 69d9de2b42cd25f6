// SPDX-License-Identifier: GPL-3.0-or-later
// The one main window with its 45 components. Components are value members declared parent
// first, so that destruction (in reverse order) removes every child before its parent.
#pragma once

#include "core/engine.h"
#include "core/gruendlich.h"
#include "generator/tabellenlauf.h"
#include "ui/formular/drawgrid.h"
#include "ui/bausteine/eingabefeld.h"
#include "ui/bausteine/fehlermeldung.h"
#include "ui/formular/panel.h"
#include "ui/formular/spinedit.h"
#include "ui/formular/speicherdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include <memory>

namespace vemdo {

class GruendlichLauf;
class Pult;
class Turniersteuerung;
class RundenuhrSteuerung;
class Telefonfreigabe;
class TurnierMenue;
class UnterlagenMenue;
class SerienMenue;

class TTurnierform : public QWidget {
    Q_OBJECT
public:
    explicit TTurnierform(QWidget* parent = nullptr);
    ~TTurnierform() override;

    // Engine operations as methods of the window: they work on the window's one state.
    void runde_initialisieren();
    void setz(int p, int t, int s);
    void paaren();
    void FormActivate();
    void beenden1Click();
    void anzeigen1Click();
    void Rang_GridDrawCell(Leinwand& canvas, int ACol, int ARow, const QRect& Rect, bool selected);
    void Tisch_GridDrawCell(Leinwand& canvas, int ACol, int ARow, const QRect& Rect, bool selected);
    void Edit1Exit();
    void Edit2Exit();
    void Edit1KeyPress(char& Key);
    void Edit2KeyPress(char& Key);
    void zwischenranglisteneu1Click();
    void LosClick();
    void SpeichernClick();

    // The round view and the result entry: grid callbacks and field events, made in the constructor.
    void runde_verbinden();
    // Opens the result entry for table t of the current round; false when t cannot be edited.
    bool ergebnis_oeffnen(int t);

    Turnier& turnier() { return *turnier_; }
    const Turnier& turnier() const { return *turnier_; }
    Zufall& zufall() { return zufall_; }
    const Einstellungen& einstellungen() const;
    Rundenansicht& ansicht();
    // Replaces the save dialog (tests answer in its place).
    void setSpeicherDialog(std::unique_ptr<SpeicherDialog> d);
    // Replaces the error box of the file errors (tests read the message in its place).
    void setFehlermeldung(std::unique_ptr<Fehlermeldung> m);

    // The menu bar and the tournament run round by round through it.
    TurnierMenue& menue() { return *menue_; }
    Turniersteuerung& steuerung() { return *steuerung_; }
    Pult& pult() { return *pult_; }  // the desk, shown in place of the page control while a tournament is open
    UnterlagenMenue& unterlagen() { return *unterlagen_; }    // printing, PDF and the projector window
    SerienMenue& serie() { return *serie_; }                  // the season over several evenings
    RundenuhrSteuerung& rundenuhr() { return *rundenuhr_; }  // "Turnier → Rundenuhr…"
    Telefonfreigabe& telefone() { return *telefone_; }       // the phone pages' server

    // Why the result entry did not take a field or a pair.
    enum class Ablehnung { keine_zahl_a, keine_zahl_b, paar_passt_nicht };

signals:
    // The result entry took both points of table t of round r: a report (r, t, a, b) for whoever runs a tournament.
    void ergebnisGespeichert(int r, int t, std::int32_t a, std::int32_t b);
    void ergebnisAbgelehnt(int t, TTurnierform::Ablehnung grund);

protected:
    bool event(QEvent* e) override;

public:
    // The window's components, named as the organiser's documentation names them.
    QTabWidget Optionen;
    QWidget Tab_Optionen;
    QWidget Tab_Runde;
    QWidget TabSheet1;
    QWidget TabSheet2;

    QGroupBox GroupBox2;
    QLabel Label5;
    QRadioButton letzteRundenormal;
    QRadioButton letzteRundespeziell;
    SpinEdit letzteRundeAnzahl;
    QGroupBox Siegpunkte;
    QLabel Label_Sieg;
    QLabel Label7;
    QLabel Label8;
    QLabel Label9;
    SpinEdit S_Sieg;
    SpinEdit S_Unentschieden;
    SpinEdit S_Freilos;
    SpinEdit S_1000;
    SpinEdit S_Spielp_Freilos;
    QGroupBox GroupBox3;
    QLabel Label10;
    QLabel Label11;
    SpinEdit S_Siegpdiff;
    QCheckBox Tausch_Summenoptimiert;

    DrawGrid Rang_Grid;
    DrawGrid Tisch_Grid;
    Panel Respanel;
    Eingabefeld Edit1;
    Eingabefeld Edit2;

    QPlainTextEdit Memo1;

    QLabel Label2;
    QLabel Label12;
    QLabel Label13;
    QLabel Label3;
    QLabel Label4;
    SpinEdit Anzahl_Runden;
    SpinEdit S_Anzahl_Spieler;
    QPushButton Los;
    QTextEdit Tabelle_Edit;
    QCheckBox Anzahl_Wiederbeg;
    QPushButton Speichern;
    SpinEdit nachtischen;
    SpinEdit leerzeilen;
    QCheckBox gruendlich;           // "gründlich auslosen": "Los" runs the thorough search first
    QLabel gruendlich_hinweis;      // says when the search stopped at its time limit
    std::unique_ptr<GruendlichLauf> gruendlich_lauf;

    std::unique_ptr<SpeicherDialog> SaveDialog1;

private:
    std::unique_ptr<Turnier> turnier_;
    Zufall zufall_;
    std::unique_ptr<Einstellungen> einstellungen_;  // reads the hidden option controls
    std::unique_ptr<Rundenansicht> ansicht_;        // sizes and repaints the two grids
    bool aktiviert_ = false;                         // FormActivate runs on the first activation only
    bool gezeigt_ = false;                           // placed on the screen at the first showing
    std::unique_ptr<Fehlermeldung> fehlermeldung_;   // the error box of SpeichernClick
    bool im_feldwechsel_ = false;                    // an exit handler is moving the focus
    void feld_verlassen(void (TTurnierform::*exit)());
    void in_bildschirm_einpassen();
    void tabelle_schreiben(const Rundenpaarung& paarung);
    void gruendlich_starten();
    void gruendlich_fertig(const Auslosungsplan& plan, bool zeitgrenze_erreicht);
    void eingaben_sperren(bool gesperrt);
    std::unique_ptr<TurnierMenue> menue_;
    std::unique_ptr<Pult> pult_;
    std::unique_ptr<Turniersteuerung> steuerung_;
    std::unique_ptr<UnterlagenMenue> unterlagen_;  // after the menus: its entries leave them first
    std::unique_ptr<SerienMenue> serie_;           // the season: its own menu and dialogs
    std::unique_ptr<Telefonfreigabe> telefone_;    // after the tournament it shows
    std::unique_ptr<RundenuhrSteuerung> rundenuhr_;  // the round clock's window
    void menue_verbinden();
};

}  // namespace vemdo
