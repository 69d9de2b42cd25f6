// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/fenster_fixture.h"

#include <QImage>

namespace vemdo {
namespace {

// What the grids put on screen, read back from a grab of the tab "Runde".
class Rundenbild : public AktivesFenster {
protected:
    // Gives the two tables different looks: table 1 has the result 0 : 0, while table 2 is left
    // without one. Player 5, the only one ranked, sits at table 2, so the ranking row has to take
    // that table's colour. The base set-up must come first, as it creates the window.
    void SetUp() override {
        AktivesFenster::SetUp();
        Turnier& tu = form->turnier();
        tu.runde = 1;
        tu.anzahl_tische = tu.volle_tische = 2;
        tu.tisch(1, 1).resultat_a = tu.tisch(1, 1).resultat_b = 0;
        tu.anzahl_rang = 1;
        tu.rangliste[1] = 5;
        tu.sp(5).name = "E_Sp_5";
        tu.sp(5).tisch = 2;
        teile(*form).Tisch_Grid.setRowCount(3);
        teile(*form).Rang_Grid.setRowCount(2);
        teile(*form).Optionen.setCurrentWidget(&teile(*form).Tab_Runde);
        teile(*form).Los.setFocus();  // neither grid shows a focused cell
        QCoreApplication::processEvents();
    }

    // Grabs the viewport and not the whole grid, so that the rectangles from cellRect can be used
    // as pixel positions in the image. This holds at a device pixel ratio of 1.
    static QImage bild(DrawGrid& g) { return g.viewport()->grab().toImage(); }
    static QColor punkt(const QImage& b, const QRect& zelle, int dx, int dy) {
        return b.pixelColor(zelle.left() + dx, zelle.top() + dy);
    }
    // Stops at the first pixel that differs from `grund`, which is how text or a frame is detected
    // without comparing glyphs. An empty area gives false.
    static bool hat_andere_farbe(const QImage& b, const QRect& bereich, QColor grund) {
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x)
                if (b.pixelColor(x, y) != grund) return true;
        return false;
    }
};

TEST_F(Rundenbild, TableGridShowsStripesFillsAndTexts) {
    DrawGrid& g = teile(*form).Tisch_Grid;
    const QImage b = bild(g);
    const QRect t1 = g.cellRect(0, 1), t2 = g.cellRect(0, 2);
    const QColor gelb(255, 255, 0), orange(255, 224, 0), mittelgrau(160, 160, 164);
    // The points are offsets inside a cell of 120 x 42: x = 5 and x = 9 hit the coloured stripe on
    // the left, while (20, 40) lies right of it and below the text, on the plain fill.
    EXPECT_EQ(punkt(b, t1, 5, 21), gelb);
    EXPECT_EQ(punkt(b, t2, 9, 0), orange);
    EXPECT_EQ(punkt(b, t1, 20, 40), mittelgrau);
    EXPECT_EQ(punkt(b, t2, 20, 40), g.palette().color(QPalette::Button));
    EXPECT_EQ(punkt(b, g.cellRect(3, 2), 60, 21), orange);
    // The cell covers the offsets 0 to 119, so 120 is the first pixel past it.
    EXPECT_EQ(punkt(b, t1, 120, 21), QColor(192, 192, 192)) << "grid line";
    // The initially selected cell, "Runde 1", is highlighted by the grid before the handler draws.
    EXPECT_EQ(punkt(b, g.cellRect(0, 0), 100, 30), g.palette().color(QPalette::Highlight));
    EXPECT_TRUE(hat_andere_farbe(b, QRect(t1.left() + 30, t1.top(), 30, 12), mittelgrau)) << "Tisch  1";
    EXPECT_TRUE(hat_andere_farbe(b, QRect(t1.left() + 30, t1.top() + 24, 30, 12), mittelgrau)) << "result";
    // The same area in which table 1 shows its result must be plain fill here. It starts at x = 11
    // to stay clear of the stripe.
    EXPECT_FALSE(hat_andere_farbe(b, QRect(t2.left() + 11, t2.top() + 26, 100, 14), g.palette().color(QPalette::Button)))
        << "no result line";
}

// The focused cell of a grid reached by keyboard keeps its own colours inside; a frame shows the focus.
TEST_F(Rundenbild, TheFocusedCellKeepsItsColoursAndShowsAFrame) {
    DrawGrid& g = teile(*form).Tisch_Grid;
    g.setCurrentCell(1, 1);
    // The focus is put on the ranking grid first, so that the Tab key carries it into the table
    // grid as a keyboard user would.
    teile(*form).Rang_Grid.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&teile(*form).Rang_Grid, Qt::Key_Tab);
    ASSERT_TRUE(g.hasFocus());
    QCoreApplication::processEvents();
    const QImage b = bild(g);
    const QRect z = g.cellRect(1, 1);
    const QColor gelb(255, 255, 0);
    // Three pixels are cut off on each side to leave out the frame, which keeps 114 x 36 of the
    // cell.
    EXPECT_FALSE(hat_andere_farbe(b, z.adjusted(3, 3, -3, -3), gelb)) << "tinted inside";
    EXPECT_TRUE(hat_andere_farbe(b, QRect(z.left(), z.top(), z.width(), 2), gelb)) << "no frame at the top";
    // QRect::bottom() is the last row inside the cell, so starting one above it covers the final
    // two rows.
    EXPECT_TRUE(hat_andere_farbe(b, QRect(z.left(), z.bottom() - 1, z.width(), 2), gelb)) << "no frame at the bottom";
}

TEST_F(Rundenbild, RankingRowIsFilledWithThePlayersTableColour) {
    DrawGrid& g = teile(*form).Rang_Grid;
    const QImage b = bild(g);
    const QRect r1 = g.cellRect(0, 1);
    const QColor orange(255, 224, 0);
    // Orange is the colour of table 2 in the table grid; the point is near the bottom left, away
    // from the name.
    EXPECT_EQ(punkt(b, r1, 5, 40), orange);
    EXPECT_TRUE(hat_andere_farbe(b, QRect(r1.left() + 12, r1.top(), 40, 12), orange)) << "name line";
}

}  // namespace
}  // namespace vemdo
