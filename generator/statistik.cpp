// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/statistik.h"

#include <algorithm>
#include <memory>

namespace vemdo {

namespace {

// The counts the evaluation raises, kept apart from the state's so that the replay owns them.
struct Zaehler {
    zaehlmatrix begegnungen{};
    zaehlmatrix partner{};
    zaehlmatrix gegner{};
    std::array<int, max_spieler + 1> freilose{};
};

// runde stands one past the last played round, so 8 means 7 played; a value out of range is
// clamped to 0 or max_runden.
int gespielte_runden(const Turnier& tu) { return std::clamp(tu.runde - 1, 0, max_runden); }

bool voll(const tischtyp& t) { return t.sitz[plaetze] != 0; }

// Both halves are raised, so the matrix stays symmetric and lookups need not order the two
// players.
void paar_zaehlen(zaehlmatrix& m, int x, int y) {
    ++m[x][y];
    ++m[y][x];
}

int frueheres_treffen(const Zaehler& z, const tischtyp& t) {
    const auto& b = z.begegnungen;
    const auto& s = t.sitz;
    // The six pairs of four seats: two pairs that met once and one that met twice give 4.
    return b[s[1]][s[2]] + b[s[1]][s[3]] + b[s[1]][s[4]] + b[s[2]][s[3]] + b[s[2]][s[4]] + b[s[3]][s[4]];
}

// The evaluation's own walk, so that the replay counts exactly what the evaluation counted.
void runde_zaehlen(Zaehler& z, const Turnier& tu, int r) {
    tische_gehen(
        tu, r,
        [&](const tischtyp& tisch) {
            sitzpaare([&](int k, int l, bool als_partner) {
                // Seats are stored from index 1, hence the shift by one.
                const int x = tisch.sitz[k + 1], y = tisch.sitz[l + 1];
                paar_zaehlen(z.begegnungen, x, y);
                paar_zaehlen(als_partner ? z.partner : z.gegner, x, y);
            });
        },
        [&](const tischtyp& tisch) {
            for (int k = 1; k <= plaetze; ++k)
                if (tisch.sitz[k] > 0) ++z.freilose[tisch.sitz[k]];
        });
}

std::vector<int> werte_der_runde(const Zaehler& z, const Turnier& tu, int r) {
    std::vector<int> werte;
    // Stops at the first table that is not full; the bound on t is tested first, so no table past
    // max_tische is asked for.
    for (int t = 1; t <= max_tische && voll(tu.tisch(r, t)); ++t) werte.push_back(frueheres_treffen(z, tu.tisch(r, t)));
    return werte;
}

Auslosungswerte nachspielen(const Turnier& tu, Zaehler& z) {
    Auslosungswerte werte;
    for (int r = 1; r <= gespielte_runden(tu); ++r) {
        // Must come before runde_zaehlen, or this round's own meetings would count as earlier
        // ones. After the last round z holds the totals of the whole run.
        werte.push_back(werte_der_runde(z, tu, r));
        runde_zaehlen(z, tu, r);
    }
    return werte;
}

std::int64_t wiederholungen(const zaehlmatrix& m) {
    std::int64_t summe = 0;
    // Starting j above i takes each pair once, as the matrix is symmetric. A pair counted 3 times
    // adds 2; max keeps a pair that never met from adding -1.
    for (int i = 1; i <= max_spieler; ++i)
        for (int j = i + 1; j <= max_spieler; ++j) summe += std::max(0, m[i][j] - 1);
    return summe;
}

int groesster_wert(const zaehlmatrix& m) {
    int groesster = 0;
    for (const auto& zeile : m) groesster = std::max<int>(groesster, *std::max_element(zeile.begin(), zeile.end()));
    return groesster;
}

}  // namespace

Auslosungswerte auslosungswerte_nachrechnen(const Turnier& tu) {
    const auto z = std::make_unique<Zaehler>();
    return nachspielen(tu, *z);
}

Statistik statistik_berechnen(const Turnier& tu) {
    const auto z = std::make_unique<Zaehler>();
    Statistik st;
    // The replay runs once, before the first pass of the loop, and fills z as well, so the figures
    // below must be read after it.
    for (const auto& runde : nachspielen(tu, *z))
        for (int w : runde) st.wiederbegegnungen += w;
    st.partnerwiederholungen = wiederholungen(z->partner);
    st.gegnerwiederholungen = wiederholungen(z->gegner);
    st.max_begegnungen = groesster_wert(z->begegnungen);
    const int n = std::clamp(tu.anzahl_spieler, 0, max_spieler);
    if (n > 0) {
        // Looks at players 1 to n only: index 0 is no player, and the unused counters above n
        // would pull the minimum down to 0. Without players both figures stay 0.
        const auto [lo, hi] = std::minmax_element(z->freilose.begin() + 1, z->freilose.begin() + 1 + n);
        st.freilose_min = *lo;
        st.freilose_max = *hi;
    }
    return st;
}

}  // namespace vemdo
