// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zahl_lesen.h"

#include <gtest/gtest.h>

namespace vemdo {
namespace {

// Checks which texts become a signed 32-bit number and which yield no value. Hexadecimal is read
// as a bit pattern, so $FFFFFFFF is -1, and leading zeros do not count towards its length.
TEST(ZahlLesen, ReadsWholeThirtyTwoBitIntegers) {
    const struct { const char* text; std::int32_t wert; } faelle[] = {
        {"0", 0}, {"40", 40}, {" 40", 40}, {"   -3", -3}, {"+7", 7}, {"-0", 0},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"0012", 12},
        {"$1F", 31}, {"x10", 16}, {"X10", 16}, {"0x10", 16}, {"0XfF", 255}, {"$FFFFFFFF", -1},
        {"$000000001", 1}, {"$80000000", -2147483647 - 1},
    };
    for (const auto& f : faelle) {
        const auto wert = zahl_lesen(f.text);
        ASSERT_TRUE(wert.has_value()) << '"' << f.text << '"';
        EXPECT_EQ(*wert, f.wert) << '"' << f.text << '"';
    }
}

// Decimal 2147483648 is one too high, though $80000000 with the same bits is accepted. Hexadecimal
// takes no sign, and only blanks may lead.
TEST(ZahlLesen, RefusesEverythingElse) {
    const char* faelle[] = {
        "", " ", "40 ", "4 0", "abc", "12a", "+", "-", "2147483648", "-2147483649", "99999999999",
        "$", "0x", "$100000000", "-$10", "+0x10", "$G", "\t40", "1.5", "1,5",
    };
    for (const char* f : faelle) EXPECT_FALSE(zahl_lesen(f).has_value()) << '"' << f << '"';
}

}  // namespace
}  // namespace vemdo
