// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML of a table's report page: a plain form that works without script.
#pragma once

#include "leitung/turnierleitung.h"
#include "netz/html.h"

#include <optional>
#include <string>

namespace vemdo {

struct Tischseite {
    Tischlink link;
    std::string link_text;             // the part after /tisch/, for the form's own address
    bool annehmen = false;             // the server takes reports
    std::string hinweis;               // what became of a report just sent; empty: none sent
    bool hinweis_fehler = false;       // the report was refused
    std::optional<Teammeldung> eingabe;  // what was typed, shown again after a refusal
};

// The whole page for a table that exists in the tournament.
std::string tischseite_html(const Turnierleitung& tl, const Tischseite& s);
// A short page for what is not a table's page ("Unbekannter Link", ...).
// The pages' style sheet, served as /tisch/stil.css: the pages allow no inline style.
inline constexpr std::string_view tisch_stilblatt_name = "stil.css";
std::string_view tisch_stilblatt();
std::string tisch_hinweisseite(const std::string& titel, const std::string& text);

}  // namespace vemdo
