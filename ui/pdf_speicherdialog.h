// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of the documents: PDF files, default extension pdf, the question before an
// existing file is replaced. It opens in the working directory, later in the last folder chosen.
#pragma once

#include "ui/speicherdialog.h"

class QFileDialog;
class QWidget;

namespace vemdo {

class PdfSpeicherDialog final : public SpeicherDialog {
public:
    explicit PdfSpeicherDialog(QWidget* eltern) : eltern_(eltern) {}
    std::optional<QString> ausfuehren(const QString& vorschlag) override;
    void einrichten(QFileDialog& d, const QString& vorschlag) const;

private:
    QWidget* eltern_;
    QString ordner_;
};

}  // namespace vemdo
