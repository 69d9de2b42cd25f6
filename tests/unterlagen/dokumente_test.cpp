// SPDX-License-Identifier: GPL-3.0-or-later
// The documents as a reader of the PDF sees them: pdfinfo for pages and size, pdftotext for
// what stands on them.
#include "unterlagen/aus_tabellenlauf.h"
#include "unterlagen/druck.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "generator/datei_hilfe.h"
#include "generator/lauf_hilfe.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The page as laid out: 12 mm margins, the footer's 8 mm below the area, cards 2 x 2 in it.
constexpr double rand_mm = 12.0, fuss_mm = 8.0;
// The paper in millimetres, from which the test of the cards works out the field of each card.
constexpr double a4_breite_mm = 210.0, a4_hoehe_mm = 297.0;
// A point is 1/72 inch: 210 mm / 25.4 x 72 gives 595.28, and Letter's 8.5 x 11 inches give 612 x
// 792.
constexpr double a4_breite_pt = 595.28, a4_hoehe_pt = 841.89, letter_breite_pt = 612, letter_hoehe_pt = 792;
// 62 / 4 is 15 in whole numbers, the full tables. The engine keeps the two byes as table 16 with
// seats 3 and 4 empty, which is why spieler / 4 + 1 stands for the byes below.
constexpr int spieler = 62, runden = 5;  // two byes in every round

// Team A's score is negative at about a quarter of the tables: a negative score is a score.
Ergebnisliste ergebnisse_fuer_alle() {
    Ergebnisliste e;
    // Scores are calculated, so they are the same in every run. Round 1, table 1 gives (37 + 11) %
    // 16 = 0 and so 0 x 10 - 40 = -40 for Team A, and (13 + 29) % 160 = 42 for Team B. Team A's
    // range is -40 to 110.
    for (int r = 1; r <= runden; ++r)
        for (int t = 1; t <= spieler / 4; ++t) e[{r, t}] = {(r * 37 + t * 11) % 16 * 10 - 40, (r * 13 + t * 29) % 160};
    return e;
}

// One run with all results serves the whole suite; each test gets its own folder and file counter.
// The shared data must stay as it is, so a test that needs something different works on a copy.
class Dokumente : public testing::Test {
protected:
    // Runs once before the first test of the suite: lauf comes first because daten is made from
    // it.
    static void SetUpTestSuite() {
        FesteEinstellungen wertung;
        wertung.v_sieg = 2;
        wertung.v_unentschieden = 1;
        lauf = std::make_unique<Lauf>(laufen(eingaben(spieler, runden), 3, ergebnisse_fuer_alle(), wertung));
        daten = std::make_unique<Unterlagen>(unterlagen_aus_lauf(*lauf->tu, {"Herbstturnier", "1.11.2027", &wertung}));
    }
    // Frees both when the suite ends, in the reverse order of their making.
    static void TearDownTestSuite() {
        daten.reset();
        lauf.reset();
    }

    // Makes the PDF, checks that it has pages and writes it to the test's folder. An empty
    // runden_auswahl means all rounds. The number in the name lets several PDFs of one test stand
    // side by side.
    fs::path pdf(const Unterlagen& u, std::vector<Unterlage> arten, Papier papier = Papier::a4,
                 std::vector<int> runden_auswahl = {}) {
        const Pdf p = unterlagen_pdf(u, {std::move(arten), std::move(runden_auswahl)}, papier);
        EXPECT_GT(p.seiten, 0);
        const fs::path datei = temp.pfad / ("d" + std::to_string(++zaehler) + ".pdf");
        schreiben(datei, p.daten.toStdString());
        return datei;
    }
    // The engine's own table, with rounds, tables and seats counted from 1. It is the reference
    // against which the text read from the PDFs is compared.
    const tischtyp& tisch(int r, int t) const { return lauf->tu->tisch(r, t); }

    static std::unique_ptr<Lauf> lauf;
    static std::unique_ptr<Unterlagen> daten;
    TempOrdner temp{"vemdo_unterlagen"};
    int zaehler = 0;
};
std::unique_ptr<Lauf> Dokumente::lauf;
std::unique_ptr<Unterlagen> Dokumente::daten;

// "Tischkarten ... Seite 3 von 20" on each page, counted within the document.
void fusszeilen_pruefen(const fs::path& datei, const std::string& titel, int von, int seiten) {
    // von is the page in the file on which the document starts, i the page within the document.
    // With von = 21 and i = 1, page 21 of the file must say "Seite 1 von".
    for (int i = 1; i <= seiten; ++i) {
        const std::string t = pdf_text(datei, von + i - 1);
        EXPECT_THAT(t, HasSubstr("Herbstturnier, 1.11.2027")) << titel << " " << i;
        EXPECT_THAT(t, HasSubstr(titel)) << i;
        EXPECT_THAT(t, HasSubstr("Seite " + std::to_string(i) + " von " + std::to_string(seiten))) << titel;
    }
}

