// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/gruendlich_lauf.h"
#include "tests/ui/formular_teile.h"
#include "ui/app/hauptfenster.h"
#include "ui/formular/turnierform.h"
#include "ui/steuerung/turniermenue.h"

#include <QFontMetrics>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vemdo {
namespace {

// Exercises the thorough draw as a bare search, through the main window and from its progress
// dialog. A search goes on after the call that started it has returned, so the tests wait until
// laeuft() turns false before they read a schedule, a note or the state. Limits are set before the
// start: ten minutes leave time to cancel a search, one millisecond makes it end at its limit. The
// window tests share gesperrte() for the widgets locked meanwhile and gruendlich_losen() for a
// complete draw.
TEST(GruendlichKasten, SitsBelowTheCountBoxUncheckedAtStart) {
    TTurnierform form;
    EXPECT_EQ(teile(form).gruendlich.parentWidget(), &teile(form).TabSheet2);
    EXPECT_EQ(teile(form).gruendlich.objectName(), QStringLiteral("gruendlich"));
    EXPECT_EQ(teile(form).gruendlich.text(), QStringLiteral("gründlich auslosen"));
    EXPECT_FALSE(teile(form).gruendlich.isChecked());
    EXPECT_EQ(teile(form).gruendlich.x(), teile(form).Anzahl_Wiederbeg.x());
    EXPECT_GE(teile(form).gruendlich.y(), teile(form).Anzahl_Wiederbeg.geometry().bottom());
    EXPECT_LE(teile(form).gruendlich.geometry().bottom(), teile(form).Tabelle_Edit.y());
    EXPECT_TRUE(teile(form).gruendlich_hinweis.isHidden());
    // The time-limit note is shown whole, inside the page.
    const QLabel& h = teile(form).gruendlich_hinweis;
    EXPECT_GE(h.width(), QFontMetrics(h.font()).horizontalAdvance(h.text())) << h.text().toStdString();
    EXPECT_LE(h.geometry().right(), teile(form).Tabelle_Edit.geometry().right() + 64);
    EXPECT_LE(h.geometry().right(), teile(form).Optionen.width() - 4);
    EXPECT_LE(h.geometry().bottom(), teile(form).Tabelle_Edit.y());
}

// The search on its own: it reports its schedule, or its stop, by a signal and writes nowhere.
TEST(GruendlichLauf, ReportsTheFinishedScheduleOrItsStopBySignal) {
    QWidget eltern;
    for (const bool anhalten : {false, true}) {
        GruendlichLauf lauf(eltern);
        // Both spies are connected before the start, so no signal can slip past them.
        QSignalSpy fertig(&lauf, &GruendlichLauf::fertig);
        QSignalSpy abgebrochen(&lauf, &GruendlichLauf::abgebrochen);
        if (anhalten) lauf.setAufwand(2'000'000'000, std::chrono::minutes(10));
        lauf.starten(anhalten ? 61 : 20, anhalten ? 20 : 5, 7, FesteEinstellungen{});
        ASSERT_TRUE(lauf.laeuft());
        // Stopping is a request as well: the search may still be running when this returns, hence
        // the wait that follows in both passes.
        if (anhalten) lauf.abbrechen();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lauf.laeuft(); }, 60'000));
        // A run ends in exactly one of the two signals, never in both or neither.
        EXPECT_EQ(fertig.count(), anhalten ? 0 : 1);
        EXPECT_EQ(abgebrochen.count(), anhalten ? 1 : 0);
        if (!anhalten) {
            // The first index picks the emission and the second its argument, so this is the plan
            // carried by the only `fertig` signal.
            const auto plan = fertig.at(0).at(0).value<Auslosungsplan>();
            EXPECT_EQ(plan.spieler, 20);
            EXPECT_EQ(plan.anzahl_runden(), 5);
            EXPECT_TRUE(freilose_fair(plan));
        }
    }
}

std::vector<const QWidget*> gesperrte(const TTurnierform& form) {
    // The pointers belong to the form and are valid only as long as it lives.
    const Turnierformteile& f = teile(form);
    return {&f.Los, &f.Speichern, &f.Anzahl_Runden, &f.S_Anzahl_Spieler, &f.nachtischen, &f.leerzeilen,
            &f.Anzahl_Wiederbeg, &f.gruendlich};
}

// Clicks "Los" with the box checked and waits for the search to hand its schedule to the run.
void gruendlich_losen(Hauptfenster& fenster, int spieler, int runden) {
    TTurnierform& form = fenster.form();
    teile(form).S_Anzahl_Spieler.setValue(spieler);
    teile(form).Anzahl_Runden.setValue(runden);
    teile(form).gruendlich.setChecked(true);
    // Starting from an empty box lets the check during the search show that nothing is written
    // before the schedule is complete.
    teile(form).Tabelle_Edit.clear();
    QTest::mouseClick(&teile(form).Los, Qt::LeftButton);
    // The search runs on: the window keeps its event loop and locks what the run will read and "Speichern".
    EXPECT_TRUE(teile(form).gruendlich_lauf->laeuft());
    for (const QWidget* w : gesperrte(form)) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(fenster.menue().tabelle_speichern.isEnabled()) << "the menu's way to the same save";
    EXPECT_TRUE(teile(form).Tabelle_Edit.toPlainText().isEmpty());
    // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !teile(form).gruendlich_lauf->laeuft(); }, 60'000));
    for (const QWidget* w : gesperrte(form)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(fenster.menue().tabelle_speichern.isEnabled());
}

TEST(GruendlichKasten, ThePlainLosAfterASearchStoppedAtItsLimitClearsTheNote) {
    Hauptfenster fenster;
    TTurnierform& form = fenster.form();
    // Set before the click that starts the search. With one millisecond the search ends by itself
    // at the limit, which is what brings up the note.
    teile(form).gruendlich_lauf->setAufwand(2'000'000'000, std::chrono::milliseconds(1));
    gruendlich_losen(fenster, 61, 20);
    ASSERT_FALSE(teile(form).gruendlich_hinweis.isHidden()) << "the search stopped at its time limit";
    teile(form).gruendlich.setChecked(false);
    QTest::mouseClick(&teile(form).Los, Qt::LeftButton);
    EXPECT_TRUE(teile(form).gruendlich_hinweis.isHidden());
}

TEST(GruendlichKasten, CheckedLosDrawsWithTheSearchIntoTheBoxAndTheState) {
    Hauptfenster fenster;
    TTurnierform& form = fenster.form();
    gruendlich_losen(fenster, 20, 5);
    const QString text = teile(form).Tabelle_Edit.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Runde: 1\n1. Tisch: "))) << text.left(40).toStdString();
    // Twenty players at four to a table fill 5 tables, and 5 rounds give 25 lines. As the next
    // count, for any value, is 25 too, no table has a value that starts with another digit.
    EXPECT_EQ(text.count(QStringLiteral("Auslosung: 0")), 25);  // the engine repeats some at 20 x 5
    EXPECT_EQ(text.count(QStringLiteral("Auslosung: ")), 25);
    // The round number ends one past the last round drawn: 5 rounds leave it at 6.
    EXPECT_EQ(form.turnier().runde, 6);
    EXPECT_EQ(form.turnier().tisch(5, 1).resultat_a, 0);

    // Unchecked, the next click is the engine's run again, at once.
    teile(form).gruendlich.setChecked(false);
    QTest::mouseClick(&teile(form).Los, Qt::LeftButton);
    // The plain run is done when the click returns, so its text can be read without waiting.
    EXPECT_FALSE(teile(form).gruendlich_lauf->laeuft());
    EXPECT_EQ(teile(form).Tabelle_Edit.toPlainText().count(QStringLiteral("Runde: ")), 5);
}

TEST(GruendlichKasten, ByesStayFairThroughTheWindow) {
    Hauptfenster fenster;
    TTurnierform& form = fenster.form();
    gruendlich_losen(fenster, 10, 20);
    const Turnier& tu = form.turnier();
    // Ten players fill two tables and leave 2 byes a round. Over 20 rounds that is 40 byes, or 4
    // for each player, and the diagonal of `partnerzahl` holds that number.
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(tu.partnerzahl[p][p], 4) << p;
    EXPECT_EQ(teile(form).Tabelle_Edit.toPlainText().count(QStringLiteral("Freilose: ")), 20);
}

// "Abbrechen" and Esc on the progress dialog stop the search; box, state and fields stay as they were.
TEST(GruendlichKasten, CancellingTheProgressDialogStopsTheSearchAndChangesNothing) {
    for (const bool per_esc : {false, true}) {
        TTurnierform form;
        form.show();
        teile(form).gruendlich_lauf->setAufwand(2'000'000'000, std::chrono::minutes(10));
        // No delay before the progress dialog appears, so the test need not sit through one.
        teile(form).gruendlich_lauf->setAnzeigeAb(std::chrono::milliseconds(0));
        teile(form).S_Anzahl_Spieler.setValue(61);
        teile(form).Anzahl_Runden.setValue(20);
        teile(form).gruendlich.setChecked(true);
        // A marker that a cancelled search must leave in place.
        teile(form).Tabelle_Edit.setPlainText(QStringLiteral("vorher"));
        QSignalSpy fertig(teile(form).gruendlich_lauf.get(), &GruendlichLauf::fertig);
        form.LosClick();
        // The dialog comes up from the event loop, not within LosClick. It also has to be exposed
        // before it is sent keys or clicks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return teile(form).gruendlich_lauf->fortschritt_anzeige() != nullptr; }, 10'000));
        QProgressDialog& d = *teile(form).gruendlich_lauf->fortschritt_anzeige();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        if (per_esc) {
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            auto* knopf = d.findChild<QPushButton*>();
            ASSERT_NE(knopf, nullptr);
            EXPECT_EQ(knopf->text(), QStringLiteral("Abbrechen"));
            QTest::mouseClick(knopf, Qt::LeftButton);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !teile(form).gruendlich_lauf->laeuft(); }, 60'000)) << per_esc;
        // The search has let go of its dialog by now, so `d` is not used from here on.
        EXPECT_EQ(teile(form).gruendlich_lauf->fortschritt_anzeige(), nullptr);
        EXPECT_EQ(fertig.count(), 0) << per_esc;
        EXPECT_EQ(teile(form).Tabelle_Edit.toPlainText(), QStringLiteral("vorher"));
        // Round 1, no players and an empty seat are the values of a new form: the cancelled draw
        // has written none of its 61 players or 20 rounds.
        EXPECT_EQ(form.turnier().runde, 1);
        EXPECT_EQ(form.turnier().anzahl_spieler, 0);
        EXPECT_EQ(form.turnier().tisch(1, 1).sitz[1], 0);
        for (const QWidget* w : gesperrte(form)) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(teile(form).gruendlich_hinweis.isHidden());
    }
}

}  // namespace
}  // namespace vemdo
