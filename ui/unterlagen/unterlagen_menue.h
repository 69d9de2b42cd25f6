// SPDX-License-Identifier: GPL-3.0-or-later
// The documents in the window's menus: "Drucken…" (Ctrl+P) and "Als PDF speichern…" in the
// given file menu (before the given entry, else at its end), "Aushang am Bildschirm" in the given
// view menu. Owns the printing and the projector window.
#pragma once

#include "ui/unterlagen/aushang_fenster.h"
#include "ui/unterlagen/unterlagen_druck.h"

#include <QAction>
#include <QObject>

class QMenu;

namespace vemdo {

class UnterlagenMenue final : public QObject {
    Q_OBJECT
public:
    UnterlagenMenue(QMenu* datei, QMenu* ansicht, QWidget& fenster, Unterlagenquelle quelle, QAction* vor = nullptr);

    QAction drucken, als_pdf, aushang;
    QAction runde_drucken;  // the round's documents without a question; the owner connects it and gives it a menu
    UnterlagenDruck& druck() { return druck_; }
    AushangFenster& aushang_fenster() { return aushang_fenster_; }

private:
    UnterlagenDruck druck_;
    AushangFenster aushang_fenster_;
};

}  // namespace vemdo
