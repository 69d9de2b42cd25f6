// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vemdo {

namespace {

// Lets the user pick a tournament to open, a place to save one or a name list to read, and returns
// the path or std::nullopt after a cancel. The three dialogs share ordner_, the folder of the last
// file confirmed in any of them, so each opens where the previous one ended. While it is empty
// they start in the working directory.
const QString turnier_filter = QStringLiteral("Vemdo_Turnier *.vdt (*.vdt)");
const QString namen_filter = QStringLiteral("Namenslisten (*.csv *.txt);;Alle Dateien (*)");

}  // namespace

std::optional<QString> DateiwahlDialoge::turnier_oeffnen() {
    const QString pfad = QFileDialog::getOpenFileName(eltern_, QStringLiteral("Turnier öffnen"),
                                                      ordner_.isEmpty() ? QDir::currentPath() : ordner_,
                                                      turnier_filter);
    // An empty path is how getOpenFileName reports a cancel; returning here leaves ordner_ at the
    // last confirmed folder.
    if (pfad.isEmpty()) return std::nullopt;
    ordner_ = QFileInfo(pfad).absolutePath();
    return pfad;
}

std::optional<QString> DateiwahlDialoge::turnier_speichern(const QString& vorschlag) {
    QFileDialog d(eltern_, QStringLiteral("Turnier speichern"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(turnier_filter);
    // Completes a name typed without an extension: "Pokal" becomes "Pokal.vdt". This needs a
    // dialog object, since the static getSaveFileName takes no default suffix.
    d.setDefaultSuffix(QStringLiteral("vdt"));
    d.setDirectory(ordner_.isEmpty() ? QDir::currentPath() : ordner_);
    // Comes after setDirectory, so that a bare file name is proposed inside the starting folder.
    d.selectFile(vorschlag);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString pfad = d.selectedFiles().constFirst();
    ordner_ = QFileInfo(pfad).absolutePath();
    return pfad;
}

std::optional<QString> DateiwahlDialoge::namensliste_oeffnen() {
    const QString pfad = QFileDialog::getOpenFileName(eltern_, QStringLiteral("Namensliste lesen"),
                                                      ordner_.isEmpty() ? QDir::currentPath() : ordner_,
                                                      namen_filter);
    if (pfad.isEmpty()) return std::nullopt;
    ordner_ = QFileInfo(pfad).absolutePath();
    return pfad;
}

}  // namespace vemdo
