// SPDX-License-Identifier: GPL-3.0-or-later
// "Neues Turnier…": the event (title, date, venue, start) with the document settings, a number of players or a names list (with the names read shown), the drawing
// (Swiss system or a fixed plan, thorough), the rounds of a plan, the scoring, the club rule and
// the seed.
#pragma once

#include "leitung/namen/namensliste.h"
#include "leitung/turnier/turnierleitung.h"
#include "ui/dialoge/turnierangabenfelder.h"
#include "ui/dialoge/wertungsfelder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cstdint>
#include <vector>

namespace vemdo {

class Dateiwahl;

class NeuesTurnierDialog final : public QDialog {
    Q_OBJECT
    // The frames come first: they are destroyed after the fields inside them.
    QGroupBox veranstaltung_rahmen_, spieler_rahmen_, auslosung_rahmen_, wertung_rahmen_;

public:
    NeuesTurnierDialog(Dateiwahl& dateiwahl, int spieler, int runden, std::uint32_t seed, QWidget* eltern);

    // Reads the list at pfad and shows its names; a bad list is shown with its first problem.
    void namensliste_laden(const QString& pfad);

    bool mit_namen() const { return namen_waehlen.isChecked(); }
    int spielerzahl() const { return spieler.value(); }
    const std::vector<Namenseintrag>& namen() const { return namen_; }
    // The settings as the fields hold them; nothing when the seed is not a number.
    std::optional<Turniervorgaben> vorgaben() const;

    Turnierangabenfelder angaben;
    QRadioButton anzahl_waehlen, namen_waehlen;
    QSpinBox spieler;
    QPushButton liste_waehlen;
    QPushButton mitglieder_waehlen;  // the members list: tick who is here tonight
    QString mitgliederdatei;         // the program's members file
    // The names of tonight's players, as from a list (with member numbers); info says where from.
    void namen_setzen(std::vector<Namenseintrag> namen, const QString& info);
    QLabel liste_info;
    QTableWidget vorschau;
    QRadioButton schweizer, plan;
    QCheckBox gruendlich;
    QSpinBox runden;
    QSpinBox geplante;  // Swiss: the rounds planned, 0 shown as "offen"
    Wertungsfelder wertung;
    QComboBox vorlage;  // the named scorings; the first entry stands for a scoring of no preset's
    QLabel wertung_info;  // the scoring in words, so that a tournament without victory points says so
    QPushButton vorlage_speichern, vorlage_loeschen;
    QCheckBox vereine_trennen;
    QLineEdit seed;
    QDialogButtonBox knoepfe;

    // The scoring in the fields kept under this name (replacing one of the same name) and chosen.
    void als_vorlage_speichern(const QString& name);

private:
    void felder_freigeben();
    void vorlagen_fuellen(const QString& gewaehlt);
    void vorlage_gewaehlt(int i);
    void wertung_geaendert();  // the preset that holds the fields' values is shown, and the scoring in words
    void vorlage_benennen();
    void vorlage_entfernen();
    void liste_suchen();
    void mitglieder_oeffnen();
    void namen_zeigen();

    Dateiwahl& dateiwahl_;
    std::vector<Namenseintrag> namen_;
    // Layouts after the widgets they arrange, outer ones first, so that each goes before its owner.
    QVBoxLayout ganz_;
    QHBoxLayout oben_;
    QVBoxLayout links_, rechts_, veranstaltung_spalte_, spieler_spalte_, wertung_spalte_;
    QHBoxLayout anzahl_zeile_, namen_zeile_, vorlage_zeile_;
    QFormLayout auslosung_form_;
};

}  // namespace vemdo