TEST_F(Dokumente, PagesCountAsLaidOutAndEveryFooterCountsWithinItsDocument) {
    // Cards: 15 tables and one note of byes per round, four to a page.
    const int karten_seiten = (runden * (spieler / 4 + 1) + 3) / 4;
    int summe = 0;
    std::vector<int> je_art;
    // First each document is printed alone and its page count noted; then all go into one file,
    // where the same counts say at which page each document starts.
    for (const Unterlage art : alle_unterlagen) {
        const fs::path d = pdf(*daten, {art});
        const PdfInfo i = pdf_info(d);
        EXPECT_NEAR(i.breite_pt, a4_breite_pt, 0.5);
        EXPECT_NEAR(i.hoehe_pt, a4_hoehe_pt, 0.5);
        if (art == Unterlage::tischkarten) {
            // 5 rounds with 16 cards each are 80 cards, and (80 + 3) / 4 gives 20 pages.
            EXPECT_EQ(i.seiten, karten_seiten);
        }
        if (art == Unterlage::platzliste) {
            EXPECT_EQ(i.seiten, 2 * runden) << "62 players at 20 points take two pages per round";
        }
        fusszeilen_pruefen(d, std::string(unterlage_titel(art)), 1, i.seiten);
        je_art.push_back(i.seiten);
        summe += i.seiten;
    }
    const std::vector<Unterlage> alle(alle_unterlagen.begin(), alle_unterlagen.end());
    const fs::path zusammen = pdf(*daten, alle);
    // An ASSERT because the loop below takes its page numbers from the single counts; with another
    // total it would read the wrong pages.
    ASSERT_EQ(pdf_info(zusammen).seiten, summe);
    int von = 1;
    for (std::size_t k = 0; k < alle.size(); ++k) {
        fusszeilen_pruefen(zusammen, std::string(unterlage_titel(alle[k])), von, je_art[k]);
        // Moves on to the first page of the next document.
        von += je_art[k];
    }
    const PdfInfo letter = pdf_info(pdf(*daten, {Unterlage::aushang}, Papier::letter));
    EXPECT_NEAR(letter.breite_pt, letter_breite_pt, 0.5);
    EXPECT_NEAR(letter.hoehe_pt, letter_hoehe_pt, 0.5);
}

TEST_F(Dokumente, FontsAreEmbedded) {
    const std::string f = befehl("pdffonts " + in_hochkommas(pdf(*daten, {Unterlage::aushang})));
    EXPECT_THAT(f, HasSubstr("LiberationSans"));
    for (const std::string& z : zeilen(f))
        if (z.find("TrueType") != std::string::npos) {
            // pdffonts says yes or no for embedded, subset and Unicode map, in this order. The two
            // matches cannot share a blank, so the pattern needs the first and the third to be
            // yes. An embedded font looks the same on a machine that does not have it.
            EXPECT_THAT(z, testing::MatchesRegex(".* yes .* yes .*")) << z;
        }
}

// What a player's slip must say for round r: table, seat, team, partner and opponents, or a bye.
std::string erwarteter_eintrag(const Turnier& tu, int r, int p) {
    // The tables of a round end at the first one whose seat 1 is empty; the byes' table comes
    // within this range because it fills its first seats.
    for (int t = 1; tu.tisch(r, t).sitz[1] != 0; ++t) {
        const tischtyp& ti = tu.tisch(r, t);
        for (int s = 1; s <= 4; ++s) {
            if (ti.sitz[s] != p) continue;
            // An empty seat 4 marks the table of byes, so the player has no partner or opponents.
            if (ti.sitz[4] == 0) return std::to_string(r) + " Freilos";
            // Seats 1 and 2 are Team A, 3 and 4 Team B. For s = 3 the partner sits on 4 and the
            // opponents on 1 and 2; for s = 2 the partner sits on 1 and the opponents on 3 and 4.
            const int partner = ti.sitz[s % 2 == 1 ? s + 1 : s - 1];
            const int g1 = ti.sitz[s <= 2 ? 3 : 1], g2 = ti.sitz[s <= 2 ? 4 : 2];
            return std::to_string(r) + " T" + std::to_string(t) + " P" + std::to_string(s) + (s <= 2 ? " A" : " B") +
                   " mit " + std::to_string(partner) + " gegen " + std::to_string(g1) + "," + std::to_string(g2);
        }
    }
    // No slip line reads like this, so a player missing from the draw fails the comparison instead
    // of passing unnoticed.
    return "fehlt";
}

// Turns the slips' text back into one short line per round and player, such as "2 T5 P3 B mit 7
// gegen 1,4", and compares it with the same wording built from the draw.
TEST_F(Dokumente, EverySlipListsExactlyThePlayersTablesAndSeats) {
    const fs::path d = pdf(*daten, {Unterlage::laufzettel});
    // A slip starts with number, name and tournament, at least two blanks apart. The rows below it
    // have round, table, seat and team, then three pairs of number and name: the partner and both
    // opponents.
    const std::regex kopf(R"(^\s*(\d+)\s{2,}([A-Z]_Sp_\d+)\s{2,}Herbstturnier\s*$)");
    const std::regex zeile(
        R"(^\s*(\d+)\s+(\d+)\s+([1-4])\s+([AB])\s+(\d+) ([A-Z]_Sp_\d+)\s+(\d+) ([A-Z]_Sp_\d+)\s+(\d+) ([A-Z]_Sp_\d+)\s*$)");
    const std::regex freilos(R"(^\s*(\d+)\s+Freilos\s*$)");
    std::map<int, std::vector<std::string>> gelesen;
    int aktuell = 0;
    // The names of the generated players: the letter runs through the alphabet and starts again,
    // so 26 is Z_Sp_26 and 27 is A_Sp_27.
    const auto name = [](int p) { return std::string(1, static_cast<char>('A' + (p - 1) % 26)) + "_Sp_" + std::to_string(p); };
    for (const std::string& z : zeilen(pdf_text(d))) {
        std::smatch m;
        if (std::regex_match(z, m, kopf)) {
            aktuell = std::stoi(m[1]);
            EXPECT_EQ(m[2], name(aktuell));
            EXPECT_FALSE(gelesen.count(aktuell)) << "two slips for " << aktuell;
            // Creates the entry even if no row follows. That is what lets the line above notice a
            // second slip, and the size check below count a slip without rows.
            gelesen[aktuell];
        } else if (std::regex_match(z, m, zeile)) {
            // A row before the first head belongs to nobody.
            ASSERT_NE(aktuell, 0) << z;
            // Groups 6, 8 and 10 are names, each one after its number in the group before, so a
            // number printed beside another player's name is found.
            for (const int k : {6, 8, 10}) EXPECT_EQ(m[static_cast<std::size_t>(k)], name(std::stoi(m[static_cast<std::size_t>(k - 1)])));
            gelesen[aktuell].push_back(std::string(m[1]) + " T" + std::string(m[2]) + " P" + std::string(m[3]) + " " +
                                       std::string(m[4]) + " mit " + std::string(m[5]) + " gegen " + std::string(m[7]) +
                                       "," + std::string(m[9]));
        } else if (std::regex_match(z, m, freilos)) {
            gelesen[aktuell].push_back(std::string(m[1]) + " Freilos");
        }
    }
    ASSERT_EQ(gelesen.size(), static_cast<std::size_t>(spieler));
    int freilose = 0;
    for (int p = 1; p <= spieler; ++p) {
        std::vector<std::string> soll;
        for (int r = 1; r <= runden; ++r) soll.push_back(erwarteter_eintrag(*lauf->tu, r, p));
        freilose += static_cast<int>(std::count_if(soll.begin(), soll.end(), [](const std::string& s) {
            return s.ends_with("Freilos");
        }));
        // The order counts too: the rounds must stand from first to last on the slip.
        EXPECT_EQ(gelesen[p], soll) << "Spieler " << p;
    }
    // Two byes in each of 5 rounds make 10, counted in the expected lines. It shows that the
    // comparison has really covered byes.
    EXPECT_EQ(freilose, 2 * runden);
}

