// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/zuordnungsliste.h"

#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

// All likely pairs at once: a checked one is joined in the season file, an unchecked one kept apart.
TEST(Zuordnungsliste, ConfirmsTheCheckedPairsAndKeepsTheOthersApartInOneStep) {
    // The callback changes this by reference, so it has to outlive the list.
    Seriendaten s;
    int aenderungen = 0;
    // Stands in for the season file: it counts the calls and applies each change to s.
    Zuordnungsliste liste([&](const Serienaenderung& a) {
        ++aenderungen;
        return a(s);
    });
    EXPECT_TRUE(liste.isHidden()) << "nothing to decide";
    const std::vector<Namenszuordnung> paare{
        {"Sabine Jäger", "SV Köln-Mülheim", "M7", {"2.vdt", 1}, {{"1.vdt", 1}, {"3.vdt", 1}}},
        {"Karl Meier", "Kreuz Ass", "M8", {"2.vdt", 2}, {{"1.vdt", 2}}},
    };
    liste.zeigen(paare);
    EXPECT_FALSE(liste.isHidden());
    ASSERT_EQ(liste.tabelle.rowCount(), 2);
    EXPECT_EQ(liste.tabelle.item(0, Zuordnungsliste::spalte_abende)->text(), QStringLiteral("1.vdt (Nr. 1), 3.vdt (Nr. 1)"));
    EXPECT_EQ(liste.tabelle.item(1, Zuordnungsliste::spalte_gleich)->checkState(), Qt::Checked);
    // Pairs start out checked, so the test has to uncheck the second to keep it apart.
    liste.tabelle.item(1, Zuordnungsliste::spalte_gleich)->setCheckState(Qt::Unchecked);
    liste.knopf.click();
    EXPECT_EQ(aenderungen, 1) << "one change of the season file for all of them";
    // The checked pair becomes one group, its own entry first and then both earlier ones.
    EXPECT_EQ(s.verbunden, (std::vector<std::vector<Eintragsbezug>>{{{"2.vdt", 1}, {"1.vdt", 1}, {"3.vdt", 1}}}));
    // For the unchecked pair the earlier entry alone is listed, which is enough to separate the
    // two.
    EXPECT_EQ(s.getrennt, (std::vector<Eintragsbezug>{{"1.vdt", 2}}));
    EXPECT_EQ(liste.meldung.text(), QStringLiteral("2 Zuordnungen übernommen."));
    liste.zeigen({});
    EXPECT_TRUE(liste.isHidden());
}

}  // namespace
}  // namespace vemdo::test
