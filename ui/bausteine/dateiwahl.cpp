// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bausteine/dateiwahl.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vemdo {

namespace {

// Asks for files with Qt's dialogs and gives back the chosen path, or nothing when the user
// cancels. The dialogs share ordner_: a choice stores its folder there, and the next dialog opens
// in it, whether it is for a tournament or a names list. A cancelled dialog leaves the folder as
// it was.
const QString turnier_filter = QStringLiteral("Vemdo_Turnier *.vdt (*.vdt)");
const QString namen_filter = QStringLiteral("Namenslisten (*.csv *.txt);;Alle Dateien (*)");

}  // namespace

std::optional<QString> DateiwahlDialoge::turnier_oeffnen() {
    return oeffnen_mit(QStringLiteral("Turnier öffnen"), turnier_filter);
}

std::optional<QString> DateiwahlDialoge::turnier_speichern(const QString& vorschlag) {
    // Set up as an object because the static getSaveFileName takes no default suffix: with it, a
    // typed "liga" comes back as "liga.vdt".
    QFileDialog d(eltern_, QStringLiteral("Turnier speichern"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(turnier_filter);
    d.setDefaultSuffix(QStringLiteral("vdt"));
    d.setDirectory(ordner_.isEmpty() ? QDir::currentPath() : ordner_);
    d.selectFile(vorschlag);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString pfad = d.selectedFiles().constFirst();
    ordner_ = QFileInfo(pfad).absolutePath();
    return pfad;
}

std::optional<QString> DateiwahlDialoge::namensliste_oeffnen() {
    return oeffnen_mit(QStringLiteral("Namensliste lesen"), namen_filter);
}

std::optional<QString> DateiwahlDialoge::oeffnen_mit(const QString& titel, const QString& filter) {
    const QString pfad =
        QFileDialog::getOpenFileName(eltern_, titel, ordner_.isEmpty() ? QDir::currentPath() : ordner_, filter);
    if (pfad.isEmpty()) return std::nullopt;
    ordner_ = QFileInfo(pfad).absolutePath();
    return pfad;
}

}  // namespace vemdo
