// SPDX-License-Identifier: GPL-3.0-or-later
// The order of every alphabetical list (seat finder, projector, phone pages): players look for
// their surname, and umlauts and accents sort with their base letters, as in a German phone book.
#pragma once

#include "leitung/turnier/turnierangaben.h"

#include <string>
#include <string_view>

namespace vemdo {

// A key whose byte order is the list's order: by surname (the part before a comma, else the last
// word), then the rest of the name, or by the whole name as typed; letters folded to lower case
// without accents (ä as a, ß as ss), the name itself last so that no two spellings tie.
std::string sortierschluessel(std::string_view name, Namensfolge folge);

// The text folded as the keys fold it: lower case, letters without accents (ä as a, ß as ss),
// a hyphen as a blank.
std::string namen_falten(std::string_view text);

// The letter a key files under ("M" for Müller): an upper-case A to Z, or the key's first character.
std::string anfangsbuchstabe(std::string_view schluessel);

}  // namespace vemdo
