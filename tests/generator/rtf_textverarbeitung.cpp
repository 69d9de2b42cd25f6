// SPDX-License-Identifier: GPL-3.0-or-later
// The saved table read back by a real word processor: lines, tabs, umlauts, typeface, size and
// style as written. Slow (the word processor starts twice), hence a test program of its own.
#include "generator/datei_ersetzen.h"
#include "generator/rtf_schreiber.h"
#include "generator/zeilenformat.h"
#include "datei_hilfe.h"
#include "lauf_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;

// Saves a generated table as RTF, lets soffice convert it to plain text and to a single XML file,
// and compares both with what was written. The plain text shows lines, tabs and umlauts; the XML
// shows tab stops and styles, which abschnitte finds by simple text search. The fixture provides
// the folder and runs the conversions, and skips the test where this function does not find
// soffice.
bool auf_pfad(const std::string& programm) {
    return std::system(("command -v " + programm + " >/dev/null 2>&1").c_str()) == 0;
}

// Brings the exported text into the form of the line list it is compared with: without byte order
// mark and without carriage returns. A final line break adds no empty line, because getline ends
// there.
std::vector<std::string> zeilen_von(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::vector<std::string> z;
    std::istringstream s(text);
    for (std::string zeile; std::getline(s, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        z.push_back(zeile);
    }
    return z;
}

// Every place "anfang NAME mitte REST ende" of the XML text, as (NAME, REST).
std::vector<std::pair<std::string, std::string>> abschnitte(const std::string& xml, const std::string& anfang,
                                                             const std::string& mitte, const std::string& ende) {
    std::vector<std::pair<std::string, std::string>> liste;
    // The search resumes one character after the last hit, so every occurrence of anfang is
    // visited; REST ends at the first ende after mitte.
    for (auto a = xml.find(anfang); a != std::string::npos; a = xml.find(anfang, a + 1)) {
        const auto n = a + anfang.size();
        const auto m = xml.find(mitte, n);
        // A missing mitte is passed on as npos, so that the one check below covers both. What is
        // missing after this place is missing after all later ones too, hence the break there.
        const auto e = m == std::string::npos ? m : xml.find(ende, m + mitte.size());
        if (e == std::string::npos) break;
        liste.emplace_back(xml.substr(n, m - n), xml.substr(m + mitte.size(), e - m - mitte.size()));
    }
    return liste;
}

class Textverarbeitung : public testing::Test {
protected:
    void SetUp() override {
        if (!auf_pfad("soffice")) GTEST_SKIP() << "soffice ist nicht installiert";
        // The folder is created only once soffice has been found, which is why temp is a pointer:
        // a skipped test leaves it empty.
        temp = std::make_unique<TempOrdner>("vemdo_soffice");
        ordner = temp->pfad;
        fs::create_directories(ordner / "home");
    }
    // A private home and profile, so that no other run of the word processor interferes.
    fs::path umwandeln(const fs::path& rtf, const std::string& format, const std::string& endung) const {
        // The format stands in quotes because a filter name such as "Text (encoded)" contains a
        // blank and parentheses, which the shell would interpret.
        const std::string befehl = "HOME=" + (ordner / "home").string() + " soffice --headless -env:UserInstallation=file://" +
                                   (ordner / "profil").string() + " --convert-to '" + format + "' --outdir " +
                                   (ordner / "aus").string() + " " + rtf.string() + " >/dev/null 2>&1";
        // An ASSERT cannot be used in a function that returns a value, so a failed conversion is
        // recorded and the test goes on.
        EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
        // The converted file keeps the stem of the RTF file: tabelle.rtf becomes tabelle.txt and
        // later tabelle.fodt in the same folder.
        return ordner / "aus" / (rtf.stem().string() + endung);
    }
    std::unique_ptr<TempOrdner> temp;
    fs::path ordner;
};

TEST_F(Textverarbeitung, ReadsBackLinesTabsTabStopsUmlautsTypefaceSizeAndStyle) {
    std::vector<std::string> zeilen = laufen(eingaben(10, 2), 5).aus.zeilen;
    zeilen.push_back("Grüße, Müller, Straße");
    // Braces and backslash are control characters in RTF, and Ω lies outside its code page, so
    // each of them must survive its escape.
    zeilen.push_back("Klammern {x} und \\ \t€ Ω");
    RtfDokument dok = dokument_aus_zeilen(zeilen, "MS Sans Serif", 24);
    dok.tabstopps.assign(auslosung_tabstopps.begin(), auslosung_tabstopps.end());
    dok.absaetze.push_back(Absatz{{Textlauf{"fett", "MS Sans Serif", 24, true}, Textlauf{" kursiv", "MS Sans Serif", 24, false, true}}});
    // The two styled runs form one paragraph and thus one line of the plain text.
    zeilen.push_back("fett kursiv");
    const fs::path rtf = ordner / "tabelle.rtf";
    ASSERT_EQ(datei_ersetzen(rtf.string(), rtf_erzeugen(dok)), Schreibergebnis::geschrieben);

    EXPECT_EQ(zeilen_von(datei_lesen(umwandeln(rtf, "txt:Text (encoded):UTF8", ".txt"))), zeilen);

    const std::string fodt = datei_lesen(umwandeln(rtf, "fodt", ".fodt"));
    // The paragraphs' tab stops, at 3 and 3.5 inches.
    EXPECT_THAT(fodt, testing::ContainsRegex("<style:tab-stop style:position=\"(3in|7\\.62cm)\"/>"));
    // RTF counts 1440 units to the inch, so 5040 is 3.5 inches or 8.89 cm. Either unit is accepted
    // in the XML.
    EXPECT_THAT(fodt, testing::ContainsRegex("<style:tab-stop style:position=\"(3\\.5in|8\\.89cm)\"/>"));
    std::map<std::string, std::string> stile;
    // Collects the text styles by name. REST reaches to the first "/>" after the name and so takes
    // in the properties that stand directly inside the style.
    for (const auto& [name, rest] : abschnitte(fodt, "<style:style style:name=\"", "\"", "/>"))
        if (rest.find("style:family=\"text\"") != std::string::npos) stile[name] = rest;
    std::map<std::string, std::string> stil_des_textes;
    for (const auto& [name, text] : abschnitte(fodt, "<text:span text:style-name=\"", "\">", "</text:span>")) {
        // A span with an unknown style name gets an empty entry here, and the checks below then
        // fail.
        const std::string& props = stile[name];
        EXPECT_THAT(props, testing::HasSubstr("style:font-name=\"MS Sans Serif\"")) << text;
        // The 24 half points of the document.
        EXPECT_THAT(props, testing::HasSubstr("fo:font-size=\"12pt\"")) << text;
        stil_des_textes[text] = props;
    }
    // Without this minimum the loop above would also pass if it found no spans at all. Equal texts
    // count once, as they share a key.
    EXPECT_GE(stil_des_textes.size(), 8u);
    EXPECT_THAT(stil_des_textes["fett"], testing::HasSubstr("fo:font-weight=\"bold\""));
    EXPECT_THAT(stil_des_textes[" kursiv"], testing::HasSubstr("fo:font-style=\"italic\""));
    // An ordinary line must not have picked up the bold of another run.
    EXPECT_THAT(stil_des_textes["Runde: 1"], testing::Not(testing::HasSubstr("bold")));
}

}  // namespace
}  // namespace vemdo::test
