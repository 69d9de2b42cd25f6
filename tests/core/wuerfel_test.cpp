// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wuerfel.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace vemdo {
namespace {

// The values a seed must give on every machine, so that one seed draws the same table everywhere.
TEST(Wuerfel, SplitmixSeedsTheXoshiroGeneratorWithTheKnownSequence) {
    std::uint64_t x = 0;
    EXPECT_EQ(splitmix(x), 0xe220a8397b1dcdafull);
    // The state moves on by a fixed step, so starting from 0 it now equals that step.
    EXPECT_EQ(x, 0x9e3779b97f4a7c15ull);

    Wuerfel w(1);
    const std::array<std::uint64_t, 4> erwartet{0xb3f2af6d0fc710c5ull, 0x853b559647364ceaull, 0x92f89756082a4514ull,
                                                0x642e1c7bc266a3a7ull};
    for (const std::uint64_t e : erwartet) EXPECT_EQ(w.naechste(), e);
}

// unter(n) scales the raw value instead of taking a remainder: the first value for seed 1,
// 0xb3f2..., is about 0.7029 of the full 64-bit range, and times 1000 that gives 702.
TEST(Wuerfel, DrawsRangesFractionsAndShufflesFromTheHighBits) {
    Wuerfel w(1);
    for (const int e : {702, 520, 574, 391, 697, 143, 71, 381}) EXPECT_EQ(w.unter(1000), e);
    Wuerfel sieben(20261222);
    for (const int e : {0, 2, 4, 6, 4, 0, 2, 2, 0, 3}) EXPECT_EQ(sieben.unter(7), e);

    Wuerfel f(5);
    for (const double e : {0.2884112281702357, 0.6020823331320106, 0.6495467305510222}) EXPECT_DOUBLE_EQ(f.einheit(), e);

    // A fresh generator, because the fractions above have already advanced the other one with seed
    // 5.
    Wuerfel m(5);
    std::array<int, 8> v{};
    std::iota(v.begin(), v.end(), 0);
    m.mischen(v);
    EXPECT_EQ(v, (std::array<int, 8>{0, 1, 5, 7, 6, 3, 4, 2}));
}

}  // namespace
}  // namespace vemdo
