// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the one who asks for a change: the tournament layer's questions go to the user
// through the window's Nachfrage.
#pragma once

#include "leitung/turnier/rueckfrage.h"

#include <functional>

namespace vemdo {

class Nachfrage;

class Fensterfrage final : public Rueckfrage {
public:
    explicit Fensterfrage(std::function<Nachfrage&()> nachfrage) : nachfrage_(std::move(nachfrage)) {}
    bool ungewoehnliche_eintragen(const std::vector<std::string>& warum) override;
    Dateikonflikt datei_geaendert(const std::string& pfad) override;
    bool ohne_datei_behalten() const override { return true; }  // the status line says it has no file

    // While set, unusual results count as confirmed already (in the results dialog).
    void bestaetigt_setzen(bool an) { bestaetigt_ = an; }

private:
    std::function<Nachfrage&()> nachfrage_;
    bool bestaetigt_ = false;
};

}  // namespace vemdo
