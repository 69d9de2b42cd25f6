// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pdf_speicherdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vemdo {

void PdfSpeicherDialog::einrichten(QFileDialog& d, const QString& vorschlag) const {
    d.setWindowTitle(QStringLiteral("Als PDF speichern"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(QStringLiteral("PDF-Dokument (*.pdf)"));
    // A name typed without an extension gets this one: "Liste" comes back as "Liste.pdf".
    d.setDefaultSuffix(QStringLiteral("pdf"));
    d.setDirectory(ordner_.isEmpty() ? QDir::currentPath() : ordner_);
    d.selectFile(vorschlag);
}

std::optional<QString> PdfSpeicherDialog::ausfuehren(const QString& vorschlag) {
    QFileDialog d(eltern_);
    einrichten(d, vorschlag);
    // Cancelling returns before ordner_ is touched, so the folder remembered from an earlier
    // choice stays.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString pfad = d.selectedFiles().constFirst();
    // Only the folder is kept, for the next einrichten: after /a/b/Liste.pdf the dialog opens in
    // /a/b.
    ordner_ = QFileInfo(pfad).absolutePath();
    return pfad;
}

}  // namespace vemdo
