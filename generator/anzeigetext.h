// SPDX-License-Identifier: GPL-3.0-or-later
// How a message shows a text it was given (an argument, a path, a field of a file): on the one
// line of the message, with control characters and bytes that are no UTF-8 escaped, and cut
// with "…" when it is longer than a message line should be.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vemdo {

inline constexpr std::size_t anzeigetext_hoechstens = 200;  // bytes of the shown text before "…"

std::string anzeigetext(std::string_view roh);

}  // namespace vemdo
