// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/symbol.h"

#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QWidget>

#include <array>

namespace vemdo {

namespace {
// The sizes rendered from the SVG; they match the PNG directories installed for the desktop.
constexpr std::array symbolgroessen{16, 24, 32, 48, 64, 128, 256};
// Name of the desktop entry without ".desktop"; Wayland compositors match windows by it.
constexpr auto desktop_eintrag = "vemdo-turnier";
}  // namespace

QIcon programmsymbol() {
    QIcon symbol;
    for (int g : symbolgroessen) {
        const QString pfad = QStringLiteral(":/vemdo/vemdo-turnier-%1.png").arg(g);
        if (QFile::exists(pfad)) symbol.addFile(pfad, QSize(g, g));
    }
    return symbol;
}

void programmsymbol_anbringen(QWidget& fenster) {
    fenster.setWindowIcon(programmsymbol());
    if (QGuiApplication::desktopFileName().isEmpty())
        QGuiApplication::setDesktopFileName(QString::fromLatin1(desktop_eintrag));
}

}  // namespace vemdo
