// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/qt_teil.h"

namespace vemdo {

// Picks the calls for Qt; an output file counts only as PDF.
bool braucht_qt(const Aufruf& a) {
    return (a.ausgabedatei && a.ausgabeart == Ausgabeart::pdf) || a.turnier.netz || a.turnier.webseite || a.turnier.veroeffentlichen;
}

}  // namespace vemdo
