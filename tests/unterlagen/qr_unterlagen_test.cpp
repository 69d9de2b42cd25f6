// SPDX-License-Identifier: GPL-3.0-or-later
// The phone pages' codes on paper, read back as a phone would: the PDF rendered by pdftoppm and
// every code on the page decoded by zbarimg.
#include "unterlagen/aus_turnierleitung.h"
#include "unterlagen/druck.h"
#include "unterlagen/qr_hinweis.h"

#include "generator/datei_hilfe.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

const std::string adresse = "http://192.168.178.20:8080/";

Turnierleitung runde_eins(bool bedient) {
    Turnierleitung tl = *Turnierleitung::anlegen(18, Turniervorgaben{}).turnier;
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    if (bedient) EXPECT_TRUE(tl.netzadresse_setzen(adresse));
    return tl;
}

// The page's text with every run of blanks and line breaks as one blank (none after a hyphen
// that broke a line): wrapped lines read on.
std::string fliesstext(const fs::path& pdf, int seite) {
    std::string t;
    for (char c : pdf_text(pdf, seite, "-raw")) {
        const bool leer = c == ' ' || c == '\n' || c == '\f';
        if (!leer) t += c;
        else if (!t.empty() && t.back() != ' ' && t.back() != '-') t += ' ';
    }
    return t;
}

fs::path pdf_von(const TempOrdner& t, const Unterlagen& u, Unterlage art) {
    const Pdf p = unterlagen_pdf(u, {{art}, {}}, Papier::a4);
    EXPECT_GT(p.seiten, 0);
    const fs::path datei = t.pfad / (std::string(unterlage_name(art)) + ".pdf");
    schreiben(datei, p.daten.toStdString());
    return datei;
}

TEST(CodesAufPapier, EachTeamsCardCarriesItsOwnLinkAndEveryDocumentTheAddress) {
    TempOrdner t("qr_unterlagen");
    const Turnierleitung tl = runde_eins(true);
    const Unterlagen u = unterlagen_aus_turnier(tl, "Pokal", "1.1.2027");
    // Tischkarten: four cards on page 1, each with Team A's and Team B's link and the address.
    std::multiset<std::string> karten;
    for (int tisch = 1; tisch <= 4; ++tisch) {
        karten.insert(adresse);
        for (const Team team : {Team::a, Team::b}) karten.insert(adresse + "tisch/" + *tl.tischlink(1, tisch, team));
    }
    const fs::path tk = pdf_von(t, u, Unterlage::tischkarten);
    EXPECT_EQ(codes(tk, 1), karten);
    EXPECT_THAT(fliesstext(tk, 1), HasSubstr(wo_sitze_ich_text));
    // Beside a team's code its seats' labels still stand on one line each.
    const std::string roh = pdf_text(tk, 1, "-raw");
    for (int sitz = 1; sitz <= 4; ++sitz) EXPECT_THAT(roh, HasSubstr("Platz " + std::to_string(sitz) + " ")) << roh;
    // Laufzettel: the address only, small, with its line.
    const fs::path lz = pdf_von(t, u, Unterlage::laufzettel);
    const auto zettel = codes(lz, 1);
    ASSERT_FALSE(zettel.empty());
    EXPECT_EQ(std::set<std::string>(zettel.begin(), zettel.end()), std::set<std::string>{adresse});
    EXPECT_THAT(fliesstext(lz, 1), HasSubstr(wo_sitze_ich_text));
    // Aushang and Platzliste: the address large and in text.
    for (const Unterlage art : {Unterlage::aushang, Unterlage::platzliste}) {
        const fs::path d = pdf_von(t, u, art);
        EXPECT_EQ(codes(d, 1), std::multiset<std::string>{adresse}) << unterlage_name(art);
        EXPECT_THAT(pdf_text(d, 1), HasSubstr(adresse)) << unterlage_name(art);
    }
}