// A player who sits in none of the chosen rounds (withdrawn, or entered later) gets no slip.
TEST_F(Dokumente, SlipsOnlyForThePlayersOfTheChosenRounds) {
    Unterlagen u;
    u.turniername = "Abend";
    // The "x" closes the number; without it a search for "Spieler1" would also find "Spieler10".
    for (int p = 1; p <= 10; ++p) u.spieler.push_back({p, "Spieler" + std::to_string(p) + "x", ""});
    // In round 1 player 9 has a bye and 10 is absent; in round 2 it is the other way round.
    u.runden.push_back({1, {{1, {1, 2, 3, 4}, {}}, {2, {5, 6, 7, 8}, {}}}, {9}});
    u.runden.push_back({2, {{1, {1, 5, 2, 6}, {}}, {2, {3, 7, 4, 8}, {}}}, {10}});
    // A bye counts as being in the round, so round 1 alone lacks the slip of player 10 and not of
    // 9. With no rounds named, both are taken, and fehlt = 0 matches no player.
    const struct { std::vector<int> runden; int fehlt; } faelle[] = {{{1}, 10}, {{2}, 9}, {{}, 0}};
    for (const auto& f : faelle) {
        const std::string text = pdf_text(pdf(u, {Unterlage::laufzettel}, Papier::a4, f.runden));
        for (int p = 1; p <= 10; ++p) {
            const bool gezeigt = text.find("Spieler" + std::to_string(p) + "x") != std::string::npos;
            EXPECT_EQ(gezeigt, p != f.fehlt) << "Spieler " << p << ", Runden " << f.runden.size();
        }
    }
}

// Reads each card by its place on the page, so text from a neighbouring card cannot fill a gap.
TEST_F(Dokumente, EveryCardNamesTheFourPlayersOfItsTableInSeatOrder) {
    const fs::path d = pdf(*daten, {Unterlage::tischkarten});
    const int seiten = pdf_info(d).seiten;
    // A card is (210 - 24) / 2 = 93 mm wide and (297 - 24 - 8) / 2 = 132.5 mm high.
    const double w = (a4_breite_mm - 2 * rand_mm) / 2, h = (a4_hoehe_mm - 2 * rand_mm - fuss_mm) / 2;
    // The third group is matched for a table and stays unmatched for a note of byes; the branch
    // below depends on it.
    const std::regex runde(R"(Runde (\d+)\s+(Tisch (\d+)|Freilos))");
    const std::regex sitz(R"(^\s*Platz ([1-4])\s+(\d+)\s+(\S+)\s*$)");
    const std::regex frei(R"(^\s*(\d+)\s+([A-Z]_Sp_\d+)\s*$)");
    std::set<std::pair<int, int>> karten;
    int notizen = 0;
    for (int s = 1; s <= seiten; ++s) {
        for (int k = 0; k < 4; ++k) {
            // k % 2 is the column and k / 2 the row: k = 2 is the lower left card.
            const std::string t = pdf_text_im_feld(d, s, rand_mm + (k % 2) * w, rand_mm + (k / 2) * h, w, h);
            std::smatch m;
            // A field without a heading is passed over here; a card lost that way is missed by the
            // counts at the end.
            if (!std::regex_search(t, m, runde)) continue;
            const int r = std::stoi(m[1]);
            std::vector<int> gelesen;
            if (m[3].matched) {
                const int ti = std::stoi(m[3]);
                EXPECT_TRUE(karten.insert({r, ti}).second) << "two cards for table " << ti;
                for (const std::string& z : zeilen(t))
                    if (std::regex_match(z, m, sitz)) {
                        // Before the first seat line gelesen is empty, so it must be seat 1, then
                        // seat 2, and so on.
                        EXPECT_EQ(std::stoi(m[1]), static_cast<int>(gelesen.size()) + 1) << "seat order";
                        gelesen.push_back(std::stoi(m[2]));
                        EXPECT_EQ(m[3], lauf->tu->sp(gelesen.back()).name);
                    }
                EXPECT_EQ(gelesen, (std::vector<int>{tisch(r, ti).sitz[1], tisch(r, ti).sitz[2], tisch(r, ti).sitz[3],
                                                     tisch(r, ti).sitz[4]}))
                    << "Runde " << r << ", Tisch " << ti;
                // A result known when printing stands in the sums.
                EXPECT_THAT(t, testing::ContainsRegex("Summe +" + std::to_string(tisch(r, ti).resultat_a) + " +" +
                                                      std::to_string(tisch(r, ti).resultat_b)));
                EXPECT_THAT(t, HasSubstr("Team A (Platz 1 + 2)"));
                EXPECT_THAT(t, HasSubstr("Team B (Platz 3 + 4)"));
            } else {
                ++notizen;
                for (const std::string& z : zeilen(t))
                    if (std::regex_match(z, m, frei)) gelesen.push_back(std::stoi(m[1]));
                // The byes' table, after the full ones; its two players sit on seats 1 and 2.
                const tischtyp& b = tisch(r, spieler / 4 + 1);
                EXPECT_EQ(gelesen, (std::vector<int>{b.sitz[1], b.sitz[2]})) << "byes of round " << r;
            }
        }
    }
    // 5 rounds with 15 tables give 75 different cards, and 5 notes of byes bring the 80 fields to
    // their full number.
    EXPECT_EQ(karten.size(), static_cast<std::size_t>(runden * (spieler / 4)));
    EXPECT_EQ(notizen, runden);
}

