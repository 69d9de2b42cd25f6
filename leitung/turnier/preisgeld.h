// SPDX-License-Identifier: GPL-3.0-or-later
// The prize money of a tournament: its rule (shares of the pot in percent, or fixed amounts), the
// amounts read in one place, and the split over the final standings. Amounts are whole cents.
#pragma once

#include "core/resultat.h"
#include "wertung/rangliste.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemdo {

using Cent = std::int64_t;

enum class Preisart {
    keine,    // no prize money
    anteile,  // per cent of the pot for places 1, 2, 3, ...
    fest,     // fixed amounts for places 1, 2, 3, ...
};

inline constexpr std::size_t max_preise = 50;          // places with a prize
inline constexpr Cent max_betrag = 100'000'000;         // one million euro, in cents
inline constexpr int hundert_prozent = 100;

struct Preisregel {
    Preisart art = Preisart::keine;
    std::vector<std::int64_t> werte;  // anteile: per cent (whole numbers); fest: cents; place 1 first
    std::optional<Cent> topf;         // anteile: the pot given; none: the entry fees paid

    bool operator==(const Preisregel&) const = default;
};

// "250,00", "250,5", "250" or "1.250,00" as cents; the German reason otherwise.
Resultat<Cent> betrag_lesen(std::string_view text);
// "1.250,00"
std::string betrag_text(Cent c);
// "30,20,15": shares in per cent, whole numbers summing to at most 100.
Resultat<std::vector<std::int64_t>> anteile_lesen(std::string_view text);
// "50,30,20": amounts in whole euros, or "50.5;30" is refused: the list is of whole euros.
Resultat<std::vector<std::int64_t>> feste_preise_lesen(std::string_view text);
// The first problem of a rule (as the file keeps it), or nothing.
Resultat<void> preisregel_pruefen(const Preisregel& r);
// "30 %, 20 %, 15 % von 250,00 €" / "50,00 €, 30,00 €" / "keine"
std::string preisregel_text(const Preisregel& r);

struct Preiszeile {
    int platz = 0, platz_bis = 0;
    int nr = 0;
    std::string name, verein;
    Cent preis = 0;
};

struct Preisliste {
    Cent topf = 0;       // what is shared out (anteile) or the sum of the fixed prizes
    Cent ausgezahlt = 0;
    Cent rest = 0;       // anteile: what stays in the pot (shares below 100 %, places nobody took)
    std::vector<Preiszeile> zeilen;  // the players with a prize, best first
};

// The pot the rule shares: the amount given, or the fees paid.
Cent preistopf(const Preisregel& r, Cent startgelder);

// The prizes of the places 1, 2, 3, ... before any sharing: shares of the pot rounded down to the
// cent, the cents lost by rounding to the better places, one each from place 1 on.
std::vector<Cent> platzpreise(const Preisregel& r, Cent topf);

// Players level on places p to q share the prizes of these places evenly; the cents that do not
// divide go one each to the players listed first.
Preisliste preise_verteilen(const wertung::Rangliste& endstand, const Preisregel& r, Cent startgelder);

}  // namespace vemdo
