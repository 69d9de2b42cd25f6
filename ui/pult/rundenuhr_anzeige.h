// SPDX-License-Identifier: GPL-3.0-or-later
// How the round clock reads on a screen: the time left as minutes and seconds, and the stage
// that colours it (ten and five minutes left, and the end, shown as "Runde beendet").
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>

namespace vemdo {

enum class Uhrstufe { aus, normal, zehn_minuten, fuenf_minuten, beendet };

struct Uhranzeige {
    Uhrstufe stufe = Uhrstufe::aus;
    QString text;  // "52:07", "1:00:00", "Runde beendet"; empty while the clock is off
};

// rest: the seconds left, none while the clock is off.
Uhranzeige uhranzeige(std::optional<std::int64_t> rest);

// The colour of a stage on the projector's dark ground.
QColor uhrfarbe(Uhrstufe s);

}  // namespace vemdo
