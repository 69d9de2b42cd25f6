// SPDX-License-Identifier: GPL-3.0-or-later
// The tables' pages on the phone pages' server: /tisch/LINK, GET and POST, behind the server's
// guard, answered by a Tischmeldestelle; /tisch/LINK/stand for an open page to follow its table.
#pragma once

#include "netz/netzserver.h"
#include "netz/tischmeldestelle.h"

namespace vemdo {

void tischrouten_anmelden(Netzserver& server, Tischmeldestelle& stelle);

}  // namespace vemdo
