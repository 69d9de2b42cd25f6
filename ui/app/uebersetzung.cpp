// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vemdo {

// The locale is set first and so holds even when loading fails; a translator that did not load is
// not installed.
bool qt_deutsch_laden(QTranslator& t) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return t.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
           QCoreApplication::installTranslator(&t);
}

}  // namespace vemdo
