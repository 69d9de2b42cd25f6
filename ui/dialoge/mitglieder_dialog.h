// SPDX-License-Identifier: GPL-3.0-or-later
// The club's members beside the names list of "Neues Turnier…": tick who is here tonight, add a
// guest (and, if wished, to the list), read the list from a spreadsheet or write it to one. The
// list is the program's members file, saved whole under its lock.
#pragma once

#include "leitung/namen/mitglieder.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace vemdo {

// The members file of the program: mitglieder.json in its data folder.
QString standard_mitgliederdatei();

class MitgliederDialog final : public QDialog {
    Q_OBJECT
public:
    // Asks for a spreadsheet file to read (lesen) or to write; nothing on cancel. Tests answer in its place.
    using Dateifrage = std::function<std::optional<QString>(bool lesen)>;

    MitgliederDialog(QString datei, QWidget* eltern);
    void setDateifrage(Dateifrage f) { frage_ = std::move(f); }

    // Tonight's players: the ticked members, then the guests, in the list's order.
    std::vector<Namenseintrag> anwesende() const;

    void gast_eintragen();
    void importieren();
    void exportieren();

    QTableWidget liste;  // Heute, Nr, Name, Verein; active members ticked to begin with
    QLineEdit gast_name, gast_verein;
    QCheckBox gast_aufnehmen;
    QPushButton gast, import_csv, export_csv;
    QLabel meldung;
    QDialogButtonBox knoepfe;

private:
    void zeigen();
    bool speichern();

    QString datei_;
    QString unlesbar_;  // why the file was refused; then it is never written over
    std::vector<Mitglied> mitglieder_;
    std::vector<bool> heute_;
    std::vector<Namenseintrag> gaeste_;  // not on the list
    Dateifrage frage_;
    QVBoxLayout ganz_;
    QHBoxLayout gast_zeile_, datei_zeile_;
};

}  // namespace vemdo
