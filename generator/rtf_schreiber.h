// SPDX-License-Identifier: GPL-3.0-or-later
// Writes formatted text as an RTF 1.x document that any word processor reads: a font table of
// the typefaces used, one paragraph per line, Windows-1252 escapes with Unicode for the rest.
#pragma once

#include "generator/rtf_dokument.h"

#include <string>

namespace vemdo {

std::string rtf_erzeugen(const RtfDokument& dok);

}  // namespace vemdo
