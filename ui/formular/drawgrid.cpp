// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/drawgrid.h"

#include "ui/formular/bildschirmleinwand.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vemdo {

namespace {
constexpr int horizontal_step = 20;  // pixels per click on the horizontal arrows

// A dotted frame just inside the cell that inverts what it crosses, so that it shows on every
// colour and leaves the cell's own colours inside untouched (styles may tint the whole cell).
void focus_rahmen(QPainter& painter, const QRect& zelle) {
    // Without save and restore the XOR mode would stay on the painter for whatever is drawn next.
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // XOR with white inverts each colour channel: silver C0C0C0 becomes 3F3F3F.
    painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // An outline one pixel wide reaches one pixel past the rectangle's width and height, so both
    // shrink by one to stay inside the cell.
    painter.drawRect(zelle.adjusted(0, 0, -1, -1));
    painter.restore();
}
}

DrawGrid::DrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(horizontal_step);
    updateScrollBars();
}

// There is at least one column, so the clamping to cols_ - 1 elsewhere always has a valid range.
// Cursor and anchor are pulled in: going from 5 columns to 3 moves a cursor in column 4 to column
// 2.
void DrawGrid::setColCount(int n) {
    cols_ = std::max(1, n);
    cur_col_ = std::min(cur_col_, cols_ - 1);
    anchor_col_ = std::min(anchor_col_, cols_ - 1);
    updateScrollBars();
}

// A new row count keeps the scroll position where it can: the view does not jump to the cursor.
void DrawGrid::setRowCount(int n) {
    rows_ = std::max(1, n);
    cur_row_ = std::min(cur_row_, rows_ - 1);
    anchor_row_ = std::min(anchor_row_, rows_ - 1);
    updateScrollBars();
}

// At least one pixel, because cellAt and fullRowsVisible divide by the cell size plus the line.
void DrawGrid::setDefaultColWidth(int w) { col_width_ = std::max(1, w); updateScrollBars(); }
void DrawGrid::setDefaultRowHeight(int h) { row_height_ = std::max(1, h); updateScrollBars(); }

// The clock starts before painting, so the time the repaint takes counts towards the throttle
// interval.
void DrawGrid::repaintNow() {
    last_repaint_.start();
    viewport()->repaint();
}

// For runs that change the grid quickly: the first call paints at once, since the timer is not
// valid yet, and calls within throttle_ms_ of the last immediate repaint only queue one, which Qt
// merges.
void DrawGrid::repaintThrottled() {
    if (last_repaint_.isValid() && last_repaint_.elapsed() < throttle_ms_) {
        viewport()->update();  // the event loop paints the latest state once the run is over
        return;
    }
    repaintNow();
}

int DrawGrid::topRow() const { return verticalScrollBar()->value(); }

// The two scroll bars count differently: the horizontal one in pixels, the vertical one in rows.
// With 65 pixels from column to column and a horizontal value of 100, column 2 starts at 130 - 100
// = 30.
QRect DrawGrid::cellRect(int acol, int arow) const {
    const int x = acol * (col_width_ + gridLineWidth) - horizontalScrollBar()->value();
    const int y = (arow - topRow()) * (row_height_ + gridLineWidth);
    return {x, y, col_width_, row_height_};
}

// The inverse of cellRect. A point on a grid line counts for the cell left of it or above it;
// outside the cells the default Zelle is returned, which callers recognise by its negative col.
DrawGrid::Zelle DrawGrid::cellAt(const QPoint& pos) const {
    const int x = pos.x() + horizontalScrollBar()->value();
    if (x < 0 || pos.y() < 0) return {};
    const int c = x / (col_width_ + gridLineWidth);
    const int r = topRow() + pos.y() / (row_height_ + gridLineWidth);
    if (c >= cols_ || r >= rows_) return {};
    return {c, r};
}

