// SPDX-License-Identifier: GPL-3.0-or-later
// The self-signed certificates a user accepted by their fingerprint, one line each
// ("host:port sha256//…"), in ~/.local/share/vemdo/vertraute-zertifikate, shared by the window and
// the command line as ~/.ssh/known_hosts is for SSH keys.
#pragma once

#include "core/resultat.h"
#include "netz/veroeffentlichung/ziel.h"

#include <string>

namespace vemdo {

// The file; VEMDO_VERTRAUEN names another (tests).
std::string vertrauensdatei();
// The accepted pin of the target's server, or empty.
std::string zertifikat_pin(const Veroeffentlichungsziel& z);
Resultat<void> zertifikat_merken(const Veroeffentlichungsziel& z, const std::string& pin);

}  // namespace vemdo
