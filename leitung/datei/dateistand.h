// SPDX-License-Identifier: GPL-3.0-or-later
// What a program last read or wrote of a file, so that it notices before it saves that another
// program changed the file behind its back.
#pragma once

#include <cstdint>
#include <string>

namespace vemdo {

struct Dateistand {
    bool vorhanden = false;
    std::uintmax_t groesse = 0;
    std::int64_t geaendert_ns = 0;
    std::uint64_t pruefsumme = 0;
};

// The file's state as it is now: right after the program read or wrote it.
Dateistand dateistand(const std::string& pfad);
// Whether the file holds something else now: its size and time tell, and where they differ its
// content (a file saved again with the same content is no change).
bool anders_als(const std::string& pfad, const Dateistand& stand);

}  // namespace vemdo
