// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a season kept in a file (--serie): created, evenings added, the rule changed, all
// under the file's lock and saved as a whole; the standings as CSV, an export file or a PDF.
#pragma once

#include "cli/qt_teil.h"
#include "cli/turnierbefehle.h"

namespace vemdo {

// qt: the part that writes the PDF; a call without --unterlagen needs none.
Turnierschritt serie_ausfuehren(const Aufruf& a, QtTeil* qt);

// The finished tournament of --turnier into the season of --serie, unless it is there already:
// its standings count that same night.
Turnierschritt abend_aufnehmen(const Aufruf& a);

}  // namespace vemdo
