// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "core/schnittstellen.h"

namespace vemdo {
namespace {

TEST(Zufall, IsTheStandardThirtyTwoBitMersenneTwister) {
    Zufall z;  // default seed 5489
    EXPECT_EQ(z.roh(), 3499211612u);
    EXPECT_EQ(z.roh(), 581869302u);
    EXPECT_EQ(z.roh(), 3890346734u);

    Zufall eigen(20261222u);
    std::mt19937 referenz(20261222u);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(eigen.roh(), referenz()) << i;
}

TEST(Zufall, DrawSkipsOutputsAtOrAboveTheLastWholeMultiple) {
    // With n = 2^31 + 1 only outputs below 2^31 + 1 are taken, and each is its own remainder.
    constexpr std::uint32_t n = 2147483649u;
    Zufall z(77u);
    std::mt19937 roh(77u);
    int verworfen = 0;
    for (int i = 0; i < 200; ++i) {
        std::uint32_t v = roh();
        while (v >= n) {
            v = roh();
            ++verworfen;
        }
        ASSERT_EQ(z.ziehe(n), v) << i;
    }
    EXPECT_GT(verworfen, 50);  // about half the outputs are rejected

    // Where n divides 2^32 nothing is rejected: one output per draw.
    Zufall z4(5489u);
    for (std::uint32_t erwartet : {3499211612u % 4, 581869302u % 4, 3890346734u % 4}) EXPECT_EQ(z4.ziehe(4), erwartet);
    EXPECT_EQ(Zufall(3u).ziehe(1), 0u);
}

}  // namespace
}  // namespace vemdo
