// SPDX-License-Identifier: GPL-3.0-or-later
// The window's search for players (the desk, the withdraw dialog): digits alone are a start
// number, anything else a part of the name or club, folded as the phones fold ("Mueller" finds
// Müller, "weiss" finds Weiß).
#pragma once

#include "text/faltung.h"

#include <QString>

#include <string>

namespace vemdo {

class Spielersuche {
public:
    explicit Spielersuche(const QString& text);

    bool leer() const { return form_.ohne_punkte.empty(); }
    // Whether the player's number, name or club matches; an empty search matches everybody.
    bool passt(int nr, const std::string& name, const std::string& verein) const;
    bool passt(int nr, const QString& name, const QString& verein) const;

private:
    Suchform form_;
    int nummer_ = 0;  // 0: no number alone
};

}  // namespace vemdo
