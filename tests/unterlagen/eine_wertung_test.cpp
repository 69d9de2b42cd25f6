// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament and the table run rank by the one rule: the same draw with the same results
// gives the same standings, places and cells on both ways to paper.
#include "generator/datei_hilfe.h"
#include "generator/lauf_hilfe.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "unterlagen/aus_tabellenlauf.h"
#include "unterlagen/aus_turnierleitung.h"
#include "unterlagen/druck.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace vemdo::test {
namespace {

// Scores with negatives, draws and wins with 1000; every pair's sum lies on the raster of 100.
Ergebnis ergebnis(int r, int t) {
    // One table further moves the case on by two, so five tables in a row meet all five cases.
    // Round 1, table 1 gives 3 and so 70:30; round 1, table 2 gives 5 % 5 = 0 and so 50:50.
    switch ((r + 2 * t) % 5) {
    case 0: return {50, 50};
    case 1: return {-150, 250};
    case 2: return {1000, -900};
    case 3: return {70, 30};
    default: return {50, 50};
    }
}

// Flattens the standings to one string a row: place, player number, the three ranking figures,
// then the cell of each round. Comparing two such lists checks the order of the rows along with
// their content, and a mismatch prints readably.
std::vector<std::string> zeilen(const Unterlagen& u) {
    std::vector<std::string> z;
    for (const wertung::Zeile& r : u.rangliste) {
        std::string s = wertung::platz_text(r) + " " + std::to_string(r.nr) + " " + std::to_string(r.siegpunkte) + "/" +
                        std::to_string(r.spielpunkte) + "/" + std::to_string(r.siege);
        for (const auto& e : r.je_runde) {
            s += ' ';
            s += wertung::eintrag_text(e);
        }
        z.push_back(s);
    }
    return z;
}

TEST(EineWertung, TournamentAndTableRunGiveTheSameStandingsForTheSameResults) {
    constexpr int spieler = 18, runden = 4;
    constexpr std::uint32_t seed = 5;
    FesteEinstellungen w;
    w.v_sieg = 2;
    w.v_sieg_1000 = 3;
    w.v_unentschieden = 1;
    w.v_freilos = 1;
    w.v_spielp_freilos = 50;
    Turniervorgaben v;
    v.seed = seed;
    v.wertung = w;
    Turnierleitung tl = *Turnierleitung::anlegen(spieler, v).turnier;
    Ergebnisliste alle;
    // Each score goes into the tournament and, under the same round and table, into alle, which
    // the table run reads below. Rounds and tables count from 1. The draw is asserted because
    // tl.runde(r) needs the round to exist.
    for (int r = 1; r <= runden; ++r) {
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t) {
            const Ergebnis e = ergebnis(r, t);
            ASSERT_TRUE(tl.ergebnis_eintragen(r, t, e.a, e.b));
            alle[{r, t}] = e;
        }
    }
    // Seed, scores and scoring settings are those of the tournament, so a difference in the
    // standings can come only from the way they are worked out.
    const Lauf lauf = laufen(eingaben(spieler, runden), seed, alle, w);
    const Unterlagen aus_turnier = unterlagen_aus_turnier(tl, "T", "");
    const Unterlagen aus_lauf = unterlagen_aus_lauf(*lauf.tu, {"T", "", &w});
    ASSERT_EQ(aus_turnier.ausgewertet, runden);
    EXPECT_EQ(aus_lauf.ausgewertet, runden);
    EXPECT_EQ(zeilen(aus_lauf), zeilen(aus_turnier));
    // Guards the fixture: without a shared place the comparison above would say nothing about how
    // ties are shown.
    const auto geteilt = std::count_if(aus_lauf.rangliste.begin(), aus_lauf.rangliste.end(), [](const auto& z) { return z.geteilt(); });
    EXPECT_GT(geteilt, 0) << "the fixture must hold players level on all three keys";
    // The -150 comes from case 1 of ergebnis, for instance at round 2, table 2: (2 + 4) % 5 = 1.
    const auto negativ = std::count_if(aus_lauf.rangliste.begin(), aus_lauf.rangliste.end(), [](const auto& z) {
        return std::any_of(z.je_runde.begin(), z.je_runde.end(), [](const auto& e) { return wertung::eintrag_text(e) == "-150"; });
    });
    EXPECT_GT(negativ, 0) << "a negative score stands in its round's cell";

