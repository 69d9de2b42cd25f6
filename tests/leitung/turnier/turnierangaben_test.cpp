// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/turnierangaben.h"

#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

TEST(Turnierangaben, ADateMustBeARealDayWrittenJjjjMmTt) {
    // Leap years follow the full rule: 2000 divides by 400 and has a 29 February, 1900 divides
    // only by 100 and has none. The form is exact, so a trailing space or a one-digit month is
    // refused. 1899-12-31 was a real day, yet it lies before the years accepted.
    const struct { const char* text; bool gut; } faelle[] = {
        {"2027-10-03", true},  {"2028-02-29", true},  {"2000-02-29", true},  {"2027-12-31", true},
        {"2027-02-29", false}, {"1900-02-29", false}, {"2027-04-31", false}, {"2027-13-01", false},
        {"2027-00-10", false}, {"2027-10-00", false}, {"3.10.2027", false},  {"2027-1-03", false},
        {"2027-10-03 ", false}, {"20x7-10-03", false}, {"1899-12-31", false},
    };
    for (const auto& f : faelle) {
        // Reader and check must agree on every text here; the check additionally lets an empty
        // date pass.
        EXPECT_EQ(datum_lesen(f.text).has_value(), f.gut) << f.text;
        EXPECT_EQ(datum_pruefen(f.text).ok(), f.gut) << f.text;
    }
    EXPECT_THAT(datum_pruefen("2027-02-30").meldung(), HasSubstr("„2027-02-30“ ist kein Datum der Form JJJJ-MM-TT"));
    EXPECT_TRUE(datum_pruefen("").ok());  // not set
    // The German form drops the leading zeros of day and month.
    EXPECT_EQ(datum_deutsch("2027-10-03"), "3.10.2027");
}

TEST(Turnierangaben, AStartTimeIsHhMmOfOneDay) {
    // An empty time means not set and is valid. The hour needs two digits, so "9:30" is refused
    // while "00:00" is the earliest time.
    const struct { const char* text; bool gut; } faelle[] = {
        {"19:30", true}, {"00:00", true}, {"23:59", true}, {"", true},
        {"24:00", false}, {"19:60", false}, {"9:30", false}, {"19.30", false}, {"19:3a", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(beginn_pruefen(f.text).ok(), f.gut) << f.text;
}

TEST(Turnierangaben, TheTournamentTakesThemCheckedAndKeepsThemInItsFile) {
    Turniervorgaben v;
    // The number of lines and the name order differ from the defaults 6 and nachname, so a field
    // lost on the way through the file would show. The blanks around the title are trimmed when
    // the tournament is created.
    v.angaben = {"  Herbstturnier 2027 ", "2027-10-03", "Gasthaus „Krone“, Großwallstadt", "19:30", 4, Namensfolge::wie_eingegeben};
    Neuanlage n = Turnierleitung::anlegen(9, v);
    ASSERT_TRUE(n.turnier) << n.fehler;
    EXPECT_EQ(n.turnier->angaben().titel, "Herbstturnier 2027");
    const Turnierleitung gelesen = durch_datei(*n.turnier);
    EXPECT_EQ(gelesen.angaben(), n.turnier->angaben());

    Turnierleitung tl = *n.turnier;
    Turnierangaben falsch = tl.angaben();
    falsch.datum = "2027-02-30";
    const Antwort a = tl.angaben_setzen(falsch);
    EXPECT_FALSE(a);
    EXPECT_THAT(a.meldung, HasSubstr("kein Datum"));
    EXPECT_EQ(tl.angaben(), n.turnier->angaben());  // refused: unchanged
    // Starting again from the stored details leaves the 0 lines as the only error.
    falsch = tl.angaben();
    falsch.spielzeilen = 0;
    EXPECT_FALSE(tl.angaben_setzen(falsch));
    // Creating a tournament runs the same kind of check; the other details are still valid, so the
    // message can only come from the time.
    v.angaben.beginn = "7 Uhr";
    EXPECT_THAT(Turnierleitung::anlegen(9, v).fehler, HasSubstr("keine Uhrzeit"));
}

TEST(Turnierangaben, AFileWithoutThemOpensWithTheDefaultsAndBadOnesAreRefusedByPlace) {
    Turniervorgaben v;
    v.angaben.titel = "Pokal";
    const std::string text = turnier_als_text(*Turnierleitung::anlegen(5, v).turnier);
    // The dot does not match a line break, so this removes just the one line holding the details,
    // as in a file written without them.
    const std::string alt = std::regex_replace(text, std::regex("  \"angaben\": .*\n"), "");
    ASSERT_NE(alt, text);
    const GelesenesTurnier g = turnier_aus_text(alt);
    ASSERT_TRUE(g.turnier) << g.fehler;
    // The title is back to its default too, since "Pokal" stood in the removed line.
    EXPECT_EQ(g.turnier->angaben(), Turnierangaben{});
    // Leaving out the whole block is allowed, but a block that is there must be complete: without
    // its title it is refused. The other cases are a day that does not exist, a number out of
    // range, an unknown word and a number in place of text.
    const struct { const char* muster; const char* durch; const char* meldung; } faelle[] = {
        {"\"datum\":\"\"", "\"datum\":\"2027-02-30\"", "angaben: Datum: „2027-02-30“ ist kein Datum"},
        {"\"spielzeilen\":6", "\"spielzeilen\":11", "angaben: „spielzeilen“ = 11 liegt außerhalb von 1 bis 10"},
        {"\"namensfolge\":\"nachname\"", "\"namensfolge\":\"vorname\"", "angaben: „namensfolge“ ist „vorname“"},
        {"\"titel\":\"Pokal\",", "", "angaben: „titel“ fehlt"},
        {"\"beginn\":\"\"", "\"beginn\":7", "angaben: „beginn“ ist kein Text"},
    };
    for (const auto& f : faelle) {
        const std::string kaputt = std::regex_replace(text, std::regex(f.muster), f.durch);
        // A pattern that matches nothing would leave the file intact, so the test stops here
        // instead of blaming the reader.
        ASSERT_NE(kaputt, text) << f.muster;
        const GelesenesTurnier k = turnier_aus_text(kaputt);
        EXPECT_FALSE(k.turnier) << f.muster;
        EXPECT_THAT(k.fehler, HasSubstr(f.meldung));
    }
}

}  // namespace
}  // namespace vemdo::test
