// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line: "vemdo-turnier [--netz [ADRESSE:]PORT [--tischmeldung]] [DATEI.vdt]"
// (Qt's own options already taken out).
#pragma once

#include "netz/netzziel.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vemdo {

struct Startaufruf {
    std::optional<QString> datei;  // the tournament file to open
    std::optional<Netzziel> netz;  // serve the phone pages there once the window is up
    bool tischmeldung = false;     // with netz: take the tables' reports
    bool hilfe = false;            // --help: the usage on the standard output, nothing else
    QString fehler;                // German, for the standard error; empty: fine
};

// What --help prints.
QString starthilfe();

// The arguments after the program's name.
Startaufruf startaufruf_lesen(const QStringList& argumente);

}  // namespace vemdo
