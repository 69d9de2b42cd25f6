// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML of a table's report page: a plain form that works without script; with it, the page
// follows its table's state by itself.
#pragma once

#include "leitung/turnier/turnierleitung.h"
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
// The pages' one script, served as /tisch/tisch.js: it follows the table's state answer.
inline constexpr std::string_view tisch_skript_name = "tisch.js";
std::string_view tisch_skript();
// The table's state as an open page follows it, /tisch/LINK/stand: {"fassung", "stand", "klasse",
// "meldungen"}; the ETag changes with the fassung.
std::string tischstand_json(const Turnierleitung& tl, const Tischseite& s);
std::string tischstand_etag(const Turnierleitung& tl, const Tischseite& s);
std::string tisch_hinweisseite(const std::string& titel, const std::string& text);

}  // namespace vemdo
