// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unterlagen/unterlagen_menue.h"

#include <QMenu>

namespace vemdo {

// Builds the actions for the documents, wires the first three to the printing object and the
// projector window it owns, and places them in the menus it is given. Either menu may be null: its
// entries are then left out, but the actions exist and stay connected.
UnterlagenMenue::UnterlagenMenue(QMenu* datei, QMenu* ansicht, QWidget& fenster, Unterlagenquelle quelle, QAction* vor)
    : drucken(QStringLiteral("&Drucken…")), als_pdf(QStringLiteral("Als &PDF speichern…")),
      aushang(QStringLiteral("&Aushang am Bildschirm")), runde_drucken(QStringLiteral("Runde druc&ken")), druck_(fenster, quelle), aushang_fenster_(quelle, &fenster) {
    drucken.setShortcut(QKeySequence::Print);
    connect(&drucken, &QAction::triggered, this, [this] { druck_.drucken(); });
    connect(&als_pdf, &QAction::triggered, this, [this] { druck_.als_pdf_speichern(); });
    connect(&aushang, &QAction::triggered, &aushang_fenster_, &AushangFenster::zeigen);
    if (datei) {
        datei->insertAction(vor, &drucken);
        datei->insertAction(vor, &als_pdf);
        datei->insertSeparator(vor);
    }
    if (ansicht) ansicht->addAction(&aushang);
    fenster.addAction(&runde_drucken);  // its shortcut works wherever the focus is
    // Off until the owner, which also connects it, switches it on.
    runde_drucken.setEnabled(false);
}

}  // namespace vemdo
