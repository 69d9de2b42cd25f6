// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/dateisperre.h"
#include "leitung/serie/seriendatei.h"
#include "leitung/serie/serienwertung.h"
#include "leitung/serie_hilfe.h"
#include "leitung/leitung_hilfe.h"
#include "unterlagen/pdf_lesen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Runs the season commands of vemdo-tabelle against real files and checks the exit status, both
// output streams and the files left behind. The fixture saves the sample evenings into a folder; a
// test then creates the season file from them, mostly with the arguments from anlegen, and asks
// for standings as CSV, HTML or PDF in later calls. The files in that folder carry the state from
// one call to the next, so the season must be created before it is changed or printed.
class SerieAufDerKommandozeile : public ::testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so no test starts with an evening
    // missing.
    void SetUp() override {
        for (std::size_t k = 0; k < serienabende().size(); ++k)
            ASSERT_EQ(turnier_speichern(serienabend(k), abend(k)), Schreibergebnis::geschrieben);
    }
    // k counts from 0, the file names from 1: abend(0) is Herbst-1.vdt.
    std::string abend(std::size_t k) const { return (ordner.pfad / abenddatei(k)).string(); }
    std::string serie() const { return (ordner.pfad / "Herbst.vds").string(); }
    // Builds the arguments without running them: one --abend pair for each sample evening, then
    // the rule options. An empty regel leaves the rule to the program's defaults.
    std::vector<std::string> anlegen(std::vector<std::string> regel) const {
        std::vector<std::string> a = {"--serie", serie(), "--neu"};
        for (std::size_t k = 0; k < serienabende().size(); ++k) {
            a.push_back("--abend");
            a.push_back(abend(k));
        }
        a.insert(a.end(), regel.begin(), regel.end());
        return a;
    }
    TempOrdner ordner{"serie_cli"};
};

