// SPDX-License-Identifier: GPL-3.0-or-later
// Start: the application, the one window, the message loop until the window is closed.
#include "ui/symbol.h"
#include "ui/turnierform.h"
#include "ui/turniersteuerung.h"
#include "ui/uebersetzung.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

namespace {

// Without any display Qt would abort while starting; say so plainly instead.
bool bildschirm_vorhanden() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
    if (!bildschirm_vorhanden()) {
        std::fputs("vemdo-turnier: kein Bildschirm gefunden (DISPLAY ist leer)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QTranslator qt_deutsch;
    vemdo::qt_deutsch_laden(qt_deutsch);  // without it, Qt's own texts stay English
    vemdo::TTurnierform Turnierform;
    vemdo::programmsymbol_anbringen(Turnierform);
    Turnierform.steuerung().wiederherstellung_beim_start();  // a tournament left by a crash
    Turnierform.show();
    return app.exec();
}
