// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a season kept in a file (--serie): created, evenings added, the rule changed, all
// under the file's lock and saved as a whole; the standings as CSV, an export file or a PDF.
#pragma once

#include "cli/turnierbefehle.h"

namespace vemdo {

Turnierschritt serie_ausfuehren(const Aufruf& a);

}  // namespace vemdo
