// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/drawgrid.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace vemdo {
namespace {

// Drives a shown grid with mouse, keyboard and scroll bar input and checks its cell geometry,
// selection, activation and repaint timing. The fixture's draw callback notes in a map how often a
// cell was drawn and whether it was selected last. The tests clear that map, force a repaint and
// compare it with the cells that cellRect places inside the viewport, so drawing and geometry are
// checked against each other.
constexpr int zeilen = 30;

// A shown grid of the table grid's shape that notes every cell its callback is asked to draw.
class Gitter : public testing::Test {
protected:
    void SetUp() override {
        grid.resize(617, 497);
        grid.setColCount(5);
        grid.setDefaultColWidth(120);
        grid.setDefaultRowHeight(42);
        grid.setRowCount(zeilen);
        grid.setOnDrawCell([this](Leinwand&, int c, int r, const QRect& rect, bool selected) {
            ++gezeichnet[{c, r}].first;
            gezeichnet[{c, r}].second = selected;
            EXPECT_EQ(rect, grid.cellRect(c, r));
        });
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    void klick(int c, int r, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, m, grid.cellRect(c, r).center());
    }

    void neu_zeichnen() {
        gezeichnet.clear();
        grid.repaintNow();
    }

    // The cells whose rectangles reach into the viewport.
    std::vector<std::pair<int, int>> sichtbar() const {
        std::vector<std::pair<int, int>> z;
        for (int r = 0; r < zeilen; ++r)
            for (int c = 0; c < 5; ++c)
                if (grid.cellRect(c, r).intersects(grid.viewport()->rect())) z.emplace_back(c, r);
        return z;
    }

    DrawGrid grid;
    std::map<std::pair<int, int>, std::pair<int, bool>> gezeichnet;
};

TEST_F(Gitter, CellsLieBetweenOnePixelGridLinesAndScrollByWholeRows) {
    EXPECT_EQ(grid.cellRect(0, 0), QRect(0, 0, 120, 42));
    // Each cell is followed by a one-pixel line, so column 2 starts at 2 * (120 + 1) = 242 and row
    // 3 at 3 * (42 + 1) = 129.
    EXPECT_EQ(grid.cellRect(2, 3), QRect(242, 129, 120, 42));
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    // The scroll bar counts rows, not pixels: value 2 brings row 2 to the top edge.
    grid.verticalScrollBar()->setValue(2);
    EXPECT_EQ(grid.cellRect(0, 2).top(), 0);
    grid.setRowCount(0);
    // A grid asked for zero rows keeps one.
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST_F(Gitter, EveryVisibleCellIsDrawnOnceWithItsSelectionState) {
    const struct { bool bereich; int bis_c, bis_r; int c0, r0, c1, r1; } faelle[] = {
        {true, 2, 3, 1, 1, 2, 3},   // Shift+click spans a range
        {false, 2, 3, 2, 3, 2, 3},  // without range selection only the clicked cell
    };
    for (const auto& f : faelle) {
        grid.setRangeSelect(f.bereich);
        // The plain click sets the anchor at (1, 1) that the Shift+click then extends from, and
        // drops the selection of the case before.
        klick(1, 1);
        klick(f.bis_c, f.bis_r, Qt::ShiftModifier);
        neu_zeichnen();
        const auto zellen = sichtbar();
        // The size has to be compared before the loop, because operator[] below inserts an entry
        // for a cell that was not drawn. Such a cell then fails with a count of 0.
        EXPECT_EQ(gezeichnet.size(), zellen.size());
        for (const auto& [c, r] : zellen) {
            const bool drin = c >= f.c0 && c <= f.c1 && r >= f.r0 && r <= f.r1;
            EXPECT_EQ(gezeichnet[std::make_pair(c, r)], std::make_pair(1, drin)) << c << "," << r;
        }
    }
}

TEST_F(Gitter, DoubleClickAndEnterActivateACell) {
    std::vector<std::pair<int, int>> aktiviert;
    grid.setOnCellActivated([&](int c, int r) { aktiviert.emplace_back(c, r); });
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(3, 2).center());
    grid.setFocus();
    grid.setCurrentCell(1, 4);
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Enter);
    EXPECT_EQ(aktiviert, (std::vector<std::pair<int, int>>{{3, 2}, {1, 4}, {1, 5}}));
}

TEST_F(Gitter, ThrottledRepaintDefersToTheEventLoopWithinTheInterval) {
    // Paints still pending from showing the window are delivered first, or they would add to the
    // count below.
    QCoreApplication::processEvents();
    const auto zeichnungen = [this] { return gezeichnet[{0, 0}].first; };
    // An hour outlasts the test, so both throttled calls fall inside the interval. They merge into
    // one paint, which waits for the event loop.
    grid.setThrottle(1000 * 3600);
    neu_zeichnen();
    EXPECT_EQ(zeichnungen(), 1);
    grid.repaintThrottled();
    grid.repaintThrottled();
    EXPECT_EQ(zeichnungen(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(zeichnungen(), 2);
    grid.setThrottle(0);
    grid.repaintThrottled();
    EXPECT_EQ(zeichnungen(), 3);
}

}  // namespace
}  // namespace vemdo
