// SPDX-License-Identifier: GPL-3.0-or-later
// The window's steps through the tournament layer's one runner: at the desk, typed with the real
// keys, the sum rule speaks before the question about a score far beyond the usual ones; a
// phone's report of such a score waits for the desk, which is asked when it takes it.
#include "tests/generator/datei_hilfe.h"
#include "tests/ui/turnierfenster.h"
#include "ui/pult/pult.h"

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;

// Plays round 1 of a 48-player tournament at the desk and through phone reports, and checks when a
// very high score raises a question. The fixture reports 60 : 40 at tables 1 to 10, which leaves
// tables 11 and 12 open for one test each. The tests read the outcome through tisch() and the
// questions from nachfrage, whose answer ja has to be set before the step that asks.
class Schrittlauf48 : public Turnierfenster {
protected:
    void SetUp() override {
        Turnierfenster::SetUp();
        neues_turnier(48, 5);
        dateiwahl->speichern = QString::fromStdString((temp.pfad / "abend.vdt").string());
        fenster->menue().speichern.trigger();
        taste(Qt::Key_F5);
        ASSERT_EQ(tl().runde(1).tische.size(), 12u);
        // The question compares a score with all results so far, so these ten are what 11000 and
        // 9000 stand out from.
        for (int t = 1; t <= 10; ++t) fenster->pult().ergebnisGemeldet(1, t, 60, 40);
        ASSERT_TRUE(tl().runde(1).tische[9].ergebnis);
    }
    // A, Tab, B, Enter at table t of the desk, key by key.
    void am_pult(int t, const QString& a, const QString& b) {
        aktivieren();
        fenster->pult().tafel().gehe_zu(t - 1, true);
        QCoreApplication::processEvents();
        for (const QString& wert : {a, b}) {
            QWidget* feld = QApplication::focusWidget();
            ASSERT_NE(feld, nullptr);
            // Selects what an earlier refused case may have left in the field, so that typing
            // replaces it.
            QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(feld, wert);
            QTest::keyClick(feld, &wert == &a ? Qt::Key_Tab : Qt::Key_Return);
            QCoreApplication::processEvents();
        }
    }
    const std::optional<Ergebnis>& tisch(int t) { return tl().runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis; }
    test::TempOrdner temp{"vemdo_schrittlauf"};
};

// 11000 + 1120 = 12120 is no multiple of 100 and is refused at once. 11000 + 1100 = 12100 fits, so
// there the answer decides.
TEST_F(Schrittlauf48, AtTheDeskTheSumRuleSpeaksBeforeTheUnusualScoreQuestion) {
    const struct {
        const char* fall;
        const char *a, *b;
        bool ja;
        std::size_t fragen;  // questions asked
        bool eingetragen;
        const char* daneben;  // beside the field
    } faelle[] = {
        {"a sum that does not fit: refused, nothing asked", "11000", "1120", true, 0, false, "passt nicht zusammen"},
        {"unusual, Nein: nothing entered", "11000", "1100", false, 1, false, "bitte die Punktzahlen prüfen"},
        {"unusual, Ja: entered", "11000", "1100", true, 1, true, ""},
    };
    // The case that is entered comes last, because all three use table 11 and the first two expect
    // it to be empty.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        nachfrage->sonst_nein.clear();
        nachfrage->ja = f.ja;
        am_pult(11, QString::fromUtf8(f.a), QString::fromUtf8(f.b));
        EXPECT_EQ(nachfrage->sonst_nein.size(), f.fragen);
        if (f.fragen) EXPECT_THAT(nachfrage->sonst_nein[0].toStdString(), HasSubstr("liegt weit über allen bisherigen Ergebnissen"));
        EXPECT_EQ(tisch(11).has_value(), f.eingetragen);
        if (!f.eingetragen) EXPECT_THAT(fenster->pult().tafel().meldung().text().toStdString(), HasSubstr(f.daneben));
    }
    EXPECT_TRUE(nachfrage->meldungen.empty()) << "a refusal at the desk shows beside the field";
}

// 9000 - 8900 = 100 fits the sum rule, so only the size of the score holds it back. Both teams
// report the same pair, which makes the report bestaetigt, yet the table stays open.
TEST_F(Schrittlauf48, APhonesUnusualScoreWaitsForTheDeskWhichIsAskedWhenItTakesIt) {
    Meldeeingang e = steuerung().tisch_melden(1, 12, Team::a, 9000, -8900);
    ASSERT_TRUE(e.gespeichert) << e.fehler;
    e = steuerung().tisch_melden(1, 12, Team::b, 9000, -8900);
    ASSERT_TRUE(e.gespeichert) << e.fehler;
    EXPECT_EQ(e.ergebnis.stand.stand, Meldestand::bestaetigt) << "never stored unseen, though the tables' results go in at once";
    EXPECT_FALSE(tisch(12));
    EXPECT_TRUE(nachfrage->sonst_nein.empty()) << "a phone's report asks the desk nothing";
    EXPECT_TRUE(steuerung().tischmeldungen().uebernehmen().isEnabled()) << "it waits for the desk";

    // Nein leaves the table open and keeps the report waiting, so the second click can take the
    // same report.
    nachfrage->ja = false;
    steuerung().tischmeldungen().uebernehmen().click();
    ASSERT_EQ(nachfrage->sonst_nein.size(), 1u);
    EXPECT_THAT(nachfrage->sonst_nein[0].toStdString(), HasSubstr("Tisch 12: 9000 : -8900 liegt weit über"));
    EXPECT_FALSE(tisch(12));
    nachfrage->ja = true;
    steuerung().tischmeldungen().uebernehmen().click();
    ASSERT_TRUE(tisch(12));
    EXPECT_EQ(tisch(12)->a, 9000);
    EXPECT_EQ(tl().tischstand(1, 12).stand, Meldestand::gespeichert);
}

}  // namespace
}  // namespace vemdo
