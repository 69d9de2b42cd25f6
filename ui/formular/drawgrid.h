// SPDX-License-Identifier: GPL-3.0-or-later
// A grid whose cells the program draws: row count set at run time, fixed column width and row
// height, grid lines, a selection, both scroll bars, and a draw-cell callback that runs for
// every visible cell after the grid has prepared it.
#pragma once

#include "ui/formular/leinwand.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>

#include <functional>

namespace vemdo {

class DrawGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    using DrawCell = std::function<void(Leinwand& canvas, int acol, int arow, const QRect& rect, bool selected)>;
    using CellActivated = std::function<void(int acol, int arow)>;

    static constexpr int gridLineWidth = 1;
    // Repaints asked for during a run come at most this often; a skipped one is only deferred.
    static constexpr int defaultThrottleMs = 40;

    explicit DrawGrid(QWidget* parent = nullptr);

    void setColCount(int n);
    int colCount() const { return cols_; }
    void setRowCount(int n);
    int rowCount() const { return rows_; }
    void setDefaultColWidth(int w);
    int defaultColWidth() const { return col_width_; }
    void setDefaultRowHeight(int h);
    int defaultRowHeight() const { return row_height_; }
    void setRangeSelect(bool on) { range_select_ = on; }
    void setOnDrawCell(DrawCell f) { draw_cell_ = std::move(f); }
    // A double-click on a cell, or Enter on the current cell.
    void setOnCellActivated(CellActivated f) { activated_ = std::move(f); }

    void repaintNow();
    // Repaints at once unless the last repaint is younger than the throttle; then only schedules one.
    void repaintThrottled();
    void setThrottle(int ms) { throttle_ms_ = ms; }

    // The cell's rectangle in viewport coordinates (the grid line to its right and below excluded).
    QRect cellRect(int acol, int arow) const;
    int col() const { return cur_col_; }
    int row() const { return cur_row_; }
    // Moves the current cell; with extend (range selection only) the selection's anchor stays.
    void setCurrentCell(int acol, int arow, bool extend = false);
    bool isSelected(int acol, int arow) const;
    int topRow() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    struct Zelle { int col = -1, row = -1; };
    Zelle cellAt(const QPoint& pos) const;
    int fullRowsVisible() const;
    void updateScrollBars();
    void ensureVisible(int acol, int arow);
    void drawCell(Leinwand& canvas, QPainter& painter, int acol, int arow);

    int cols_ = 5, rows_ = 1, col_width_ = 64, row_height_ = 24;
    bool range_select_ = false;
    int cur_col_ = 0, cur_row_ = 0, anchor_col_ = 0, anchor_row_ = 0;
    DrawCell draw_cell_;
    CellActivated activated_;
    QElapsedTimer last_repaint_;
    int throttle_ms_ = defaultThrottleMs;
};

}  // namespace vemdo
