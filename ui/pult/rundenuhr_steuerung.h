// SPDX-License-Identifier: GPL-3.0-or-later
// The desk's controls of the round clock: the duration of a round, Start, Pause, −1 min,
// +1 min, Stopp, and the time left. A small window of its own ("Turnier → Rundenuhr…", Ctrl+U)
// or, embedded, part of another view. It reads the clock from its source every second and
// changes nothing itself: the buttons are reported, and the tournament layer does the change.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>

namespace vemdo {

class RundenuhrSteuerung final : public QWidget {
    Q_OBJECT
public:
    // The clock of the tournament open now; none: no tournament, the controls are disabled.
    using Quelle = std::function<std::optional<Rundenuhr>()>;
    // An own window above eltern (Qt::Tool); embedded: give the flags of a child widget.
    explicit RundenuhrSteuerung(Quelle quelle, QWidget* eltern = nullptr, Qt::WindowFlags flags = Qt::Tool);

    void aktualisieren();  // reads the source; the timer's step
    void zeigen();         // the window shown and raised

    QAction oeffnen;  // "Rundenuhr…" for a menu
    QSpinBox dauer;   // minutes per round
    QPushButton starten, anhalten, minus, plus, stoppen;
    QLabel anzeige, zustand;

signals:
    void bedient(vemdo::Uhrbefehl b);
    void dauerGewaehlt(int minuten);

private:
    Quelle quelle_;
    QTimer takt_;
    QVBoxLayout spalte_;
    QHBoxLayout knoepfe_;
};

}  // namespace vemdo
