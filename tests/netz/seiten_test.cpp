// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' content against the tournament: every player's rounds, byes, a withdrawn and a late
// player, the standings as the tournament ranks them, names as text, and the seat finder's search.
#include "netz/seiten.h"

#include "leitung/turnier/turnier_rangliste.h"
#include "netz_hilfe.h"

#include <gmock/gmock.h>

#include <regex>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Removes everything from a < to the next >, so <h2>Tisch 1</h2> becomes Tisch 1. Entities such as
// &lt; stay as they are, so the result is the page's text still in its escaped form.
std::string text(const std::string& html) { return std::regex_replace(html, std::regex("<[^>]*>"), ""); }

// Gives a name in the escaped form the pages use, so that expectations also hold for names with
// special characters. The lookup is dereferenced without a check: nr must belong to a player of
// tl.
std::string name_html(const Turnierleitung& tl, int nr) { return html_text(tl.teilnehmer_nr(nr)->name); }

// The expected text is worked out again from sitzplatz and the seats of each drawn round, then
// looked for in that round's section of the player's page. A change to the wording or the link
// form of the pages has to be followed here.
TEST(Seiten, EveryPlayersPageShowsHisSeatPartnerAndOpponentsInEveryRound) {
    const Turnierleitung tl = kleines_turnier();
    const Seitenstand s = seitenstand_bauen(tl, Verweisart::server, "19:30");
    int freilose = 0;
    for (const Teilnehmer& t : tl.teilnehmer()) {
        SCOPED_TRACE(t.name);
        const std::string& seite = s.seiten.at("/spieler/" + std::to_string(t.nr));
        for (int r = 1; r <= tl.gezogene_runden(); ++r) {
            const auto p = sitzplatz(tl.runde(r), t.nr);
            // If the heading is missing, find returns npos and substr throws, which fails the
            // test. Cutting at the first </li> afterwards keeps the text of another round from
            // satisfying an expectation for this one.
            const std::string runde = seite.substr(seite.find("<h2>Runde " + std::to_string(r) + "</h2>"));
            const std::string abschnitt = runde.substr(0, runde.find("</li>"));
            // Three cases follow: no place at all in the round, as for a player who has left or
            // not yet come, a bye, or a seat at a table.
            if (!p) {
                EXPECT_THAT(abschnitt, HasSubstr("spielt in Runde " + std::to_string(r) + " nicht mit"));
            } else if (p->freilos) {
                EXPECT_THAT(abschnitt, HasSubstr("Freilos"));
                ++freilose;
            } else {
                // sitzplatz counts tables and places from 1, the vectors from 0.
                const auto& sitze = tl.runde(r).tische[static_cast<std::size_t>(p->tisch - 1)].sitze;
                // Seats 0 and 1 are team A, 2 and 3 team B, so i ^ 1 swaps the two partners and
                // gegner is the first seat of the other pair. Place 3 gives i = 2, partner 3 and
                // opponents 0 and 1.
                const int i = p->platz - 1, partner = i ^ 1, gegner = i < 2 ? 2 : 0;
                EXPECT_THAT(abschnitt, HasSubstr("Tisch " + std::to_string(p->tisch) + "</strong>, Platz " + std::to_string(p->platz) +
                                                 ", Team " + (i < 2 ? "A" : "B")));
                EXPECT_THAT(abschnitt, HasSubstr("Partner: <a href=\"/spieler/" + std::to_string(sitze[static_cast<std::size_t>(partner)]) + "\">" +
                                                 name_html(tl, sitze[static_cast<std::size_t>(partner)])));
                EXPECT_THAT(abschnitt, HasSubstr(name_html(tl, sitze[static_cast<std::size_t>(gegner)]) + "</a> und <a href=\"/spieler/" +
                                                 std::to_string(sitze[static_cast<std::size_t>(gegner + 1)])));
                // Round 2 has no results yet.
                EXPECT_EQ(abschnitt.find("Ergebnis: ") != std::string::npos, r == 1);
            }
        }
    }
    // Without a bye in the fixture the Freilos branch would never run and the test would still
    // pass, so at least one is required.
    EXPECT_GT(freilose, 0);
    EXPECT_THAT(s.seiten.at("/spieler/3"), HasSubstr("abgemeldet nach Runde 1"));
    EXPECT_THAT(s.seiten.at("/spieler/15"), HasSubstr("dabei ab Runde 2"));
    EXPECT_THAT(s.seiten.at("/spieler/15"), HasSubstr("spielt in Runde 1 nicht mit"));
}

