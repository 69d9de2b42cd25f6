// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command line: "vemdo-turnier [DATEI.vdt]" (Qt's own options already taken out).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vemdo {

struct Startaufruf {
    std::optional<QString> datei;  // the tournament file to open
    QString fehler;                // German, for the standard error; empty: fine
};

// The arguments after the program's name.
Startaufruf startaufruf_lesen(const QStringList& argumente);

}  // namespace vemdo
