// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/preisgeld.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vemdo {
namespace {

// Standings of players 1, 2, 3, ... in that order, each with its place range.
wertung::Rangliste endstand(const std::vector<std::pair<int, int>>& plaetze) {
    wertung::Rangliste r;
    // Numbers run from 1 without gaps in the order of the standings; the split test relies on this
    // to use nr - 1 as an index.
    int nr = 0;
    for (const auto& [von, bis] : plaetze) {
        wertung::Zeile z;
        z.platz = von;
        z.platz_bis = bis;
        z.nr = ++nr;
        z.name = "S" + std::to_string(nr);
        r.zeilen.push_back(z);
    }
    return r;
}

// Shares are whole percentages. Without a named pot, the start fees paid are the pot.
Preisregel anteile(std::vector<std::int64_t> p, std::optional<Cent> topf = {}) { return {Preisart::anteile, std::move(p), topf}; }
// Fixed prizes are in cents and carry no pot, since their sum is the pot.
Preisregel fest(std::vector<std::int64_t> c) { return {Preisart::fest, std::move(c), {}}; }

// One row: a rule, the standings as place ranges, the fees paid in, and the prizes and leftover
// expected.
struct Teilung {
    const char* fall;
    Preisregel regel;
    std::vector<std::pair<int, int>> plaetze;
    Cent startgelder;
    std::vector<Cent> preise;  // per player in the order of the standings, 0: none
    Cent rest;
};

TEST(Preisgeld, SplitsThePotOverThePlacesSharedPlacesEvenlyWithTheCentsToTheBetterPlace) {
    const std::vector<std::pair<int, int>> fuenf = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    // Players who share places add up the prizes of those places and divide them: 50 % + 30 % of
    // 10000 gives two firsts 4000 each. Three on places 2 to 4 share 3000 + 2000 + 0 = 5000, so
    // 1666 each and the 2 cents over go to the first two named. Percentages are rounded down
    // first: of 1001, the shares 33, 33 and 34 give 330 + 330 + 340 = 1000, and the missing cent
    // goes to place 1. Prizes without a player, and percentages short of 100, end up in the
    // leftover.
    const Teilung faelle[] = {
        {"Anteile eines genannten Topfs", anteile({50, 30, 20}, 10000), fuenf, 0, {5000, 3000, 2000, 0, 0}, 0},
        {"Anteile der Startgelder", anteile({50, 30, 20}), fuenf, 8000, {4000, 2400, 1600, 0, 0}, 0},
        {"geteilter erster Platz", anteile({50, 30, 20}, 10000), {{1, 2}, {1, 2}, {3, 3}}, 0, {4000, 4000, 2000}, 0},
        {"drei teilen Platz 2 bis 4, der Cent an den Erstgenannten", fest({5000, 3000, 2000}), {{1, 1}, {2, 4}, {2, 4}, {2, 4}}, 0,
         {5000, 1667, 1667, 1666}, 0},
        {"geteilter Platz über die Preise hinaus", fest({3000, 2000, 1000}), {{1, 1}, {2, 2}, {3, 4}, {3, 4}}, 0, {3000, 2000, 500, 500}, 0},
        {"Rundungscent an Platz 1", anteile({50, 30, 20}, 10001), fuenf, 0, {5001, 3000, 2000, 0, 0}, 0},
        {"Rundungscents an die besseren Plätze", anteile({33, 33, 34}, 1001), fuenf, 0, {331, 330, 340, 0, 0}, 0},
        {"mehr Preise als Spieler", anteile({50, 30, 20}, 10000), {{1, 1}, {2, 2}}, 0, {5000, 3000}, 2000},
        {"mehr feste Preise als Spieler", fest({5000, 3000, 2000}), {{1, 1}}, 0, {5000}, 5000},
        {"keine Startgelder bezahlt", anteile({50, 30, 20}), fuenf, 0, {0, 0, 0, 0, 0}, 0},
        {"Anteile unter 100 %: der Rest bleibt im Topf", anteile({40, 30, 20}, 10000), fuenf, 0, {4000, 3000, 2000, 0, 0}, 1000},
        {"alle gleichauf", anteile({60, 40}, 10000), {{1, 3}, {1, 3}, {1, 3}}, 0, {3334, 3333, 3333}, 0},
    };
    for (const Teilung& f : faelle) {
        SCOPED_TRACE(f.fall);
        const Preisliste p = preise_verteilen(endstand(f.plaetze), f.regel, f.startgelder);
        // Starting from zeros, a player without a row in the list counts as having won nothing.
        std::vector<Cent> je_spieler(f.plaetze.size(), 0);
        for (const Preiszeile& z : p.zeilen) je_spieler[static_cast<std::size_t>(z.nr - 1)] = z.preis;
        EXPECT_EQ(je_spieler, f.preise);
        EXPECT_EQ(p.rest, f.rest);
        // No cent may appear or vanish: what is paid out and what is left make up the pot in every
        // row.
        EXPECT_EQ(p.ausgezahlt + p.rest, p.topf);
        for (std::size_t i = 1; i < p.zeilen.size(); ++i) EXPECT_LT(p.zeilen[i - 1].nr, p.zeilen[i].nr) << "best first";
    }
}

TEST(Preisgeld, ReadsAmountsAndListsInOnePlaceAndRefusesBadInputInGerman) {
    struct Betrag {
        const char* text;
        std::optional<Cent> cent;
    };
    // A dot only separates groups of three digits, so "1.25" and "250.00" are refused, while one
    // digit after the comma means tens of cents: "250,5" is 25050. "10000000,01" lies above the
    // largest amount, and the last entry would not even fit into 64 bits.
    const Betrag betraege[] = {{"250,00", 25000}, {"250", 25000},     {"250,5", 25050},  {"1.250,00", 125000}, {" 12,34 € ", 1234},
                               {"0", 0},          {"250.00", {}},     {"-5", {}},        {"12,345", {}},       {"", {}},
                               {"1.25", {}},      {"abc", {}},        {"1,", {}},        {"10000000,01", {}},  {"99999999999999999999", {}}};
    for (const Betrag& b : betraege) {
        SCOPED_TRACE(b.text);
        const Resultat<Cent> r = betrag_lesen(b.text);
        // Stopping on a mismatch matters: below, a successful read implies that an expected amount
        // exists to be dereferenced.
        ASSERT_EQ(r.ok(), b.cent.has_value()) << r.meldung();
        if (r.ok()) EXPECT_EQ(r.wert(), *b.cent);
        else EXPECT_NE(r.meldung().find("kein Betrag"), std::string::npos);
    }
    EXPECT_EQ(betrag_text(125050), "1.250,50");
    EXPECT_EQ(betrag_text(7), "0,07");

    ASSERT_TRUE(anteile_lesen("30,20,15,10,5").ok());
    EXPECT_EQ(anteile_lesen("30,20,15,10,5").wert(), (std::vector<std::int64_t>{30, 20, 15, 10, 5}));
    // The message names the sum, 60 + 50 = 110, so the user sees why the list is refused.
    EXPECT_NE(anteile_lesen("60,50").meldung().find("110 %"), std::string::npos);
    for (const char* falsch : {"30,,20", "30;20", "-5", "101", "12.5", ""}) EXPECT_FALSE(anteile_lesen(falsch).ok()) << falsch;
    // Typed in euros, returned in cents: 50 becomes 5000.
    ASSERT_TRUE(feste_preise_lesen("50,30,20").ok());
    EXPECT_EQ(feste_preise_lesen("50,30,20").wert(), (std::vector<std::int64_t>{5000, 3000, 2000}));
    EXPECT_FALSE(feste_preise_lesen("50,x").ok());
}

TEST(Preisgeld, ARuleTheFileCouldHoldIsCheckedAsAWhole) {
    EXPECT_TRUE(preisregel_pruefen({}).ok());
    // A named pot of 0 is valid and differs from no pot at all, which would mean the start fees.
    EXPECT_TRUE(preisregel_pruefen(anteile({100}, 0)).ok());
    EXPECT_FALSE(preisregel_pruefen(anteile({}, 100)).ok());
    EXPECT_FALSE(preisregel_pruefen(anteile({70, 40})).ok());
    // Fixed prizes with a separate pot contradict each other, just as prizes under a rule without
    // prizes do in the next check.
    EXPECT_FALSE(preisregel_pruefen({Preisart::fest, {100}, 500}).ok());
    EXPECT_FALSE(preisregel_pruefen({Preisart::keine, {100}, {}}).ok());
    EXPECT_FALSE(preisregel_pruefen(fest({-1})).ok());
    // One prize more than allowed; the amounts themselves are fine, so only the length can refuse
    // it.
    EXPECT_FALSE(preisregel_pruefen(fest(std::vector<std::int64_t>(max_preise + 1, 100))).ok());
}

}  // namespace
}  // namespace vemdo
