// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/statistik.h"
#include "generator/zeilenformat.h"
#include "lauf_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <set>
#include <string>
#include <vector>

namespace vemdo::test {
namespace {

// One letter per line: R heading, T table line with count, t without, F byes, _ empty.
std::string erwartete_form(int n, int r, bool zaehlen, int k, int leer) {
    // For n = 10, r = 2, k = 2 this gives "RTTF_RTTF_": 10 / 4 = 2 table letters, and the
    // remainder of 2 adds a single F however many byes the line names.
    std::string form;
    for (int runde = 1; runde <= r; ++runde) {
        form += 'R';
        form += std::string(static_cast<std::size_t>(n / 4), zaehlen ? 'T' : 't');
        if (n % 4 != 0) form += 'F';
        form += '_';
        // Spacing goes between rounds only, so the last round gets none even when it is a multiple
        // of k. With more than one round k must not be 0, or the remainder divides by zero.
        if (runde < r && runde % k == 0) form += std::string(static_cast<std::size_t>(leer), '_');
    }
    return form;
}

// Small readers of the three line formats, independent of the code that builds them.
bool vorwort(std::string_view& s, std::string_view w) {
    // On a mismatch s stays as it was; on a match it moves past w, so calls can be chained along a
    // line. An empty w matches at any position.
    if (!s.starts_with(w)) return false;
    s.remove_prefix(w.size());
    return true;
}

// Takes the leading digits off s. A sign is not accepted, so a line with a negative number is not
// recognised by the readers built on this. Without a digit s is left untouched.
std::optional<int> ganze_zahl(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
    if (n == 0) return std::nullopt;
    const int wert = std::stoi(std::string(s.substr(0, n)));
    s.remove_prefix(n);
    return wert;
}

// The whole line has to be used up: "Runde: 3" gives 3, "Runde: 3x" gives nothing.
std::optional<int> als_kopf(std::string_view z) {
    const auto r = vorwort(z, "Runde: ") ? ganze_zahl(z) : std::nullopt;
    return r && z.empty() ? r : std::nullopt;
}

// An empty auslosung means the line carries no count, which is how form_von tells T from t. The
// seats count from 0 here, while the tests read those of tischtyp from 1.
struct Tischzeile {
    int t;
    std::array<int, 4> sitz;
    std::optional<int> auslosung;
};

// "1. Tisch: 3+8 - 5+2\t\tAuslosung: 0" becomes t = 1, seats 3, 8, 5, 2 and a count of 0.
std::optional<Tischzeile> als_tisch(std::string_view z) {
    Tischzeile l{};
    const auto t = ganze_zahl(z);
    if (!t || !vorwort(z, ". Tisch: ")) return std::nullopt;
    l.t = *t;
    // Entry i is the text that must follow seat i. The empty last one always matches, so the
    // fourth seat needs no special case.
    const std::array<std::string_view, 4> trenner = {"+", " - ", "+", ""};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto p = ganze_zahl(z);
        if (!p || !vorwort(z, trenner[i])) return std::nullopt;
        l.sitz[i] = *p;
    }
    // The count may be missing as a whole, but once its label is there a number has to follow.
    if (vorwort(z, "\t\tAuslosung: ")) {
        l.auslosung = ganze_zahl(z);
        if (!l.auslosung) return std::nullopt;
    }
    return z.empty() ? std::optional(l) : std::nullopt;
}

// Every number, the last included, must be followed by ", ": "Freilose: 3, 7, " gives 3 and 7,
// while "Freilose: 3, 7" is rejected.
std::optional<std::vector<int>> als_freilose(std::string_view z) {
    if (!vorwort(z, "Freilose: ")) return std::nullopt;
    std::vector<int> spieler;
    while (!z.empty()) {
        const auto p = ganze_zahl(z);
        if (!p || !vorwort(z, ", ")) return std::nullopt;
        spieler.push_back(*p);
    }
    return spieler.empty() ? std::nullopt : std::optional(spieler);
}

// The '?' never occurs in erwartete_form, so a line that no reader accepts makes the comparison of
// the forms fail.
char form_von(const std::string& zeile) {
    if (zeile.empty()) return '_';
    if (als_kopf(zeile)) return 'R';
    if (const auto t = als_tisch(zeile)) return t->auslosung ? 'T' : 't';
    if (als_freilose(zeile)) return 'F';
    return '?';
}

// What every table must satisfy beyond its shape: headings count up, tables count up from 1,
// every player sits exactly once per round, the counts are those of the finished state.
void inhalt_pruefen(const Lauf& l, int n) {
    // Recomputed from the finished state and indexed by round and table from 0, hence the - 1 on
    // both below.
    const Auslosungswerte werte = auslosungswerte_nachrechnen(*l.tu);
    int runde = 0, tisch = 0;
    // A multiset, because a plain set would hide a player who sits twice in a round.
    std::multiset<int> gesetzt;
    // No line marks the end of a round, so it is closed by the next heading and, for the last one,
    // after the loop. Round 0 stands for the time before the first heading and has nothing to
    // compare.
    auto runde_abschliessen = [&] {
        if (runde == 0) return;
        std::multiset<int> alle;
        for (int p = 1; p <= n; ++p) alle.insert(p);
        EXPECT_EQ(gesetzt, alle) << "Runde " << runde;
    };
    for (const auto& z : l.aus.zeilen) {
        if (const auto r = als_kopf(z)) {
            runde_abschliessen();
            EXPECT_EQ(*r, ++runde);
            tisch = 0;
            gesetzt.clear();
        } else if (const auto t = als_tisch(z)) {
            EXPECT_EQ(t->t, ++tisch);
            gesetzt.insert(t->sitz.begin(), t->sitz.end());
            if (t->auslosung) {
                EXPECT_EQ(*t->auslosung, werte.at(static_cast<std::size_t>(runde - 1)).at(static_cast<std::size_t>(tisch - 1)));
                // Pins round 1 to 0 on its own, so that a mistake shared by the table and the
                // recomputation would still show there.
                if (runde == 1) {
                    EXPECT_EQ(*t->auslosung, 0);
                }
            }
        } else if (const auto f = als_freilose(z)) {
            gesetzt.insert(f->begin(), f->end());
        }
    }
    runde_abschliessen();
}

struct Fall {
    int spieler, runden;
    bool zaehlen;
    int nachtischen, leerzeilen;
};

TEST(Tabellenlauf, WritesEveryLineFormatInItsPlace) {
    const Fall faelle[] = {
        {10, 2, true, 2, 12},  // two full tables and two byes a round, no spacing after the last
        {60, 7, true, 2, 12},  // the defaults: spacing after rounds 2, 4, 6
        {60, 6, true, 2, 12},  // after 2 and 4 only
        {60, 7, true, 1, 3},   {60, 7, true, 7, 12}, {60, 7, true, 50, 12},
        {60, 7, false, 2, 12}, {0, 3, true, 1, 2},   {1, 2, true, 2, 12},  {2, 2, true, 1, 1},   {3, 3, true, 2, 12},
        {4, 3, true, 2, 12},   {5, 3, true, 2, 12},  {61, 3, true, 2, 12}, {17, 20, true, 5, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spieler << " Spieler, " << f.runden << " Runden, nach " << f.nachtischen);
        const Lauf l = laufen(eingaben(f.spieler, f.runden, f.zaehlen, f.nachtischen, f.leerzeilen));
        std::string form;
        // One letter per line turns the table into a string, so a misplaced line shows up by its
        // position. A single player over two rounds gives "RF_RF_".
        for (const auto& z : l.aus.zeilen) form += form_von(z);
        EXPECT_EQ(form, erwartete_form(f.spieler, f.runden, f.zaehlen, f.nachtischen, f.leerzeilen));
        EXPECT_EQ(l.aus.schriftgroesse, 12);
        // The finished state stands one past the last round played, also when there are no
        // players.
        EXPECT_EQ(l.tu->runde, f.runden + 1);
        inhalt_pruefen(l, f.spieler);
    }
}

TEST(Tabellenlauf, ByeLineNamesTheByesInSeatOrderWithTrailingSeparator) {
    // Seven players make one full table and three byes, which are kept on seats 1 to 3 of table 2.
    // The lines are heading, table, byes, so the byes are at index 2.
    const Lauf l = laufen(eingaben(7, 1));
    const tischtyp& freilos = l.tu->tisch(1, 2);
    EXPECT_EQ(l.aus.zeilen.at(2), "Freilose: " + zahl(freilos.sitz[1]) + ", " + zahl(freilos.sitz[2]) + ", " +
                                      zahl(freilos.sitz[3]) + ", ");
    const tischtyp& voll = l.tu->tisch(1, 1);
    EXPECT_EQ(l.aus.zeilen.at(1), "1. Tisch: " + zahl(voll.sitz[1]) + "+" + zahl(voll.sitz[2]) + " - " +
                                      zahl(voll.sitz[3]) + "+" + zahl(voll.sitz[4]) + "\t\tAuslosung: 0");
}

TEST(Tabellenlauf, RecordsNilResultsForFullTablesAndLeavesByeTablesOpen) {
    // 23 players fill five tables and leave three byes at table 6. Full tables get 0 : 0, while -1
    // on both sides marks a table without a result.
    const Lauf l = laufen(eingaben(23, 4));
    for (int r = 1; r <= 4; ++r) {
        for (int t = 1; t <= 5; ++t) {
            EXPECT_EQ(l.tu->tisch(r, t).resultat_a, 0);
            EXPECT_EQ(l.tu->tisch(r, t).resultat_b, 0);
        }
        EXPECT_EQ(l.tu->tisch(r, 6).resultat_a, -1);
        EXPECT_EQ(l.tu->tisch(r, 6).resultat_b, -1);
    }
}

TEST(Tabellenlauf, NamesThePlayersAndStopsAfterEmptyingWithoutRounds) {
    EXPECT_EQ(spieler_name(1), "A_Sp_1");
    // The letter runs through the alphabet and starts again after 26, while the number goes on:
    // 280 = 10 * 26 + 20 gives the 20th letter, T.
    EXPECT_EQ(spieler_name(26), "Z_Sp_26");
    EXPECT_EQ(spieler_name(27), "A_Sp_27");
    EXPECT_EQ(spieler_name(280), "T_Sp_280");

    Lauf l;
    // Leftovers of an earlier run: with 0 rounds the old line must go and the players must be
    // entered, but the round counter keeps its 5.
    l.tu->runde = 5;
    l.aus.zeilen = {"alt"};
    KeineAnsicht ansicht;
    Zufall zufall;
    FesteEinstellungen einst;
    FesteEingaben ein = eingaben(280, 0);
    tabelle_erzeugen(*l.tu, Umgebung{einst, ansicht, zufall}, ein, l.aus);
    EXPECT_TRUE(l.aus.zeilen.empty());
    EXPECT_EQ(l.tu->runde, 5);
    EXPECT_EQ(l.tu->anzahl_spieler, 280);
    for (int p : {1, 26, 27, 280}) {
        EXPECT_EQ(l.tu->sp(p).name, spieler_name(p));
        EXPECT_TRUE(l.tu->sp(p).dabei);
    }
}

// A field may hold any number at the click; the run keeps to what its tables can hold.
TEST(Tabellenlauf, BringsInputsIntoTheirRanges) {
    // Each row pairs raw inputs with the ones they must act like: -5 players count as 0, 25 rounds
    // as 20, and a spacing interval of 0 as 1. Both runs then have to write the same lines.
    const struct { Fall ein, wie; } faelle[] = {
        {{-5, 25, true, 0, 0}, {0, 20, true, 1, 1}},
        {{300, 1, true, 2, 12}, {280, 1, true, 2, 12}},
        {{9, 3, true, -4, 2147483647}, {9, 3, true, 1, 50}},
    };
    for (const auto& f : faelle) {
        const Lauf a = laufen(eingaben(f.ein.spieler, f.ein.runden, true, f.ein.nachtischen, f.ein.leerzeilen));
        const Lauf b = laufen(eingaben(f.wie.spieler, f.wie.runden, true, f.wie.nachtischen, f.wie.leerzeilen));
        EXPECT_EQ(a.aus.zeilen, b.aus.zeilen);
        EXPECT_EQ(a.tu->anzahl_spieler, f.wie.spieler);
    }
}

// Logs the order in which the run asks for its inputs and writes its output.
struct Protokoll final : Eingabequelle, Ausgabeziel {
    // Inputs and outputs share one log, since only then does it show what was asked before which
    // line was written.
    std::vector<std::string> log;
    // Five players give one full table and one bye, so each round writes both kinds of line.
    std::int32_t spieler() override { log.push_back("spieler"); return 5; }
    std::int32_t runden() override { log.push_back("runden"); return 2; }
    bool wiederbegegnungen_angeben() override { log.push_back("zaehlen"); return true; }
    std::int32_t nachtischen() override { log.push_back("nachtischen"); return 1; }
    std::int32_t leerzeilen() override { log.push_back("leerzeilen"); return 1; }
    void leeren() override { log.push_back("leeren"); }
    void schriftgroesse_setzen(int p) override { log.push_back("groesse " + std::to_string(p)); }
    // Six characters are enough to tell the kinds of line apart and keep the drawn seat numbers
    // out of the log. An empty line is logged as "".
    void zeile_anhaengen(const std::string& z) override { log.push_back(z.substr(0, 6)); }
};

TEST(Tabellenlauf, AsksForEachInputWhenItReachesTheStepThatNeedsIt) {
    Protokoll p;
    const auto tu = std::make_unique<Turnier>();  // the state is too large for the stack
    KeineAnsicht ansicht;
    Zufall zufall;
    FesteEinstellungen einst;
    tabelle_erzeugen(*tu, Umgebung{einst, ansicht, zufall}, p, p);
    // Whether to count is asked anew in each round after its heading. The two spacing inputs are
    // asked only after round 1, as round 2 is the last; the "" behind "leerzeilen" is the one
    // spacing line.
    EXPECT_THAT(p.log, testing::ElementsAre("spieler", "leeren", "groesse 12", "runden", "Runde:", "zaehlen", "1. Tis",
                                            "Freilo", "", "nachtischen", "leerzeilen", "", "Runde:", "zaehlen",
                                            "1. Tis", "Freilo", ""));
}

TEST(Tabellenlauf, GivenResultsDrivePointsAndAMinusOneMakesAByeTable) {
    FesteEinstellungen einst;
    einst.v_sieg = 2;
    // The key is round and table, the value the scores of Team A and Team B. Tables not listed
    // fall back to 0 : 0, as checked for round 2, table 1.
    const Ergebnisliste ergebnisse = {{{1, 1}, {150, -50}}, {{2, 2}, {-1, 0}}};
    const Lauf l = laufen(eingaben(8, 3), 7, ergebnisse, einst);
    const tischtyp& t11 = l.tu->tisch(1, 1);
    EXPECT_EQ(t11.resultat_a, 150);
    EXPECT_EQ(t11.resultat_b, -50);
    for (int s : {1, 2}) {
        // Read after all three rounds, so the later 0 : 0 games must add nothing to these totals.
        EXPECT_EQ(l.tu->sp(t11.sitz[s]).siegpunkte, 2);
        EXPECT_EQ(l.tu->sp(t11.sitz[s]).spielpunkte, 150);
    }
    for (int s : {3, 4}) EXPECT_EQ(l.tu->sp(t11.sitz[s]).spielpunkte, -50);
    EXPECT_EQ(l.tu->tisch(2, 1).resultat_a, 0);
    const tischtyp& t22 = l.tu->tisch(2, 2);
    for (int s = 1; s <= 4; ++s) {
        // A bye is counted on the diagonal, as if the player were his own partner.
        EXPECT_EQ(l.tu->partnerzahl[t22.sitz[s]][t22.sitz[s]], 1);
        EXPECT_THAT(l.tu->sp(t22.sitz[s]).partnerliste, testing::HasSubstr("F,"));
    }
    const Statistik st = statistik_berechnen(*l.tu);
    // Eight players leave no byes of their own, so the only ones are the four from table 2 of
    // round 2: some players have one, the others none.
    EXPECT_EQ(st.freilose_min, 0);
    EXPECT_EQ(st.freilose_max, 1);
}

}  // namespace
}  // namespace vemdo::test
