// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bausteine/fensterplatz.h"

#include <algorithm>

namespace vemdo {

QRect im_bereich(const QRect& rahmen, const QRect& bereich) {
    if (bereich.isEmpty() || bereich.contains(rahmen)) return rahmen;
    const int breite = std::min(rahmen.width(), bereich.width());
    const int hoehe = std::min(rahmen.height(), bereich.height());
    // Nearest to the laid-out place: the frame moves only as far as it must.
    const int links = std::clamp(rahmen.left(), bereich.left(), bereich.right() + 1 - breite);
    const int oben = std::clamp(rahmen.top(), bereich.top(), bereich.bottom() + 1 - hoehe);
    return {links, oben, breite, hoehe};
}

}  // namespace vemdo
