// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/faltung.h"
#include "text/zeichenzahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vemdo::test {
namespace {

// Checks the text functions behind names: keys that tell whether two spellings mean one person,
// the phones' search, the sort order with its filing letter, and the count of visible characters.
// Comparison key and sort key fold differently. In the first ü becomes ue, so Müller meets Mueller
// but not Muller; in the second it becomes u, so Müller files beside the plain letter. The two
// constants are the flag of sortierschluessel(): surname first, or the order as typed.
constexpr bool nachname = true, wie_eingegeben = false;

// The same person however the name is typed: case, umlauts as ä or ae, ß as ss, accents, a
// combining accent, blanks of any kind and count; and not the same where a letter differs.
TEST(Namensschluessel, TheSamePersonHoweverTheNameIsTyped) {
    const struct { const char* a; const char* b; bool gleich; } faelle[] = {
        {"MÜLLER", "Müller", true},
        {"Müller", "Mueller", true},
        {"MUELLER", "müller", true},
        {"Mu\u0308ller", "Müller", true},            // ü as u and a combining diaeresis
        {"Weiß", "Weiss", true},
        {"WEISS", "weiß", true},
        {"José", "Jose", true},
        {"Jose\u0301", "José", true},                 // é as e and a combining acute
        {"Hans  Müller", "Hans Müller", true},
        {" Hans\tMüller ", "Hans Müller", true},
        {"Hans\u00A0Müller", "Hans Müller", true},    // a no-break space
        {"Müller-Lüdenscheidt", "Müller Lüdenscheidt", true},
        {"MiaMoll", "Mia Moll", true},
        {"Łukasz Ærø", "Lukasz Aero", true},
        {"李  小龍", "李 小龍", true},
        {"Müller", "Muller", false},                   // dots dropped is another spelling, not the same name
        {"Hans Müller", "Hans Möller", false},
        {"Jose", "Josef", false},
        {"Hans Müller", "Müller Hans", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(namensschluessel(f.a) == namensschluessel(f.b), f.gleich) << f.a << " / " << f.b;
    EXPECT_EQ(namensschluessel("  HANS   MÜLLER "), "hansmueller");
    EXPECT_NE(personenschluessel("Hans Müller", "SC Nord"), personenschluessel("Hans Müller", "SC Süd"));
    EXPECT_EQ(personenschluessel("HANS MÜLLER", "sc  nord"), personenschluessel("Hans Mueller", "SC Nord"));
    // Joined without a boundary both pairs would fold to hansmuellersc, and two people would
    // become one.
    EXPECT_NE(personenschluessel("Hans", "Müller SC"), personenschluessel("Hans Müller", "SC")) << "name and club stay apart";
}

// The phones' search: part of a name, umlauts typed as umlauts, as ae/oe/ue or without their dots.
TEST(Suche, FindsPartOfANameAsThePhonesDo) {
    // The search is looser than the comparison key: muller finds Müller here, though the two are
    // different names above. A search that is empty or blank finds nothing, where a plain
    // substring test would let the empty text match.
    const struct { const char* suche; const char* name; bool gefunden; } faelle[] = {
        {"Mueller", "Hans Müller", true},
        {"muller", "Hans Müller", true},
        {"Müller", "Karl Mueller", true},
        {"MÜL", "Karl Mueller", true},
        {"weiss", "Anna Weiß", true},
        {"Weiß", "Anna Weiss", true},
        {"jose", "José Díaz", true},
        {"Jose\u0301", "José Díaz", true},
        {"hans  mü", "Hans Müller", true},
        {" Müller ", "Hans Müller", true},
        {"Möller", "Hans Müller", false},
        {"Meier", "Hans Müller", false},
        {"", "Hans Müller", false},
        {"   ", "Hans Müller", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(gefunden(f.suche, f.name), f.gefunden) << f.suche << " in " << f.name;
}

std::vector<std::string> geordnet(std::vector<std::string> namen, bool f) {
    // The sort is stable, so names with equal keys would keep the order they were passed in.
    std::stable_sort(namen.begin(), namen.end(),
                     [f](const std::string& a, const std::string& b) { return sortierschluessel(a, f) < sortierschluessel(b, f); });
    return namen;
}

TEST(Namensschluessel, SurnameFirstWithUmlautsBesideTheirBaseLetters) {
    const std::vector<std::string> namen{"Zoë Abt", "Anna Zander", "Ölmann, Peter", "Hans Müller", "Ida Mueller-Lüd",
                                         "Otto Oberle",  "Eva Maier", "Mai, Jonas", "Max Mustermann", "Émile Ångström",
                                         "bernd adler", "Jörg Straße", "Karl Strasser"};
    // A comma marks the part before it as the surname; without one the last word is taken.
    // Mueller-Lüd comes before Müller because the keys begin muel and mull, and Mai before Maier
    // because the separator \x01 is lower than the e.
    EXPECT_EQ(geordnet(namen, nachname),
              (std::vector<std::string>{"Zoë Abt", "bernd adler", "Émile Ångström", "Mai, Jonas", "Eva Maier", "Ida Mueller-Lüd",
                                        "Hans Müller", "Max Mustermann", "Otto Oberle", "Ölmann, Peter", "Jörg Straße",
                                        "Karl Strasser", "Anna Zander"}));
    EXPECT_EQ(geordnet(namen, wie_eingegeben),
              (std::vector<std::string>{"Anna Zander", "bernd adler", "Émile Ångström", "Eva Maier", "Hans Müller",
                                        "Ida Mueller-Lüd", "Jörg Straße", "Karl Strasser", "Mai, Jonas", "Max Mustermann",
                                        "Ölmann, Peter", "Otto Oberle", "Zoë Abt"}));
}

TEST(Namensschluessel, MarksSortLikeTheLetterNumbersByValueAndTheFilingLetterIsUpperCase) {
    const std::string zusammengesetzt = "Jo\u0308rg Mu\u0308ller";  // ö and ü as letter plus mark
    // Eleven characters are muller, the separator and jorg (6 + 1 + 4); the key goes on after
    // them, so just this front part is compared.
    EXPECT_EQ(sortierschluessel(zusammengesetzt, nachname).substr(0, 11), "muller\x01jorg");
    // Compared as plain text the order would be 100, 29, 3; the digits have to be read as numbers.
    EXPECT_EQ(geordnet({"A_Sp_29", "A_Sp_3", "A_Sp_100"}, wie_eingegeben),
              (std::vector<std::string>{"A_Sp_3", "A_Sp_29", "A_Sp_100"}));
    const struct { const char* name; const char* buchstabe; } faelle[] = {
        {"Hans Müller", "M"}, {"Ölmann, Peter", "O"}, {"anna ärger", "A"}, {"Émile Ångström", "A"}, {"李 小龍", "小"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(anfangsbuchstabe(sortierschluessel(f.name, nachname)), f.buchstabe) << f.name;
}

TEST(Namensschluessel, DoubleBlanksAndCaseSortAsOneSpelling) {
    // Cuts the key at its last \x01. The part in front is equal for the spellings paired here, and
    // the part behind it makes the whole keys differ in the last check, so the order of two
    // spellings does not depend on the input.
    const auto ohne_namen = [](std::string k) { return k.substr(0, k.rfind('\x01')); };
    EXPECT_EQ(ohne_namen(sortierschluessel("Hans  Müller", nachname)), ohne_namen(sortierschluessel("HANS MÜLLER", nachname)));
    EXPECT_EQ(ohne_namen(sortierschluessel("Anna Weiß", nachname)), ohne_namen(sortierschluessel("Anna Weiss", nachname)));
    EXPECT_EQ(ohne_namen(sortierschluessel("José Díaz", nachname)), ohne_namen(sortierschluessel("Jose\u0301 Di\u0301az", nachname)));
    EXPECT_NE(sortierschluessel("Hans  Müller", nachname), sortierschluessel("HANS MÜLLER", nachname)) << "two spellings never tie";
}

TEST(Zeichenzahl, CountsTheCharactersAPersonSees) {
    // Marks join the letter before them, so e with two marks counts 1, while a mark at the start
    // has no letter and counts by itself. Four flag letters pair up to 2. Bytes that are not UTF-8
    // count one each: A, E2, 82, B give 4. The literal is split before B because \xFFB would be
    // read as a single escape.
    const struct { const char* fall; std::string text; std::size_t zeichen; } faelle[] = {
        {"ASCII", "Anna Beck", 9},
        {"Umlaut als ein Zeichen", "Jörg", 4},
        {"Umlaut als Buchstabe und Zeichen", "Jo\u0308rg", 4},
        {"zwei Zeichen auf einem Buchstaben", "e\u0301\u0323", 1},
        {"vietnamesisch zerlegt", "Nguye\u0302\u0303n", 6},
        {"Zeichen am Anfang", "\u0301a", 2},
        {"chinesisch", "李 小龍", 4},
        {"Hindi mit Vokalzeichen", "\u0928\u093F\u0924\u093F\u0928", 3},
        {"Emoji mit Hautton", "\U0001F44D\U0001F3FD", 1},
        {"Familie aus verbundenen Emoji", "\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},
        {"zwei Flaggen", "\U0001F1E9\U0001F1EA\U0001F1E6\U0001F1F9", 2},
        {"Variante", "\u2764\uFE0F", 1},
        {"kein UTF-8", "A\xFF" "B", 3},
        {"abgebrochene Folge", "A\xE2\x82" "B", 4},
    };
    for (const auto& f : faelle) EXPECT_EQ(zeichenzahl(f.text), f.zeichen) << f.fall;
}

}  // namespace
}  // namespace vemdo::test
