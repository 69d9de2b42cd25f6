#include "ui/dateispeicherdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vemdo {

Dateiart tabellen_dateiart() {
    // The pattern stays out of the shown text, which already names it.
    return {QStringLiteral("Vemdo_Turnier *.vdt (*.vdt)"), QStringLiteral("vdt"), {}, false};
}

Dateiart pdf_dateiart() {
    return {QStringLiteral("PDF-Dokument (*.pdf)"), QStringLiteral("pdf"), QStringLiteral("Als PDF speichern"), true};
}

void DateiSpeicherDialog::einrichten(QFileDialog& d, const QString& vorschlag) const {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    if (!art_.titel.isEmpty()) d.setWindowTitle(art_.titel);
    d.setOption(QFileDialog::HideNameFilterDetails, !art_.filter_zeigen);
    d.setNameFilter(art_.filter);
    d.setDefaultSuffix(art_.endung);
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
