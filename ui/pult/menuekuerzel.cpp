// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pult/menuekuerzel.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace vemdo {

namespace {

// An entry of the menu, or of one of its submenus, with that shortcut.
bool im_menue(const QList<QAction*>& eintraege, const QKeySequence& taste) {
    for (const QAction* a : eintraege) {
        if (a->menu() && im_menue(a->menu()->actions(), taste)) return true;
        if (a->isEnabled() && a->shortcuts().contains(taste)) return true;
    }
    return false;
}

}  // namespace

bool menuekuerzel_vorlassen(QWidget& feld, QEvent& e) {
    if (e.type() != QEvent::ShortcutOverride) return false;
    const auto& k = static_cast<QKeyEvent&>(e);
    if (!(k.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;  // typing stays typing
    const QKeySequence taste(k.keyCombination());
    for (const QMenuBar* leiste : feld.window()->findChildren<QMenuBar*>())
        if (im_menue(leiste->actions(), taste)) {
            e.ignore();
            return true;
        }
    return false;
}

}  // namespace vemdo
