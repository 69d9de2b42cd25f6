// SPDX-License-Identifier: GPL-3.0-or-later
// Documents painted in parts on several threads and joined: the same file for a reader as one
// painted in one go, page for page, with every footer counting within its document.
#include "unterlagen/aus_tabellenlauf.h"
#include "unterlagen/aus_turnierleitung.h"
#include "unterlagen/druck.h"

#include "generator/datei_hilfe.h"
#include "generator/lauf_hilfe.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Four players share a table, so 40 players give ten tables a round and thirty results over three
// rounds.
constexpr int spieler = 40, runden = 3;

// The order of the kinds here matters: the footer test walks this list and expects the documents
// in the file to follow it.
const Druckauswahl alle{{alle_unterlagen.begin(), alle_unterlagen.end()}, {}};

// The tournament is played once for the whole suite and its data is then only read. Folder and
// counter are ordinary members, so each test starts with its own, because googletest builds a new
// fixture object per test.
class ParallelerDruck : public testing::Test {
protected:
    static void SetUpTestSuite() {
        FesteEinstellungen wertung;
        wertung.v_sieg = 2;
        Ergebnisliste e;
        // Scores come from a fixed formula, so each run prints the same documents, and the modulo
        // keeps them within 0 to 159. Round 1, table 1 gives 48 and 42; round 3, table 10 gives
        // 221 % 160 = 61 and 329 % 160 = 9.
        for (int r = 1; r <= runden; ++r)
            for (int t = 1; t <= spieler / 4; ++t) e[{r, t}] = {(r * 37 + t * 11) % 160, (r * 13 + t * 29) % 160};
        lauf = std::make_unique<Lauf>(laufen(eingaben(spieler, runden), 5, e, wertung));
        daten = std::make_unique<Unterlagen>(unterlagen_aus_lauf(*lauf->tu, {"Herbstturnier in Fürth", "1.11.2027", &wertung}));
    }
    static void TearDownTestSuite() {
        // Reverse order of construction, so the documents' data does not outlive the run it was
        // built from.
        daten.reset();
        lauf.reset();
    }

    // Numbers the files p1.pdf, p2.pdf and so on, so that a test can write several without
    // overwriting the one it compares against.
    fs::path datei(const Pdf& p) const {
        const fs::path d = temp.pfad / ("p" + std::to_string(++zaehler) + ".pdf");
        schreiben(d, p.daten.toStdString());
        return d;
    }

    static std::unique_ptr<Lauf> lauf;
    static std::unique_ptr<Unterlagen> daten;
    TempOrdner temp{"vemdo_paralleldruck"};
    mutable int zaehler = 0;
};
std::unique_ptr<Lauf> ParallelerDruck::lauf;
std::unique_ptr<Unterlagen> ParallelerDruck::daten;

// Each page's footer as "Titel x/y", in the order of the pages.
std::vector<std::string> fussfolge(const std::string& text) {
    std::vector<std::string> folge;
    const std::regex fuss(R"((Tischkarten|Laufzettel|Platzliste|Aushang|Rangliste|Preisliste)\s+Seite (\d+) von (\d+))");
    std::size_t von = 0;
    // A form feed ends each page, and text after the last one is not counted: "a\fb\f" gives two
    // pages.
    for (std::size_t bis; (bis = text.find('\f', von)) != std::string::npos; von = bis + 1) {
        const std::string seite = text.substr(von, bis - von);
        std::smatch m;
        // A page without a footer still adds an entry, which keeps the list as long as the page
        // count and later pages in their places. The match points into the page's text, so that
        // has to be a named string and not a temporary.
        folge.push_back(std::regex_search(seite, m, fuss) ? m[1].str() + " " + m[2].str() + "/" + m[3].str() : "ohne Fuß");
    }
    return folge;
}

TEST_F(ParallelerDruck, PartsJoinedReadAsTheFilePaintedInOneGo) {
    // The reference for all the comparisons below, painted as a single part.
    const Pdf seriell = unterlagen_pdf(*daten, alle, Papier::a4, 1);
    // More than twelve pages leave enough for the split into seven, where the thread count must
    // equal the number asked for.
    ASSERT_GT(seriell.seiten, 12);
    EXPECT_EQ(seriell.faeden, 1);
    const fs::path s = datei(seriell);
    const std::string text = pdf_text(s);
    const std::vector<std::string> fuesse = fussfolge(text);
    ASSERT_EQ(static_cast<int>(fuesse.size()), seriell.seiten);
    // Splits inside documents and at their ends, down to one page per part.
    for (const int teile : {2, 3, 7, seriell.seiten}) {
        const Pdf p = unterlagen_pdf(*daten, alle, Papier::a4, teile);
        EXPECT_EQ(p.faeden, teile);
        EXPECT_EQ(p.seiten, seriell.seiten) << teile;
        const fs::path d = datei(p);
        EXPECT_EQ(poppler_klagen(d), "") << teile;
        EXPECT_EQ(pdf_info(d).seiten, seriell.seiten) << teile;
        EXPECT_EQ(pdf_text(d), text) << teile;
        EXPECT_EQ(fussfolge(pdf_text(d)), fuesse) << teile;
        // The title sits in the file's metadata, not in the page text, so joining could lose it
        // without the text comparison noticing.
        EXPECT_THAT(befehl("pdfinfo " + in_hochkommas(d)), HasSubstr("Herbstturnier in Fürth")) << teile;
    }
}

