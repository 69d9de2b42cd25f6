// SPDX-License-Identifier: GPL-3.0-or-later
// The round clock: the time left in the round being played, set by the desk (a duration per
// round, start, pause, plus or minus a minute, stop). Its state is kept as wall-clock times, so
// a restart after a crash goes on with it; every answer is computed from the time passed in.
#pragma once

#include <cstdint>
#include <optional>

namespace vemdo {

// Seconds since 1970 (UTC), as the clock keeps them.
std::int64_t uhr_jetzt();

struct Rundenuhr {
    enum class Zustand { aus, laeuft, angehalten };

    static constexpr int standard_minuten = 60;
    static constexpr int min_minuten = 1;
    static constexpr int max_minuten = 600;
    static constexpr std::int64_t max_zeitpunkt = 253'402'300'799;  // 9999-12-31 23:59:59

    int dauer_sekunden = standard_minuten * 60;  // of each round
    Zustand zustand = Zustand::aus;
    std::int64_t ende = 0;  // laeuft: when the round's time is up (uhr_jetzt's scale)
    std::int64_t rest = 0;  // angehalten: the seconds left

    // Seconds left at jetzt (0 once the time is up); none while the clock is off.
    std::optional<std::int64_t> restsekunden(std::int64_t jetzt) const;
    // From off or a running (or run out) clock: the full duration from jetzt; from a pause: on
    // with what was left.
    void starten(std::int64_t jetzt);
    void anhalten(std::int64_t jetzt);  // running: keeps what is left
    void stoppen();
    // Running or paused: the time left changes by sekunden (never below 0); off: the duration.
    void verstellen(std::int64_t jetzt, int sekunden);
    // The duration of the rounds to come, within min_minuten to max_minuten; false: outside.
    bool dauer_setzen(int minuten);

    bool operator==(const Rundenuhr&) const = default;
};

}  // namespace vemdo
