// SPDX-License-Identifier: GPL-3.0-or-later
// Why an input file (names list, tournament, results) could not be read, in a message's words.
#pragma once

#include "generator/datei_einlesen.h"

#include <string>

namespace vemdo {

// "die Datei gibt es nicht", "die Datei ist zu groß", ...; for a file that was not read.
std::string lesefehler_text(const EingeleseneDatei& e, const std::string& pfad);

}  // namespace vemdo
