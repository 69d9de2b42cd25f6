// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier_rangliste.h"

#include <algorithm>
#include <memory>
#include <tuple>

namespace vemdo {

namespace {

// What decides the order; players equal in it share a place.
auto wertung_von(const Ranglistenzeile& z) { return std::tuple(z.siegpunkte, z.spielpunkte, z.siege); }

// Subtracts as unsigned, so that a difference beyond 32 bits wraps round, where signed overflow
// would be undefined. Ordinary values come out as expected: 5 and 7 give -2.
std::int32_t differenz_32(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

bool vor(const Ranglistenzeile& x, const Ranglistenzeile& y) {
    if (wertung_von(x) != wertung_von(y)) return wertung_von(x) > wertung_von(y);
    // Without the number, std::sort could leave level players in any order, as it is not stable.
    return x.nr < y.nr;
}

// Reads each table's result without testing for one, so it may be called only for rounds whose
// tables all have a result.
void runde_zaehlen(const Rundenbelegung& rb, std::vector<Ranglistenzeile*>& zeile_von) {
    for (const Tischbelegung& t : rb.tische) {
        for (std::size_t s = 0; s < plaetze; ++s) {
            Ranglistenzeile* z = zeile_von[static_cast<std::size_t>(t.sitze[s])];
            // Players without a row in the standings have a null pointer here.
            if (!z) continue;
            ++z->runden;
            // Seats 0 and 1 are team a, the others team b. A draw counts as a win for neither.
            const bool team_a = s < 2;
            const auto eigen = team_a ? t.ergebnis->a : t.ergebnis->b;
            const auto fremd = team_a ? t.ergebnis->b : t.ergebnis->a;
            if (eigen > fremd) ++z->siege;
        }
    }
    for (const int p : rb.freilose)
        if (Ranglistenzeile* z = zeile_von[static_cast<std::size_t>(p)]) ++z->freilose;
}

std::string csv_feld(const std::string& s) {
    // Only a semicolon or a quotation mark makes quotes necessary; inside them each mark is
    // doubled, so a"b becomes "a""b".
    if (s.find_first_of(";\"") == std::string::npos) return s;
    std::string f = "\"";
    for (const char c : s) f += c == '"' ? std::string("\"\"") : std::string(1, c);
    return f + '"';
}

}  // namespace

Rangliste turnier_rangliste(const Turnierleitung& tl) { return turnier_rangliste(tl, tl.ausgewertete_runden()); }

Rangliste turnier_rangliste(const Turnierleitung& tl, int nach_runde) {
    Rangliste stand;
    // With 4 rounds evaluated, 9 becomes 4 and -1 becomes 0.
    stand.nach_runde = std::clamp(nach_runde, 0, tl.ausgewertete_runden());
    // One more than the highest number, so that a player's number is the index itself and 0 stays
    // unused.
    std::vector<Ranglistenzeile*> zeile_von(max_spieler + 1, nullptr);
    for (const Teilnehmer& t : tl.teilnehmer()) {
        if (!t.nimmt_teil()) continue;
        Ranglistenzeile z;
        z.nr = t.nr;
        z.name = t.name;
        z.verein = t.verein;
        z.abgemeldet = t.bis_runde < ohne_ende;
        z.spielpunkte_je_runde.assign(static_cast<std::size_t>(stand.nach_runde), 0);
        z.siegpunkte_je_runde.assign(static_cast<std::size_t>(stand.nach_runde), 0);
        stand.zeilen.push_back(std::move(z));
    }
    // The pointers are taken only once all rows are in, because push_back may move the rows
    // already there.
    for (Ranglistenzeile& z : stand.zeilen) zeile_von[static_cast<std::size_t>(z.nr)] = &z;

    // Each round's points are the difference its evaluation makes.
    auto tu = std::make_unique<Turnier>();
    // The state at round r holds the points from before it, so the growth since the last call
    // belongs to round r - 1, at index r - 2. If a player goes from 10 to 25 game points, 15 are
    // noted. The difference has to be taken before the row's totals are overwritten.
    const auto festhalten = [&](const Turnier& zustand, int r) {
        for (Ranglistenzeile& z : stand.zeilen) {
            const spielertyp& sp = zustand.sp(z.nr);
            if (r > 1) {
                z.siegpunkte_je_runde[static_cast<std::size_t>(r - 2)] = differenz_32(sp.siegpunkte, z.siegpunkte);
                z.spielpunkte_je_runde[static_cast<std::size_t>(r - 2)] = differenz_32(sp.spielpunkte, z.spielpunkte);
            }
            z.siegpunkte = sp.siegpunkte;
            z.spielpunkte = sp.spielpunkte;
        }
    };
    tl.einspielen(*tu, stand.nach_runde, [&](const Turnier& zustand) { festhalten(zustand, zustand.runde); });
    // The last round has no following one to show its points, so the final state is passed as the
    // round after: with 3 rounds, r is 4 and index 2 is filled.
    festhalten(*tu, stand.nach_runde + 1);
    for (int r = 1; r <= stand.nach_runde; ++r) runde_zaehlen(tl.runde(r), zeile_von);

    // Sorting moves the rows and leaves zeile_von pointing at the wrong ones, so the counting has
    // to be finished; the order also needs the wins it yields.
    std::sort(stand.zeilen.begin(), stand.zeilen.end(), vor);
    for (std::size_t i = 0; i < stand.zeilen.size(); ++i) {
        Ranglistenzeile& z = stand.zeilen[i];
        const bool gleichauf = i > 0 && wertung_von(stand.zeilen[i - 1]) == wertung_von(z);
        // Level players take the place of the one above, and the next place is skipped: 1, 2, 2,
        // 4.
        z.platz = gleichauf ? stand.zeilen[i - 1].platz : static_cast<int>(i + 1);
    }
    return stand;
}

std::string rangliste_als_csv(const Rangliste& r) {
    std::string csv = "Platz;Nr;Name;Siegpunkte;Spielpunkte;Runden;Freilose\n";
    for (const Ranglistenzeile& z : r.zeilen) {
        csv += std::to_string(z.platz) + ';' + std::to_string(z.nr) + ';' + csv_feld(z.name) + ';' +
               std::to_string(z.siegpunkte) + ';' + std::to_string(z.spielpunkte) + ';' + std::to_string(z.runden) + ';' +
               std::to_string(z.freilose) + '\n';
    }
    return csv;
}

}  // namespace vemdo
