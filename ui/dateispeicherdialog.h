// The save dialog of the table: one filter "Vemdo_Turnier *.vdt", default extension vdt, a
// question before an existing file is replaced. It opens in the working directory, later in the
// folder of the last confirmed save while that is an ordinary folder.
#pragma once

#include "ui/speicherdialog.h"

#include <memory>

class QFileDialog;
class QFileIconProvider;
class QWidget;

namespace vemdo {

class DateiSpeicherDialog final : public SpeicherDialog {
public:
    explicit DateiSpeicherDialog(QWidget* eltern);
    ~DateiSpeicherDialog() override;
    std::optional<QString> ausfuehren(const QString& vorschlag) override;
    // The settings of every opening, apart so that they can be checked without showing it.
    void einrichten(QFileDialog& d, const QString& vorschlag) const;
    // Remembers the folder of a confirmed save for the next opening.
    void gespeichert_in(const QString& pfad);
    // The folder that the next opening shows.
    QString startordner() const;

private:
    QWidget* eltern_;
    QString ordner_;  // of the last confirmed save; empty: the working directory
    std::unique_ptr<QFileIconProvider> symbole_;  // names the listed files without reading them
};

}  // namespace vemdo
