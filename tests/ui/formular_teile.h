// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' way to the main form's components, which the form keeps to itself: a test types
// into a field or reads a grid as the user would.
#pragma once

#include "ui/formular/turnierform.h"

namespace vemdo {

struct TurnierformPruefzugang {
    static Turnierformteile& teile(TTurnierform& f) { return f; }
    static const Turnierformteile& teile(const TTurnierform& f) { return f; }
};

inline Turnierformteile& teile(TTurnierform& f) { return TurnierformPruefzugang::teile(f); }
inline const Turnierformteile& teile(const TTurnierform& f) { return TurnierformPruefzugang::teile(f); }

}  // namespace vemdo
