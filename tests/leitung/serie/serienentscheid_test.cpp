// SPDX-License-Identifier: GPL-3.0-or-later
// Who stands ahead when two players are level on the season's total and its second value: the
// one with more evenings won among those that count; level on those too, they share the place.
#include "leitung/export/ranglisten_export.h"
#include "leitung/serie/serienwertung.h"
#include "tests/leitung/serie_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vemdo::test {
namespace {

using ::testing::ElementsAreArray;

// One player's evening: his place and points there; platz 0: he did not play.
struct Abendwert {
    int platz = 0;
    int siegpunkte = 0, spielpunkte = 0;
};

struct Spielerwerte {
    const char* name;
    std::vector<Abendwert> abende;
};

struct Entscheidfall {
    const char* was;
    const char* wertung;
    std::vector<Spielerwerte> spieler;
    std::vector<std::string> erwartet;  // "place name", in the season's order
};

std::vector<Abend> abende_aus(const std::vector<Spielerwerte>& spieler) {
    std::vector<Abend> abende(spieler.front().abende.size());
    for (std::size_t k = 0; k < abende.size(); ++k) {
        abende[k].datei = "Abend-" + std::to_string(k + 1) + ".vdt";
        for (std::size_t p = 0; p < spieler.size(); ++p) {
            const Abendwert& w = spieler[p].abende[k];
            if (w.platz == 0) continue;
            abende[k].eintraege.push_back(
                {static_cast<int>(p + 1), spieler[p].name, "SV Nord", "", w.platz, 1, w.siegpunkte, w.spielpunkte});
        }
    }
    return abende;
}

// Bert and Anna end level on 3 victory points and 200 game points each time; the name order
// would put Anna first, so Bert ahead can only come from his evening won.
const Entscheidfall entscheidfaelle[] = {
    {"the evening won decides", "summe",
     {{"Anna", {{2, 3, 80}, {2, 0, 120}}}, {"Bert", {{1, 3, 120}, {3, 0, 80}}}},
     {"1. Bert", "2. Anna"}},
    {"one evening won each: shared", "summe",
     {{"Anna", {{2, 3, 80}, {1, 0, 120}}}, {"Bert", {{1, 3, 120}, {3, 0, 80}}}},
     {"1.–2. Anna", "1.–2. Bert"}},
    {"two evenings won beat one", "summe",
     {{"Anna", {{1, 3, 80}, {1, 0, 120}}}, {"Bert", {{1, 3, 120}, {2, 0, 80}}}},
     {"1. Anna", "2. Bert"}},
    // Bert's win is his second evening; the best one of equal points is the earlier, so it does not count.
    {"a win in an evening that does not count decides nothing", "beste:1",
     {{"Anna", {{3, 3, 100}, {0, 0, 0}}}, {"Bert", {{2, 3, 100}, {1, 3, 100}}}},
     {"1.–2. Anna", "1.–2. Bert"}},
    // Game points come before evenings won.
    {"more game points beat an evening won", "summe",
     {{"Anna", {{2, 3, 90}, {2, 0, 120}}}, {"Bert", {{1, 3, 120}, {3, 0, 80}}}},
     {"1. Anna", "2. Bert"}},
};

TEST(Serienentscheid, LevelPlayersAreOrderedByCountedEveningsWonElseShareThePlace) {
    for (const Entscheidfall& f : entscheidfaelle) {
        Seriendaten s;
        s.regel = regel(f.wertung, "sieg");
        const std::vector<Abend> abende = abende_aus(f.spieler);
        for (const Abend& a : abende) s.abende.push_back(a.datei);
        const Serienstand st = serie_werten(s, abende);
        std::vector<std::string> reihe;
        for (const Serienzeile& z : st.zeilen) reihe.push_back(serienplatz_text(z) + " " + z.name);
        EXPECT_THAT(reihe, ElementsAreArray(f.erwartet)) << f.was;
    }
}

}  // namespace
}  // namespace vemdo::test