// Every round cell of the standings holds the team's score the engine's table holds, negative or not.
TEST_F(Dokumente, StandingsCellsHoldEveryScoreOfTheRun) {
    ASSERT_EQ(daten->rangliste.size(), static_cast<std::size_t>(spieler));
    int negativ = 0;
    for (const wertung::Zeile& z : daten->rangliste) {
        ASSERT_EQ(z.je_runde.size(), static_cast<std::size_t>(runden));
        for (int r = 1; r <= runden; ++r) {
            const std::string zelle = wertung::eintrag_text(z.je_runde[static_cast<std::size_t>(r - 1)]);
            // Stays "F" if the player is found at none of the full tables, which is the case for a
            // bye.
            std::string erwartet = "F";
            for (int t = 1; t <= spieler / 4; ++t)
                for (int s = 1; s <= 4; ++s)
                    if (tisch(r, t).sitz[s] == z.nr) erwartet = std::to_string(s <= 2 ? tisch(r, t).resultat_a : tisch(r, t).resultat_b);
            EXPECT_EQ(zelle, erwartet) << "Spieler " << z.nr << ", Runde " << r;
            // Adds 1 for a cell that begins with a minus sign.
            negativ += zelle.starts_with('-');
        }
    }
    // The negative case has to occur, or the comparison above would leave it untested. The line
    // after it looks for a negative number in the printed page itself.
    EXPECT_GT(negativ, 0);
    EXPECT_THAT(pdf_text(pdf(*daten, {Unterlage::rangliste})), testing::ContainsRegex(" -[0-9]+"));
}

struct Eintrag {
    std::string name;
    int nummer, tisch, sitz;  // tisch 0: a bye
    // Compares all fields, so two whole lists can be compared in one check.
    bool operator==(const Eintrag&) const = default;
};

// The seat finder's entries in reading order, round by round over its pages (-raw keeps the
// painting order); a name wrapped at its blanks comes back whole.
std::vector<std::vector<Eintrag>> platzlisten(const fs::path& d, int nur_seite = 0) {
    // The name takes everything up to the last three numbers: number, table and seat. It may
    // therefore contain blanks itself.
    const std::regex eintrag(R"(^(.+) (\d+) (\d+) ([1-4])$)"), freilos(R"(^(.+) (\d+) Freilos$)");
    const std::regex kopf(R"(^Runde \d+ – Wer sitzt wo\?.*|^(Name Nr\. Tisch Platz ?)+$)");
    // A round starts on a page whose heading has no page count or says (1/n). A page headed (2/2)
    // does not match and goes on with the list of the page before.
    const std::regex erste_seite(R"(^Runde \d+ – Wer sitzt wo\?( +\S+( – \S+)? \(1/\d+\))?$)");
    std::vector<std::vector<Eintrag>> seiten;
    for (int s = 1; s <= pdf_info(d).seiten; ++s) {
        if (nur_seite != 0 && s != nur_seite) continue;
        const std::vector<std::string> text = zeilen(pdf_text(d, s, "-raw"));
        // The first page read opens a list in any case. That matters with nur_seite, where the one
        // page asked for may be a later page of its round.
        if (seiten.empty() || (!text.empty() && std::regex_match(text.front(), erste_seite))) seiten.emplace_back();
        auto& liste = seiten.back();
        std::string anfang;  // the first lines of a wrapped name
        for (const std::string& z : text) {
            std::smatch m;
            if (std::regex_match(z, m, eintrag)) {
                liste.push_back({anfang + std::string(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])});
            } else if (std::regex_match(z, m, freilos)) {
                liste.push_back({anfang + std::string(m[1]), std::stoi(m[2]), 0, 0});
            } else if (!std::regex_match(z, kopf)) {
                // A line that is neither entry nor heading is the start of a wrapped name. It
                // waits here until the line with the numbers arrives: "Hans von" and "Berg 7 2 3"
                // become "Hans von Berg" at table 2, seat 3.
                anfang += z + " ";
                continue;
            }
            // Reached after an entry and after a heading, so parts of one name cannot run into the
            // next.
            anfang.clear();
        }
    }
    return seiten;
}

// Takes each round's list back to the draw: every number once, the name that belongs to it, and
// the seat the engine gave it.
TEST_F(Dokumente, SeatFinderOfEachRoundIsCompleteAndMatchesTheDraw) {
    const auto seiten = platzlisten(pdf(*daten, {Unterlage::platzliste}));
    ASSERT_EQ(seiten.size(), static_cast<std::size_t>(runden));  // rounds, each over its pages
    for (int r = 1; r <= runden; ++r) {
        const auto& liste = seiten[static_cast<std::size_t>(r - 1)];
        ASSERT_EQ(liste.size(), static_cast<std::size_t>(spieler)) << "Runde " << r;
        std::set<int> nummern;
        for (const Eintrag& e : liste) {
            nummern.insert(e.nummer);
            EXPECT_EQ(e.name, lauf->tu->sp(e.nummer).name);
            if (e.tisch == 0) {
                EXPECT_EQ(tisch(r, spieler / 4 + 1).sitz[4], 0);
            }
            // A bye has no table on the page, so it is looked up at table 16; there the seat is
            // not compared, as none is printed.
            const int t = e.tisch == 0 ? spieler / 4 + 1 : e.tisch;
            bool gefunden = false;
            for (int s = 1; s <= 4; ++s) gefunden |= tisch(r, t).sitz[s] == e.nummer && (e.tisch == 0 || s == e.sitz);
            EXPECT_TRUE(gefunden) << e.name << " in Runde " << r;
        }
        EXPECT_EQ(nummern.size(), static_cast<std::size_t>(spieler));
    }
    // Only the chosen round.
    const auto eine = platzlisten(pdf(*daten, {Unterlage::platzliste}, Papier::a4, {3}));
    ASSERT_EQ(eine.size(), 1u);
    // Round 3 stands at place 2, and printed alone it must equal its part of the full print.
    EXPECT_EQ(eine[0], seiten[2]);
}

