// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a tournament kept in a file (--turnier): each reads the file, does its step on the
// tournament and saves it only when the step is done, so that a refused step leaves it untouched.
#pragma once

#include "cli/optionen.h"
#include "cli/qt_teil.h"

#include <string>
#include <vector>

namespace vemdo {

struct Turnierschritt {
    int status = 0;       // exit_ok, exit_aufruffehler (bad input, file, lock or refused step), exit_schreibfehler
    std::string meldung;  // the one line of a failure, without the program's name
    std::string ausgabe;  // what goes to the standard output on success
    bool gespeichert = false;  // the step saved the tournament file
    std::vector<std::string> hinweise = {};  // notes for the standard error (a season's missing evenings)
};

// qt: present whenever braucht_qt(a).
Turnierschritt turnier_ausfuehren(const Aufruf& a, QtTeil* qt);

}  // namespace vemdo
