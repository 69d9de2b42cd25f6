// SPDX-License-Identifier: GPL-3.0-or-later
// The desk's fields give way to the menu's shortcuts: a line edit takes some of them as its own
// (Ctrl+U deletes its line), but at the desk Ctrl+U opens the round clock whatever has the focus.
#pragma once

#include <QEvent>
#include <QWidget>

namespace vemdo {

// For an event filter on a field: true (and the event left unaccepted) when e asks whether the
// field overrides a key that an enabled entry of its window's menus has as its shortcut.
bool menuekuerzel_vorlassen(QWidget& feld, QEvent& e);

}  // namespace vemdo
