// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startaufruf.h"

namespace vemdo {

// Takes at most one file name from the arguments and stops at the first one it refuses; callers
// must check fehler first, since datei may already be set by then.
Startaufruf startaufruf_lesen(const QStringList& argumente) {
    Startaufruf a;
    bool nur_dateien = false;
    for (const QString& arg : argumente) {
        // After the first "--", "-mai.vdt" counts as a file name, and so does another "--".
        if (!nur_dateien && arg == QStringLiteral("--")) {
            nur_dateien = true;
            continue;
        }
        if (!nur_dateien && arg.startsWith(u'-')) {
            a.fehler = QStringLiteral("unbekannte Option „%1“; Aufruf: vemdo-turnier [DATEI.vdt]").arg(arg);
            return a;
        }
        if (a.datei) {
            a.fehler = QStringLiteral("nur eine Turnierdatei auf einmal, nicht auch „%1“").arg(arg);
            return a;
        }
        if (arg.isEmpty()) {
            a.fehler = QStringLiteral("leerer Dateiname");
            return a;
        }
        a.datei = arg;
    }
    return a;
}

}  // namespace vemdo
