// SPDX-License-Identifier: GPL-3.0-or-later
// The season's standings on paper, read back with word positions (pdftotext -bbox): a wrapped
// name or club stays in its row, and each evening's column says which evening it is.
#include "unterlagen/serienrangliste.h"

#include "generator/datei_hilfe.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace vemdo::test {
namespace {

using testing::Contains;
using testing::Not;

struct Wort {
    std::string text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // points from the page's top left corner
};

std::vector<Wort> woerter(const std::filesystem::path& pdf) {
    const std::string html = befehl("pdftotext -bbox -f 1 -l 1 " + in_hochkommas(pdf) + " - 2>/dev/null");
    const std::regex wort(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Wort> w;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), wort); it != std::sregex_iterator(); ++it)
        w.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return w;
}

const Wort& erstes(const std::vector<Wort>& w, const std::string& text) {
    static const Wort keins{};
    for (const Wort& x : w)
        if (x.text == text) return x;
    ADD_FAILURE() << text << " steht nicht auf der Seite";
    return keins;
}

Serienzeile zeile(int platz, const std::string& name, const std::string& verein, std::size_t abende) {
    Serienzeile z;
    z.platz = z.platz_bis = platz;
    z.name = name;
    z.verein = verein;
    z.wertung = 10 - platz;
    for (std::size_t k = 0; k < abende; ++k) z.abende.push_back({true, true, 3, 1, 1, 3, 100});
    return z;
}

std::filesystem::path pdf_von(const Serienstand& s, const TempOrdner& ordner) {
    const Pdf pdf = serienrangliste_pdf(s, "3.1.2027", Papier::a4);
    EXPECT_GT(pdf.seiten, 0);
    const auto pfad = ordner.pfad / "serie.pdf";
    std::ofstream(pfad, std::ios::binary) << pdf.daten.toStdString();
    return pfad;
}

// Names and clubs too long for their column wrap, and their row grows: the next row's place
// stands below every line of them.
TEST(Serienrangliste, AWrappedNameOrClubMakesItsRowTallerInsteadOfRunningIntoTheNext) {
    TempOrdner ordner("vemdo_serienrangliste_umbruch");
    Serienstand s;
    s.name = "Herbst";
    s.abende = {{"a.vdt", "Abend 1", "2026-10-01", std::nullopt, "Herbstpokal"}};
    s.zeilen = {zeile(1, "Maximiliane Friederike Wolkenstein-Rodenegg", "SV", 1),
                zeile(2, "Anna Berg", "Kartenfreunde Oberkirchberg an der Iller 1923", 1), zeile(3, "Carla Dorn", "SV", 1)};
    const auto w = woerter(pdf_von(s, ordner));
    const struct {
        const char* letztes_wort;  // of the wrapped text
        const char* naechster_platz;
    } faelle[] = {{"Wolkenstein-Rodenegg", "2."}, {"Rodenegg", "2."}, {"1923", "3."}};
    for (const auto& f : faelle) {
        const auto it = std::find_if(w.begin(), w.end(), [&](const Wort& x) { return x.text.find(f.letztes_wort) != std::string::npos; });
        if (it == w.end()) continue;  // the hyphenated name may break at its hyphen or not
        EXPECT_LT(it->y1, erstes(w, f.naechster_platz).y0) << f.letztes_wort << " reaches into the row of " << f.naechster_platz;
    }
    // The name did wrap: its first word stands above its last one.
    const auto zweite_zeile = std::find_if(w.begin(), w.end(), [](const Wort& x) { return x.text.find("Rodenegg") != std::string::npos; });
    ASSERT_NE(zweite_zeile, w.end());
    EXPECT_LT(erstes(w, "Maximiliane").y0, zweite_zeile->y0);
    EXPECT_LT(erstes(w, "Kartenfreunde").y0, erstes(w, "1923").y0);
}

// An evening's column is headed by its date, in as much as the column holds, and its title where
// there is room; a number like "A1" says nothing.
TEST(Serienrangliste, EachEveningsColumnIsHeadedByItsDateAndTitleWhereThereIsRoom) {
    TempOrdner ordner("vemdo_serienrangliste_koepfe");
    const struct {
        std::size_t abende;
        std::vector<std::string> erwartet;
    } faelle[] = {
        {3, {"1.10.2026", "Herbstpokal", "15.10.2026", "Abend", "3"}},  // the third without date and title
        {12, {"1.10.", "15.10."}},                                      // narrow columns: day and month
    };
    for (const auto& f : faelle) {
        Serienstand s;
        s.name = "Herbst";
        for (std::size_t k = 0; k < f.abende; ++k) {
            const std::string datum = k == 0 ? "2026-10-01" : k == 1 ? "2026-10-15" : k + 1 == f.abende && f.abende == 3 ? "" : "2026-11-0" + std::to_string(k % 9 + 1);
            s.abende.push_back({"a" + std::to_string(k) + ".vdt", "Abend " + std::to_string(k + 1), datum, std::nullopt,
                                k == 0 ? "Herbstpokal" : ""});
        }
        s.zeilen = {zeile(1, "Anna Berg", "SV", f.abende)};
        const auto w = woerter(pdf_von(s, ordner));
        std::vector<std::string> texte;
        for (const Wort& x : w) texte.push_back(x.text);
        for (const std::string& e : f.erwartet) EXPECT_THAT(texte, Contains(e)) << f.abende << " Abende";
        for (std::size_t k = 0; k < f.abende; ++k) EXPECT_THAT(texte, Not(Contains("A" + std::to_string(k + 1))));
    }
}

}  // namespace
}  // namespace vemdo::test
