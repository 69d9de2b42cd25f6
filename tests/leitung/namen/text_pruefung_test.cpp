// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/text_pruefung.h"

#include "leitung/turnier/teilnehmer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

std::string mal(const std::string& s, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += s;
    return t;
}

// The limit of names and clubs counts characters as seen: 60 letters with accents typed as
// marks of their own pass, the 61st is refused with the count a person would make.
TEST(Zeichenzahl, TheLengthLimitOfNamesCountsSeenCharacters) {
    const struct { std::string text; bool gut; const char* meldung; } faelle[] = {
        {mal("a\u0301", max_textlaenge), true, ""},
        {mal("e\u0301\u0323", max_textlaenge), true, ""},
        {mal("é", max_textlaenge), true, ""},
        {mal("a", max_textlaenge), true, ""},
        {mal("a\u0301", max_textlaenge + 1), false, "der Name ist länger als 60 Zeichen (61)"},
        {mal("\U0001F44D\U0001F3FD", max_textlaenge + 1), false, "der Name ist länger als 60 Zeichen (61)"},
    };
    for (const auto& f : faelle) {
        const auto r = text_pruefen(f.text, "Name", false);
        EXPECT_EQ(r.ok(), f.gut) << f.text;
        EXPECT_EQ(r.meldung(), f.gut ? "" : f.meldung) << f.text;
    }
}

// A field of blanks is as empty as no text at all, and the message names the field; a field
// that may stay empty takes it.
TEST(Textpruefung, AFieldOfBlanksIsEmptyWhereItMustBeFilledAndTheMessageNamesTheField) {
    const struct { std::string text; const char* was; bool darf_leer; const char* meldung; } faelle[] = {
        {"", "Name", false, "der Name ist leer"},
        {"   ", "Name", false, "der Name ist leer"},
        {"      ", "Verein", false, "der Verein ist leer"},
        {"   ", "Verein", true, ""},
        {"", "Ort", true, ""},
        {" a ", "Name", false, ""},
    };
    for (const auto& f : faelle) {
        const auto r = text_pruefen(f.text, f.was, f.darf_leer);
        EXPECT_EQ(r.meldung(), f.meldung) << "„" << f.text << "“ als " << f.was;
        EXPECT_EQ(r.ok(), *f.meldung == '\0');
    }
}

}  // namespace
}  // namespace vemdo::test