// With range selection on, the selection is the rectangle between anchor and cursor in either
// direction: anchor column 3 and cursor column 1 select columns 1 to 3. Otherwise it is the
// cursor's cell alone.
bool DrawGrid::isSelected(int acol, int arow) const {
    const int c0 = range_select_ ? std::min(anchor_col_, cur_col_) : cur_col_;
    const int c1 = range_select_ ? std::max(anchor_col_, cur_col_) : cur_col_;
    const int r0 = range_select_ ? std::min(anchor_row_, cur_row_) : cur_row_;
    const int r1 = range_select_ ? std::max(anchor_row_, cur_row_) : cur_row_;
    return acol >= c0 && acol <= c1 && arow >= r0 && arow <= r1;
}

// Clamps its input, so the key handler may pass a row of -1 or one past the end. Unless a range is
// being extended, the anchor moves along and the selection shrinks to one cell.
void DrawGrid::setCurrentCell(int acol, int arow, bool extend) {
    cur_col_ = std::clamp(acol, 0, cols_ - 1);
    cur_row_ = std::clamp(arow, 0, rows_ - 1);
    if (!extend || !range_select_) {
        anchor_col_ = cur_col_;
        anchor_row_ = cur_row_;
    }
    ensureVisible(cur_col_, cur_row_);
    viewport()->update();
}

// Never 0, even when the viewport is lower than one row; paging would otherwise stand still and
// ensureVisible would scroll past the row it is to show.
int DrawGrid::fullRowsVisible() const {
    return std::max(1, viewport()->height() / (row_height_ + gridLineWidth));
}

void DrawGrid::updateScrollBars() {
    // Vertically the grid scrolls by whole rows, so the top row is always shown in full.
    const int sichtbar = fullRowsVisible();
    // The maximum is the top row at which the last row is just fully shown: 30 rows with 4 visible
    // give 26.
    verticalScrollBar()->setRange(0, std::max(0, rows_ - sichtbar));
    verticalScrollBar()->setPageStep(sichtbar);
    const int breite = cols_ * (col_width_ + gridLineWidth);
    horizontalScrollBar()->setRange(0, std::max(0, breite - viewport()->width()));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
    viewport()->update();
}

void DrawGrid::ensureVisible(int acol, int arow) {
    QScrollBar& v = *verticalScrollBar();
    // Scrolls no further than needed: with 4 full rows visible from row 0, going to row 6 makes
    // row 3 the top one, so that rows 3 to 6 are shown.
    if (arow < v.value()) v.setValue(arow);
    else if (arow >= v.value() + fullRowsVisible()) v.setValue(arow - fullRowsVisible() + 1);
    QScrollBar& h = *horizontalScrollBar();
    const int links = acol * (col_width_ + gridLineWidth);
    const int rechts = links + col_width_;
    // A column wider than the viewport cannot fit, so the smaller of the two positions wins and
    // its left edge is shown.
    if (links < h.value()) h.setValue(links);
    else if (rechts > h.value() + viewport()->width()) h.setValue(std::min(links, rechts - viewport()->width()));
}

void DrawGrid::paintEvent(QPaintEvent* e) {
    QPainter painter(viewport());
    QFont schrift = font();
    schrift.setBold(false);
    painter.setFont(schrift);
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    const int breite = cols_ * (col_width_ + gridLineWidth) - horizontalScrollBar()->value();
    const int hoehe = (rows_ - topRow()) * (row_height_ + gridLineWidth);
    // The lines are what the cells leave uncovered of this area.
    painter.fillRect(QRect(0, 0, breite, hoehe), farbe_aufloesen(clSilver, palette()));

    BildschirmLeinwand leinwand(painter, palette());
    // Only cells touching the area to be repainted are drawn. If its corner lies on no cell, the
    // loops start at the first visible column and row instead, and they stop at the first cell
    // beyond the area.
    const Zelle erste = cellAt(e->rect().topLeft());
    const int c0 = erste.col < 0 ? horizontalScrollBar()->value() / (col_width_ + gridLineWidth) : erste.col;
    const int r0 = erste.row < 0 ? topRow() : erste.row;
    for (int r = r0; r < rows_; ++r) {
        if (cellRect(0, r).top() > e->rect().bottom()) break;
        for (int c = c0; c < cols_; ++c) {
            if (cellRect(c, r).left() > e->rect().right()) break;
            drawCell(leinwand, painter, c, r);
        }
    }
}

