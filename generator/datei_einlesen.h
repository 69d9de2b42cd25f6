// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a whole file given from outside, up to a size: a regular file, a pipe or a device that
// never ends alike, so that no input can fill the memory.
#pragma once

#include <cstddef>
#include <string>

namespace vemdo {

// A file of the program's own (a tournament, a names list) is a regular file; results may come
// from a pipe too.
enum class Quelle { nur_datei, auch_strom };

struct EingeleseneDatei {
    enum class Art { gelesen, nicht_lesbar, zu_gross, keine_datei };
    Art art = Art::nicht_lesbar;
    std::string inhalt;  // only when gelesen
};

// With nur_datei, a named pipe or a device is refused as keine_datei without waiting for a writer.
EingeleseneDatei datei_einlesen(const std::string& pfad, std::size_t hoechstens, Quelle quelle = Quelle::auch_strom);
// The standard input to its end, with the same bound.
EingeleseneDatei eingabe_einlesen(std::size_t hoechstens);

}  // namespace vemdo
