// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a whole file given from outside, up to a size: a regular file, a pipe or a device that
// never ends alike, so that no input can fill the memory.
#pragma once

#include <cstddef>
#include <string>

namespace vemdo {

struct EingeleseneDatei {
    enum class Art { gelesen, nicht_lesbar, zu_gross };
    Art art = Art::nicht_lesbar;
    std::string inhalt;  // only when gelesen
};

EingeleseneDatei datei_einlesen(const std::string& pfad, std::size_t hoechstens);
// The standard input to its end, with the same bound.
EingeleseneDatei eingabe_einlesen(std::size_t hoechstens);

}  // namespace vemdo
