// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark shares: a step timed in milliseconds, the median of several runs, quantiles.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace vemdo::messung {

inline double ms(const std::function<void()>& f) {
    const auto anfang = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - anfang).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The value below which the share q of v lies (1: the largest); 0 for none.
inline double quantil(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

inline double median_ms(int wiederholungen, const std::function<void()>& f) {
    std::vector<double> zeiten;
    for (int i = 0; i < wiederholungen; ++i) zeiten.push_back(ms(f));
    return median(zeiten);
}

}  // namespace vemdo::messung
