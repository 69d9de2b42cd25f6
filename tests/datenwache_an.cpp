// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program that runs tournaments: each change checks the data afterwards.
#include "leitung/turnier/turnierleitung.h"

namespace {

const bool datenwache_an = [] {
    vemdo::turnierdaten_stets_pruefen(true);
    return true;
}();

}  // namespace
