// SPDX-License-Identifier: GPL-3.0-or-later
// vemdo-tabelle called as a function: its exit status and what it wrote to both streams.
#pragma once

#include "cli/kommandozeile.h"

#include <sstream>
#include <string>
#include <vector>

namespace vemdo::test {

struct Antwort {
    int status;
    std::string out, err;
};

inline Antwort aufrufen(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = vemdo_tabelle(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace vemdo::test