TEST_F(ParallelerDruck, FootersCountEachDocumentThroughAllParts) {
    const fs::path d = datei(unterlagen_pdf(*daten, alle, Papier::a4, 5));
    const std::vector<std::string> fuesse = fussfolge(pdf_text(d));
    ASSERT_FALSE(fuesse.empty());
    // Documents one after the other in the chosen order, each from page 1 to its last.
    std::vector<std::string> erwartet;
    // Index of the first page of the document being checked; it moves on by that document's page
    // count.
    std::size_t i = 0;
    for (const Unterlage art : alle.arten) {
        const std::string titel(unterlage_titel(art));
        int n = 0;
        // rfind from position 0 is a prefix test, and the space after the title keeps it from
        // matching a longer title that begins the same way.
        for (std::size_t k = i; k < fuesse.size() && fuesse[k].rfind(titel + " ", 0) == 0; ++k) ++n;
        ASSERT_GT(n, 0) << titel;
        // Three pages of one title must read 1/3, 2/3, 3/3; a count starting afresh where a new
        // part begins would break the row.
        for (int s = 1; s <= n; ++s) erwartet.push_back(titel + " " + std::to_string(s) + "/" + std::to_string(n));
        i += static_cast<std::size_t>(n);
    }
    // Comparing the whole lists also catches pages left over after the last document.
    EXPECT_EQ(fuesse, erwartet);
}

TEST_F(ParallelerDruck, FewPagesArePaintedInOneGo) {
    EXPECT_EQ(unterlagen_pdf(*daten, {{Unterlage::rangliste}, {}}, Papier::a4).faeden, 1);
    // Asked for more parts than pages: one page each.
    const Pdf p = unterlagen_pdf(*daten, {{Unterlage::rangliste}, {}}, Papier::a4, 50);
    // The number of parts is capped by the number of pages.
    EXPECT_EQ(p.faeden, p.seiten);
    EXPECT_EQ(poppler_klagen(datei(p)), "");
}

// The largest tournament's five documents, painted in parts and joined, with the phone pages'
// codes and without: sound for qpdf's own structural check.
TEST(ParallelerDruckGross, AllFiveDocumentsPassQpdfsCheck) {
    TempOrdner t("vemdo_paralleldruck_gross");
    FesteEinstellungen wertung;
    Ergebnisliste e;
    for (int r = 1; r <= max_runden; ++r)
        for (int tisch = 1; tisch <= max_spieler / 4; ++tisch) e[{r, tisch}] = {(r * 37 + tisch * 11) % 160, (r * 13 + tisch * 29) % 160};
    const Lauf l = laufen(eingaben(max_spieler, max_runden), 1, e, wertung);
    Unterlagen u = unterlagen_aus_lauf(*l.tu, {"Gro\u00dfes Turnier", "1.1.2027", &wertung});
    const Pdf ohne = unterlagen_pdf(u, alle, Papier::a4, 4);
    // Set only after the first file is painted, so the same data serves for both variants.
    u.netzadresse = "http://127.0.0.1:8080/";
    for (Rundenplan& r : u.runden)
        for (Tischdaten& tisch : r.tische)
            for (const char team : {'A', 'B'})
                tisch.meldelink[team == 'A' ? 0 : 1] = u.netzadresse + "tisch/" + std::to_string(r.nummer) + "-" +
                                                       std::to_string(tisch.nummer) + "-" + team + "-ABCDEFGHIJKLMNOPQRSTUVWX";
    const Pdf mit = unterlagen_pdf(u, alle, Papier::a4, 4);
    // Pointers in the pairs spare copying two large files.
    for (const auto& [was, p] : {std::pair{"ohne Codes", &ohne}, std::pair{"mit Codes", &mit}}) {
        EXPECT_EQ(p->faeden, 4) << was << ": joined, not painted again in one go";
        const fs::path d = t.pfad / (std::string(was) + ".pdf");
        schreiben(d, p->daten.toStdString());
        EXPECT_EQ(qpdf_klagen(d), "") << was;
        EXPECT_EQ(pdf_info(d).seiten, p->seiten) << was;
    }
}

TEST(ParallelerDruckCodes, EveryTeamsCodeReadsOnCardsPaintedByOtherThreads) {
    TempOrdner t("vemdo_paralleldruck_codes");
    const std::string adresse = "http://192.168.178.20:8080/";
    Turnierleitung tl = *Turnierleitung::anlegen(32, Turniervorgaben{}).turnier;
    // Cards need a drawn round; the links looked up below belong to round 1.
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_TRUE(tl.netzadresse_setzen(adresse));
    const Unterlagen u = unterlagen_aus_turnier(tl, "Pokal", "1.1.2027");
    // Eight tables on two pages of four cards, each page painted by a thread of its own.
    const Pdf p = unterlagen_pdf(u, {{Unterlage::tischkarten}, {}}, Papier::a4, 2);
    ASSERT_EQ(p.seiten, 2);
    const fs::path d = t.pfad / "karten.pdf";
    schreiben(d, p.daten.toStdString());
    for (int seite = 1; seite <= 2; ++seite) {
        // A multiset, because the plain address stands on each of the four cards and a set would
        // merge them. A page must hold twelve codes: four addresses and eight team links.
        std::multiset<std::string> karten;
        // Page 1 holds tables 1 to 4, page 2 tables 5 to 8.
        for (int tisch = 4 * seite - 3; tisch <= 4 * seite; ++tisch) {
            karten.insert(adresse);
            for (const Team team : {Team::a, Team::b}) karten.insert(adresse + "tisch/" + *tl.tischlink(1, tisch, team));
        }
        EXPECT_EQ(codes(d, seite), karten) << seite;
    }
}

}  // namespace
}  // namespace vemdo::test
