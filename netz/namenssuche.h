// SPDX-License-Identifier: GPL-3.0-or-later
// "Wo sitze ich?": a player found by any part of his name or by his start number, umlauts typed
// as umlauts, as ae/oe/ue/ss or without their dots.
#pragma once

#include <string>
#include <string_view>

namespace vemdo {

// A name or a search in the two forms it is compared in.
struct Suchform {
    std::string ohne_punkte;  // "Müller" as "muller"
    std::string umschrieben;  // "Müller" as "mueller"
};

Suchform suchform(std::string_view text);

// Whether the search finds the name: its text within the name in either form, blanks at its
// ends ignored; an empty search finds nobody.
bool gefunden(const Suchform& suche, const Suchform& name);

}  // namespace vemdo
