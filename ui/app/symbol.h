// SPDX-License-Identifier: GPL-3.0-or-later
// The application's own icon, for the window and the desktop.
#pragma once

#include <QIcon>

class QWidget;

namespace vemdo {

// The icon in every size that is built into the program; empty when the resource is missing.
QIcon programmsymbol();

// Gives the window the program icon and tells the desktop which entry the window belongs to.
void programmsymbol_anbringen(QWidget& fenster);

}  // namespace vemdo
