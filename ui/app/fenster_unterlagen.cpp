// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/fenster_unterlagen.h"

#include "ui/app/hauptfenster.h"
#include "ui/steuerung/turniersteuerung.h"
#include "unterlagen/aus_tabellenlauf.h"
#include "unterlagen/aus_turnierleitung.h"

#include <QDate>
#include <QFileInfo>

namespace vemdo {

namespace {

// Chooses where the window's documents come from: the controller's tournament if it has one,
// otherwise the form's table. Both carry today's date.
const std::string ohne_namen = "Vemdo Turnier";

}  // namespace

Unterlagen fenster_unterlagen(Hauptfenster& f) {
    const std::string datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    if (const Turnierleitung* tl = f.steuerung().turnier()) {
        const QString datei = f.steuerung().akte().datei();
        // An empty path gives the stock name. Only the last suffix is cut off: "/a/liga.2.vdt"
        // becomes "liga.2".
        return unterlagen_aus_turnier(*tl, datei.isEmpty() ? ohne_namen : QFileInfo(datei).completeBaseName().toStdString(), datum);
    }
    return unterlagen_aus_lauf(f.form().turnier(), {ohne_namen, datum, nullptr});
}

}  // namespace vemdo
