// SPDX-License-Identifier: GPL-3.0-or-later
// Counting what a person sees as characters.
#pragma once

#include <cstddef>
#include <string_view>

namespace vemdo {

// The characters a person sees (grapheme clusters): a letter with its combining marks, an emoji
// with its modifiers and joined parts, a flag of two regional letters count once. A byte that
// is no UTF-8 counts as one character.
std::size_t zeichenzahl(std::string_view utf8);

}  // namespace vemdo
