// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bausteine/fehlermeldung.h"

#include <QMessageBox>

namespace vemdo {

// Blocks the caller in the box's own event loop until the user closes it.
void FehlerBox::zeigen(const QString& titel, const QString& text) { QMessageBox::critical(eltern_, titel, text); }

}  // namespace vemdo
