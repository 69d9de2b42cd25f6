// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pult/rundenuhr_anzeige.h"

namespace vemdo {

namespace {

// Turns the seconds left on the round clock into a stage and a text, and a stage into its colour.
// Both functions keep no state, so the same input gives the same answer at any tick.
constexpr std::int64_t minute = 60;
constexpr std::int64_t stunde = 60 * minute;
constexpr std::int64_t zehn_minuten = 10 * minute;
constexpr std::int64_t fuenf_minuten = 5 * minute;

QString zweistellig(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

Uhranzeige uhranzeige(std::optional<std::int64_t> rest) {
    if (!rest) return {};
    const std::int64_t s = *rest;
    if (s <= 0) return {Uhrstufe::beendet, QStringLiteral("Runde beendet")};
    // A bound belongs to the more urgent stage: 601 s is still normal, 600 s is zehn_minuten and
    // 300 s is fuenf_minuten.
    const Uhrstufe stufe = s <= fuenf_minuten ? Uhrstufe::fuenf_minuten : s <= zehn_minuten ? Uhrstufe::zehn_minuten : Uhrstufe::normal;
    // 3127 s gives 52 and a rest of 7, read as "52:07"; from 3600 s on the hours lead, as in
    // "1:00:00".
    const QString text = s >= stunde ? QStringLiteral("%1:%2:%3").arg(s / stunde).arg(zweistellig(s % stunde / minute), zweistellig(s % minute))
                                     : QStringLiteral("%1:%2").arg(s / minute).arg(zweistellig(s % minute));
    return {stufe, text};
}

QColor uhrfarbe(Uhrstufe s) {
    switch (s) {
    case Uhrstufe::aus:
    case Uhrstufe::normal: return {0xff, 0xff, 0xff};
    case Uhrstufe::zehn_minuten: return {0xff, 0xd8, 0x60};
    case Uhrstufe::fuenf_minuten: return {0xff, 0x8c, 0x30};
    case Uhrstufe::beendet: return {0xff, 0x50, 0x50};
    }
    return {};
}

}  // namespace vemdo
