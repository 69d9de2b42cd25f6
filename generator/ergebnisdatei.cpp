// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/ergebnisdatei.h"

#include "core/resultat.h"
#include "core/zahl_lesen.h"
#include "generator/anzeigetext.h"

#include <algorithm>
#include <array>
#include <map>

namespace vemdo {

namespace {

// Turns the text of a results file into points by (round, table), or into the first bad line and
// its reason. ergebnisse_lesen cuts and numbers the lines, passes over blank and "#" lines and
// hands the rest to zeile_pruefen, which splits a line, converts its fields and checks round and
// table. One Pruefung lasts for the whole text, so a table given twice is noticed however far
// apart its lines are.
constexpr std::size_t felder_je_zeile = 4;
constexpr std::string_view leerraum = " \t\r";
constexpr std::string_view bytereihenfolge = "\xEF\xBB\xBF";  // editors on other systems start with it

// The fields of a line, read only as far as needed: a fifth field already makes the line wrong.
struct Felder {
    std::array<std::string_view, felder_je_zeile> f{};
    bool vier = false;
};

// Looks for the next field before asking whether four are filled: "1 2 3 4 " ends at n = 4 with
// vier true, "1 2 3" ends at n = 3 with it false, and a fifth field returns with it still false.
Felder felder(std::string_view zeile) {
    Felder g;
    for (std::size_t n = 0;; ++n) {
        const auto anfang = zeile.find_first_not_of(leerraum);
        if (anfang == std::string_view::npos) {
            g.vier = n == felder_je_zeile;
            return g;
        }
        if (n == felder_je_zeile) return g;
        zeile.remove_prefix(anfang);
        // The last field has no blank after it; the cap turns npos into the rest of the line.
        const auto ende = std::min(zeile.find_first_of(leerraum), zeile.size());
        g.f[n] = zeile.substr(0, ende);
        zeile.remove_prefix(ende);
    }
}

// Only to tell "too large" from "not a number" in the message; the value comes from zahl_lesen.
bool nur_ziffern(std::string_view f) {
    // One sign is allowed, so "-99999999999" counts as too large, while "-" alone is left empty
    // and is no number.
    if (!f.empty() && (f.front() == '+' || f.front() == '-')) f.remove_prefix(1);
    return !f.empty() && f.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string in_anfuehrung(std::string_view f) {
    std::string s = "\"";
    s += anzeigetext(f);
    return s + '"';
}

struct Pruefung {
    int spieler;
    int runden;
    std::map<std::pair<int, int>, Zeilennummer> gesehen;  // (round, table) -> line
};

Resultat<void> zeile_pruefen(std::string_view zeile, Zeilennummer nr, Pruefung& p, Ergebnisliste& aus) {
    const auto [f, vier] = felder(zeile);
    if (!vier) return fehlschlag("erwartet vier ganze Zahlen \"Runde Tisch A B\"");
    std::array<std::int32_t, felder_je_zeile> w{};
    for (std::size_t i = 0; i < felder_je_zeile; ++i) {
        const auto z = zahl_lesen(f[i]);
        if (!z) return fehlschlag(in_anfuehrung(f[i]) + (nur_ziffern(f[i]) ? " liegt außerhalb von 32 Bit" : " ist keine ganze Zahl"));
        w[i] = *z;
    }
    const auto [r, t, a, b] = w;
    if (r < 1 || r > p.runden) return fehlschlag("Runde " + std::to_string(r) + " liegt außerhalb von 1 bis " + zahl(p.runden));
    // Rounded down: players left over after the full tables have no table that takes a result.
    const int volle = p.spieler / plaetze;
    if (t < 1 || t > volle)
        return fehlschlag(volle == 0 ? "Tisch " + std::to_string(t) + ": die Runden haben keinen vollen Tisch"
                          : "Tisch " + std::to_string(t) + " ist kein voller Tisch (1 bis " + zahl(volle) + ")");
    // emplace leaves an existing entry alone, so it->second still names the earlier line for the
    // message.
    const auto [it, neu] = p.gesehen.emplace(std::pair{r, t}, nr);
    if (!neu) return fehlschlag("Runde " + std::to_string(r) + ", Tisch " + zahl(t) + " steht schon in Zeile " + std::to_string(it->second));
    aus[{r, t}] = Ergebnis{a, b};
    return {};
}

bool ueberspringen(std::string_view zeile) {
    const auto anfang = zeile.find_first_not_of(leerraum);
    return anfang == std::string_view::npos || zeile[anfang] == '#';
}

}  // namespace

GeleseneErgebnisse ergebnisse_lesen(std::string_view text, int spieler, int runden) {
    GeleseneErgebnisse g;
    Pruefung p{spieler, runden, {}};
    Zeilennummer nr = 0;
    if (text.starts_with(bytereihenfolge)) text.remove_prefix(bytereihenfolge.size());
    while (!text.empty()) {
        // A last line without a line break counts too: for "1 1 5 3" ende becomes 7, and the
        // capped step of 8 below empties the text and ends the loop.
        const auto ende = std::min(text.find('\n'), text.size());
        const std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(std::min(ende + 1, text.size()));
        // Skipped lines are counted as well, so the number matches the line in an editor.
        ++nr;
        if (ueberspringen(zeile)) continue;
        if (auto grund = zeile_pruefen(zeile, nr, p, g.ergebnisse); !grund.ok()) {
            // Good lines before the bad one are already entered; a caller gets all results or
            // none.
            g.ergebnisse.clear();
            g.fehler = Ergebnisfehler{nr, grund.meldung()};
            return g;
        }
    }
    return g;
}

}  // namespace vemdo
