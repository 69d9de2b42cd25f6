// SPDX-License-Identifier: GPL-3.0-or-later
// A check-in taken straight into a tournament file, as a serving command line does it: under the
// file's lock (tried once, so that no other phone waits), on the file as it is now, through the
// one step runner and save, before the phone hears of it.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <string>

namespace vemdo {

Anmeldeeingang anmeldung_in_datei(const std::string& pfad, const std::string& programm, const Anmeldewunsch& wunsch);

}  // namespace vemdo
