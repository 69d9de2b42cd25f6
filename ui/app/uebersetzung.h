// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (file dialog, overwrite question, context menus, standard buttons) in German,
// from the translations that the system installs with Qt.
#pragma once

class QTranslator;

namespace vemdo {

// Makes German the program's locale whatever the system's (C.UTF-8 would give English dates,
// sizes and file kinds), loads Qt's German translations into t and installs it in the
// application; false when they are missing, and Qt then speaks its own English.
bool qt_deutsch_laden(QTranslator& t);

}  // namespace vemdo
