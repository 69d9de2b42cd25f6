// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over of a call that needs Qt to vemdo-tabelle-qt: beside this program (the build
// tree), else in its libexec folder relative to this program, else where it was installed.
#pragma once

#include <string>
#include <vector>

namespace vemdo {

// Where the Qt program would be, in the order tried, for the program running at selbst.
std::vector<std::string> qt_programm_orte(const std::string& selbst);

// Replaces this process by the Qt program with the same arguments; returns only when none of
// the places holds one that starts, with the German line that says so.
std::string qt_programm_starten(char** argv);

}  // namespace vemdo
