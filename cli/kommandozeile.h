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

// Not an exit status: the call needs Qt and this program has no Qt part (qt_teil.h); nothing is done.
inline constexpr int an_qt_programm = -1;

class QtTeil;

// argumente without the program's name; the exit status, or an_qt_programm when qt is null and
// the call needs it.
int kommandozeile(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err, QtTeil* qt);

// The whole command line with its Qt part (vemdo_cli): what vemdo-tabelle answers.
int vemdo_tabelle(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err);

}  // namespace vemdo
