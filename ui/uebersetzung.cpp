// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vemdo {

// Loads Qt's own German texts and installs them if found; t must live as long as they are wanted.
bool qt_deutsch_laden(QTranslator& t) {
    return t.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&t);
}

}  // namespace vemdo
