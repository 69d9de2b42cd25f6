// SPDX-License-Identifier: GPL-3.0-or-later
// The choice before printing or saving as PDF: which documents, all drawn rounds or one, and for
// a PDF the paper. The standings can be chosen once results exist.
#pragma once

#include "unterlagen/druck.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include <array>

namespace vemdo {

struct Unterlagenwahl {
    Druckauswahl auswahl;
    Papier papier = Papier::a4;
};

class UnterlagenDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Zweck { drucken, pdf };

    UnterlagenDialog(Zweck zweck, const Unterlagen& u, QWidget* eltern);
    Unterlagenwahl wahl() const;

    // Frames before their children, layouts after everything they arrange, each nested one after
    // its parent: destroyed in reverse order, nothing is deleted twice.
    QGroupBox dokumente;
    QGroupBox runden;
    std::array<QCheckBox, alle_unterlagen.size()> arten;
    QRadioButton alle_runden;
    QRadioButton eine_runde;
    QSpinBox runde;
    QComboBox papier;
    QLabel hinweis;
    QDialogButtonBox knoepfe;

private:
    QButtonGroup rundenwahl_;
    QVBoxLayout aufbau_;
    QVBoxLayout dokumente_spalte_;
    QVBoxLayout runden_spalte_;
    QHBoxLayout eine_runde_zeile_;
    QFormLayout papier_zeile_;
    void pruefen();  // OK only with something to print
    void rangliste_benennen();  // "Rangliste (nach Runde K)" for the round chosen
    bool runden_vorhanden_ = false;
    int ausgewertet_ = 0;  // the rounds the standings count; 0: no standings
};

}  // namespace vemdo