TEST(Seiten, RoundPlanAndSeatFinderListTheCurrentRound) {
    const Turnierleitung tl = kleines_turnier();
    const Seitenstand s = seitenstand_bauen(tl, Verweisart::server, "19:30");
    const Rundenbelegung& r2 = tl.runde(2);
    const std::string& plan = s.seiten.at("/runde");
    // Table t of the vector is shown as Tisch t + 1. The closing quote after the number matters:
    // it keeps a link to player 1 from matching one to player 15.
    for (std::size_t t = 0; t < r2.tische.size(); ++t)
        EXPECT_THAT(plan, HasSubstr("<h2>Tisch " + std::to_string(t + 1) + "</h2><p>Team A: <a href=\"/spieler/" +
                                    std::to_string(r2.tische[t].sitze[0]) + "\">"));
    // The Freilos heading can only be expected if round 2 has a bye, so the fixture is checked
    // first.
    ASSERT_FALSE(r2.freilose.empty());
    EXPECT_THAT(plan, HasSubstr("<h2>Freilos</h2>"));
    // Alphabetically by surname, the withdrawn player left out, the late one in.
    const std::string liste = text(s.seiten.at("/platzliste"));
    EXPECT_THAT(liste, Not(HasSubstr("Weiß")));
    EXPECT_THAT(liste, HasSubstr("Karl Nachzügler"));
    EXPECT_LT(liste.find("Clara Becker"), liste.find("Frank Koch"));
    EXPECT_LT(liste.find("Frank Koch"), liste.find("Jürgen Müller"));
    // By first name Jan would come before Jürgen; by surname Müller comes before Neumann, ü or
    // not. This pair therefore shows which name the list is sorted by.
    EXPECT_LT(liste.find("Jürgen Müller"), liste.find("Jan Neumann"));
}

TEST(Seiten, StandingsAreTheTournamentsWithSharedPlaces) {
    const Turnierleitung tl = kleines_turnier();
    const Seitenstand s = seitenstand_bauen(tl, Verweisart::server, "19:30");
    const Rangliste r = turnier_rangliste(tl);
    const std::string& seite = s.seiten.at("/rangliste");
    EXPECT_THAT(seite, HasSubstr("nach Runde 1"));
    std::size_t pos = 0;
    bool geteilt = false;
    for (std::size_t i = 0; i < r.zeilen.size(); ++i) {
        const auto& z = r.zeilen[i];
        const std::string zeile = "<tr><td>" + wertung::platz_text(z) + "</td><td><a href=\"/spieler/" + std::to_string(z.nr) + "\">";
        // The search goes on from the previous hit, so the rows must appear in the order of the
        // ranking. A row that stands further up than it should is not found and ends the test.
        // Each row holds its own start number, so starting at the old position cannot match the
        // same row twice.
        pos = seite.find(zeile, pos);
        ASSERT_NE(pos, std::string::npos) << z.name;
        if (z.geteilt()) geteilt = true;
    }
    // The fixture must contain a shared place, or the way platz_text writes one would go untested.
    EXPECT_TRUE(geteilt);
    EXPECT_THAT(seite, HasSubstr("(abgemeldet)"));
}

