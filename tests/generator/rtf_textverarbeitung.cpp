// The saved table read back by a real word processor: lines, tabs, umlauts, typeface, size and
// style as written. Slow (the word processor starts twice), hence a test program of its own.
#include "generator/datei_ersetzen.h"
#include "generator/rtf_schreiber.h"
#include "lauf_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;

std::string lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool auf_pfad(const std::string& programm) {
    return std::system(("command -v " + programm + " >/dev/null 2>&1").c_str()) == 0;
}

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

class Textverarbeitung : public testing::Test {
protected:
    void SetUp() override {
        if (!auf_pfad("soffice")) GTEST_SKIP() << "soffice ist nicht installiert";
        ordner = fs::temp_directory_path() / ("vemdo_soffice_" + std::to_string(::getpid()));
        fs::create_directories(ordner / "home");
    }
    void TearDown() override {
        if (!ordner.empty()) fs::remove_all(ordner);
    }
    // A private home and profile, so that no other run of the word processor interferes.
    fs::path umwandeln(const fs::path& rtf, const std::string& format, const std::string& endung) const {
        const std::string befehl = "HOME=" + (ordner / "home").string() + " soffice --headless -env:UserInstallation=file://" +
                                   (ordner / "profil").string() + " --convert-to '" + format + "' --outdir " +
                                   (ordner / "aus").string() + " " + rtf.string() + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(befehl.c_str()), 0) << befehl;
        return ordner / "aus" / (rtf.stem().string() + endung);
    }
    fs::path ordner;
};

TEST_F(Textverarbeitung, ReadsBackLinesTabsUmlautsTypefaceSizeAndStyle) {
    std::vector<std::string> zeilen = laufen(eingaben(10, 2), 5).aus.zeilen;
    zeilen.push_back("Grüße, Müller, Straße");
    zeilen.push_back("Klammern {x} und \\ \t€ Ω");
    RtfDokument dok = dokument_aus_zeilen(zeilen, "MS Sans Serif", 24);
    dok.absaetze.push_back(Absatz{{Textlauf{"fett", "MS Sans Serif", 24, true}, Textlauf{" kursiv", "MS Sans Serif", 24, false, true}}});
    zeilen.push_back("fett kursiv");
    const fs::path rtf = ordner / "tabelle.rtf";
    ASSERT_EQ(datei_ersetzen(rtf.string(), rtf_erzeugen(dok)), Schreibergebnis::geschrieben);

    EXPECT_EQ(zeilen_von(lesen(umwandeln(rtf, "txt:Text (encoded):UTF8", ".txt"))), zeilen);

    const std::string fodt = lesen(umwandeln(rtf, "fodt", ".fodt"));
    std::map<std::string, std::string> stile;
    const std::regex stil(R"re(<style:style style:name="(T\d+)" style:family="text">\s*<style:text-properties ([^>]*)/>)re");
    for (auto it = std::sregex_iterator(fodt.begin(), fodt.end(), stil); it != std::sregex_iterator(); ++it)
        stile[(*it)[1]] = (*it)[2];
    const std::regex lauf(R"re(<text:span text:style-name="(T\d+)">(.*?)</text:span>)re");
    std::map<std::string, std::string> stil_des_textes;
    for (auto it = std::sregex_iterator(fodt.begin(), fodt.end(), lauf); it != std::sregex_iterator(); ++it) {
        const std::string& props = stile[(*it)[1]];
        EXPECT_THAT(props, testing::HasSubstr("style:font-name=\"MS Sans Serif\"")) << (*it)[2];
        EXPECT_THAT(props, testing::HasSubstr("fo:font-size=\"12pt\"")) << (*it)[2];
        stil_des_textes[(*it)[2]] = props;
    }
    EXPECT_GE(stil_des_textes.size(), 8u);
    EXPECT_THAT(stil_des_textes["fett"], testing::HasSubstr("fo:font-weight=\"bold\""));
    EXPECT_THAT(stil_des_textes[" kursiv"], testing::HasSubstr("fo:font-style=\"italic\""));
    EXPECT_THAT(stil_des_textes["Runde: 1"], testing::Not(testing::HasSubstr("bold")));
}

}  // namespace
}  // namespace vemdo::test
