// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/turnierdatei.h"
#include "leitung/turnier/turnierleitung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

// Eight registered players, none here yet, the door open; Sabine (2) and Jürgen (5) are here.
Turnierleitung tuer() {
    // The position in this list gives the player number, starting at 1. Umlauts, ß and the hyphen
    // in a club name are there for the tests of name folding.
    const std::vector<Namenseintrag> namen = {{"Anna Schmidt", "TV Bonn"}, {"Sabine Jäger", "SV Köln-Mülheim"}, {"Bernd Weiß", ""},
                                              {"Clara Becker", "TV Bonn"},  {"Jürgen Müller", "SV Köln-Mülheim"}, {"Dieter Koch", ""},
                                              {"Eva Schäfer", ""},          {"Frank Roth", ""}};
    Turnierleitung tl = *Turnierleitung::anlegen(namen, Turniervorgaben{}).turnier;
    // Has to come before the two check-ins: it is the step that leaves everybody registered but
    // not here.
    EXPECT_TRUE(tl.alle_zur_anmeldung());
    EXPECT_TRUE(tl.anmelden({2}).ok());
    EXPECT_TRUE(tl.anmelden({5}).ok());
    return tl;
}

// Reduces search hits to their numbers, keeping the order, so that tests check the sorting along
// with the selection.
std::vector<int> nummern(const std::vector<const Teilnehmer*>& t) {
    std::vector<int> n;
    for (const Teilnehmer* x : t) n.push_back(x->nr);
    return n;
}

// Lines up the seats of all tables in table order, so two states of a round can be compared seat
// by seat.
std::vector<int> sitze(const Rundenbelegung& r) {
    std::vector<int> s;
    for (const Tischbelegung& t : r.tische) s.insert(s.end(), t.sitze.begin(), t.sitze.end());
    return s;
}

// One check-in and its expected outcome. A wish with just a number means a registered player;
// number 0 with name and club means somebody new. The message is compared only for refusals, so
// accepted cases leave it empty.
struct Fall {
    const char* was;
    bool gelost;  // round 1 drawn before the check-in
    Anmeldewunsch wunsch;
    std::optional<Anmeldestand> stand;  // none: refused
    const char* meldung;                // part of the refusal
};

