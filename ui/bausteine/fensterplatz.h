// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window's outer frame goes on a screen that it does not fit as laid out, for instance
// with a large scale factor: moved inside the screen's free area, and shrunk where it is larger.
#pragma once

#include <QRect>

namespace vemdo {

// The frame `rahmen` placed inside `bereich`; unchanged when it already lies inside.
QRect im_bereich(const QRect& rahmen, const QRect& bereich);

}  // namespace vemdo