    // After an earlier round both agree with the tournament's own standings after it.
    for (int k = 1; k < runden; ++k) {
        // Stops before the last round, whose standings are compared in full above.
        const wertung::Rangliste lauf_k = aus_lauf.rangliste_nach(k);
        const Rangliste turnier_k = turnier_rangliste(tl, k);
        // Asserted, since the loop indexes both lists with the same i.
        ASSERT_EQ(lauf_k.zeilen.size(), turnier_k.zeilen.size());
        for (std::size_t i = 0; i < lauf_k.zeilen.size(); ++i) {
            EXPECT_EQ(lauf_k.zeilen[i].nr, turnier_k.zeilen[i].nr) << "nach Runde " << k;
            EXPECT_EQ(wertung::platz_text(lauf_k.zeilen[i]), wertung::platz_text(turnier_k.zeilen[i]));
            EXPECT_EQ(lauf_k.zeilen[i].siegpunkte, turnier_k.zeilen[i].siegpunkte);
        }
    }
}

// The printed Rangliste shows each row as the window's list does: the place range, the name with
// its mark, the games won.
TEST(EineWertung, PaperShowsThePlacesMarksAndWinsOfTheWindow) {
    Turniervorgaben v;
    v.seed = 7;
    v.wertung.v_sieg = 2;
    v.wertung.v_unentschieden = 1;
    Turnierleitung tl = *Turnierleitung::anlegen(9, v).turnier;
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_TRUE(tl.ergebnisse_eintragen({{1, 1, 50, 50}, {1, 2, 50, 50}}));
    // Player 4 leaves and a new player enters between two draws, so the standings must hold
    // somebody with round 1 only and somebody with round 2 only.
    ASSERT_TRUE(tl.abmelden(4));
    ASSERT_TRUE(tl.nachmelden("Spät", ""));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_TRUE(tl.ergebnisse_eintragen({{2, 1, 70, 30}, {2, 2, 50, 50}}));
    const Unterlagen u = unterlagen_aus_turnier(tl, "T", "");
    TempOrdner ordner("vemdo_eine_wertung");
    const auto datei = ordner.pfad / "r.pdf";
    schreiben(datei, unterlagen_pdf(u, {{Unterlage::rangliste}, {}}, Papier::a4).daten.toStdString());
    const std::string text = pdf_text(datei);
    EXPECT_THAT(text, testing::HasSubstr("Siege"));
    const Rangliste fenster = turnier_rangliste(tl);
    // Nine at the start and one added later: the player who left keeps a row.
    ASSERT_EQ(fenster.zeilen.size(), 10u);
    bool geteilt = false;
    for (const wertung::Zeile& z : fenster.zeilen) {
        geteilt |= z.geteilt();
        // Matches a whole printed row from the start of its line, with one or more spaces between
        // columns since the layout mode pads them. The parentheses of a mark are escaped, so
        // (abgemeldet) is matched literally and not taken as a group. The space at the end keeps a
        // count of 2 from matching the start of 20.
        const std::regex zeile("(^|\\n) *" + wertung::platz_text(z) + " +" + std::to_string(z.nr) + " +" +
                               std::regex_replace(wertung::name_mit_vermerk(z), std::regex(R"([()])"), R"(\$&)") + " +" +
                               std::to_string(z.siegpunkte) + " +" + std::to_string(z.spielpunkte) + " +" + std::to_string(z.siege) + " ");
        EXPECT_TRUE(std::regex_search(text, zeile)) << wertung::platz_text(z) << " " << z.nr << "\n" << text;
    }
    EXPECT_TRUE(geteilt);
    EXPECT_THAT(text, testing::HasSubstr("D_Sp_4 (abgemeldet)"));
    EXPECT_THAT(text, testing::HasSubstr("Spät (nachgemeldet)"));
}

}  // namespace
}  // namespace vemdo::test
