// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/rundenuhr.h"

#include <algorithm>
#include <chrono>

namespace vemdo {

namespace {

// Runs a countdown without ticking: a running clock stores the moment it ends, a paused one the
// seconds left, and the time left is worked out from the time passed in. Changes of state convert
// one value into the other, so all callers must pass times on the same scale.
constexpr int sekunden_je_minute = 60;

}  // namespace

std::int64_t uhr_jetzt() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> Rundenuhr::restsekunden(std::int64_t jetzt) const {
    switch (zustand) {
    case Zustand::aus: return std::nullopt;
    case Zustand::laeuft: return std::max<std::int64_t>(0, ende - jetzt);
    case Zustand::angehalten: return rest;
    }
    return std::nullopt;
}

void Rundenuhr::starten(std::int64_t jetzt) {
    // Reads the old state, so it must come before zustand is set: a clock paused with 90 seconds
    // left ends at jetzt + 90.
    ende = jetzt + (zustand == Zustand::angehalten ? rest : dauer_sekunden);
    rest = 0;
    zustand = Zustand::laeuft;
}

void Rundenuhr::anhalten(std::int64_t jetzt) {
    // A second pause would otherwise compute from ende = 0 and wipe out the seconds kept.
    if (zustand != Zustand::laeuft) return;
    rest = std::max<std::int64_t>(0, ende - jetzt);
    ende = 0;
    zustand = Zustand::angehalten;
}

void Rundenuhr::stoppen() {
    zustand = Zustand::aus;
    ende = rest = 0;
}

void Rundenuhr::verstellen(std::int64_t jetzt, int sekunden) {
    switch (zustand) {
    case Zustand::aus: {
        // Whole minutes only: 30 seconds more change nothing while the clock is off.
        const int minuten = dauer_sekunden / sekunden_je_minute + sekunden / sekunden_je_minute;
        dauer_setzen(std::clamp(minuten, min_minuten, max_minuten));
        return;
    }
    // An overrun clock counts as 0 first, so 60 seconds more give a full minute from jetzt.
    case Zustand::laeuft: ende = jetzt + std::max<std::int64_t>(0, std::max<std::int64_t>(0, ende - jetzt) + sekunden); return;
    case Zustand::angehalten: rest = std::max<std::int64_t>(0, rest + sekunden); return;
    }
}

bool Rundenuhr::dauer_setzen(int minuten) {
    if (minuten < min_minuten || minuten > max_minuten) return false;
    dauer_sekunden = minuten * sekunden_je_minute;
    return true;
}

}  // namespace vemdo
