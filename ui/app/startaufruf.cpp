// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/startaufruf.h"

namespace vemdo {

namespace {

// Turns the command line into a Startaufruf in one pass from left to right. --help or the first
// error ends the pass at once and leaves in the result what was read until then, so a caller looks
// at hilfe and fehler before the other fields. The usage line here serves both the help text and
// the message for an unknown option.
const QString aufruf_text = QStringLiteral("vemdo-turnier [--netz [ADRESSE:]PORT [--tischmeldung]] [DATEI.vdt]");

}  // namespace

QString starthilfe() {
    return QStringLiteral("Aufruf: %1\n"
                          "Öffnet das Fenster, mit DATEI.vdt das Turnier dieser Datei.\n"
                          "  --netz [ADRESSE:]PORT  die Seiten für Telefone dort zeigen (Port 0: ein freier);\n"
                          "                         die erste Zeile der Ausgabe nennt die Adresse\n"
                          "  --tischmeldung         mit --netz: Ergebnisse von den Tischen annehmen\n"
                          "  --help                 diese Hilfe\n")
        .arg(aufruf_text);
}

Startaufruf startaufruf_lesen(const QStringList& argumente) {
    Startaufruf a;
    bool nur_dateien = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& arg = argumente[i];
        // From here on each argument is a file name, so that a file called "-x.vdt" can be opened.
        // A second "--" is then a name too.
        if (!nur_dateien && arg == QStringLiteral("--")) {
            nur_dateien = true;
            continue;
        }
        // Whichever comes first wins: "--foo --help" reports the unknown option, "--help --foo"
        // shows the help.
        if (!nur_dateien && arg == QStringLiteral("--help")) {
            a.hilfe = true;
            return a;
        }
        if (!nur_dateien && arg == QStringLiteral("--tischmeldung")) {
            a.tischmeldung = true;
            continue;
        }
        if (!nur_dateien && arg == QStringLiteral("--netz")) {
            if (i + 1 == argumente.size()) {
                a.fehler = QStringLiteral("--netz braucht [ADRESSE:]PORT");
                return a;
            }
            // The step of i consumes the value, so it is not looked at as an option or a file:
            // "--netz --help" hands "--help" to netzziel_lesen. A repeated --netz replaces the
            // earlier target.
            const auto ziel = netzziel_lesen(argumente[++i].toStdString());
            if (const auto* f = std::get_if<std::string>(&ziel)) {
                a.fehler = QStringLiteral("--netz: %1").arg(QString::fromStdString(*f));
                return a;
            }
            a.netz = std::get<Netzziel>(ziel);
            continue;
        }
        if (!nur_dateien && arg.startsWith(u'-')) {
            a.fehler = QStringLiteral("unbekannte Option „%1“; Aufruf: %2").arg(arg, aufruf_text);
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
    // Checked after the loop, so that the two options may come in either order.
    if (a.tischmeldung && !a.netz) a.fehler = QStringLiteral("--tischmeldung gilt nur mit --netz");
    return a;
}

}  // namespace vemdo
