// SPDX-License-Identifier: GPL-3.0-or-later
// The table's inputs, read from the fields of the tab "Tabelle" when the writing reaches them.
#pragma once

#include "generator/lauf_schnittstellen.h"
#include "ui/formular/turnierformteile.h"

namespace vemdo {

class FensterEingaben final : public Eingabequelle {
public:
    explicit FensterEingaben(const Turnierformteile& f) : f_(f) {}
    std::int32_t spieler() override { return f_.S_Anzahl_Spieler.value(); }
    std::int32_t runden() override { return f_.Anzahl_Runden.value(); }
    bool wiederbegegnungen_angeben() override { return f_.Anzahl_Wiederbeg.isChecked(); }
    std::int32_t nachtischen() override { return f_.nachtischen.value(); }
    std::int32_t leerzeilen() override { return f_.leerzeilen.value(); }

private:
    const Turnierformteile& f_;
};

}  // namespace vemdo
