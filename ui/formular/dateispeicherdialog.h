// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog of the table: one filter "Vemdo_Turnier *.vdt", default extension rtf (what
// is written), a question before an existing file is replaced; never over a tournament's file,
// and a name with * or ? lists the files it matches instead of naming one. It opens in the working directory, later in the
// folder of the last confirmed save while that is an ordinary folder. The documents' PDF is saved
// through it with a kind of its own.
#pragma once

#include "ui/formular/speicherdialog.h"

#include <QString>

#include <memory>

class QFileDialog;
class QFileIconProvider;
class QWidget;

namespace vemdo {

// What a dialog saves: its one filter, the extension a name without one gets, the caption.
struct Dateiart {
    QString filter;
    QString endung;
    QString titel;             // empty: the system's own
    bool filter_zeigen = false;  // the pattern beside the filter's description
};

// What the dialog makes of a confirmed path: takes it, lists the files of a pattern, or refuses
// it with a message and stays open.
struct Dateiwahl_Pruefung {
    enum class Art { nehmen, muster, ablehnen } art = Art::nehmen;
    QString text;  // the pattern, or the message
};
Dateiwahl_Pruefung dateiwahl_pruefen(const QString& pfad);

// The table's kind, as the window has always saved it; PDF documents.
Dateiart tabellen_dateiart();
Dateiart pdf_dateiart();

class DateiSpeicherDialog final : public SpeicherDialog {
public:
    explicit DateiSpeicherDialog(QWidget* eltern, Dateiart art = tabellen_dateiart());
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
    Dateiart art_;
    QString ordner_;  // of the last confirmed save; empty: the working directory
    std::unique_ptr<QFileIconProvider> symbole_;  // names the listed files without reading them
};

}  // namespace vemdo
