// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/unterlagen_daten.h"

#include <algorithm>

namespace vemdo {

namespace {

template <class T>
const T* nach_nummer(const std::vector<T>& liste, int nummer) {
    const auto it = std::lower_bound(liste.begin(), liste.end(), nummer,
                                     [](const T& e, int n) { return e.nummer < n; });
    return it != liste.end() && it->nummer == nummer ? &*it : nullptr;
}

}  // namespace

const Spielerdaten* Unterlagen::spieler_nr(int nummer) const { return nach_nummer(spieler, nummer); }
const Rundenplan* Unterlagen::runde(int nummer) const { return nach_nummer(runden, nummer); }

}  // namespace vemdo
