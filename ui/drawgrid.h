// A grid whose cells the program draws: row count set at run time, fixed column width and row
// height, grid lines, a selection, both scroll bars, and a draw-cell callback that runs for
// every visible cell after the grid has prepared it.
#pragma once

#include "ui/leinwand.h"

#include <QAbstractScrollArea>

#include <functional>

namespace vemdo {

class DrawGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    using DrawCell = std::function<void(Leinwand& canvas, int acol, int arow, const QRect& rect, bool selected)>;

    explicit DrawGrid(QWidget* parent = nullptr);

    void setColCount(int n);
    int colCount() const { return cols_; }
    void setRowCount(int n);
    int rowCount() const { return rows_; }
    void setDefaultColWidth(int w);
    void setDefaultRowHeight(int h);
    void setRangeSelect(bool on) { range_select_ = on; }
    void setOnDrawCell(DrawCell f) { draw_cell_ = std::move(f); }
    void repaintNow();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int cols_ = 5, rows_ = 1, col_width_ = 64, row_height_ = 24;
    bool range_select_ = false;
    DrawCell draw_cell_;
};

}  // namespace vemdo
