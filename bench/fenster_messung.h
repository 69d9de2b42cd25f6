// SPDX-License-Identifier: GPL-3.0-or-later
// What the window benchmarks share: the window shown and set to a size of run; the medians of all benchmarks.
#pragma once

#include "bench/messung.h"
#include "tests/ui/formular_teile.h"
#include "ui/app/hauptfenster.h"

#include <QCoreApplication>

namespace vemdo::messung {

// Benchmarks need no display.
inline void offscreen_vorgeben() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void fenster_vorbereiten(TTurnierform& form, int spieler, int runden) {
    form.show();
    form.activateWindow();
    QCoreApplication::processEvents();
    teile(form).S_Anzahl_Spieler.setValue(spieler);
    teile(form).Anzahl_Runden.setValue(runden);
}

}  // namespace vemdo::messung
