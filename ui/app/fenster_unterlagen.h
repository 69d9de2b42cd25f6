// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of what the window holds: the tournament being run, named after its file, or
// else the table of the last "Los" with its generated names.
#pragma once

#include "unterlagen/unterlagen_daten.h"

namespace vemdo {

class Hauptfenster;

Unterlagen fenster_unterlagen(Hauptfenster& f);

}  // namespace vemdo
