// SPDX-License-Identifier: GPL-3.0-or-later
// vemdo-tabelle as a function: the same run and lines as the window, driven by the options.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vemdo {

inline constexpr int exit_ok = 0;
inline constexpr int exit_schreibfehler = 1;
inline constexpr int exit_aufruffehler = 2;
inline constexpr int exit_gespeichert_ohne_ausgabe = 3;  // the tournament file is saved, its report did not arrive

// argumente without the program's name; the exit status.
int vemdo_tabelle(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err);

}  // namespace vemdo
