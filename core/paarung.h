// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the pairing before the exchanges: the byes and the seating in rank order.
#pragma once

#include "core/engine.h"
#include "core/tauschen.h"

namespace vemdo {

void freilose_vergeben(Turnier& tu, Rundenansicht& ansicht);
void erstsetzung(Turnier& tu, Rundenansicht& ansicht);
void paaren(Turnier& tu, const Umgebung& u, Tauschweg weg);

}  // namespace vemdo
