// SPDX-License-Identifier: GPL-3.0-or-later
// What the table run asks of its surroundings: the inputs, asked for when the run reaches the
// step that needs them, and the sink that receives the lines.
#pragma once

#include <cstdint>
#include <string>

namespace vemdo {

class Eingabequelle {
public:
    virtual ~Eingabequelle() = default;
    virtual std::int32_t spieler() = 0;
    virtual std::int32_t runden() = 0;
    virtual bool wiederbegegnungen_angeben() = 0;
    virtual std::int32_t nachtischen() = 0;
    virtual std::int32_t leerzeilen() = 0;
};

class Ausgabeziel {
public:
    virtual ~Ausgabeziel() = default;
    virtual void leeren() = 0;
    virtual void schriftgroesse_setzen(int punkte) = 0;
    virtual void zeile_anhaengen(const std::string& zeile) = 0;  // the line break follows it
};

// Fixed answers, as the command line's options give them.
struct FesteEingaben final : Eingabequelle {
    std::int32_t v_spieler = 60, v_runden = 7, v_nachtischen = 2, v_leerzeilen = 12;
    bool v_wiederbegegnungen = true;

    std::int32_t spieler() override { return v_spieler; }
    std::int32_t runden() override { return v_runden; }
    bool wiederbegegnungen_angeben() override { return v_wiederbegegnungen; }
    std::int32_t nachtischen() override { return v_nachtischen; }
    std::int32_t leerzeilen() override { return v_leerzeilen; }
};

}  // namespace vemdo
