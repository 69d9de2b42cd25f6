// SPDX-License-Identifier: GPL-3.0-or-later
// The designs as starting schedules: repeats per size at the most rounds without forced repeats
// (at most 20) and at 20 rounds, with the time to build them.
#include "core/entwuerfe.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Builds a design for each field from 16 players up to max_spieler and prints its repeats and
// build time. main asks messen once or twice per size; messen stops the clock before it counts the
// repeats, and adds to the caller's total and counter only when a design exists, so sizes without
// one show a dash and stay out of the closing sums.
std::string messen(int n, int r, std::int64_t& summe, int& abgedeckt) {
    const auto anfang = std::chrono::steady_clock::now();
    const auto e = vemdo::entwurf(n, r);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
    if (!e) return "      -          ";
    const std::int64_t w = vemdo::entwurf_wiederholungen(*e, n);
    summe += w;
    ++abgedeckt;
    char text[64];
    std::snprintf(text, sizeof text, "%7lld %6.2f ms", static_cast<long long>(w), ms);
    return text;
}

}  // namespace

int main() {
    std::printf("players  rounds  repeats   time    |  rounds  repeats   time\n");
    std::int64_t summe_voll = 0, summe_20 = 0;
    int voll = 0, zwanzig = 0;
    for (int n = 16; n <= vemdo::max_spieler; ++n) {
        // 16 players give 5 rounds and 60 give 19; from 61 on the cap of 20 applies.
        const int r = std::min((n - 1) / 3, vemdo::max_runden);
        const std::string a = messen(n, r, summe_voll, voll);
        // At the cap both halves would be the same run, so it is not measured or counted twice.
        const std::string b = r == vemdo::max_runden ? std::string("      (same)       ") : messen(n, vemdo::max_runden, summe_20, zwanzig);
        std::printf("%7d  %6d %s | %6d %s\n", n, r, a.c_str(), vemdo::max_runden, b.c_str());
    }
    std::printf("covered at (n - 1) / 3 rounds: %d sizes, %lld repeats in all\n", voll, static_cast<long long>(summe_voll));
    std::printf("covered at 20 rounds below 61 players: %d sizes, %lld repeats in all\n", zwanzig, static_cast<long long>(summe_20));
}