// Names with umlauts, ß and 60 characters, and a bye: every document shows them whole.
Unterlagen deutsche_namen() {
    Unterlagen u;
    u.turniername = "Schafkopf-Pokal Großwallstadt";
    u.datum = "3.10.2027";
    const std::vector<std::string> namen = {
        "Weiß, Gustav", "Ärger, Anna", "Zander, Ida", "Özdemir, Cem", "Müller, Ernst", "Abel, Bernd", "Mueller, Fritz",
        "Übel, Jan", "Ohm, Dora", "Weise, Hans",
        "Friedrich-Wilhelm Große-Böhmer von Schönhausen-Überlingen xy",  // 60 characters
    };
    // Clubs go to the players with even numbers, as i starts at 0, so rows with and without a club
    // stand side by side.
    for (std::size_t i = 0; i < namen.size(); ++i)
        u.spieler.push_back({static_cast<int>(i) + 1, namen[i], i % 2 ? "SV Süßen" : ""});
    // Two full tables, one won 120 : 40 and one drawn 80 : 80, and three byes. Player 11 with the
    // long name sits at the second table.
    u.runden.push_back({1, {{1, {1, 2, 3, 4}, Tischergebnis{120, 40}}, {2, {5, 6, 7, 11}, Tischergebnis{80, 80}}}, {8, 9, 10}});
    using wertung::Teilnahme;
    // A ranked player with one round: points for the win, own score and the opponents' score. Name
    // and club come from the list above by nr - 1.
    const auto gespielt = [&](int nr, std::int32_t sieg, std::int32_t eigen, std::int32_t fremd) {
        return wertung::Spieler{nr, namen[static_cast<std::size_t>(nr - 1)], u.spieler[static_cast<std::size_t>(nr - 1)].verein,
                                {{Teilnahme::gespielt, sieg, eigen, fremd}}};
    };
    // Four of the eleven players are ranked: a winner, two who are level and one with a bye. Tests
    // of the standings must therefore not expect the others there.
    rangliste_setzen(u, {gespielt(2, 2, 120, 40), gespielt(5, 1, 80, 80), gespielt(11, 1, 80, 80),
                         {8, namen[7], "", {{Teilnahme::freilos, 0, 0, 0}}}}, 1);
    return u;
}

TEST_F(Dokumente, SeatFinderSortsGermanNamesAlphabeticallyThenByNumber) {
    Unterlagen u = deutsche_namen();
    u.spieler[10].name = "Friedrich Groß";  // the long name has its own test; here it would wrap
    u.spieler.push_back({12, "Weise, Hans", ""});  // the same name once more: the number decides
    u.runden[0].freilose.push_back(12);
    const auto seiten = platzlisten(pdf(u, {Unterlage::platzliste}));
    ASSERT_EQ(seiten.size(), 1u);
    std::vector<std::string> namen;
    std::vector<int> nummern;
    for (const Eintrag& e : seiten[0]) {
        namen.push_back(e.name);
        nummern.push_back(e.nummer);
    }
    // Umlauts sort like their plain letter and ß like ss. "Mueller" comes before "Müller" because
    // after "Mu" the e precedes the l, and "Weise" before "Weiß" because e precedes s.
    EXPECT_EQ(namen, (std::vector<std::string>{"Abel, Bernd", "Ärger, Anna", "Friedrich Groß",
                                               "Mueller, Fritz", "Müller, Ernst", "Ohm, Dora", "Özdemir, Cem", "Übel, Jan",
                                               "Weise, Hans", "Weise, Hans", "Weiß, Gustav", "Zander, Ida"}));
    // The two who share a name stand at places 8 and 9, the lower number first.
    EXPECT_EQ(nummern[8], 10);
    EXPECT_EQ(nummern[9], 12);
}

TEST_F(Dokumente, UmlautsAndSixtyCharacterNamesStandWholeInEveryDocument) {
    const Unterlagen u = deutsche_namen();
    // Measured in a QString because the std::string holds UTF-8, where each umlaut and ß takes two
    // bytes and the length would come out above 60.
    ASSERT_EQ(QString::fromStdString(u.spieler.back().name).size(), 60);
    for (const Unterlage art : alle_unterlagen) {
        const fs::path d = pdf(u, {art});
        // A long name may wrap over several lines, so all blanks and line ends are taken out of
        // both the text and the names before the search.
        const std::string text = ohne_leerraum(pdf_text(d, 0, "-raw"));
        for (const Spielerdaten& s : u.spieler) {
            // The standings show the ranked players only, the prize list (no prize money here) nobody.
            const bool gezeigt = art != Unterlage::preisliste &&
                                 (art != Unterlage::rangliste ||
                                  std::any_of(u.rangliste.begin(), u.rangliste.end(), [&](const wertung::Zeile& z) { return z.nr == s.nummer; }));
            if (gezeigt) {
                EXPECT_THAT(text, HasSubstr(ohne_leerraum(s.name))) << unterlage_titel(art);
            }
        }
        EXPECT_THAT(text, HasSubstr("Schafkopf-PokalGroßwallstadt")) << unterlage_titel(art);
    }
    EXPECT_THAT(pdf_text(pdf(u, {Unterlage::rangliste})), HasSubstr("SV Süßen"));
}

