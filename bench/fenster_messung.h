// SPDX-License-Identifier: GPL-3.0-or-later
// What the window benchmarks share: the window shown and set to a size of run, and medians.
#pragma once

#include "ui/turnierform.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace vemdo::messung {

// Benchmarks need no display.
inline void offscreen_vorgeben() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void fenster_vorbereiten(TTurnierform& form, int spieler, int runden) {
    form.show();
    form.activateWindow();
    QCoreApplication::processEvents();
    form.S_Anzahl_Spieler.setValue(spieler);
    form.Anzahl_Runden.setValue(runden);
}

inline double ms(const std::function<void()>& f) {
    QElapsedTimer uhr;
    uhr.start();
    f();
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double median_ms(int wiederholungen, const std::function<void()>& f) {
    std::vector<double> zeiten;
    for (int i = 0; i < wiederholungen; ++i) zeiten.push_back(ms(f));
    return median(zeiten);
}

}  // namespace vemdo::messung
