// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/namensliste.h"

#include "generator/datei_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// Feeds lists of names to the reader as raw bytes and checks what comes out: the names with their
// clubs, whether the bytes were taken as Windows-1252, or the line and reason of the first
// problem. This helper reduces a result to pairs so that a case can state its expected names
// briefly. The reader reports failure in an optional, which the tests check before using it. The
// last test goes through real paths, including a folder and a file that does not exist.
std::vector<std::pair<std::string, std::string>> paare(const GeleseneNamen& g) {
    std::vector<std::pair<std::string, std::string>> p;
    for (const auto& e : g.namen) p.emplace_back(e.name, e.verein);
    return p;
}

TEST(Namensliste, ReadsEncodingsSeparatorsHeadersAndComments) {
    using P = std::vector<std::pair<std::string, std::string>>;
    // Columns after the second are ignored, and a row of separators alone is skipped. The
    // Windows-1252 literal is split before the "d" because d is a hex digit and would otherwise
    // become part of the escape \xFC. A heading is recognised only in the first row, so the second
    // "Name" is a player.
    const struct { const char* fall; std::string bytes; P namen; bool cp1252; } faelle[] = {
        {"eine Spalte UTF-8", "Anna Beck\nBernd Čech\n", {{"Anna Beck", ""}, {"Bernd Čech", ""}}, false},
        {"mit BOM und CRLF", "\xEF\xBB\xBFJörg\r\nÜte\r\n", {{"Jörg", ""}, {"Üte", ""}}, false},
        {"Windows-1252 mit Semikolon", "Name;Verein\r\nJ\xF6rg M\xFCller;SC S\xFC" "d \x80\r\n;;\r\n",
         {{"Jörg Müller", "SC Süd €"}}, true},
        {"Komma, Kopfzeile klein", "name,verein,Punkte\nAnna,Nord,3\nBert,,\n", {{"Anna", "Nord"}, {"Bert", ""}}, false},
        {"Tabulator, Anführungszeichen", "\"Beck, Anna\"\t\"SC \"\"Blau\"\"\"\nCarl\tRot\n",
         {{"Beck, Anna", "SC \"Blau\""}, {"Carl", "Rot"}}, false},
        {"Kommentare und Leerzeilen", "# Meldeliste\n\n  Anna  \n   # später\nBert\n\n", {{"Anna", ""}, {"Bert", ""}}, false},
        {"Kopfzeile nur zuerst", "Name\nName\n", {{"Name", ""}}, false},
    };
    for (const auto& f : faelle) {
        const GeleseneNamen g = namensliste_lesen(f.bytes);
        // The message after << is evaluated only when the assertion fails, so fehler holds a value
        // whenever grund is read.
        ASSERT_FALSE(g.fehler) << f.fall << ": " << g.fehler->grund;
        EXPECT_EQ(paare(g), f.namen) << f.fall;
        EXPECT_EQ(g.windows_1252, f.cp1252) << f.fall;
    }
}

TEST(Namensliste, NamesTheLineOfTheFirstProblem) {
    std::string viele;
    for (int i = 1; i <= 281; ++i) viele += "Spieler " + std::to_string(i) + "\n";
    // Lines are counted as they stand in the file, headings and comments included; 0 means that no
    // single line is to blame.
    const struct { const char* fall; std::string bytes; int zeile; const char* grund; } faelle[] = {
        {"281 Namen", "# Kopf\n" + viele, 282, "mehr als 280 Namen"},
        {"leerer Name", "Name;Verein\nAnna;Nord\n;Süd\n", 3, "Name ist leer"},
        {"zu lang", "Anna\n" + std::string(61, 'x') + "\n", 2, "länger als 60 Zeichen"},
        {"60 Umlaute passen, 61 nicht", [] {
             std::string s;
             for (int i = 0; i < 60; ++i) s += "ä";
             return s + "\n" + s + "ö\n";
         }(), 2, "länger als 60"},
        {"Verein zu lang", "Anna;" + std::string(61, 'v') + "\n", 1, "Verein ist länger"},
        {"Anführungszeichen offen", "Anna\n\"Bert;Nord\n", 2, "nicht geschlossen"},
        {"Steuerzeichen", "Anna\nBe\x01rt\n", 2, "Steuerzeichen"},
        {"BOM, aber kein UTF-8", "\xEF\xBB\xBF" "Anna\nJ\xF6rg\n", 2, "UTF-8"},
        {"leer", "# nur ein Kommentar\n\n", 0, "keinen Namen"},
    };
    for (const auto& f : faelle) {
        const GeleseneNamen g = namensliste_lesen(f.bytes);
        ASSERT_TRUE(g.fehler) << f.fall;
        EXPECT_EQ(g.fehler->zeile, f.zeile) << f.fall;
        EXPECT_THAT(g.fehler->grund, HasSubstr(f.grund)) << f.fall;
        // A failure leaves no partial list, even where good names came before the bad line.
        EXPECT_TRUE(g.namen.empty()) << f.fall;
    }
}

TEST(Namensliste, OpensAFileAndRefusesWhatIsNoList) {
    TempOrdner ordner("vemdo_namen");
    const auto datei = ordner.pfad / "liste.csv";
    // The unnamed stream is closed at the end of this statement, so the content is on disk before
    // the reader opens the file.
    std::ofstream(datei, std::ios::binary) << "Name;Verein\nAnna;Nord\n";
    EXPECT_EQ(paare(namensliste_oeffnen(datei.string())), (std::vector<std::pair<std::string, std::string>>{{"Anna", "Nord"}}));
    EXPECT_THAT(namensliste_oeffnen(ordner.pfad.string()).fehler->grund, HasSubstr("Ordner"));
    EXPECT_THAT(namensliste_oeffnen((ordner.pfad / "fehlt.csv").string()).fehler->grund, HasSubstr("gibt es nicht"));
}

}  // namespace
}  // namespace vemdo::test
