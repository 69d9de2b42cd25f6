// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that come from outside: UTF-8 checked, Windows-1252 converted, names and clubs
// checked in the one way the names list, the file and the operations share.
#pragma once

#include "core/resultat.h"
#include "text/zeichenzahl.h"

#include <optional>
#include <string>
#include <string_view>

namespace vemdo {

bool ist_utf8(std::string_view s);
std::string windows_1252_als_utf8(std::string_view s);

// Why the text is no acceptable name ("der Name ist leer", ...), or nothing. was: "Name", "Verein".
Resultat<void> text_pruefen(std::string_view text, std::string_view was, bool darf_leer_sein);

// Blanks and tabs at both ends removed.
std::string_view beschnitten(std::string_view s);

}  // namespace vemdo