TEST_F(SerieAufDerKommandozeile, CreatesTheSeasonAndPrintsItsStandings) {
    const Aufrufantwort neu = cli(anlegen({"--wertung", "beste:3", "--punkte", "sieg"}));
    ASSERT_EQ(neu.status, 0) << neu.err;
    EXPECT_EQ(neu.out, "");
    // No option named the season, and the evenings were passed with full paths: the file must hold
    // the stem of Herbst.vds as its name, and bare file names.
    const GeleseneSerie g = serie_oeffnen(serie());
    ASSERT_TRUE(g.serie) << g.fehler;
    EXPECT_EQ(g.serie->name, "Herbst");
    EXPECT_EQ(g.serie->abende, (std::vector<std::string>{"Herbst-1.vdt", "Herbst-2.vdt", "Herbst-3.vdt", "Herbst-4.vdt", "Herbst-5.vdt"}));

    const Aufrufantwort r = cli({"--serie", serie(), "--rangliste"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto z = zeilen(r.out);
    ASSERT_EQ(z.size(), 15u);
    EXPECT_EQ(z[0], "Platz;Name;Verein;Wertung;Abend 1;Abend 2;Abend 3;Abend 4;Abend 5");
    // Brackets mark evenings that do not count: Eva's best three give 3 + 3 + 3 = 9, her 1 and 0
    // drop out.
    EXPECT_EQ(z[1], "1;Eva Ernst;Kreuz Ass;9;(1);(0);3;3;3");
    // Of Frank's three evenings at 0 one is needed beside 1 and 3. The earliest counts and the
    // later two are bracketed: 1 + 3 + 0 = 4.
    EXPECT_EQ(z[13], "13;Frank Fuchs;Herz Dame;4;1;3;0;(0);(0)");
}

TEST_F(SerieAufDerKommandozeile, TheDefaultsAreSumAndVictoryPointsAndAveragesHaveADecimalComma) {
    ASSERT_EQ(cli(anlegen({})).status, 0);
    // All five evenings are summed: 3 + 3 + 1 + 3 + 0 = 10.
    EXPECT_THAT(cli({"--serie", serie(), "--rangliste"}).out, HasSubstr("\n1;Anna Acker;Kreuz Ass;10;3;3;1;3;0\n"));
    // The rule changed afterwards: the file keeps the new one.
    ASSERT_EQ(cli({"--serie", serie(), "--wertung", "schnitt:4"}).status, 0);
    const std::string out = cli({"--serie", serie(), "--rangliste"}).out;
    // Karl played four evenings, just as many as schnitt:4 asks for: (3 + 3 + 1 + 0) / 4 = 1,75.
    // The missed one is an empty cell and does not enter the divisor.
    EXPECT_THAT(out, HasSubstr("\n4;Karl Meyer;Kreuz Ass;1,75;3;;3;1;0\n"));
    // Mia played three, one too few, so she is listed without a place. Her average is still taken
    // over the evenings played: (3 + 1 + 3) / 3 = 2,33.
    EXPECT_THAT(out, HasSubstr("\n;Mia Moll;Kreuz Ass;2,33;;;3;1;3\n"));
}

TEST_F(SerieAufDerKommandozeile, AddsEveningsInDateOrderAndOnlyOnce) {
    // Evening 2 is dated before evening 1; the one without a date goes last.
    const char* daten[] = {"2026-09-10", "2026-09-03", ""};
    // Overwrites what SetUp saved, before the season exists, so that the dates are in the files
    // when the evenings are added.
    for (std::size_t k = 0; k < 3; ++k) {
        Turnierleitung tl = serienabend(k);
        Turnierangaben a = tl.angaben();
        a.datum = daten[k];
        ASSERT_TRUE(tl.angaben_setzen(a));
        ASSERT_EQ(turnier_speichern(tl, abend(k)), Schreibergebnis::geschrieben);
    }
    // The evenings go in as 3, 1, 2, which is not their order by date, so a season that kept the
    // order of the calls would fail the comparison.
    ASSERT_EQ(cli({"--serie", serie(), "--neu", "--abend", abend(2)}).status, 0);
    ASSERT_EQ(cli({"--serie", serie(), "--abend", abend(0)}).status, 0);
    ASSERT_EQ(cli({"--serie", serie(), "--abend", abend(1)}).status, 0);
    EXPECT_EQ(serie_oeffnen(serie()).serie->abende, (std::vector<std::string>{"Herbst-2.vdt", "Herbst-1.vdt", "Herbst-3.vdt"}));

    // An evening already in the season is refused, and so is a file that does not exist; the size
    // checked at the end shows that neither left an entry behind.
    const Aufrufantwort doppelt = cli({"--serie", serie(), "--abend", abend(1)});
    EXPECT_EQ(doppelt.status, 2);
    EXPECT_THAT(doppelt.err, HasSubstr("Abend Herbst-2.vdt gehört schon zur Serie"));
    const Aufrufantwort kaputt = cli({"--serie", serie(), "--abend", (ordner.pfad / "gibt-es-nicht.vdt").string()});
    EXPECT_EQ(kaputt.status, 2);
    EXPECT_THAT(kaputt.err, HasSubstr("gibt-es-nicht.vdt"));
    EXPECT_EQ(serie_oeffnen(serie()).serie->abende.size(), 3u);
}

TEST_F(SerieAufDerKommandozeile, AMissingEveningIsNamedOnStandardError) {
    ASSERT_EQ(cli(anlegen({})).status, 0);
    fs::remove(abend(2));
    const Aufrufantwort r = cli({"--serie", serie(), "--rangliste"});
    // A missing evening is a warning, not a failure: the standings are still printed.
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.err, HasSubstr("Abend 3 (Herbst-3.vdt) fehlt"));
    // Evening 3 keeps its column as an empty cell, so the later ones do not move up. Anna loses
    // the 1 point she had there: 10 - 1 = 9.
    EXPECT_THAT(r.out, HasSubstr("\n1;Anna Acker;Kreuz Ass;9;3;3;;3;0\n"));
}

TEST_F(SerieAufDerKommandozeile, WritesTheSeasonStandingsAsPdf) {
    ASSERT_EQ(cli(anlegen({"--wertung", "beste:3"})).status, 0);
    const fs::path pdf = ordner.pfad / "S.pdf";
    const Aufrufantwort r = cli({"--serie", serie(), "--unterlagen", "serienrangliste", "-o", pdf.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(pdf_info(pdf).seiten, 1);
    const std::string text = pdf_text(pdf);
    EXPECT_THAT(text, HasSubstr("Serienrangliste Herbst"));
    EXPECT_THAT(text, HasSubstr("die besten 3 Abende zählen"));
    EXPECT_THAT(text, HasSubstr("Werte in Klammern zählen nicht."));
    // The rule stands under the heading, once, and not again among the notes below the table.
    std::size_t regelzeilen = 0;
    // Searching on from one character after each hit counts the occurrences; HasSubstr would pass
    // with two as well.
    for (std::size_t i = text.find("Wertung:"); i != std::string::npos; i = text.find("Wertung:", i + 1)) ++regelzeilen;
    EXPECT_EQ(regelzeilen, 1u) << text;
    // Spacing between cells is not dependable in text taken from a PDF, so the row is compared
    // without any: place 13, name, club, total 4, then 1, 3, 0, (0), (0).
    EXPECT_THAT(ohne_leerraum(text), HasSubstr("13.FrankFuchsHerzDame4130(0)(0)"));
}

// Level players share a range of places, printed by the one standings unit as the evening's are;
// the CSV keeps the bare number for the spreadsheet.
TEST_F(SerieAufDerKommandozeile, ASharedSeasonPlaceReadsAsARangeOnPaper) {
    ASSERT_EQ(cli(anlegen({"--wertung", "beste:2"})).status, 0);
    const auto z = zeilen(cli({"--serie", serie(), "--rangliste"}).out);
    const fs::path pdf = ordner.pfad / "S.pdf";
    ASSERT_EQ(cli({"--serie", serie(), "--unterlagen", "serienrangliste", "-o", pdf.string()}).status, 0);
    const std::string text = ohne_leerraum(pdf_text(pdf));
    // Jan and Karl share places 3 and 4: the CSV has 3 for both, the paper 3.–4., and Anna follows
    // at 5. Eva and Anna show that a place held alone stays without a range.
    const struct {
        const char* csv;
        const char* papier;
    } plaetze[] = {{"2;Eva Ernst;", "2.EvaErnst"}, {"3;Jan Ober;", "3.–4.JanOber"}, {"3;Karl Meyer;", "3.–4.KarlMeyer"},
                   {"5;Anna Acker;", "5.AnnaAcker"}, {"8;Lena Lind;", "8.–9.LenaLind"}};
    for (const auto& p : plaetze) {
        // Tied to the start of the line, because 3;Jan Ober; would also be found inside 13;Jan
        // Ober;.
        EXPECT_TRUE(std::any_of(z.begin(), z.end(), [&p](const std::string& zeile) { return zeile.starts_with(p.csv); })) << p.csv;
        EXPECT_THAT(text, HasSubstr(p.papier));
    }
}

TEST_F(SerieAufDerKommandozeile, ExportsEveningAndSeasonStandingsForTheClub) {
    // Players who share places split their points evenly: first and second get (10 + 8) / 2 = 9
    // each. That is how halves such as 5,5 = (6 + 5) / 2 come from whole numbers.
    ASSERT_EQ(cli(anlegen({"--punkte", "platz:10,8,6,5,4,3,2,1"})).status, 0);
    const fs::path csv = ordner.pfad / "S.csv", html = ordner.pfad / "S.html";
    ASSERT_EQ(cli({"--serie", serie(), "--rangliste", "-o", csv.string()}).status, 0);
    ASSERT_EQ(cli({"--serie", serie(), "--rangliste", "-o", html.string()}).status, 0);
    // The three bytes are the UTF-8 byte order mark. The last escape ends before P because P is no
    // hex digit; a heading starting with A to F would need the literal split here.
    EXPECT_THAT(datei_lesen(csv), StartsWith("\xEF\xBB\xBFPlatz;Name;Verein;Wertung;Abend 1;"));
    EXPECT_THAT(datei_lesen(csv), HasSubstr("\n2;Anna Acker;Kreuz Ass;22,5;5,5;5,5;2,5;9;0\n"));
    EXPECT_THAT(datei_lesen(html), HasSubstr("<td class=\"z\">22,5</td>"));
    EXPECT_THAT(datei_lesen(html), HasSubstr("Abend 1: Platz 1.–2. geteilt, je 9 Punkte ((10 + 8) / 2)"));

    const fs::path abend_csv = ordner.pfad / "A.csv", abend_html = ordner.pfad / "A.html";
    ASSERT_EQ(cli({"--turnier", abend(0), "--rangliste", "-o", abend_csv.string()}).status, 0);
    ASSERT_EQ(cli({"--turnier", abend(0), "--rangliste", "-o", abend_html.string()}).status, 0);
    EXPECT_THAT(datei_lesen(abend_csv), StartsWith("\xEF\xBB\xBFPlatz;Nr;Name;Verein;Siegpunkte;Spielpunkte;Siege;Runden;Freilose;Vermerk\n"
                                                   "1;11;Karl Meier;Kreuz Ass;3;140;1;1;0;\n"));
    EXPECT_THAT(datei_lesen(abend_html), HasSubstr("<title>Herbst-1 – Rangliste nach Runde 1</title>"));
}

TEST(SerieAufrufe, RefuseWhatDoesNotGoTogether) {
    // The test creates none of these files: the options are refused for not fitting together. An
    // evening that cannot be read gives status 2 as well, so it is the message that shows which
    // rule refused.
    const struct {
        std::vector<std::string> args;
        const char* fehler;
    } faelle[] = {
        {{"--abend", "A.vdt"}, "--abend gilt nur mit --serie DATEI"},
        {{"--wertung", "summe"}, "--wertung gilt nur mit --serie DATEI"},
        {{"--serie", "S.vds", "--wertung", "beste:0"}, "--wertung erwartet summe, beste:N"},
        {{"--serie", "S.vds", "--punkte", "platz:a"}, "--punkte erwartet sieg, spiel oder platz:P1,P2,…"},
        {{"--serie", "S.vds"}, "--serie erwartet --neu, --abend, --wertung, --punkte, --rangliste oder --unterlagen serienrangliste"},
        {{"--serie", "S.vds", "--spieler", "8"}, "--spieler gilt nicht zusammen mit --serie"},
        {{"--serie", "S.vds", "--turnier", "T.vdt", "--rangliste"}, "--serie und --turnier gelten nicht zusammen"},
        {{"--serie", "S.vds", "--abend", "A.vdt", "--rangliste"}, "je Aufruf getrennt"},
        {{"--serie", "S.vds", "--unterlagen", "serienrangliste"}, "--unterlagen serienrangliste erwartet -o DATEI.pdf"},
        {{"--serie", "S.vds", "--unterlagen", "tischkarten", "-o", "x.pdf"}, "--serie kennt nur --unterlagen serienrangliste"},
        {{"--turnier", "T.vdt", "--unterlagen", "serienrangliste", "-o", "x.pdf"}, "--unterlagen serienrangliste gilt nur mit --serie DATEI"},
        {{"--spieler", "8", "-o", "x.html"}, "-o DATEI.html gilt nur mit --rangliste"},
        {{"--serie", "S.vds", "--rangliste", "-o", "x.rtf"}, "--rangliste schreibt in eine .csv oder .html"},
    };
    for (const auto& f : faelle) {
        const Aufrufantwort r = cli(f.args);
        EXPECT_EQ(r.status, 2) << f.args[0];
        EXPECT_THAT(r.err, HasSubstr(f.fehler)) << f.args[0] << " " << (f.args.size() > 1 ? f.args[1] : "");
    }
}

TEST_F(SerieAufDerKommandozeile, ALockedSeasonFileIsLeftAlone) {
    ASSERT_EQ(cli(anlegen({})).status, 0);
    const std::string vorher = datei_lesen(serie());
    // Must stay a named object: it lives to the end of the test, so its lock is still held while
    // the command tries to get one.
    Dateisperre andere(serie(), "vemdo-turnier");
    ASSERT_EQ(andere.versuchen(), Sperrstand::gehalten);
    const Sperrfrist kurz("1");
    // The other holder lets go only after the step gave up waiting.
    const Aufrufantwort r = cli({"--serie", serie(), "--wertung", "beste:2"});
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("gesperrt"));
    EXPECT_EQ(datei_lesen(serie()), vorher);
}

// A season file spoilt by hand or by another program is refused by every step with its first
// problem and place, in one line, as a tournament file is, and no step writes over it.
TEST_F(SerieAufDerKommandozeile, AHostileSeasonFileIsRefusedWithItsPlaceAndLeftUnchanged) {
    ASSERT_EQ(cli(anlegen({})).status, 0);
    GeleseneSerie g = serie_oeffnen(serie());
    ASSERT_TRUE(g.serie) << g.fehler;
    // One group of two entries and one separate entry, using the numbers 1, 2 and 3 once each, so
    // that a search text such as "nr":2} fits a single place.
    g.serie->verbunden = {{{"Herbst-1.vdt", 1}, {"Herbst-2.vdt", 2}}};
    g.serie->getrennt = {{"Herbst-3.vdt", 3}};
    ASSERT_EQ(serie_speichern(*g.serie, serie()), Schreibergebnis::geschrieben);
    // The cases are made from the text the program itself wrote, so their search texts must follow
    // its spacing: a blank after "name":, none inside the entries.
    const std::string gut = datei_lesen(serie());
    const auto ersetzt = [&gut](const std::string& alt, const std::string& neu) { return einmal_ersetzt(gut, alt, neu); };
    const std::string bezug = R"({"abend":"Herbst-3.vdt","nr":3})";
    // Three cases go past number types: 1e400 is beyond double, which ends near 1.8e308;
    // 99999999999 does not fit 32 bits; 4294967297 is 2^32 + 1 and, cut to 32 bits, would pass as
    // the valid version 1. The messages count groups and entries from 1.
    const struct {
        const char* fall;
        std::string text;
        const char* meldung;
    } faelle[] = {
        {"Schlüssel unbekannt", ersetzt("\"name\": \"Herbst\",", "\"name\": \"Herbst\", \"farbe\": \"rot\","), "„farbe“ ist unbekannt"},
        {"Schlüssel unbekannt im Eintrag", ersetzt(bezug, R"({"abend":"Herbst-3.vdt","nr":3,"notiz":""})"), "„getrennt“, Nr. 1: „notiz“ ist unbekannt"},
        {"Schlüssel doppelt", ersetzt("\"name\": \"Herbst\",", "\"name\": \"Herbst\", \"name\": \"Frühjahr\","), "„name“ steht zweimal im selben Objekt"},
        {"Schlüssel doppelt in der Gruppe", ersetzt(R"("nr":1})", R"("nr":1,"nr":1})"), "„verbunden“, Nr. 1, Nr. 1: „nr“ steht zweimal im selben Objekt"},
        {"Name kein Text", ersetzt("\"name\": \"Herbst\"", "\"name\": [\"Herbst\"]"), "„name“ ist kein Text"},
        {"Nummer als Text", ersetzt(R"("nr":2})", R"("nr":"2"})"), "verbunden, Gruppe 1: „nr“ ist keine ganze Zahl"},
        {"Zahl jenseits von double", ersetzt(R"("nr":3})", R"("nr":1e400})"), "ist die Zahl 1e400 zu groß"},
        {"Nummer zu groß", ersetzt(R"("nr":3})", R"("nr":99999999999})"), "getrennt, Eintrag 1: „nr“ = 99999999999 liegt außerhalb von 1 bis 280"},
        {"Version zu groß", ersetzt("\"version\": 1", "\"version\": 4294967297"), "die Datei hat die Version 4294967297 einer neueren Programmversion; diese liest Seriendateien bis Version 1"},
        {"Schlüssel fehlt", ersetzt(",\n  \"punkte\": \"sieg\"", ""), "„punkte“ fehlt"},
        {"Schlüssel fehlt im Eintrag", ersetzt(bezug, R"({"abend":"Herbst-3.vdt"})"), "getrennt, Eintrag 1: „nr“ fehlt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ASSERT_NE(f.text, gut) << "the case must spoil the file";
        EXPECT_THAT(serie_aus_text(f.text).fehler, HasSubstr(f.meldung));
        // The unnamed stream is destroyed at the semicolon, which flushes and closes the file
        // before the commands read it.
        std::ofstream(serie(), std::ios::binary | std::ios::trunc) << f.text;
        // One step that would save the season and one that just prints it: both must stop at
        // reading the file.
        for (const std::vector<std::string>& schritt : {std::vector<std::string>{"--serie", serie(), "--wertung", "beste:2"},
                                                        std::vector<std::string>{"--serie", serie(), "--rangliste"}}) {
            const Aufrufantwort r = cli(schritt);
            EXPECT_EQ(r.status, 2) << schritt[2];
            EXPECT_THAT(r.err, HasSubstr(f.meldung)) << schritt[2];
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << schritt[2] << ": one line";
        }
        // Compared with the spoilt text, not with gut, so a step that quietly repaired the file
        // would fail too.
        EXPECT_EQ(datei_lesen(serie()), f.text);
    }
}

// The club opens the file in LibreOffice Calc: the cells must be numbers where numbers stand.
TEST_F(SerieAufDerKommandozeile, CalcReadsTheCsvAsNumbersAndTexts) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice ist nicht installiert";
    ASSERT_EQ(cli(anlegen({"--wertung", "beste:3", "--punkte", "platz:10,8,6,5,4,3,2,1"})).status, 0);
    const fs::path csv = ordner.pfad / "Serie.csv";
    // In the file, values that do not count stand in square brackets, as [2,5]; standard output
    // has round ones.
    ASSERT_EQ(cli({"--serie", serie(), "--rangliste", "-o", csv.string()}).status, 0);
    // A German spreadsheet: ";" and the decimal comma; the import reads UTF-8 with its byte order mark.
    const std::string umwandeln = "HOME=" + (ordner.pfad / "home").string() + " soffice --headless -env:UserInstallation=file://" +
                               (ordner.pfad / "profil").string() + " --infilter=CSV:59,34,76,1,,1031 --convert-to ods --outdir " +
                               ordner.pfad.string() + " " + csv.string() + " >/dev/null 2>&1";
    // Home and profile lie inside the test's folder, so the user's own LibreOffice settings play
    // no part.
    ASSERT_EQ(std::system(umwandeln.c_str()), 0) << umwandeln;
    const std::string xml = befehl("unzip -p " + in_hochkommas(ordner.pfad / "Serie.ods") + " content.xml");
    // The cells of a row in order: a number as office:value, a text as its paragraph.
    std::vector<std::vector<std::string>> zeilen_der_tabelle;
    for (std::size_t z = xml.find("<table:table-row"); z != std::string::npos; z = xml.find("<table:table-row", z + 1)) {
        const std::size_t ende = xml.find("</table:table-row>", z);
        const std::string zeile = xml.substr(z, ende - z);
        std::vector<std::string> zellen;
        for (std::size_t c = zeile.find("<table:table-cell"); c != std::string::npos; c = zeile.find("<table:table-cell", c + 1)) {
            const std::size_t tag_ende = zeile.find('>', c);
            // An empty cell closes itself with "/>" and has no closing tag. Searching for one
            // would run on into a later cell and take its content, so the text of an empty cell
            // ends with its own tag.
            const bool leer = zeile[tag_ende - 1] == '/';
            const std::string zelle = zeile.substr(c, leer ? tag_ende - c : zeile.find("</table:table-cell>", c) - c);
            const auto wert = zelle.find("office:value=\"");
            const auto p = zelle.find("<text:p>");
            std::string inhalt;
            // The # keeps the number 1 apart from the text 1. 14 is the length of office:value="
            // with its quote, so office:value="23.5" becomes #23.5.
            if (wert != std::string::npos) inhalt = "#" + zelle.substr(wert + 14, zelle.find('"', wert + 14) - wert - 14);
            else if (p != std::string::npos) inhalt = zelle.substr(p + 8, zelle.find("</text:p>") - p - 8);
            // Equal neighbours can be stored as one cell with a repeat count, such as two empty
            // evenings in a row. Unfolding them keeps the column indexes right; stoi stops at the
            // closing quote.
            const auto mal = zelle.find("table:number-columns-repeated=\"");
            const int anzahl = mal == std::string::npos ? 1 : std::stoi(zelle.substr(mal + 31));
            if (anzahl < 100) zellen.insert(zellen.end(), static_cast<std::size_t>(anzahl), inhalt);  // not the empty rest of the row
        }
        zeilen_der_tabelle.push_back(zellen);
    }
    ASSERT_GE(zeilen_der_tabelle.size(), 15u);
    EXPECT_EQ(zeilen_der_tabelle[0][0], "Platz");  // no byte order mark left in the first cell
    EXPECT_EQ(zeilen_der_tabelle[0][8], "Abend 5");
    // Eva: 9 + 9 + 5,5 of the best three; evenings 1 and 2 do not count and stay texts, never negative numbers.
    EXPECT_EQ(zeilen_der_tabelle[1], (std::vector<std::string>{"#1", "Eva Ernst", "Kreuz Ass", "#23.5", "[2,5]", "[0]", "#9", "#9", "#5.5"}));
    // A missed evening is an empty cell; umlauts arrive whole (UTF-8).
    EXPECT_EQ(zeilen_der_tabelle[2], (std::vector<std::string>{"#2", "Mia Moll", "Kreuz Ass", "#20.5", "", "", "#9", "#2.5", "#9"}));
    // The size is tested first: a row of nothing but skipped filler leaves an empty list, where
    // z[1] would be out of range.
    EXPECT_TRUE(std::any_of(zeilen_der_tabelle.begin(), zeilen_der_tabelle.end(),
                            [](const std::vector<std::string>& z) { return z.size() > 1 && z[1] == "Dörte Dorn"; }));
}

}  // namespace
}  // namespace vemdo::test
