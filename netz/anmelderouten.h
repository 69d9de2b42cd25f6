// SPDX-License-Identifier: GPL-3.0-or-later
// The door's page on the phone pages' server: /anmeldung, GET and POST, behind the server's guard
// and with its safety headers, answered by an Anmeldestelle.
#pragma once

#include "netz/anmeldestelle.h"
#include "netz/netzserver.h"

namespace vemdo {

void anmelderouten_anmelden(Netzserver& server, Anmeldestelle& stelle);

}  // namespace vemdo