// The height of a card's score rows, for each card of page 1: from the top of the head "Spiel"
// to the top of "Summe" are the tournament's game rows and the head's own.
std::vector<double> zeilenhoehen(const fs::path& pdf, int spiele) {
    const std::string xml = befehl("pdftotext -bbox -f 1 -l 1 " + in_hochkommas(pdf) + " -");
    const std::regex wort(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">(Spiel|Summe)</word>)re");
    std::vector<std::pair<double, double>> spiel, summe;  // x, y
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), wort); it != std::sregex_iterator(); ++it)
        ((*it)[3] == "Spiel" ? spiel : summe).emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    std::sort(spiel.begin(), spiel.end(), [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    std::vector<double> h;
    for (const auto& [x, y] : spiel) {
        // The nearest "Summe" below in the same column of cards.
        double best = -1;
        for (const auto& [sx, sy] : summe)
            if (std::abs(sx - x) < 40 && sy > y && (best < 0 || sy < best)) best = sy;
        h.push_back(best < 0 ? 0 : (best - y) / (spiele + 1));
    }
    return h;
}

// Beside the teams' codes, names of 60 characters take two smaller lines in their seats' rows:
// the score rows keep the height they have with short names, and every code still reads.
TEST(CodesAufPapier, LongNamesLeaveTheScoreRowsTheirHeight) {
    TempOrdner t("qr_unterlagen_lang");
    const Turnierleitung tl = runde_eins(true);
    const Unterlagen kurz = unterlagen_aus_turnier(tl, "Pokal", "1.1.2027");
    const std::vector<double> erwartet = zeilenhoehen(pdf_von(t, kurz, Unterlage::tischkarten), kurz.spielzeilen);
    ASSERT_EQ(erwartet.size(), 4U);
    const std::string silben[] = {"Wilhelmine ", "Auguste ", "von ", "Hohenzollern-", "Sigmaringen ", "Friederike ", "Charlotte "};
    const std::pair<const char*, std::string> arten[] = {{"ASCII", ""}, {"Umlaute", "Müßiggänger-Öztürk "}};
    for (const auto& [was, vorne] : arten) {
        Unterlagen u = kurz;
        for (Spielerdaten& sp : u.spieler) {
            std::string name = vorne;
            for (int k = sp.nummer; name.size() < 80; ++k) name += silben[static_cast<std::size_t>(k) % 7];
            // 60 characters as a person counts them
            QString q = QString::fromStdString(name).left(60);
            sp.name = q.toStdString();
        }
        const fs::path d = pdf_von(t, u, Unterlage::tischkarten);
        const std::vector<double> hoehen = zeilenhoehen(d, u.spielzeilen);
        ASSERT_EQ(hoehen.size(), erwartet.size()) << was;
        for (std::size_t i = 0; i < hoehen.size(); ++i) EXPECT_NEAR(hoehen[i], erwartet[i], 0.05) << was << ", Karte " << i + 1;
        std::multiset<std::string> karten;
        for (int tisch = 1; tisch <= 4; ++tisch) {
            karten.insert(adresse);
            for (const Team team : {Team::a, Team::b}) karten.insert(adresse + "tisch/" + *tl.tischlink(1, tisch, team));
        }
        EXPECT_EQ(codes(d, 1), karten) << was;
        const std::string text = ohne_leerraum(pdf_text(d, 1, "-raw"));
        const Tischdaten& erster = u.runden.front().tische.front();
        EXPECT_THAT(text, HasSubstr(ohne_leerraum(u.spieler_nr(erster.sitz[0])->name))) << was << ": the name stands whole";
    }
}

TEST(CodesAufPapier, NeverServedNoCodeAndNoLine) {
    TempOrdner t("qr_unterlagen_ohne");
    const Turnierleitung tl = runde_eins(false);
    const Unterlagen u = unterlagen_aus_turnier(tl, "Pokal", "1.1.2027");
    for (const Unterlage art : {Unterlage::tischkarten, Unterlage::laufzettel, Unterlage::aushang, Unterlage::platzliste}) {
        const fs::path d = pdf_von(t, u, art);
        EXPECT_TRUE(codes(d, 1).empty()) << unterlage_name(art);
        EXPECT_THAT(pdf_text(d, 1), Not(HasSubstr("Wo sitze ich"))) << unterlage_name(art);
    }
}

}  // namespace
}  // namespace vemdo::test
