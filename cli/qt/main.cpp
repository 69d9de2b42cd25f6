// SPDX-License-Identifier: GPL-3.0-or-later
// vemdo-tabelle-qt: the command line with its Qt part; vemdo-tabelle hands it the calls that need Qt.
#include "cli/kommandozeile.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return vemdo::vemdo_tabelle(argumente, std::cout, std::cerr);
}
