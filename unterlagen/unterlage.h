// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of documents and their names, as the command line spells them and pages title them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vemdo {

enum class Unterlage { tischkarten, laufzettel, platzliste, aushang, rangliste, preisliste };
inline constexpr std::array alle_unterlagen{Unterlage::tischkarten, Unterlage::laufzettel, Unterlage::platzliste,
                                            Unterlage::aushang, Unterlage::rangliste, Unterlage::preisliste};

std::string_view unterlage_name(Unterlage a);   // "tischkarten"
std::string_view unterlage_titel(Unterlage a);  // "Tischkarten" (UTF-8)
std::optional<Unterlage> unterlage_lesen(std::string_view name);

enum class Papier { a4, letter };

}  // namespace vemdo