TEST_F(Dokumente, StandingsKeepTheirOrderAndPrintSharedPlaces) {
    const std::string text = pdf_text(pdf(deutsche_namen(), {Unterlage::rangliste}));
    EXPECT_THAT(text, HasSubstr("Rangliste nach Runde 1"));
    // Group 1 is the place, "1." or shared as "2.–3.", group 2 the player's number and group 6 the
    // last column, the round's score or "F".
    const std::regex zeile(R"(^\s*(\d+\.(?:–\d+\.)?)\s+(\d+)\s+(.*?)\s{2,}.*?(\d+)\s+(\d+)\s+(\d+|F)\s*$)");
    std::vector<std::string> gelesen;
    for (const std::string& z : zeilen(text)) {
        std::smatch m;
        if (std::regex_match(z, m, zeile)) gelesen.push_back(std::string(m[1]) + " " + std::string(m[2]) + " " + std::string(m[6]));
    }
    // Players 5 and 11 drew at the same table and are level in points and scores, so both print
    // "2.–3." and the next place is 4.
    EXPECT_EQ(gelesen, (std::vector<std::string>{"1. 2 120", "2.–3. 5 80", "2.–3. 11 80", "4. 8 F"}));
}

TEST_F(Dokumente, ADocumentWithNothingToShowSaysSo) {
    Unterlagen leer;
    leer.turniername = "Leer";
    for (const Unterlage art : alle_unterlagen) {
        const fs::path d = pdf(leer, {art});
        // Empty data still gives one page with a sentence on it, not a PDF without pages.
        EXPECT_EQ(pdf_info(d).seiten, 1);
        // Any one of the four sentences will do; which document says which is left open here.
        EXPECT_THAT(pdf_text(d), testing::ContainsRegex("Keine Runde ausgelost|Keine Spieler|Noch keine Ergebnisse|kein Preisgeld"));
    }
}

}  // namespace
}  // namespace vemdo::test

namespace vemdo::test {
namespace {

// The font size of each word on a page, from the height pdftotext gives its box.
std::vector<std::pair<std::string, double>> wortgroessen(const fs::path& d, int seite) {
    constexpr double box_je_punkt = 1.115;  // Liberation Sans: ascent plus descent per point
    // The -bbox output has one element per word with its corners in points. The height divided by
    // the factor gives the font size: a box 22.3 high is a word at 20 points.
    const std::string xml = befehl("pdftotext -bbox -f " + std::to_string(seite) + " -l " + std::to_string(seite) + " " +
                                   in_hochkommas(d) + " -");
    const std::regex wort(R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<std::pair<std::string, double>> w;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), wort); it != std::sregex_iterator(); ++it)
        w.emplace_back((*it)[3], (std::stod((*it)[2]) - std::stod((*it)[1])) / box_je_punkt);
    return w;
}

// Makes n players in one round without byes. n should be a multiple of 4, as the players after the
// last full table are put neither at a table nor among the byes.
Unterlagen viele_namen(int n, Namensfolge folge) {
    const char* vor[] = {"Anna", "Jörg", "Zoë", "Klaus", "Ute", "Hans-Peter", "Ida", "Emil"};
    const char* nach[] = {"Öztürk", "Abel", "Zimmermann", "Müller", "Becker", "Ärger", "Fischer", "Schäfer", "Kühn", "Lange",
                          "Neumann", "Weiß", "Roth", "Graf", "Dietrich"};
    Unterlagen u;
    u.turniername = "Pokal";
    u.namensfolge = folge;
    Rundenplan r{1, {}, {}};
    for (int i = 1; i <= n; ++i) {
        // 7 and 15 have no common divisor, so 15 players in a row from a multiple of 15 get 15
        // different surnames, and i / 15 shifts the next group. Player 1 becomes vor[1] and
        // nach[7], "Jörg Schäfer".
        u.spieler.push_back({i, std::string(vor[i % 8]) + " " + nach[(i * 7 + i / 15) % 15], ""});
        // Every fourth player closes a table: i = 8 makes table 2 with players 5 to 8.
        if (i % 4 == 0) r.tische.push_back({i / 4, {i - 3, i - 2, i - 1, i}, std::nullopt});
    }
    u.runden.push_back(r);
    return u;
}

