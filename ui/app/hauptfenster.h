// SPDX-License-Identifier: GPL-3.0-or-later
// The one main window: the specified form as its top-level widget, and around it what runs a
// tournament, made and connected here: the menu bar, the desk, the controller, the documents,
// the season, the phone pages' server and the round clock.
#pragma once

#include "ui/formular/turnierform.h"

#include <QObject>

#include <memory>

namespace vemdo {

class Pult;
class RundenuhrSteuerung;
class SerienMenue;
class Telefonfreigabe;
class Webveroeffentlichung;
class TurnierMenue;
class Turniersteuerung;
class UnterlagenMenue;

class Hauptfenster final : public QObject {
    Q_OBJECT
public:
    Hauptfenster();
    ~Hauptfenster() override;

    TTurnierform& form() { return form_; }  // the window shown
    TurnierMenue& menue() { return *menue_; }
    Turniersteuerung& steuerung() { return *steuerung_; }
    Pult& pult() { return *pult_; }  // the desk, shown in place of the page control while a tournament is open
    UnterlagenMenue& unterlagen() { return *unterlagen_; }    // printing, PDF and the projector window
    SerienMenue& serie() { return *serie_; }                  // the season over several evenings
    RundenuhrSteuerung& rundenuhr() { return *rundenuhr_; }  // "Turnier → Rundenuhr…"
    Telefonfreigabe& telefone() { return *telefone_; }       // the phone pages' server
    Webveroeffentlichung& webseite() { return *webseite_; }  // the club's web site kept current

private:
    void menue_verbinden();
    void form_verbinden();

    TTurnierform form_;  // first: every part below is a child of it or watches it, and leaves before it
    std::unique_ptr<TurnierMenue> menue_;
    std::unique_ptr<Pult> pult_;
    std::unique_ptr<Turniersteuerung> steuerung_;
    std::unique_ptr<UnterlagenMenue> unterlagen_;  // after the menus: its entries leave them first
    std::unique_ptr<SerienMenue> serie_;           // the season: its own menu and dialogs
    std::unique_ptr<Telefonfreigabe> telefone_;    // after the tournament it shows
    std::unique_ptr<Webveroeffentlichung> webseite_;  // likewise
    std::unique_ptr<RundenuhrSteuerung> rundenuhr_;  // the round clock's window
};

}  // namespace vemdo
