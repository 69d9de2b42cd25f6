// SPDX-License-Identifier: GPL-3.0-or-later
// The main form's 45 components and the few parts added to them, named as the organiser's
// documentation names them. Declared parent first, so that destruction (in reverse order) removes
// every child before its parent. Only the form itself (and the tests' access) sees them.
#pragma once

#include "ui/bausteine/eingabefeld.h"
#include "ui/formular/drawgrid.h"
#include "ui/formular/gruendlich_lauf.h"
#include "ui/formular/panel.h"
#include "ui/formular/speicherdialog.h"
#include "ui/formular/spinedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include <memory>

namespace vemdo {

struct Turnierformteile {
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
    QLabel tabelle_hinweis;         // below the box while it shows a tournament, read-only
    std::unique_ptr<GruendlichLauf> gruendlich_lauf;

    std::unique_ptr<SpeicherDialog> SaveDialog1;
};

}  // namespace vemdo