TEST_F(Dokumente, SeatFinderFilesBySurnameUnlessSetAsTypedAndItsHeadsNameTheirLetters) {
    Unterlagen u;
    const std::vector<std::string> namen{"Zoë Abt", "Anna Zander", "Ölmann, Peter", "Hans Müller", "Eva Maier", "Ida Mueller-Lüd",
                                         "Otto Oberle", "Ben Ärger"};
    for (std::size_t i = 0; i < namen.size(); ++i) u.spieler.push_back({static_cast<int>(i) + 1, namen[i], ""});
    u.runden.push_back({1, {{1, {1, 2, 3, 4}, std::nullopt}, {2, {5, 6, 7, 8}, std::nullopt}}, {}});
    // Sets the order in the shared u, prints the seat finder and returns its names as read from
    // the page.
    const auto namen_der_liste = [&](Namensfolge f) {
        u.namensfolge = f;
        std::vector<std::string> n;
        const auto seiten = platzlisten(pdf(u, {Unterlage::platzliste}));
        for (const Eintrag& e : seiten.at(0)) n.push_back(e.name);
        return n;
    };
    // Filed by surname, whether it stands last or before a comma: Abt before Ärger, as b precedes
    // r. "Mueller-Lüd" comes before "Müller", because ü counts as u and the e precedes the l.
    EXPECT_EQ(namen_der_liste(Namensfolge::nachname),
              (std::vector<std::string>{"Zoë Abt", "Ben Ärger", "Eva Maier", "Ida Mueller-Lüd", "Hans Müller", "Otto Oberle",
                                        "Ölmann, Peter", "Anna Zander"}));
    // Here the name counts from its first letter as typed, so "Ölmann, Peter" comes before "Otto
    // Oberle", l before t.
    EXPECT_EQ(namen_der_liste(Namensfolge::wie_eingegeben),
              (std::vector<std::string>{"Anna Zander", "Ben Ärger", "Eva Maier", "Hans Müller", "Ida Mueller-Lüd", "Ölmann, Peter",
                                        "Otto Oberle", "Zoë Abt"}));

    // 160 players over several pages: each page's head names the letters of its first and last surname.
    const Unterlagen gross = viele_namen(160, Namensfolge::nachname);
    const fs::path d = pdf(gross, {Unterlage::platzliste});
    const int seiten = pdf_info(d).seiten;
    ASSERT_GT(seiten, 2);
    std::size_t gezaehlt = 0;
    // The heading of a list over several pages names its first and last letter and the page, such
    // as "A – F (1/4)". The second letter is missing if the page begins and ends with the same
    // one.
    const std::regex kopf(R"(^Runde 1 – Wer sitzt wo\? (\S+)(?: – (\S+))? \((\d+)/(\d+)\)$)");
    for (int s = 1; s <= seiten; ++s) {
        const auto eintraege = platzlisten(d, s).at(0);
        ASSERT_FALSE(eintraege.empty());
        gezaehlt += eintraege.size();
        std::smatch m;
        const std::string erste = zeilen(pdf_text(d, s, "-raw")).front();
        ASSERT_TRUE(std::regex_match(erste, m, kopf)) << erste;
        const auto buchstabe = [](const std::string& name) {  // of the surname, the second word
            const std::string nachname = name.substr(name.find(' ') + 1);
            // An umlaut takes two bytes in UTF-8, the first with its high bit set. Cutting after
            // one byte would leave half a character. Ä and Ö then file under A and O; no surname
            // of viele_namen starts with Ü.
            const std::string anfang = nachname.substr(0, nachname[0] & 0x80 ? 2 : 1);
            return anfang == "Ä" ? std::string("A") : anfang == "Ö" ? std::string("O") : anfang;
        };
        EXPECT_EQ(m[1], buchstabe(eintraege.front().name)) << erste;
        // With one letter in the heading, it has to fit the last name of the page as well.
        EXPECT_EQ(m[2].matched ? std::string(m[2]) : std::string(m[1]), buchstabe(eintraege.back().name)) << erste;
        EXPECT_EQ(std::stoi(m[3]), s);
        // Names stand at 20 points at least; the footer (8) and the column heads (14) are smaller.
        const std::set<std::string> koepfe{"Name", "Nr.", "Tisch", "Platz"};
        // Checks words that start with a letter and are above 10 points, which leaves out the
        // footer; the column heads are left out by name. The bound is 19.5 because the size is
        // worked out from a rounded box.
        for (const auto& [wort, punkte] : wortgroessen(d, s))
            if (std::isalpha(static_cast<unsigned char>(wort[0])) && punkte > 10 && !koepfe.contains(wort))
                EXPECT_GE(punkte, 19.5) << wort << " auf Seite " << s;
    }
    // Summed over the pages, so a player lost or repeated at a page break would show.
    EXPECT_EQ(gezaehlt, 160u);
}

}  // namespace
}  // namespace vemdo::test

namespace vemdo::test {
namespace {

// The game rows of every card on a page, as pdftotext reads them between the grid's head and its sums.
std::vector<int> spielzeilen_der_karten(const std::string& text) {
    std::vector<int> zahlen;
    // -1 means outside a grid. The grid's head sets the count to 0, each further line adds one,
    // and "Summe" stores it and goes back to -1. A head, four lines and "Summe" give 4; a "Summe"
    // without a head before it is passed over.
    int n = -1;
    for (const std::string& z : zeilen(text)) {
        if (z == "Spiel Team A Team B") n = 0;
        else if (z.starts_with("Summe") && n >= 0) zahlen.push_back(std::exchange(n, -1));
        else if (n >= 0) ++n;
    }
    return zahlen;
}

// The tournament's setting decides the game rows, whatever the margins and resolution of the
// device: a printer prints what the PDF shows.
TEST_F(Dokumente, ScoreSheetsHaveTheTournamentsGameRowsOnEveryDevice) {
    for (const int zeilen_zahl : {standard_spielzeilen, 4, max_spielzeilen}) {
        // A copy, because daten is shared by the whole suite.
        Unterlagen u = *daten;
        u.spielzeilen = zeilen_zahl;
        // The first page is full, so four cards with the same number of rows are expected.
        const std::vector<int> vier(4, zeilen_zahl);
        EXPECT_EQ(spielzeilen_der_karten(pdf_text(pdf(u, {Unterlage::tischkarten}), 1, "-raw")), vier);
        // As a printer would lay it: narrower margins, another resolution.
        QByteArray daten_drucker;
        QBuffer puffer(&daten_drucker);
        puffer.open(QIODevice::WriteOnly);
        {
            // The writer ends with this block, before the buffer's bytes are read below, so the
            // PDF in them is finished.
            QPdfWriter drucker(&puffer);
            drucker.setResolution(1200);
            // Margins of 4 mm against the 12 mm of the layout. The painting code has to keep the
            // number of rows although the device offers it a larger area.
            drucker.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter));
            ASSERT_GT(unterlagen_malen(drucker, u, {{Unterlage::tischkarten}, {}}), 0);
        }
        const fs::path gedruckt = temp.pfad / ("gedruckt" + std::to_string(zeilen_zahl) + ".pdf");
        schreiben(gedruckt, daten_drucker.toStdString());
        EXPECT_EQ(spielzeilen_der_karten(pdf_text(gedruckt, 1, "-raw")), vier) << zeilen_zahl;
    }
}

// The footer's middle word stands clear of the vertical cut line between the cards.
TEST_F(Dokumente, TheFooterWordStandsClearOfTheCutLine) {
    const fs::path d = pdf(*daten, {Unterlage::tischkarten});
    const std::string xml = befehl("pdftotext -bbox -f 1 -l 1 " + in_hochkommas(d) + " -");
    const std::regex wort(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="([\d.]+)">Tischkarten</word>)re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(xml, m, wort));
    // The cut line runs down the middle, at about 297.6 points. The word must end before 295.6 or
    // begin after 299.6.
    const double mitte = a4_breite_pt / 2;
    EXPECT_TRUE(std::stod(m[2]) < mitte - 2 || std::stod(m[1]) > mitte + 2) << m[1] << " bis " << m[2];
}

}  // namespace
}  // namespace vemdo::test

