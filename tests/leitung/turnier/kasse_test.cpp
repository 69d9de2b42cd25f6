// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/turnierdatei.h"
#include "leitung/turnier/turnier_preisliste.h"
#include "leitung/turnier/turnierleitung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// Five players: 2 and 4 are members, 5 stays away.
Turnierleitung abend() {
    // The semicolon and the quotes in player 2's name are there for the CSV test, where the field
    // has to be quoted and its inner quotes doubled.
    const std::vector<Namenseintrag> namen = {{"Anna", ""}, {"Bernd; \"B\"", "", "M-2"}, {"Clara", ""}, {"Dieter", "", "M-4"}, {"Eva", ""}};
    Turnierleitung tl = *Turnierleitung::anlegen(namen, Turniervorgaben{}).turnier;
    EXPECT_TRUE(tl.anwesenheit_setzen({5}));
    return tl;
}

// One row: the fees, who is marked as paid, and the sums and head counts that must come out.
// Without a members' fee the members owe the regular one.
struct Fall {
    const char* was;
    Cent startgeld;
    std::optional<Cent> mitglieder;
    std::vector<int> bezahlt;
    Kassenstand stand;
};

TEST(Kasse, PaidOpenAndTotalFollowTheFeeTheMembersAndWhoIsHere) {
    // In the members' row 2 pays 7,50 and 3 pays 10,00, which makes 1750 cents; 1 and 4 still owe
    // 1000 + 750. In the last row 5 is away but has paid, so his 1000 joins the 4000 the four
    // present owe. With no fee the paid marks are still counted, only the amounts are 0.
    const Fall faelle[] = {
        {"no fee", 0, std::nullopt, {1, 2}, {0, 0, 0, 2, 2}},
        {"one fee, nobody paid", 1000, std::nullopt, {}, {0, 4000, 4000, 0, 4}},
        {"members pay less", 1000, 750, {2, 3}, {1750, 1750, 3500, 2, 2}},
        {"one who stays away owes nothing", 1000, std::nullopt, {1, 2, 3, 4}, {4000, 0, 4000, 4, 0}},
        {"one who stays away but paid counts", 1000, std::nullopt, {5}, {1000, 4000, 5000, 1, 4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Turnierleitung tl = abend();
        ASSERT_TRUE(tl.startgeld_setzen(f.startgeld, f.mitglieder));
        ASSERT_TRUE(tl.bezahlt_setzen(f.bezahlt, true));
        const Kassenstand k = tl.kassenstand();
        EXPECT_EQ(k.bezahlt, f.stand.bezahlt);
        EXPECT_EQ(k.offen, f.stand.offen);
        EXPECT_EQ(k.gesamt, f.stand.gesamt);
        EXPECT_EQ(k.zahler, f.stand.zahler);
        EXPECT_EQ(k.offene, f.stand.offene);
        EXPECT_EQ(bezahlte_startgelder(tl), f.stand.bezahlt);  // the prize pot
        // Writing and reading back must keep the fees and the paid marks, not just the sums worked
        // out from them.
        const GelesenesTurnier g = turnier_aus_text(turnier_als_text(tl));
        ASSERT_TRUE(g.turnier) << g.fehler;
        EXPECT_EQ(g.turnier->kasse(), tl.kasse());
    }
}

TEST(Kasse, BadAmountsAndUnknownNumbersAreRefusedAndChangeNothing) {
    Turnierleitung tl = abend();
    ASSERT_TRUE(tl.startgeld_setzen(1000, std::nullopt));
    EXPECT_FALSE(tl.startgeld_setzen(-1, std::nullopt));
    // The regular fee is fine here; the members' fee is one cent over the limit, and that alone
    // refuses the call.
    EXPECT_FALSE(tl.startgeld_setzen(1000, max_betrag + 1));
    // One unknown number refuses the whole list: player 1 exists, yet he is not marked as paid
    // either.
    EXPECT_THAT(tl.bezahlt_setzen({1, 99}, true).meldung, HasSubstr("99"));
    EXPECT_TRUE(tl.kasse().bezahlt.empty());
    EXPECT_EQ(tl.kasse().startgeld, 1000);
    ASSERT_TRUE(tl.bezahlt_setzen({3, 1}, true));
    // Taking back a payment touches only the numbers given, so 1 stays paid.
    ASSERT_TRUE(tl.bezahlt_setzen({3}, false));
    EXPECT_EQ(tl.kasse().bezahlt, std::vector<int>{1});
}

TEST(Kasse, TheCsvListsEachPlayerQuotedAndATotalLine) {
    Turnierleitung tl = abend();
    ASSERT_TRUE(tl.startgeld_setzen(1000, 750));
    ASSERT_TRUE(tl.bezahlt_setzen({2}, true));
    // Eva stays away and has not paid, so she gets no row. The total line gives 10,00 + 7,50 +
    // 10,00 + 7,50 = 35,00 due, then the 7,50 already paid.
    EXPECT_EQ(kasse_als_csv(tl),
              "Nr;Name;Betrag;bezahlt\n1;Anna;10,00;nein\n2;\"Bernd; \"\"B\"\"\";7,50;ja\n3;Clara;10,00;nein\n4;Dieter;7,50;nein\n"
              ";Summe;35,00;7,50\n");
}

TEST(Kasse, TheStatusLinesCountTheDoorAndTheCashBox) {
    Turnierleitung tl = abend();
    // Both lines stay empty until there is something to report: a fee, or an open registration.
    EXPECT_EQ(kasse_zeile(tl), "");
    EXPECT_EQ(anmeldung_zeile(tl), "");
    ASSERT_TRUE(tl.alle_zur_anmeldung());
    ASSERT_TRUE(tl.anmelden({1}).ok());
    ASSERT_TRUE(tl.anmelden({3}).ok());
    // Number 0 with a name reports somebody not on the roster; he waits for confirmation and is
    // not among the "2 da". Missing are 2, 4 and 5, the last although he was marked as away
    // before.
    ASSERT_TRUE(tl.anmelden({0, "Hans Neu", ""}).ok());
    EXPECT_EQ(anmeldung_zeile(tl), "2 da, 1 neu zu bestätigen, 3 fehlen");
    ASSERT_TRUE(tl.startgeld_setzen(1000, std::nullopt));
    ASSERT_TRUE(tl.bezahlt_setzen({1}, true));
    // Only 1 and 3 are here, so 20,00 in all; those missing and the unconfirmed newcomer owe
    // nothing yet.
    EXPECT_EQ(kasse_zeile(tl), "Kasse: 10,00 € bezahlt, 10,00 € offen, 20,00 € gesamt");
}

}  // namespace
}  // namespace vemdo::test
