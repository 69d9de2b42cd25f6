// SPDX-License-Identifier: GPL-3.0-or-later
// vemdo-tabelle without Qt: what needs Qt goes on in vemdo-tabelle-qt, in this process's place.
#include "cli/kommandozeile.h"
#include "cli/qt_programm.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    const int status = vemdo::kommandozeile(argumente, std::cout, std::cerr, nullptr);
    if (status != vemdo::an_qt_programm) return status;
    // Returns only when the hand-over failed; nothing may be written before it.
    const std::string fehler = vemdo::qt_programm_starten(argv);
    std::cerr << "vemdo-tabelle: " << fehler << '\n';
    return vemdo::exit_aufruffehler;
}