TEST(Anmeldung, CheckInsAreTakenWaitOrRefusedByTheRoster) {
    const Fall faelle[] = {
        {"a registered player before the draw is here", false, {1}, Anmeldestand::angemeldet, ""},
        {"a number nobody has", false, {42}, std::nullopt, "keinen Spieler mit der Nummer 42"},
        {"one already here", false, {2}, std::nullopt, "Sabine Jäger, SV Köln-Mülheim ist schon angemeldet"},
        {"a registered player after the draw waits for the desk", true, {1}, Anmeldestand::wartet, ""},
        {"a playing player after the draw", true, {2}, std::nullopt, "schon angemeldet"},
        {"somebody new waits", false, {0, "Hans Neu", "TV Bonn"}, Anmeldestand::wartet, ""},
        {"somebody new after the draw waits", true, {0, "Hans Neu", ""}, Anmeldestand::wartet, ""},
        {"a new name equal to a playing one by the one name rule", false, {0, "JUERGEN  MUELLER", "SV Köln Mülheim"}, std::nullopt,
         "spielt schon mit"},
        {"a new name equal to a registered one not here", false, {0, "anna schmidt", "TV Bonn"}, std::nullopt, "bitte oben nach dem Namen suchen"},
        {"the same name in another club is somebody else", false, {0, "Anna Schmidt", "SC Mainz"}, Anmeldestand::wartet, ""},
        {"an empty name", false, {0, "  ", "TV Bonn"}, std::nullopt, "Name"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // A fresh tournament for each case, so no check-in or waiting entry carries over to the
        // next one.
        Turnierleitung tl = tuer();
        // At this point only Sabine and Jürgen are here, so in the drawn cases the other six
        // missed round 1.
        if (f.gelost) ASSERT_TRUE(tl.naechste_runde_auslosen());
        // A copy taken after the optional draw and before the check-in; both branches below
        // compare against it.
        const Turnierdaten vorher = tl.daten();
        const Resultat<Anmeldestand> r = tl.anmelden(f.wunsch);
        ASSERT_EQ(r.ok(), f.stand.has_value()) << r.meldung();
        if (!r.ok()) {
            EXPECT_THAT(r.meldung(), HasSubstr(f.meldung));
            // A refusal must leave no trace. The copy is built into a tournament again so that
            // both sides can be compared as file text.
            EXPECT_EQ(turnier_als_text(tl), turnier_als_text(*Turnierleitung::aus_daten(vorher).turnier));
            continue;
        }
        EXPECT_EQ(r.wert(), *f.stand);
        // Nothing at the door touches a drawn round.
        EXPECT_EQ(tl.gezogene_runden(), vorher.gezogene_runden);
        // Rounds count from 1 and the stored vector from 0, hence the - 1. Without a draw the
        // count is 0 and the loop does nothing.
        for (int runde = 1; runde <= tl.gezogene_runden(); ++runde) {
            EXPECT_EQ(sitze(tl.runde(runde)), sitze(vorher.runden[static_cast<std::size_t>(runde - 1)]));
            EXPECT_EQ(tl.runde(runde).freilose, vorher.runden[static_cast<std::size_t>(runde - 1)].freilose);
        }
        // A waiting check-in adds exactly one entry to the list at the desk; one that is accepted
        // at once adds none.
        EXPECT_EQ(tl.anmeldung().wuensche.size(), vorher.anmeldung.wuensche.size() + (*f.stand == Anmeldestand::wartet ? 1u : 0u));
        // The same check-in twice is refused.
        EXPECT_FALSE(tl.anmelden(f.wunsch).ok());
    }
}

// Player 1 is registered and not here, so the closed door is the only thing in the way. The same
// check-in goes through once it is open again.
TEST(Anmeldung, AClosedDoorTakesNobodyAndAReopenedOneDoes) {
    Turnierleitung tl = tuer();
    ASSERT_TRUE(tl.anmeldung_oeffnen(false));
    EXPECT_THAT(tl.anmelden({1}).meldung(), HasSubstr("geschlossen"));
    // "Anna" is long enough for a search and fits player 1, so the empty answer comes from the
    // closed door.
    EXPECT_TRUE(tl.anmeldung_suchen("Anna").empty());
    ASSERT_TRUE(tl.anmeldung_oeffnen(true));
    EXPECT_TRUE(tl.anmelden({1}).ok());
}

TEST(Anmeldung, TheSearchFindsOnlyTheRegisteredWhoAreNotHereFoldedFromThreeLetters) {
    Turnierleitung tl = tuer();
    // Two letters give nothing, although "sch" would find two players.
    EXPECT_EQ(nummern(tl.anmeldung_suchen("sc")), std::vector<int>{});           // too short
    EXPECT_EQ(nummern(tl.anmeldung_suchen("SCH")), (std::vector<int>{1, 7}));    // Schmidt, Schäfer
    EXPECT_EQ(nummern(tl.anmeldung_suchen("schae")), (std::vector<int>{7}));     // ä spelt out
    EXPECT_EQ(nummern(tl.anmeldung_suchen("Jäger")), std::vector<int>{});        // here already
    EXPECT_EQ(nummern(tl.anmeldung_suchen("weiss")), (std::vector<int>{3}));     // ß as ss
    // At most five, in number order.
    EXPECT_EQ(nummern(tl.anmeldung_suchen("e")), std::vector<int>{});
    // Twelve players share the searched name and number 2 is already here. Eleven remain, of whom
    // the first five are 1, 3, 4, 5 and 6: those already here are left out before the limit is
    // applied.
    std::vector<Namenseintrag> namen;
    for (int i = 1; i <= 12; ++i) namen.push_back({"Meyer " + std::to_string(i), ""});
    Turnierleitung viele = *Turnierleitung::anlegen(namen, Turniervorgaben{}).turnier;
    ASSERT_TRUE(viele.alle_zur_anmeldung());
    ASSERT_TRUE(viele.anmelden({2}).ok());
    EXPECT_EQ(nummern(viele.anmeldung_suchen("meyer")), (std::vector<int>{1, 3, 4, 5, 6}));
}

// Follows the desk through a whole evening's start: everybody checks in, a newcomer is taken in,
// two are struck, round 1 is drawn, and the two struck ones come back to be accepted and turned
// down.
TEST(Anmeldung, RoundOneSeatsOnlyThoseHereAndTheDeskTakesTheWaitingIn) {
    Turnierleitung tl = tuer();
    for (int nr : {1, 3, 4, 6, 7, 8}) ASSERT_TRUE(tl.anmelden({nr}).ok());
    ASSERT_TRUE(tl.anmelden({0, "Hans Neu", "TV Bonn"}).ok());
    // Hans is still waiting and counts neither as here nor as missing; the eight are the
    // registered players.
    EXPECT_EQ(tl.anwesend(), 8);
    EXPECT_EQ(tl.fehlend(), 0);
    // The argument is the position in the waiting list, not a player number. Accepting removes the
    // entry and appends Hans to the roster as number 9.
    ASSERT_TRUE(tl.wunsch_annehmen(0));
    EXPECT_EQ(tl.teilnehmer().back().name, "Hans Neu");
    EXPECT_TRUE(tl.anmeldung().wuensche.empty());
    // The list names those who are absent, so everybody not in it counts as here.
    ASSERT_TRUE(tl.anwesenheit_setzen({8, 9}));  // two struck by hand at the desk
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    for (const auto& tisch : tl.runde(1).tische)
        for (int sitz : tisch.sitze) EXPECT_TRUE(sitz != 8 && sitz != 9);
    // After the draw Frank (8) waits until the desk takes him back from round 2 on.
    ASSERT_EQ(tl.anmelden({8}).wert(), Anmeldestand::wartet);
    // Waiting alone changes nothing: Frank plays in round 2 only after the desk accepts him.
    EXPECT_FALSE(tl.teilnehmer_nr(8)->spielt_in(2));
    ASSERT_TRUE(tl.wunsch_annehmen(0));
    EXPECT_TRUE(tl.teilnehmer_nr(8)->spielt_in(2));
    ASSERT_EQ(tl.anmelden({9}).wert(), Anmeldestand::wartet);
    // Turning a wish down also removes it from the list but leaves player 9 out. The list is then
    // empty, so position 0 can no longer be accepted.
    ASSERT_TRUE(tl.wunsch_ablehnen(0));
    EXPECT_FALSE(tl.teilnehmer_nr(9)->spielt_in(2));
    EXPECT_FALSE(tl.wunsch_annehmen(0));
}

TEST(Anmeldung, TheFileKeepsTheDoorAndItsWaitingOnes) {
    Turnierleitung tl = tuer();
    // The quotation marks in the name check that the file escapes text and reads it back
    // unchanged.
    ASSERT_TRUE(tl.anmelden({0, "Hans \"Neu\"", "TV Bonn"}).ok());
    const GelesenesTurnier g = turnier_aus_text(turnier_als_text(tl));
    ASSERT_TRUE(g.turnier) << g.fehler;
    EXPECT_EQ(g.turnier->anmeldung(), tl.anmeldung());
    EXPECT_EQ(g.turnier->abwesend_in_runde_1(), tl.abwesend_in_runde_1());
    // A waiting one who names a number nobody has is no tournament.
    std::string text = turnier_als_text(tl);
    const std::string alt = "{\"nr\":0,\"name\":\"Hans";
    // Makes sure the passage is there before it is replaced; with npos as position, replace would
    // throw instead of giving a readable test failure.
    ASSERT_NE(text.find(alt), std::string::npos);
    // Turns the newcomer's 0 into 77, a number outside the roster. Reading must refuse the file
    // and name that number.
    text.replace(text.find(alt), alt.size(), "{\"nr\":77,\"name\":\"Hans");
    EXPECT_THAT(turnier_aus_text(text).fehler, HasSubstr("77"));
}

}  // namespace
}  // namespace vemdo::test
