// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/aufzeichnung.h"

#include "core/engine.h"
#include "ui/formular/rundenansicht.h"

#include <gtest/gtest.h>

#include <memory>

namespace vemdo {
namespace {

using Schritte = std::vector<std::string>;

// Sizes without the grid line: zelle adds one pixel to each step, so column 1 starts at x = 121
// and row 1 at y = 43. The ranking has one column, 280 wide.
constexpr int breite = 120, hoehe = 42, rang_breite = 280;
// The colour of table 1, and again of tables 34 and 67 once the colours repeat.
constexpr Farbe gelb = 0x0000FFFF;

// The cell of column c and row r as an unscrolled grid of 120 x 42 cells lays it out.
QRect zelle(int c, int r) { return {c * (breite + 1), r * (hoehe + 1), breite, hoehe}; }

// The round is set after the reset because the drawing reads it from the tournament, and because
// the tests here put their seats and results into tisch(1, t). A test that wants another round
// number overwrites it.
std::unique_ptr<Turnier> leeres_turnier() {
    auto tu = std::make_unique<Turnier>();
    turnier_zuruecksetzen(*tu);
    tu->runde = 1;
    return tu;
}

// Players count from 1, so the letter comes from p - 1 and starts again after Z: player 17 is
// Q_Sp_17, and player 280 gives 279 % 26 = 19, hence T_Sp_280. The expected names in the tests
// below follow from this.
void benennen(Turnier& tu, int n) {
    tu.anzahl_spieler = n;
    for (int p = 1; p <= n; ++p) {
        tu.sp(p).name = std::string(1, static_cast<char>('A' + (p - 1) % 26)) + "_Sp_" + zahl(p);
        tu.sp(p).dabei = true;
    }
}

// Rounds played as the table generator plays them: every full table 0 : 0.
void runden_spielen(Turnier& tu, int runden) {
    // A fixed seed makes the draws the same on each run. One generator serves all rounds, so later
    // rounds go on in its sequence instead of repeating the first draw.
    FesteEinstellungen e;
    KeineAnsicht ansicht;
    Zufall zufall(7);
    const Umgebung u{e, ansicht, zufall};
    for (int r = 0; r < runden; ++r) {
        runde_initialisieren(tu, u);
        paaren(tu, u);
        // The loop stops at volle_tische, so a row of byes gets no result. A result of 0 : 0
        // counts as played, which is why such tables are drawn on medium grey afterwards.
        for (int t = 1; t <= tu.volle_tische; ++t) tu.tisch(tu.runde, t).resultat_a = tu.tisch(tu.runde, t).resultat_b = 0;
        runde_auswerten(tu, e, tu.runde);
        // The round is raised after the evaluation, so on return it stands one past the last round
        // played, and that round has not been initialised. RoundAfterARunOf20IsDrawnEmpty needs
        // this; RoundOf60 sets the round back to 1 to see what was played.
        ++tu.runde;
    }
}

// Draws one cell on a recording canvas and returns the steps in the order they were made, so the
// tests compare order as well as content. The row count passed on is the number of tables plus the
// header row. hervorgehoben goes to the canvas alone: the drawing function learns of a selection
// through the colours already set there.
Schritte tisch_zelle(const Turnier& tu, int c, int r, bool hervorgehoben = false) {
    AufzeichnendeLeinwand lw(hervorgehoben);
    tisch_zelle_zeichnen(tu, tu.anzahl_tische + 1, lw, c, r, zelle(c, r));
    return lw.schritte;
}

// Here the selection goes both to the canvas, which starts with the highlight colours, and to the
// drawing function. The row's top is the same as in the table grid, but the cell is 280 wide and
// starts at x = 0.
Schritte rang_zelle(const Turnier& tu, int r, bool selected) {
    AufzeichnendeLeinwand lw(selected);
    rang_zelle_zeichnen(tu, lw, r, QRect(0, zelle(0, r).top(), rang_breite, hoehe), selected);
    return lw.schritte;
}

// A player's three lines at (x, y), name line at x + einzug, on the given fill and text colour.
Schritte spieler(int x, int y, int einzug, const std::string& name, const std::string& punkte,
                 const std::string& partner, const std::string& gegner, Farbe pinsel, Farbe schrift) {
    // einzug moves the name and nothing else. Points and partners share the second line, the
    // partners 50 pixels further right. For row 7, whose top is 7 * 43 = 301, the lines are at
    // 301, 313 and 325.
    return {text(x + einzug, y, name, pinsel, schrift, true), text(x, y + 12, punkte, pinsel, schrift, true),
            text(x + 50, y + 12, partner, pinsel, schrift, false), text(x, y + 24, gegner, pinsel, schrift, false)};
}

// a is a copy that is extended and returned; the steps of b come after it, since the comparison
// depends on the order.
Schritte verbinden(Schritte a, const Schritte& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The colour index is (t - 1) % 33, so 33 is the last colour, 34 the first again, 66 the last
// again, and 70 gives 69 % 33 = 3, the fourth colour.
TEST(Tischfarbe, RunsThroughThe33ColoursAndRepeatsThem) {
    const struct { int t; Farbe f; } faelle[] = {
        {1, gelb},        {2, 0x0000E0FF},  {8, 0x000000FF},  {12, 0x00800080}, {15, 0x00FF0000},
        {21, 0x00FFFF00}, {27, 0x0000FF00}, {31, 0x00008080}, {33, 0x000040C0}, {34, gelb},
        {35, 0x0000E0FF}, {66, 0x000040C0}, {67, gelb},       {70, 0x0000A0FF},
    };
    for (const auto& f : faelle) EXPECT_EQ(tischfarbe(f.t), f.f) << "table " << f.t;
}

// Columns 1 and 2 are the seats of team A, 3 and 4 those of team B, at x = c * 121. Comparing with
// a list of one text step also proves that no fill was drawn; the colours are those the canvas was
// created with.
TEST(TischGrid, HeaderNamesTheRoundAndTheTeamsWithoutFill) {
    auto tu = leeres_turnier();
    tu->runde = 3;
    const struct { int c; bool markiert; std::string erwartet; } faelle[] = {
        {0, false, text(0, 0, "Runde 3", clWindow, clWindowText, false)},
        {0, true, text(0, 0, "Runde 3", clHighlight, clHighlightText, false)},
        {1, false, text(121, 0, "Team A", clWindow, clWindowText, false)},
        {2, false, text(242, 0, "Team A", clWindow, clWindowText, false)},
        {3, true, text(363, 0, "Team B", clHighlight, clHighlightText, false)},
        {4, false, text(484, 0, "Team B", clWindow, clWindowText, false)},
    };
    for (const auto& f : faelle) EXPECT_EQ(tisch_zelle(*tu, f.c, 0, f.markiert), Schritte{f.erwartet}) << f.c;
}

// Ten full tables in round 1, of which table 7 alone is seated. Player 12 on its second seat has
// points and lists of his own, so that a mix-up of seats or lines shows in the result.
class VolleTischreihe : public testing::Test {
protected:
    void SetUp() override {
        tu = leeres_turnier();
        benennen(*tu, 40);
        tu->anzahl_tische = tu->volle_tische = 10;
        tischtyp& t7 = tu->tisch(1, 7);
        // Seats count from 1 like the grid's seat columns, so the entry at index 0 is a filler:
        // column 2 shows player 12.
        t7.sitz = {0, 5, 12, 7, 30};
        for (int p : {5, 12, 7, 30}) tu->sp(p).tisch = 7;
        // Two earlier meetings at this table: 5 with 12, 7 with 30.
        tu->begegnungen[5][12] = tu->begegnungen[12][5] = 1;
        // Each meeting stands in the matrix in both directions, yet the cell is expected to say
        // "Auslosung: 2" and not 4: a pair counts once.
        tu->begegnungen[7][30] = tu->begegnungen[30][7] = 1;
        tu->sp(12).siegpunkte = 3;
        tu->sp(12).spielpunkte = -150;
        tu->sp(12).partnerliste = "P: 40,";
        tu->sp(12).gegnerliste = "7.30;";
    }
    std::unique_ptr<Turnier> tu;
    // Written out as a number instead of calling tischfarbe, so these tests also pin down which
    // colour table 7 has.
    static constexpr Farbe farbe7 = 0x000040FF;
};

// After the reset the table has no result, which leaves out the third line and keeps the button
// face as ground. The stripe of 10 pixels comes last because the fill of the whole cell would
// otherwise cover it; the text starts at 30, clear of the stripe.
TEST_F(VolleTischreihe, TableCellWithoutResultHasTwoLinesOnButtonFaceAndTheStripe) {
    const QRect z = zelle(0, 7);
    EXPECT_EQ(tisch_zelle(*tu, 0, 7), (Schritte{
                                          fuellung(z.left(), z.top(), 120, 42, clBtnFace),
                                          text(30, z.top(), "Tisch  7", clBtnFace, clWindowText, false),
                                          text(30, z.top() + 12, "Auslosung: 2", clBtnFace, clWindowText, false),
                                          fuellung(z.left(), z.top(), 10, 42, farbe7),
                                      }));
}

TEST_F(VolleTischreihe, TableCellWithResultAddsTheResultLineOnMediumGrey) {
    // Numbers are padded to three characters and longer ones stay whole: 0 becomes "  0", -50 just
    // fills the width, -1150 is not cut. Negative results are legitimate, but -1 for resultat_a
    // gives no result line even though resultat_b is 101.
    const struct { int a, b; const char* zeile; } faelle[] = {
        {0, 0, "  0 :   0"}, {150, -50, "150 : -50"}, {1250, -1150, "1250 : -1150"}, {-1, 101, nullptr}};
    const QRect z = zelle(0, 7);
    for (const auto& f : faelle) {
        tu->tisch(1, 7).resultat_a = f.a;
        tu->tisch(1, 7).resultat_b = f.b;
        // The presence of a result decides two things together: the ground of the whole cell and
        // the third line.
        const Farbe grund = f.zeile ? clMedGray : clBtnFace;
        Schritte erwartet = {fuellung(z.left(), z.top(), 120, 42, grund),
                             text(30, z.top(), "Tisch  7", grund, clWindowText, false),
                             text(30, z.top() + 12, "Auslosung: 2", grund, clWindowText, false)};
        if (f.zeile) erwartet.push_back(text(30, z.top() + 24, f.zeile, grund, clWindowText, false));
        erwartet.push_back(fuellung(z.left(), z.top(), 10, 42, farbe7));
        EXPECT_EQ(tisch_zelle(*tu, 0, 7), erwartet) << f.a << " : " << f.b;
    }
}

// The seat's player is found through the column, then drawn by the same three-line layout with no
// indent. Selecting the cell changes the text colour, while the fill stays the table's colour.
TEST_F(VolleTischreihe, SeatCellsShowTheirPlayerOnTheTableColour) {
    const QRect z = zelle(2, 7);
    const Schritte erwartet =
        verbinden({fuellung(z.left(), z.top(), 120, 42, farbe7)},
                  spieler(z.left(), z.top(), 0, " 12 L_Sp_12", "3/-150", "P: 40,", "7.30;", farbe7, clWindowText));
    EXPECT_EQ(tisch_zelle(*tu, 2, 7), erwartet);
    // Selected cells keep the highlight text colour that the grid set.
    const Schritte markiert =
        verbinden({fuellung(z.left(), z.top(), 120, 42, farbe7)},
                  spieler(z.left(), z.top(), 0, " 12 L_Sp_12", "3/-150", "P: 40,", "7.30;", farbe7, clHighlightText));
    EXPECT_EQ(tisch_zelle(*tu, 2, 7, true), markiert);
}

TEST(SpielerZeichnen, PlayerFiveBeforeTheFirstRound) {
    auto tu = leeres_turnier();
    benennen(*tu, 60);
    AufzeichnendeLeinwand lw;
    // spieler_zeichnen draws no fill and writes on whatever brush is set, so the caller has to set
    // it first. The four expected steps hold no fill for that reason.
    lw.pinsel_farbe(gelb);
    spieler_zeichnen(*tu, 0, 5, lw, QRect(121, 43, 120, 42));
    // The number is padded to three characters. Empty lists still produce their text steps: "P: "
    // for the partners and an empty string for the opponents.
    EXPECT_EQ(lw.schritte, spieler(121, 43, 0, "  5 E_Sp_5", "0/0", "P: ", "", gelb, clWindowText));
}

TEST(RangGrid, HeaderIsTheWordRanglisteOnly) {
    auto tu = leeres_turnier();
    EXPECT_EQ(rang_zelle(*tu, 0, false), Schritte{text(0, 0, "Rangliste", clWindow, clWindowText, false)});
    EXPECT_EQ(rang_zelle(*tu, 0, true), Schritte{text(0, 0, "Rangliste", clHighlight, clHighlightText, false)});
}

TEST(RangGrid, RowShowsRankAndPlayerOnTheTableColourInBlackSelectedOrNot) {
    auto tu = leeres_turnier();
    benennen(*tu, 280);
    // Table 3 has the third colour, table 34 is past the 33 colours and gets the first again, and
    // table 0, a player without a table, gives white. The rank is written unpadded, the player's
    // number padded to three.
    const struct { int rang, p, tisch; bool selected; Farbe grund; const char* rangtext; std::string name; } faelle[] = {
        {1, 17, 3, false, 0x0000C0FF, "1", " 17 Q_Sp_17"},
        {1, 17, 3, true, 0x0000C0FF, "1", " 17 Q_Sp_17"},
        {10, 280, 34, false, gelb, "10", "280 T_Sp_280"},
        {123, 9, 0, false, clWhite, "123", "  9 I_Sp_9"},
        {123, 9, 0, true, clWhite, "123", "  9 I_Sp_9"},
    };
    for (const auto& f : faelle) {
        tu->rangliste[static_cast<std::size_t>(f.rang)] = f.p;
        tu->sp(f.p).tisch = f.tisch;
        const QRect z = zelle(0, f.rang);
        // The same colour is expected for selected rows, so the drawing has to replace the
        // highlight text colour the canvas starts with; in the table grid's seat cells that colour
        // is kept.
        const Farbe schrift = clBlack;
        // The rank is one more text at the row's left edge, drawn before the player. The indent of
        // 12 applies to the name line, so points and opponents begin at x = 0 below the rank.
        const Schritte erwartet = verbinden(
            {fuellung(0, z.top(), 280, 42, f.grund), text(0, z.top(), f.rangtext, f.grund, schrift, false)},
            spieler(0, z.top(), 12, f.name, "0/0", "P: ", "", f.grund, schrift));
        EXPECT_EQ(rang_zelle(*tu, f.rang, f.selected), erwartet) << f.rang << (f.selected ? " selected" : "");
    }
}

TEST(TischGrid, RoundOf60HasFifteenTablesInTheFirstFifteenColours) {
    auto tu = leeres_turnier();
    benennen(*tu, 60);
    runden_spielen(*tu, 1);
    // runden_spielen left the round at 2, which has no draw yet.
    tu->runde = 1;
    ASSERT_EQ(tu->anzahl_tische, 15);
    for (int t = 1; t <= 15; ++t) {
        for (int c = 1; c <= 4; ++c) {
            const Schritte s = tisch_zelle(*tu, c, t);
            // One fill and four texts: name, points, partners, opponents. The size is asserted
            // because s[0] is read next.
            ASSERT_EQ(s.size(), 5u);
            EXPECT_EQ(s[0], fuellung(zelle(c, t).left(), zelle(c, t).top(), 120, 42, tischfarbe(t)));
        }
        // Step 0 is the fill and step 1 the table's name. The ground is medium grey since the
        // round was played 0 : 0.
        EXPECT_EQ(tisch_zelle(*tu, 0, t).at(1), text(30, zelle(0, t).top(), "Tisch" + zahl_breit(t, 3), clMedGray,
                                                     clWindowText, false));
    }
}

// 61 players fill 15 tables and leave one over, so row 16 is the row of byes. The round is drawn
// up here by hand and not through runden_spielen, which would move on to the next round.
TEST(TischGrid, ByeRowOf61PlayersFillsOnlyTheOccupiedSeat) {
    auto tu = leeres_turnier();
    benennen(*tu, 61);
    FesteEinstellungen e;
    KeineAnsicht ansicht;
    Zufall zufall(3);
    const Umgebung u{e, ansicht, zufall};
    runde_initialisieren(*tu, u);
    paaren(*tu, u);
    ASSERT_EQ(tu->anzahl_tische, 16);
    ASSERT_EQ(tu->anzahl_freilose, 1);
    // Who gets the bye depends on the draw, so the player is read from the table. He must be at
    // least 1 before sp(p) is used for the expected name.
    const int p = tu->tisch(1, 16).sitz[1];
    ASSERT_GE(p, 1);
    constexpr Farbe farbe16 = 0x00FF6000;
    const int y = zelle(0, 16).top();
    EXPECT_EQ(tisch_zelle(*tu, 0, 16), (Schritte{fuellung(0, y, 120, 42, clBtnFace),
                                                 text(30, y, "Freilose:", clBtnFace, clWindowText, false),
                                                 fuellung(0, y, 10, 42, farbe16)}));
    const Schritte sitz1 = tisch_zelle(*tu, 1, 16);
    ASSERT_EQ(sitz1.size(), 5u);
    EXPECT_EQ(sitz1[0], fuellung(121, y, 120, 42, farbe16));
    EXPECT_EQ(sitz1[1], text(121, y, zahl_breit(p, 3) + " " + tu->sp(p).name, farbe16, clWindowText, true));
    // A free seat in the row of byes yields no step at all, not even a fill.
    for (int c = 2; c <= 4; ++c) EXPECT_EQ(tisch_zelle(*tu, c, 16), Schritte{}) << "seat " << c;
}

TEST(TischGrid, RoundAfterARunOf20IsDrawnEmpty) {
    auto tu = leeres_turnier();
    benennen(*tu, 61);
    runden_spielen(*tu, 20);
    ASSERT_EQ(tu->runde, 21);
    // 16 rows of tables, the last being the row of byes, plus the header: zeilen is 17 and zeilen
    // - 1 the last row.
    const int zeilen = tu->anzahl_tische + 1;
    EXPECT_EQ(tisch_zelle(*tu, 0, 0), Schritte{text(0, 0, "Runde 21", clWindow, clWindowText, false)});
    const int y3 = zelle(0, 3).top();
    EXPECT_EQ(tisch_zelle(*tu, 0, 3), (Schritte{fuellung(0, y3, 120, 42, clBtnFace),
                                                text(30, y3, "Tisch  3", clBtnFace, clWindowText, false),
                                                text(30, y3 + 12, "Auslosung: 0", clBtnFace, clWindowText, false),
                                                fuellung(0, y3, 10, 42, tischfarbe(3))}));
    // The seats of a full table are coloured although nobody sits there yet, so the fill does not
    // depend on a player being present.
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(tisch_zelle(*tu, c, 3), Schritte{fuellung(zelle(c, 3).left(), y3, 120, 42, tischfarbe(3))});
    const int yf = zelle(0, zeilen - 1).top();
    // In the last row the number of byes decides: with 61 players one seat is coloured and the
    // second stays untouched, although both are still empty in round 21.
    EXPECT_EQ(tisch_zelle(*tu, 1, zeilen - 1), Schritte{fuellung(121, yf, 120, 42, tischfarbe(16))});
    EXPECT_EQ(tisch_zelle(*tu, 2, zeilen - 1), Schritte{});
}

}  // namespace
}  // namespace vemdo
