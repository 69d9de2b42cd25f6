// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and saving the documents for the window: the choice in UnterlagenDialog, then the
// print preview (and from it the printer) or the save dialog and an atomic write of the PDF.
// The data come fresh from the source at every request.
#pragma once

#include "ui/bausteine/fehlermeldung.h"
#include "ui/formular/speicherdialog.h"
#include "ui/unterlagen/unterlagen_dialog.h"

#include <QPrinter>

#include <functional>
#include <memory>
#include <optional>

class QPrintPreviewDialog;
class QWidget;

namespace vemdo {

using Unterlagenquelle = std::function<Unterlagen()>;

class UnterlagenDruck {
public:
    // Asks for the documents and rounds; nothing on cancel. Tests answer in its place.
    using Wahlfrage = std::function<std::optional<Unterlagenwahl>(UnterlagenDialog::Zweck, const Unterlagen&)>;

    UnterlagenDruck(QWidget& fenster, Unterlagenquelle quelle);
    ~UnterlagenDruck();

    void drucken();            // "Drucken…"
    void als_pdf_speichern();  // "Als PDF speichern…"
    // The documents of round r straight to the printer, without a question: the pages printed, 0 on failure.
    int runde_drucken(int r, const std::vector<Unterlage>& arten);
    // Which documents runde_drucken prints, from the user's settings; Tischkarten and Aushang unless set.
    static std::vector<Unterlage> schnelldruck_arten();

    // The preview of the chosen documents on the printer, not yet shown; every repaint of the
    // preview and the print from it paint the same pages.
    std::unique_ptr<QPrintPreviewDialog> vorschau(QPrinter& drucker, const Unterlagen& u, const Druckauswahl& a);
    QPrinter& drucker();

    void setWahlfrage(Wahlfrage w) { wahlfrage_ = std::move(w); }
    void setSpeicherDialog(std::unique_ptr<SpeicherDialog> d) { speicherdialog_ = std::move(d); }
    void setFehlermeldung(std::unique_ptr<Fehlermeldung> m) { fehlermeldung_ = std::move(m); }

private:
    QWidget& fenster_;
    Unterlagenquelle quelle_;
    Wahlfrage wahlfrage_;
    std::unique_ptr<SpeicherDialog> speicherdialog_;
    std::unique_ptr<Fehlermeldung> fehlermeldung_;
    // Made at the first print, as it asks the system for its printers; keeps the printer and page
    // chosen in the preview for the next print.
    std::unique_ptr<QPrinter> drucker_;
};

}  // namespace vemdo
