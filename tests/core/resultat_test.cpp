// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/resultat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vemdo {
namespace {

Resultat<std::string> name_oder_grund(bool gut) {
    if (!gut) return fehlschlag("der Name ist leer");
    return std::string("Hans");
}

// A text value and a text message must never be taken for each other.
TEST(Resultat, KeepsAValueApartFromAMessageOfTheSameType) {
    const auto gut = name_oder_grund(true);
    ASSERT_TRUE(gut.ok());
    EXPECT_EQ(gut.wert(), "Hans");
    EXPECT_EQ(gut.meldung(), "");
    const auto schlecht = name_oder_grund(false);
    EXPECT_FALSE(schlecht.ok());
    EXPECT_EQ(schlecht.meldung(), "der Name ist leer");
}

TEST(Resultat, AStepWithoutValueIsDoneUntilRefusedEvenWithAnEmptyMessage) {
    const Resultat<void> erledigt;
    EXPECT_TRUE(erledigt.ok());
    EXPECT_EQ(erledigt.meldung(), "");
    const Resultat<void> abgelehnt = fehlschlag("");
    EXPECT_FALSE(abgelehnt.ok());
    const Resultat<void> mit_grund = fehlschlag("die Datei ist gesperrt");
    EXPECT_FALSE(mit_grund.ok());
    EXPECT_EQ(mit_grund.meldung(), "die Datei ist gesperrt");
}

TEST(Resultat, HandsOverAValueThatOnlyMoves) {
    Resultat<std::unique_ptr<int>> r = std::make_unique<int>(7);
    ASSERT_TRUE(r.ok());
    const std::unique_ptr<int> p = std::move(r).wert();
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, 7);
}

}  // namespace
}  // namespace vemdo