TEST(Seiten, NamesAreTextNeverMarkup) {
    const Turnierleitung tl = kleines_turnier();
    for (Verweisart art : {Verweisart::server, Verweisart::dateien}) {
        const Seitenstand s = seitenstand_bauen(tl, art, "19:30");
        for (const auto& [adresse, seite] : s.seiten) {
            SCOPED_TRACE(adresse);
            // Only the bare tag is looked for, so a page may still load a script through a tag
            // with attributes.
            EXPECT_THAT(seite, Not(HasSubstr("<script>")));
            EXPECT_THAT(seite, Not(HasSubstr("<img")));
        }
        // Together with the checks above this shows that the names are escaped and not merely left
        // out.
        EXPECT_THAT(s.seiten.at("/spieler/4"), HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;"));
        EXPECT_THAT(s.seiten.at("/spieler/6"), HasSubstr("&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"));
        // The search text itself is hostile here, so this covers whatever the result page repeats
        // of it.
        EXPECT_THAT(suchseite(s, "\"><script>"), Not(HasSubstr("<script>")));
    }
}

// An umlaut may be typed as itself, as two letters or as the plain vowel: Müller, mueller and
// MULLER all find player 1. Outer blanks and a leading zero do not matter, while an empty search
// finds nobody instead of everybody.
TEST(Seiten, SearchFindsAnyPartOfTheNameWithUmlautsAnyWayOrTheStartNumber) {
    const Turnierleitung tl = kleines_turnier();
    const Seitenstand s = seitenstand_bauen(tl, Verweisart::server, "19:30");
    const struct {
        const char* suche;
        std::vector<int> gefunden;
    } faelle[] = {
        {"Müller", {1}},  {"mueller", {1}},  {"MULLER", {1}},  {"  jürg ", {1}}, {"Schafer", {9}}, {"schaefer", {9}},
        {"weiss", {3}},   {"Weiß", {3}},     {"ozlem", {5}},   {"Özlem", {5}},   {"12", {12}},     {"012", {12}},
        {"15", {15}},     {"Nachzügler", {15}}, {"mann", {8, 14}}, {"xyz", {}},  {"", {}},         {"999", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.suche);
        const std::string seite = suchseite(s, f.suche);
        std::vector<int> gefunden;
        // The raw string needs the ~ delimiter because the pattern itself contains a closing
        // parenthesis followed by a quote, which would end a plain one. The group captures the
        // start number from the link of each hit.
        const std::regex treffer(R"~(<li><h2><a href="/spieler/(\d+)">)~");
        for (std::sregex_iterator it(seite.begin(), seite.end(), treffer), ende; it != ende; ++it) gefunden.push_back(std::stoi((*it)[1]));
        // The expected numbers are listed in ascending order; the order of the hits on the page is
        // not tested here.
        std::sort(gefunden.begin(), gefunden.end());
        EXPECT_EQ(gefunden, f.gefunden);
        if (f.gefunden.empty()) {
            EXPECT_THAT(seite, HasSubstr("Niemand gefunden"));
        }
    }
    // The player found sees his table of the round being played.
    const auto p = sitzplatz(tl.runde(2), 1);
    ASSERT_TRUE(p);
    // Whether player 1 has a bye in round 2 depends on the draw, so the expectation is built from
    // his actual place.
    EXPECT_THAT(suchseite(s, "müller"), HasSubstr("Runde 2: " + (p->freilos ? std::string("<strong>Freilos") : "<strong>Tisch " + std::to_string(p->tisch) + "</strong>")));
}

TEST(Seiten, StatusNamesRoundTimeAndClock) {
    const Turnierleitung tl = kleines_turnier();
    const Seitenstand s = seitenstand_bauen(tl, Verweisart::server, "19:30");
    // The whole string is compared, so the order of the fields and the spacing count as well.
    // Without a clock the field stays and holds null.
    EXPECT_EQ(status_json(s, std::nullopt), "{\"runde\": 2, \"stand\": \"19:30\", \"uhr\": null, \"fassung\": \"" + s.fassung + "\"}");
    EXPECT_THAT(status_json(s, 754), HasSubstr("\"uhr\": 754"));
    // Another state of the tournament is another version; the same state the same one.
    Turnierleitung weiter = tl;
    // The result goes into a copy, so tl keeps its state and can be built again below to show that
    // the same state gives the same version.
    ASSERT_TRUE(weiter.ergebnis_eintragen(2, 1, 70, 30));
    EXPECT_NE(seitenstand_bauen(weiter, Verweisart::server, "19:30").fassung, s.fassung);
    EXPECT_EQ(seitenstand_bauen(tl, Verweisart::server, "19:30").fassung, s.fassung);
    for (const auto& [adresse, seite] : s.seiten) EXPECT_THAT(seite, HasSubstr("Stand: <span id=\"stand\">19:30</span>"));
}

// A finished tournament: the start page leads with the final standings, the winner first, the
// standings page says "Endstand" and the prize list names who wins what; before the end the
// prize list waits.
TEST(Seiten, AfterTheEndTheStartPageShowsTheFinalStandingsWinnerFirstAndThePrizeList) {
    // The prize rule has to be set before the first build, because a tournament without prize
    // money gets no prize list page at all, as the last check shows.
    Turnierleitung tl = kleines_turnier();
    ASSERT_TRUE(tl.preisregel_setzen({Preisart::fest, {5000, 3000, 2000}, {}}));
    const Seitenstand vorher = seitenstand_bauen(tl, Verweisart::server, "19:30");
    EXPECT_THAT(vorher.seiten.at("/"), Not(HasSubstr("Endstand")));
    EXPECT_THAT(vorher.seiten.at("/preisliste"), HasSubstr("sobald das Turnier abgeschlossen ist"));
    runde_auswerten(tl, 2);
    ASSERT_TRUE(tl.abschliessen());
    const Seitenstand s = seitenstand_bauen(tl, Verweisart::server, "23:30");
    const Rangliste r = turnier_rangliste(tl);
    const std::string start = text(s.seiten.at("/"));
    // This is the plain name, while text() leaves entities in place. The comparisons below
    // therefore need a winner whose name html_text leaves unchanged.
    const std::string sieger = tl.teilnehmer_nr(r.zeilen.front().nr)->name;
    const std::size_t endstand = start.find("Endstand");
    ASSERT_NE(endstand, std::string::npos) << start;
    EXPECT_LT(endstand, start.find("Name oder Startnummer")) << "the final standings come before the search";
    // The search begins at the heading, so a mention of the winner further up does not count. The
    // place and the name must be one blank apart once the tags are gone.
    EXPECT_NE(start.find(wertung::platz_text(r.zeilen.front()) + " " + sieger, endstand), std::string::npos) << start;
    EXPECT_THAT(s.seiten.at("/rangliste"), HasSubstr("<h1>Endstand</h1>"));
    EXPECT_THAT(s.seiten.at("/rangliste"), HasSubstr("Endstand nach Runde 2"));
    const std::string preise = text(s.seiten.at("/preisliste"));
    EXPECT_THAT(preise, HasSubstr(sieger));
    EXPECT_THAT(preise, HasSubstr("€"));
    EXPECT_THAT(s.seiten.at("/"), HasSubstr("href=\"/preisliste\""));

    const Seitenstand dateien = seitenstand_bauen(tl, Verweisart::dateien, "23:30");
    EXPECT_THAT(dateien.seiten.at("/"), HasSubstr("Preisliste"));
    EXPECT_EQ(seitenstand_bauen(kleines_turnier(), Verweisart::server, "19:30").seiten.count("/preisliste"), 0u)
        << "no prize money, no prize list";
}

}  // namespace
}  // namespace vemdo::test
