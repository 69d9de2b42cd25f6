// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/kommandozeile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

struct Lauf {
    int status;
    std::string out, err;
};

Lauf tabelle(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = vemdo_tabelle(args, out, err);
    return {status, out.str(), err.str()};
}

// 20 players over 5 rounds: the search reaches no repeat quickly, the engine does not.
const std::vector<std::string> klein{"--spieler", "20", "--runden", "5", "--seed", "11", "--statistik"};

std::vector<std::string> mit(std::vector<std::string> args, const std::vector<std::string>& mehr) {
    args.insert(args.end(), mehr.begin(), mehr.end());
    return args;
}

TEST(KommandozeileGruendlich, DrawsTheSameKindOfTableWithFewerRepeatsReproducibly) {
    const Lauf engine = tabelle(klein);
    const Lauf a = tabelle(mit(klein, {"--gruendlich"}));
    const Lauf b = tabelle(mit(klein, {"--gruendlich"}));
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, engine.out);
    EXPECT_THAT(engine.err, testing::Not(HasSubstr("Wiederbegegnungen: 0\n")));
    EXPECT_THAT(a.err, HasSubstr("Wiederbegegnungen: 0\n"));
    EXPECT_THAT(a.err, HasSubstr("Freilose je Spieler: 0..0"));
    // Same line shapes: 5 headings, 5 tables a round, every line with its count.
    std::istringstream zeilen(a.out);
    int koepfe = 0, tische = 0;
    for (std::string z; std::getline(zeilen, z);) {
        koepfe += z.starts_with("Runde: ");
        tische += z.find(". Tisch: ") != std::string::npos && z.ends_with("\t\tAuslosung: 0");
    }
    EXPECT_EQ(koepfe, 5);
    EXPECT_EQ(tische, 25);
}

std::string gespeichert(const std::string& name) {
    std::ifstream f(std::string(VEMDO_ERWARTET) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// 23 players over 6 rounds with three byes a round, searched down to no repeat. A change of the
// search changes this table: then look at the new one and store it deliberately with
//   vemdo-tabelle --spieler 23 --runden 6 --seed 5 --gruendlich > tests/cli/erwartet/gruendlich_23_6_seed_5.txt
TEST(KommandozeileGruendlich, DrawsTheStoredTableForASeed) {
    const std::string erwartet = gespeichert("gruendlich_23_6_seed_5.txt");
    ASSERT_FALSE(erwartet.empty());
    const Lauf l = tabelle({"--spieler", "23", "--runden", "6", "--seed", "5", "--gruendlich"});
    ASSERT_EQ(l.status, 0) << l.err;
    EXPECT_EQ(l.out, erwartet);
}

TEST(KommandozeileGruendlich, RefusesResultsAndPointValuesButTakesTheOtherOptions) {
    const std::vector<std::vector<std::string>> abgelehnt{
        {"--ergebnisse", "egal.txt"}, {"--sieg", "2"}, {"--ueber-1000", "3"},
        {"--unentschieden", "1"},     {"--freilos", "1"}, {"--spielpunkte-freilos=50"}};
    for (const auto& extra : abgelehnt) {
        const Lauf l = tabelle(mit(mit({"--gruendlich"}, extra), {"--spieler", "16", "--runden", "5"}));
        EXPECT_EQ(l.status, exit_aufruffehler) << extra[0];
        EXPECT_THAT(l.err, HasSubstr("--gruendlich ist nicht mit --ergebnisse")) << extra[0];
        EXPECT_TRUE(l.out.empty());
    }
    const std::vector<std::vector<std::string>> erlaubt{
        {"--ohne-wiederbegegnungen"}, {"--nach-runden", "1", "--leerzeilen", "3"}, {"--punktedifferenz", "2"},
        {"--tausch-streng"}, {"--sieg", "0"}};
    for (const auto& extra : erlaubt) {
        const Lauf l = tabelle(mit({"--gruendlich", "--spieler", "16", "--runden", "5"}, extra));
        EXPECT_EQ(l.status, 0) << extra[0] << ": " << l.err;
        EXPECT_THAT(l.out, HasSubstr("Runde: 5\n1. Tisch: "));
    }
}

}  // namespace
}  // namespace vemdo::test
