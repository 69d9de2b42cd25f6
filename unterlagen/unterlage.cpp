// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/unterlage.h"

namespace vemdo {

namespace {

// Maps each kind of document to its spelled name and its page title through one table, searched in
// both directions.
struct Artname {
    Unterlage art;
    std::string_view name;
    std::string_view titel;
};
// Sized by alle_unterlagen: too many entries do not compile, but a missing one leaves an empty
// name.
constexpr std::array<Artname, alle_unterlagen.size()> artnamen{{
    {Unterlage::tischkarten, "tischkarten", "Tischkarten"},
    {Unterlage::laufzettel, "laufzettel", "Laufzettel"},
    {Unterlage::platzliste, "platzliste", "Platzliste"},
    {Unterlage::aushang, "aushang", "Aushang"},
    {Unterlage::rangliste, "rangliste", "Rangliste"},
    {Unterlage::preisliste, "preisliste", "Preisliste"},
}};

const Artname& eintrag(Unterlage a) {
    for (const Artname& n : artnamen)
        if (n.art == a) return n;
    // Reached only by a value the table lacks.
    return artnamen.front();
}

}  // namespace

std::string_view unterlage_name(Unterlage a) { return eintrag(a).name; }
std::string_view unterlage_titel(Unterlage a) { return eintrag(a).titel; }

// Matches exactly, case included; an unknown name gives nullopt.
std::optional<Unterlage> unterlage_lesen(std::string_view name) {
    for (const Artname& n : artnamen)
        if (n.name == name) return n.art;
    return std::nullopt;
}

}  // namespace vemdo
