// SPDX-License-Identifier: GPL-3.0-or-later
#include "wertung/rangliste.h"

#include "text/maskierung.h"

#include <algorithm>
#include <tuple>

namespace vemdo::wertung {

namespace {

// Points are sums that wrap in two's complement, as the engine adds them.
std::int32_t addiere(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined in C++, so the sum is taken in uint32_t, where it wraps modulo
    // 2^32, and then converted back.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// What decides the order; players equal in it share a place.
auto schluessel(const Zeile& z) { return std::tuple(z.siegpunkte, z.spielpunkte, z.siege); }

Zeile zeile_von(const Spieler& s, int nach_runde) {
    Zeile z;
    z.nr = s.nr;
    z.name = s.name;
    z.verein = s.verein;
    z.ab_runde = s.ab_runde;
    z.abgemeldet = s.abgemeldet;
    // Makes je_runde exactly nach_runde long, so the cast needs a value of 0 or more, which
    // rangliste() ensures. With three recorded rounds and nach_runde 5, entries 4 and 5 stay at
    // keine with no points; with nach_runde 2, the third round is left out of every sum below.
    z.je_runde.resize(static_cast<std::size_t>(nach_runde));
    std::copy_n(s.runden.begin(), std::min(s.runden.size(), z.je_runde.size()), z.je_runde.begin());
    for (const Rundeneintrag& e : z.je_runde) {
        // Points count whatever the kind of entry, so a bye's points enter the sums although it
        // adds to neither runden nor siege.
        z.siegpunkte = addiere(z.siegpunkte, e.siegpunkte);
        z.spielpunkte = addiere(z.spielpunkte, e.spielpunkte);
        if (e.teilnahme == Teilnahme::gespielt) ++z.runden;
        if (e.teilnahme == Teilnahme::freilos) ++z.freilose;
        if (e.gewonnen()) ++z.siege;
    }
    return z;
}

std::string vermerk_wort(const Zeile& z) {
    if (z.nachgemeldet() && z.abgemeldet) return "nachgemeldet, abgemeldet";
    if (z.nachgemeldet()) return "nachgemeldet";
    return z.abgemeldet ? "abgemeldet" : "";
}

}  // namespace

std::int32_t zuwachs(std::int32_t jetzt, std::int32_t vorher) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(jetzt) - static_cast<std::uint32_t>(vorher));
}

bool steht_vor(const Zeile& x, const Zeile& y) {
    // The keys are compared from left to right, so game points matter only when victory points are
    // equal. The > puts higher values first.
    if (schluessel(x) != schluessel(y)) return schluessel(x) > schluessel(y);
    return x.nr < y.nr;
}

Rangliste rangliste(const std::vector<Spieler>& spieler, int nach_runde) {
    Rangliste r;
    // A negative round count would turn into a huge size in zeile_von(), so it becomes 0, which
    // gives rows without rounds or points.
    r.nach_runde = std::max(nach_runde, 0);
    r.zeilen.reserve(spieler.size());
    for (const Spieler& s : spieler) r.zeilen.push_back(zeile_von(s, r.nach_runde));
    // Must come before plaetze(), which compares neighbours only and would miss level players
    // standing apart.
    std::sort(r.zeilen.begin(), r.zeilen.end(), steht_vor);
    const auto spannen = plaetze(r.zeilen.size(), [&r](std::size_t i, std::size_t j) {
        // Compares the key without nr; steht_vor() would separate level players by their number.
        return schluessel(r.zeilen[i]) == schluessel(r.zeilen[j]);
    });
    for (std::size_t i = 0; i < r.zeilen.size(); ++i) {
        r.zeilen[i].platz = spannen[i].platz;
        r.zeilen[i].platz_bis = spannen[i].platz_bis;
    }
    return r;
}

std::vector<Platzspanne> plaetze(std::size_t anzahl, const std::function<bool(std::size_t, std::size_t)>& gleich) {
    std::vector<Platzspanne> p(anzahl);
    // Each run of level entries gets the range of the places it covers.
    for (std::size_t a = 0; a < anzahl;) {
        std::size_t b = a + 1;
        while (b < anzahl && gleich(b - 1, b)) ++b;
        // Indices start at 0 and b is one past the run, so a = 2 and b = 5 give entries 2 to 4 the
        // places 3 to 5. The next run then starts at place 6.
        for (std::size_t i = a; i < b; ++i) p[i] = {static_cast<int>(a + 1), static_cast<int>(b)};
        a = b;
    }
    return p;
}

std::string platz_text(int platz, int platz_bis) {
    const std::string erster = std::to_string(platz) + '.';
    return platz_bis > platz ? erster + "\u2013" + std::to_string(platz_bis) + '.' : erster;
}

std::string platz_text(const Zeile& z) { return platz_text(z.platz, z.platz_bis); }

std::string vermerk(const Zeile& z) {
    const std::string w = vermerk_wort(z);
    return w.empty() ? w : '(' + w + ')';
}

std::string name_mit_vermerk(const Zeile& z) {
    const std::string v = vermerk(z);
    return v.empty() ? z.name : z.name + ' ' + v;
}

std::string eintrag_text(const Rundeneintrag& e) {
    switch (e.teilnahme) {
    case Teilnahme::gespielt: return std::to_string(e.spielpunkte);
    case Teilnahme::freilos: return "F";
    case Teilnahme::keine:
    case Teilnahme::offen: break;
    }
    return {};
}

const std::vector<std::string>& spaltenkoepfe() {
    // The order must match spaltenwerte(), which fills the cells by position.
    static const std::vector<std::string> k{"Platz", "Nr", "Name", "Verein", "Siegpunkte", "Spielpunkte", "Siege", "Runden", "Freilose", "Vermerk"};
    return k;
}

std::vector<std::string> spaltenwerte(const Zeile& z) {
    // A shared place appears as its first number only, and the mark comes without the brackets
    // vermerk() adds.
    return {std::to_string(z.platz), std::to_string(z.nr), z.name, z.verein, std::to_string(z.siegpunkte), std::to_string(z.spielpunkte),
            std::to_string(z.siege), std::to_string(z.runden), std::to_string(z.freilose), vermerk_wort(z)};
}

std::string als_csv(const Rangliste& r) {
    const auto zeile = [](const std::vector<std::string>& felder) {
        std::string z;
        // The separator goes before each field except the first, so no line ends in one.
        for (std::size_t i = 0; i < felder.size(); ++i) z += (i ? ";" : "") + csv_feld(felder[i]);
        return z + '\n';
    };
    std::string csv = zeile(spaltenkoepfe());
    for (const Zeile& z : r.zeilen) csv += zeile(spaltenwerte(z));
    return csv;
}

std::string ranglisten_ueberschrift(const Rangliste& r) {
    // endstand wins over the round count. rangliste() leaves it false, so the caller has to set
    // it.
    if (r.endstand) return "Endstand";
    return r.nach_runde > 0 ? "Rangliste nach Runde " + std::to_string(r.nach_runde) : "Rangliste";
}

}  // namespace vemdo::wertung
