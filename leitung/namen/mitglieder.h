// SPDX-License-Identifier: GPL-3.0-or-later
// The club's members list: member number (the club's own, optional), name, club and whether the
// player is active. Kept as JSON; read from and written to a spreadsheet as CSV with the columns
// Name;Verein;Mitgliedsnummer;Aktiv (read as the names list reads, the last two optional).
#pragma once

#include "core/resultat.h"

#include "generator/datei_ersetzen.h"
#include "leitung/turnier/teilnehmer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

inline constexpr std::string_view mitglieder_format = "vemdo-mitglieder";
inline constexpr int mitglieder_version = 1;
inline constexpr std::size_t max_mitglieder = 5000;

struct Mitglied {
    std::string nummer;  // empty: none
    std::string name;
    std::string verein;
    bool aktiv = true;

    bool operator==(const Mitglied&) const = default;
};

struct GeleseneMitglieder {
    std::optional<std::vector<Mitglied>> mitglieder;  // none: refused
    std::string fehler;                               // the first problem, with its place
};

// The first problem of the list (a bad name, a member number given twice), or nothing.
Resultat<void> mitglieder_pruefen(const std::vector<Mitglied>& m);

std::string mitglieder_als_text(const std::vector<Mitglied>& m);
GeleseneMitglieder mitglieder_aus_text(std::string_view text);
GeleseneMitglieder mitglieder_oeffnen(const std::string& pfad);
Schreibergebnis mitglieder_speichern(const std::vector<Mitglied>& m, const std::string& pfad);

GeleseneMitglieder mitglieder_aus_csv(std::string_view bytes);
std::string mitglieder_als_csv(const std::vector<Mitglied>& m);  // with a byte order mark

// The first member of the same name and club by the one name rule, or none.
std::optional<std::size_t> mitglied_finden(const std::vector<Mitglied>& m, std::string_view name, std::string_view verein);

// The entry of a member for tonight's roster.
Namenseintrag als_namenseintrag(const Mitglied& m);

}  // namespace vemdo