namespace vemdo::test {
namespace {

// A word with its box in points; y grows down the page, so y0 is the upper edge.
struct Wortkasten {
    std::string text;
    double x0, y0, x1, y1;
};

// Like wortgroessen, but keeps all four edges, which the search for overlapping words needs.
std::vector<Wortkasten> wortkaesten(const fs::path& d, int seite) {
    const std::string xml = befehl("pdftotext -bbox -f " + std::to_string(seite) + " -l " + std::to_string(seite) + " " +
                                   in_hochkommas(d) + " -");
    const std::regex wort(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Wortkasten> w;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), wort); it != std::sregex_iterator(); ++it)
        w.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return w;
}

// Long names and clubs wrap at their blanks and their rows grow: on no page of any document does
// one word stand over another, and no word is cut without a hyphen. A long title and the date with
// the start time stay clear of the card's "Runde 1" and "Tisch 1".
TEST_F(Dokumente, WrappedNamesAndClubsGrowTheirRowsAndNeverOverlapTheNext) {
    Unterlagen u = deutsche_namen();
    u.turniername = "Herbstpokal der Schafkopffreunde Großwallstadt von 1921 e.V.";
    u.beginn = "19:30";
    // Long values go to three different players, two names and one club, so a row can grow for
    // either reason.
    u.spieler[2].name = "Maximilian Alexander Friedrich von Hohenzollern-Sigmaringen";
    u.spieler[3].verein = "Schafkopffreunde Großwallstadt und Umgebung von 1921 e. V.";
    u.spieler[6].name = "Anna-Lena Sophie Charlotte Friederike Auguste von Morgenstern";
    constexpr double spiel_pt = 0.3;  // glyph boxes of neighbouring lines may touch
    for (const Unterlage art : alle_unterlagen) {
        const fs::path d = pdf(u, {art});
        for (int s = 1; s <= pdf_info(d).seiten; ++s) {
            const auto w = wortkaesten(d, s);
            for (std::size_t i = 0; i < w.size(); ++i)
                for (std::size_t j = i + 1; j < w.size(); ++j) {
                    // Two boxes overlap if, across and down alike, each begins before the other
                    // ends. The allowance shortens each end: a word from 10 to 50 and one from
                    // 49.8 on do not count, as 49.8 is not below 49.7.
                    const bool ueber = w[i].x0 < w[j].x1 - spiel_pt && w[j].x0 < w[i].x1 - spiel_pt && w[i].y0 < w[j].y1 - spiel_pt &&
                                       w[j].y0 < w[i].y1 - spiel_pt;
                    EXPECT_FALSE(ueber) << unterlage_titel(art) << " Seite " << s << ": „" << w[i].text << "“ über „" << w[j].text << "“";
                }
        }
        const std::string text = ohne_leerraum(pdf_text(d, 0, "-raw"));
        // Player 3 is not among the four ranked in deutsche_namen, and the prize list names
        // nobody, so these two documents cannot show the long name.
        if (art != Unterlage::rangliste && art != Unterlage::preisliste) {
            EXPECT_THAT(text, HasSubstr(ohne_leerraum(u.spieler[2].name))) << unterlage_titel(art);
        }
    }
}

// With the phone pages' code beside its table, a slip's column heads still stand whole.
TEST_F(Dokumente, TheSlipsColumnHeadsStandWholeBesideTheAddressCode) {
    Unterlagen u = deutsche_namen();
    // The address is what brings the code onto the slip and narrows the room for the table.
    u.netzadresse = "http://192.168.178.20:8080/";
    const std::string text = ohne_leerraum(pdf_text(pdf(u, {Unterlage::laufzettel}), 1, "-raw"));
    // With all blanks removed the heads must follow one another as one string. A head broken by a
    // hyphen, or other text between two of them, would interrupt it.
    EXPECT_THAT(text, HasSubstr("RundeTischPlatzTeamPartnerGegnerGegnerPunkte"));
}

}  // namespace
}  // namespace vemdo::test

namespace vemdo::test {
namespace {

// On Letter a round plan takes one page where it fits; a longer one is shared evenly among as few
// pages as take it, never leaving one table alone on a page. Its names stand at 20 points at least.
TEST_F(Dokumente, TheRoundPlanFitsOnePageWhereItCanAndSharesLongerRoundsEvenly) {
    // Counts "Tisch " on each page. The blank matters: it keeps the heading's "Tischplan" out of
    // the count.
    const auto tische_je_seite = [](const fs::path& d) {
        std::vector<int> n;
        for (int s = 1; s <= pdf_info(d).seiten; ++s) {
            const std::string t = pdf_text(d, s, "-raw");
            int tische = 0;
            for (std::size_t i = t.find("Tisch "); i != std::string::npos; i = t.find("Tisch ", i + 1)) ++tische;
            n.push_back(tische);
        }
        return n;
    };
    // 28 players fill 7 tables without byes, few enough for one Letter page.
    const Unterlagen klein = viele_namen(28, Namensfolge::nachname);
    const fs::path eine = pdf(klein, {Unterlage::aushang}, Papier::letter);
    EXPECT_EQ(tische_je_seite(eine), std::vector<int>{7});
    for (const auto& [wort, punkte] : wortgroessen(eine, 1))
        if (wort == "Zimmermann" || wort == "Öztürk") EXPECT_GE(punkte, 19.5) << wort;
    // Round 1 of the shared run has 15 tables and does not fit one page, so this is the case that
    // gets shared.
    const std::vector<int> geteilt = tische_je_seite(pdf(*daten, {Unterlage::aushang}, Papier::letter, {1}));
    ASSERT_EQ(geteilt.size(), 2u) << "15 tables and the byes";
    // 15 tables on two pages can be split 8 and 7 at best, so a difference of 1 has to be allowed.
    EXPECT_LE(std::abs(geteilt[0] - geteilt[1]), 1);
}

}  // namespace
}  // namespace vemdo::test
