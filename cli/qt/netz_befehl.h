// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament file's phone pages from the command line: served (--netz) until SIGINT or
// SIGTERM, following the file as another program changes it, or written as files (--webseite).
// Both only read the file and never take its lock: the window that runs the tournament keeps it.
#pragma once

#include "cli/optionen.h"

#include <ostream>

namespace vemdo {

// Prints "http://ADRESSE:PORT/" as the first line, then the address's QR code; returns on a signal.
int netz_bedienen(const Aufruf& a, std::ostream& out, std::ostream& err);
int webseite_ausgeben(const Aufruf& a, std::ostream& out, std::ostream& err);

}  // namespace vemdo
