// SPDX-License-Identifier: GPL-3.0-or-later
// The prize list on paper as a reader of the PDF sees it, and the final standings' heading.
#include "generator/datei_hilfe.h"
#include "leitung/turnier/turnier_preisliste.h"
#include "unterlagen/aus_turnierleitung.h"
#include "unterlagen/druck.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Eight players with clubs, one round: the winners of table 1 share places 1 and 2.
Turnierleitung ein_abend(Preisregel regel) {
    std::vector<Namenseintrag> namen;
    for (const char* n : {"Anna Berg", "Bernd Kurz", "Clara Weiß", "Dieter Ernst", "Eva Mai", "Fritz Roth", "Gerda Lang", "Hans Ober"})
        namen.push_back({n, namen.size() % 2 == 0 ? "SC Nord" : "TV Süd"});
    Turniervorgaben v;
    v.seed = 4;
    Turnierleitung tl = *Turnierleitung::anlegen(namen, v).turnier;
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a function
    // that returns one.
    EXPECT_TRUE(tl.preisregel_setzen(std::move(regel)));
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    EXPECT_TRUE(tl.ergebnisse_eintragen({{1, 1, 130, 70}, {1, 2, 90, 110}}));
    return tl;
}

// Prints the one kind of document, checks that it takes a single page poppler reads without
// complaint, and returns its text. The text is read while ordner is still in scope.
std::string seiten_text(const Unterlagen& u, Unterlage art, const std::string& name) {
    TempOrdner ordner("vemdo_preisliste_" + name);
    const auto datei = ordner.pfad / "p.pdf";
    const Pdf pdf = unterlagen_pdf(u, {{art}, {}}, Papier::a4);
    EXPECT_EQ(pdf.seiten, 1);
    schreiben(datei, pdf.daten.toStdString());
    EXPECT_EQ(poppler_klagen(datei), "");
    return pdf_text(datei);
}

TEST(Preislistenseiten, ListEveryPrizeWithPlaceNameClubAndAmountAndThePotBelow) {
    // Amounts are in cents: 50, 30 and 20 percent of 250,01 €.
    Turnierleitung tl = ein_abend({Preisart::anteile, {50, 30, 20}, 25001});
    ASSERT_TRUE(tl.abschliessen());
    const Preisliste p = turnier_preisliste(tl);
    // Three prizes make four rows, because the third is split between the two players on places 3
    // and 4.
    ASSERT_EQ(p.zeilen.size(), 4u) << "places 1-2 and 3-4 are shared";
    const std::string text = seiten_text(unterlagen_aus_turnier(tl, "Winterabend", ""), Unterlage::preisliste, "ende");
    EXPECT_THAT(text, HasSubstr("Preisliste"));
    EXPECT_THAT(text, Not(HasSubstr("vorläufig")));
    for (const Preiszeile& z : p.zeilen) {
        SCOPED_TRACE(z.name);
        // Name and club go into the pattern unescaped, which works as long as they hold no
        // characters special to a regex.
        const std::regex zeile("(^|\\n) *" + wertung::platz_text(z.platz, z.platz_bis) + " +" + z.name + " +" + z.verein + " +" +
                               betrag_text(z.preis) + " €");
        EXPECT_TRUE(std::regex_search(text, zeile)) << text;
    }
    // 125,01 € + 75,00 € between the two on places 1 and 2: the odd cent to the one listed first.
    EXPECT_THAT(text, HasSubstr("100,01 €"));
    EXPECT_THAT(text, HasSubstr("100,00 €"));
    // Pot and payout must agree to the cent: 100,01 + 100,00 + 25,00 + 25,00 = 250,01.
    EXPECT_THAT(text, HasSubstr("Topf: 250,01 €"));
    EXPECT_THAT(text, HasSubstr("Ausgezahlt: 250,01 €"));

    const std::string rangliste = seiten_text(unterlagen_aus_turnier(tl, "Winterabend", ""), Unterlage::rangliste, "rang");
    // Looks only at the first line, so the word has to stand in the heading.
    EXPECT_THAT(rangliste.substr(0, rangliste.find('\n')), HasSubstr("Endstand"));
}

TEST(Preislistenseiten, BeforeTheEndTheListIsProvisionalAndWithoutARuleItSaysSo) {
    // Fixed prizes of 50, 30 and 20 €, 100,00 € together. The tournament is left open, which is
    // what makes the list provisional.
    const Turnierleitung offen = ein_abend({Preisart::fest, {5000, 3000, 2000}, {}});
    const std::string vorlaeufig = seiten_text(unterlagen_aus_turnier(offen, "Winterabend", ""), Unterlage::preisliste, "offen");
    EXPECT_THAT(vorlaeufig, HasSubstr("Preisliste (vorläufig)"));
    EXPECT_THAT(vorlaeufig, HasSubstr("Ausgezahlt: 100,00 €"));
    const std::string rangliste = seiten_text(unterlagen_aus_turnier(offen, "Winterabend", ""), Unterlage::rangliste, "offen_rang");
    EXPECT_THAT(rangliste, Not(HasSubstr("Endstand")));

    Turnierleitung ohne = ein_abend({});
    ASSERT_TRUE(ohne.abschliessen());
    const Unterlagen u = unterlagen_aus_turnier(ohne, "Winterabend", "");
    // With a default rule the documents carry no prizes, yet the page is still printed and says
    // so.
    EXPECT_FALSE(u.preise);
    EXPECT_THAT(seiten_text(u, Unterlage::preisliste, "ohne"), HasSubstr("kein Preisgeld"));
}

}  // namespace
}  // namespace vemdo::test
