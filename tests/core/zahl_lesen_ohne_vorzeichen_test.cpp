// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zahl_lesen.h"

#include <gtest/gtest.h>

namespace vemdo {
namespace {

// Checks that decimal and hexadecimal text covers 0 to 4294967295 and that everything else yields
// no value. Leading blanks and a plus are accepted before decimals; a minus is refused even for
// -0, as are trailing blanks and a sign before hexadecimal.
TEST(ZahlLesenOhneVorzeichen, ReadsTheWholeUnsignedRange) {
    const struct { const char* text; std::uint32_t wert; } faelle[] = {
        {"0", 0}, {" 42", 42}, {"+7", 7}, {"2147483648", 2147483648u}, {"4294967295", 4294967295u},
        {"$FFFFFFFF", 4294967295u}, {"0x10", 16},
    };
    for (const auto& f : faelle) {
        const auto wert = zahl_lesen_ohne_vorzeichen(f.text);
        ASSERT_TRUE(wert.has_value()) << f.text;
        EXPECT_EQ(*wert, f.wert) << f.text;
    }
    for (const char* f : {"", "-1", "-0", "4294967296", "99999999999999999999", "1 ", "$100000000", "+$1", "1e3"})
        EXPECT_FALSE(zahl_lesen_ohne_vorzeichen(f).has_value()) << f;
}

}  // namespace
}  // namespace vemdo
