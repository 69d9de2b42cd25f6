// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/zeilensammler.h"

namespace vemdo {

// Joins the collected lines into one text; without lines the text is empty.
std::string Zeilensammler::als_text() const {
    std::string text;
    for (const auto& z : zeilen) {
        text += z;
        text += '\n';
    }
    return text;
}

}  // namespace vemdo