// The clip keeps a callback's long text out of the neighbouring cells, and restore takes back its
// pen and font. The canvas keeps its brush colour outside the painter, so that is set anew for
// every cell.
void DrawGrid::drawCell(Leinwand& canvas, QPainter& painter, int acol, int arow) {
    const QRect rect = cellRect(acol, arow);
    const bool selected = isSelected(acol, arow);
    // The focused cell of a focused grid is shown plain, with a focus frame instead.
    const bool focused = hasFocus() && acol == cur_col_ && arow == cur_row_;
    const bool highlighted = selected && !focused;
    painter.save();
    painter.setClipRect(rect);
    canvas.pinsel_farbe(highlighted ? clHighlight : clWindow);
    canvas.rechteck_fuellen(rect);
    canvas.schrift_farbe(highlighted ? clHighlightText : clWindowText);
    canvas.schrift_fett(false);
    // The callback comes after the fill and may replace colours and font. It is told of the
    // selection itself, so selected is also true for the focused cell, which is not highlighted.
    if (draw_cell_) draw_cell_(canvas, acol, arow, rect, selected);
    if (focused) focus_rahmen(painter, rect);
    painter.restore();
}

// The number of full rows and the horizontal range depend on the viewport's size.
void DrawGrid::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

// The vertical distance is in rows, not pixels, so the picture cannot simply be shifted by it;
// everything is drawn again.
void DrawGrid::scrollContentsBy(int, int) { viewport()->update(); }

void DrawGrid::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const Zelle z = cellAt(e->position().toPoint());
    // A click beside the cells leaves the cursor where it is.
    if (z.col >= 0) setCurrentCell(z.col, z.row, e->modifiers() & Qt::ShiftModifier);
}

// Dragging extends the range from the anchor set by the press; while the pointer is outside the
// cells, the last cell reached stays the cursor.
void DrawGrid::mouseMoveEvent(QMouseEvent* e) {
    if (!(e->buttons() & Qt::LeftButton) || !range_select_) return;
    const Zelle z = cellAt(e->position().toPoint());
    if (z.col >= 0) setCurrentCell(z.col, z.row, true);
}

void DrawGrid::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }  // a click ends here

void DrawGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const Zelle z = cellAt(e->position().toPoint());
    if (z.col >= 0 && activated_) activated_(z.col, z.row);
}

// Steps past the edge are left to setCurrentCell to clamp: PageUp from row 2 with 4 full rows asks
// for row -2 and lands on row 0.
void DrawGrid::keyPressEvent(QKeyEvent* e) {
    const bool extend = e->modifiers() & Qt::ShiftModifier;
    const int seite = fullRowsVisible();
    switch (e->key()) {
    case Qt::Key_Up: setCurrentCell(cur_col_, cur_row_ - 1, extend); break;
    case Qt::Key_Down: setCurrentCell(cur_col_, cur_row_ + 1, extend); break;
    case Qt::Key_Left: setCurrentCell(cur_col_ - 1, cur_row_, extend); break;
    case Qt::Key_Right: setCurrentCell(cur_col_ + 1, cur_row_, extend); break;
    case Qt::Key_PageUp: setCurrentCell(cur_col_, cur_row_ - seite, extend); break;
    case Qt::Key_PageDown: setCurrentCell(cur_col_, cur_row_ + seite, extend); break;
    case Qt::Key_Home: setCurrentCell(0, cur_row_, extend); break;
    case Qt::Key_End: setCurrentCell(cols_ - 1, cur_row_, extend); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (activated_) activated_(cur_col_, cur_row_);
        break;
    // Returns before the accept() below, so the base class decides what happens to keys the grid
    // does not use.
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    e->accept();
}

// The current cell looks different with and without focus, so gaining or losing it needs a
// repaint.
void DrawGrid::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void DrawGrid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

}  // namespace vemdo
