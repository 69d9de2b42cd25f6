// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/panel.h"

#include <QPainter>

namespace vemdo {

// Draws a raised frame one pixel wide through the base class, then the caption centred on top,
// inside the frame.
Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void Panel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

}  // namespace vemdo
