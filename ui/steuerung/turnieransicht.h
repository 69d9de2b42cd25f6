// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh of the window's views after every step of the tournament: the form's round view,
// the desk, the table box, the menu's entries, the window's title and the status line. It reads
// the tournament and changes nothing in it; with no tournament the form is as laid out.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "ui/steuerung/wiederherstellung.h"

#include <QLabel>
#include <QString>

#include <string>
#include <vector>

namespace vemdo {

class Formular;
class Pult;
class TurnierMenue;
class UnterlagenMenue;

// What the views show: the tournament (none: the form alone), its shown round and its file.
struct Ansichtsstand {
    const Turnierleitung* turnier = nullptr;
    int runde = 0;               // shown; 0: none drawn
    QString pfad;                // empty: not named yet
    bool gesichert = true;       // a tournament without a file has its recovery file
};

class Turnieransicht {
public:
    Turnieransicht(Formular& form, Pult& pult, TurnierMenue& menue);

    // The round view and the desk show the round; with nur_ergebnisse a form hidden behind the
    // desk is brought up to date only when it is shown again.
    void zeigen(const Ansichtsstand& s, bool nur_ergebnisse = false);
    // The box holds the tournament's table, read-only; only a change of the drawn rounds rewrites it.
    void tabelle(const Turnierleitung& tl);
    void menue(const Ansichtsstand& s);
    void titel(const Ansichtsstand& s);
    // The desk while a tournament is open (unless "Tabellenformular" is checked), else the page
    // control; true when the desk has just come up.
    bool ansicht_waehlen(const Ansichtsstand& s);
    // The tournament has left the window: the box takes typing again.
    void leeren();
    QString stand_text(const Ansichtsstand& s) const;
    void status(const QString& text);

    QLabel& statuszeile() { return status_; }
    // The season in use, named in the title beside the tournament; empty: none.
    void serie_setzen(const QString& name) { serie_ = name; }
    void unterlagen_setzen(UnterlagenMenue& u) { unterlagen_ = &u; }

private:
    // Strg+Z and Strg+Umschalt+Z named by the steps they concern, from the file's history.
    void rueckgaengig_benennen(const Turnierleitung* tl);
    QString pult_titel(const Ansichtsstand& s) const;
    static QString pult_unterzeile(const Turnierleitung& tl);
    static QString stand_vor_runde_1(const Turnierleitung& tl);
    void pult_platz_schaffen();
    void form_zeigen(const Ansichtsstand& s);

    Formular& form_;
    Pult& pult_;
    TurnierMenue& menue_;
    UnterlagenMenue* unterlagen_ = nullptr;  // made after the window's controller, handed over
    QLabel status_;
    QString serie_;
    std::vector<std::string> tabelle_zeilen_;  // the lines last written into the box
    bool form_veraltet_ = false;  // the hidden form lacks results the desk has shown
};

}  // namespace vemdo
