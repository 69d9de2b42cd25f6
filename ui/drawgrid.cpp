/*
 * Keeps a grid's column and row counts and its cell size, asks for a repaint of the viewport after
 * each change, and fills the viewport with the palette's base colour when painting.
 */
#include "ui/drawgrid.h"

#include <QPainter>

namespace vemdo {

DrawGrid::DrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {}

void DrawGrid::setColCount(int n) { cols_ = n; viewport()->update(); }
void DrawGrid::setRowCount(int n) { rows_ = n; viewport()->update(); }
void DrawGrid::setDefaultColWidth(int w) { col_width_ = w; viewport()->update(); }
void DrawGrid::setDefaultRowHeight(int h) { row_height_ = h; viewport()->update(); }
void DrawGrid::repaintNow() { viewport()->repaint(); }

void DrawGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().base());
}

}  // namespace vemdo
