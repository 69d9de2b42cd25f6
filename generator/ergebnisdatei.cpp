#include "generator/ergebnisdatei.h"

#include "core/zahl_lesen.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace vemdo {

namespace {

constexpr std::size_t felder_je_zeile = 4;
constexpr std::string_view leerraum = " \t\r";

std::vector<std::string_view> felder(std::string_view zeile) {
    std::vector<std::string_view> f;
    while (true) {
        const auto anfang = zeile.find_first_not_of(leerraum);
        if (anfang == std::string_view::npos) return f;
        zeile.remove_prefix(anfang);
        const auto ende = std::min(zeile.find_first_of(leerraum), zeile.size());
        f.push_back(zeile.substr(0, ende));
        zeile.remove_prefix(ende);
    }
}

// Only to tell "too large" from "not a number" in the message; the value comes from zahl_lesen.
bool nur_ziffern(std::string_view f) {
    if (!f.empty() && (f.front() == '+' || f.front() == '-')) f.remove_prefix(1);
    return !f.empty() && f.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string in_anfuehrung(std::string_view f) {
    std::string s = "\"";
    s += f;
    return s + '"';
}

struct Pruefung {
    int spieler;
    int runden;
    std::map<std::pair<int, int>, int> gesehen;  // (round, table) -> line
};

std::optional<std::string> zeile_pruefen(std::string_view zeile, int nr, Pruefung& p, Ergebnisliste& aus) {
    const auto f = felder(zeile);
    if (f.size() != felder_je_zeile) return "erwartet vier ganze Zahlen \"Runde Tisch A B\"";
    std::array<std::int32_t, felder_je_zeile> w{};
    for (std::size_t i = 0; i < felder_je_zeile; ++i) {
        const auto z = zahl_lesen(f[i]);
        if (!z) return in_anfuehrung(f[i]) + (nur_ziffern(f[i]) ? " liegt außerhalb von 32 Bit" : " ist keine ganze Zahl");
        w[i] = *z;
    }
    const auto [r, t, a, b] = w;
    if (r < 1 || r > p.runden) return "Runde " + std::to_string(r) + " liegt außerhalb von 1 bis " + zahl(p.runden);
    const int volle = p.spieler / plaetze;
    if (t < 1 || t > volle)
        return volle == 0 ? "Tisch " + std::to_string(t) + ": die Runden haben keinen vollen Tisch"
                          : "Tisch " + std::to_string(t) + " ist kein voller Tisch (1 bis " + zahl(volle) + ")";
    const auto [it, neu] = p.gesehen.emplace(std::pair{r, t}, nr);
    if (!neu) return "Runde " + std::to_string(r) + ", Tisch " + zahl(t) + " steht schon in Zeile " + zahl(it->second);
    aus[{r, t}] = Ergebnis{a, b};
    return std::nullopt;
}

bool ueberspringen(std::string_view zeile) {
    const auto anfang = zeile.find_first_not_of(leerraum);
    return anfang == std::string_view::npos || zeile[anfang] == '#';
}

}  // namespace

GeleseneErgebnisse ergebnisse_lesen(std::string_view text, int spieler, int runden) {
    GeleseneErgebnisse g;
    Pruefung p{spieler, runden, {}};
    int nr = 0;
    while (!text.empty()) {
        const auto ende = std::min(text.find('\n'), text.size());
        const std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(std::min(ende + 1, text.size()));
        ++nr;
        if (ueberspringen(zeile)) continue;
        if (auto grund = zeile_pruefen(zeile, nr, p, g.ergebnisse)) {
            g.ergebnisse.clear();
            g.fehler = Ergebnisfehler{nr, *grund};
            return g;
        }
    }
    return g;
}

}  // namespace vemdo
