// SPDX-License-Identifier: GPL-3.0-or-later
// Start: the application, the one window (with the tournament file named on the command line),
// the message loop until the window is closed.
#include "ui/app/fenstergedaechtnis.h"
#include "ui/pult/pult.h"
#include "ui/app/hauptfenster.h"
#include "ui/app/startaufruf.h"
#include "ui/app/symbol.h"
#include "ui/app/uebersetzung.h"
#include "ui/steuerung/turniersteuerung.h"
#include "ui/telefon/telefonfreigabe.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

// Without any display Qt would abort while starting; say so plainly instead.
bool bildschirm_vorhanden() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The pages served as --netz asks, once the tournament is open; the address as the first line of
// the standard output, for the programs that start the window.
void freigeben(vemdo::Hauptfenster& form, const vemdo::Startaufruf& aufruf) {
    if (!aufruf.netz) return;
    if (const auto f = form.telefone().freigeben_auf(*aufruf.netz, aufruf.tischmeldung)) {
        std::fprintf(stderr, "vemdo-turnier: %s\n", f->toLocal8Bit().constData());
        form.steuerung().statuszeile().setText(*f);
        return;
    }
    std::printf("%s\n", form.telefone().server().adresse().toLocal8Bit().constData());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QStringList roh;
    for (int i = 1; i < argc; ++i) roh << QString::fromLocal8Bit(argv[i]);
    // The usage needs no display.
    if (vemdo::startaufruf_lesen(roh).hilfe) {
        std::fputs(vemdo::starthilfe().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!bildschirm_vorhanden()) {
        std::fputs("vemdo-turnier: kein Bildschirm gefunden (DISPLAY ist leer)\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // Where the settings live: recent files, the window's place, the last scoring.
    QApplication::setOrganizationName(QStringLiteral("vemdo"));
    QApplication::setApplicationName(QStringLiteral("vemdo-turnier"));
    const vemdo::Startaufruf aufruf = vemdo::startaufruf_lesen(app.arguments().mid(1));
    if (!aufruf.fehler.isEmpty()) {
        std::fprintf(stderr, "vemdo-turnier: %s\n", aufruf.fehler.toLocal8Bit().constData());
        return 2;
    }
    QTranslator qt_deutsch;
    vemdo::qt_deutsch_laden(qt_deutsch);  // without it, Qt's own texts stay English
    vemdo::Hauptfenster fenster;
    vemdo::TTurnierform& Turnierform = fenster.form();
    vemdo::programmsymbol_anbringen(Turnierform);
    const vemdo::Fenstergedaechtnis gedaechtnis(Turnierform, &fenster.pult());
    Turnierform.show();
    // Opened from the running loop, so that a file that does not open is said over the window.
    if (aufruf.datei) QTimer::singleShot(0, &Turnierform, [&] { fenster.steuerung().akte().datei_oeffnen(*aufruf.datei); });
    else fenster.steuerung().wiederherstellung_beim_start();  // a tournament left by a crash
    QTimer::singleShot(0, &Turnierform, [&] { freigeben(fenster, aufruf); });
    return app.exec();
}
