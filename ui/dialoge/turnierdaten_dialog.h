// SPDX-License-Identifier: GPL-3.0-or-later
// "Turnierdaten…": title, date, venue and start time of the tournament, its document settings and its prize money,
// changeable at any time; the documents and the window's title show them.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "ui/dialoge/turnierangabenfelder.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vemdo {

class TurnierdatenDialog final : public QDialog {
    Q_OBJECT
public:
    TurnierdatenDialog(const Turnierleitung& tl, QWidget* eltern);

    // The prize money read through the one reading of amounts and lists, or why not (German).
    Resultat<Preisregel> preisregel() const;

    Turnierangabenfelder angaben;
    QGroupBox preisgeld;
    QComboBox preisart;  // keine, Anteile in Prozent, feste Preise in Euro
    QLineEdit preise;    // "30,20,15" or "50,30,20"
    QLineEdit topf;      // "250,00"; empty: the entry fees paid
    QDialogButtonBox knoepfe;

private:
    QVBoxLayout spalte_;
    QFormLayout preis_felder_;
};

}  // namespace vemdo
