#include "ui/dateispeicherdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vemdo {

void DateiSpeicherDialog::einrichten(QFileDialog& d, const QString& vorschlag) const {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // The pattern stays out of the shown text, which already names it.
    d.setOption(QFileDialog::HideNameFilterDetails);
    d.setNameFilter(QStringLiteral("Vemdo_Turnier *.vdt (*.vdt)"));
    d.setDefaultSuffix(QStringLiteral("vdt"));
    d.setDirectory(ordner_.isEmpty() ? QDir::currentPath() : ordner_);
    d.selectFile(vorschlag);
}

std::optional<QString> DateiSpeicherDialog::ausfuehren(const QString& vorschlag) {
    QFileDialog d(eltern_);
    einrichten(d, vorschlag);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString pfad = d.selectedFiles().constFirst();
    ordner_ = QFileInfo(pfad).absolutePath();
    return pfad;
}

}  // namespace vemdo
