// SPDX-License-Identifier: GPL-3.0-or-later
// The history in the window: Strg+Z and Strg+Umschalt+Z named by their steps, across a restart;
// "Turnier → Verlauf…" newest first with its filters, a table's own history on Strg+H, and a
// step taken back with the later ones that depend on it after a question that names them.
#include "tests/generator/datei_hilfe.h"
#include "tests/ui/turnierfenster.h"
#include "ui/bausteine/tabellenzelle.h"
#include "ui/dialoge/verlauf_dialog.h"
#include "ui/pult/pult.h"

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;

// Drives the tournament window through its menu, shortcuts and dialogs, and checks the result in
// labels, table rows and the tournament state. SetUp leaves a history of three steps in a fixed
// order: the draw of round 1, the desk's 60 : 40 at table 3, then a phone report of 70 : 30 for
// table 2. The tests count on that order, so another step in SetUp would shift their row numbers,
// counts and menu labels.
class Verlaufsfenster : public Turnierfenster {
protected:
    void SetUp() override {
        Turnierfenster::SetUp();
        neues_turnier(16, 5);
        // The path has to be set before the save action runs, since that action asks dateiwahl for
        // it.
        dateiwahl->speichern = pfad;
        fenster->menue().speichern.trigger();
        taste(Qt::Key_F5);
        fenster->pult().ergebnisGemeldet(1, 3, 60, 40);
        ASSERT_TRUE(steuerung().tisch_melden(1, 2, Team::a, 70, 30).gespeichert);
    }
    // Menu texts can carry an & as mnemonic marker; it is removed so that the comparison sees only
    // the words.
    QString rueckgaengig() const { return fenster->menue().rueckgaengig.text().remove(u'&'); }
    QString wiederherstellen() const { return fenster->menue().wiederherstellen.text().remove(u'&'); }
    // The window is activated first because Qt matches shortcuts against the active window;
    // pending events are then processed so that the caller can check the outcome at once.
    void kuerzel(QKeyCombination k) {
        aktivieren();
        QTest::keyClick(form, k.key(), k.keyboardModifiers());
        QCoreApplication::processEvents();
    }
    // Must stay declared before pfad, whose initialiser reads temp.pfad: members are initialised
    // in order of declaration.
    test::TempOrdner temp{"vemdo_verlauf_fenster"};
    const QString pfad = QString::fromStdString((temp.pfad / "abend.vdt").string());
};

TEST_F(Verlaufsfenster, CtrlZAndCtrlShiftZTakeBackAndRedoStepByStepNamedInTheMenuAcrossARestart) {
    EXPECT_EQ(rueckgaengig(), QStringLiteral("Rückgängig: Meldung Tisch 2, Runde 1"));
    EXPECT_FALSE(fenster->menue().wiederherstellen.isEnabled());
    kuerzel(Qt::CTRL | Qt::Key_Z);
    EXPECT_FALSE(tl().tischstand(1, 2).von_a) << "the phone's report is taken back";
    EXPECT_EQ(rueckgaengig(), QStringLiteral("Rückgängig: Ergebnis Tisch 3, Runde 1"));
    EXPECT_EQ(wiederherstellen(), QStringLiteral("Wiederherstellen: Meldung Tisch 2, Runde 1"));
    kuerzel(Qt::CTRL | Qt::Key_Z);
    // tische counts from 0, so index 2 is table 3, while tischstand(1, 2) takes the table number
    // itself.
    EXPECT_FALSE(tl().runde(1).tische[2].ergebnis);
    EXPECT_EQ(rueckgaengig(), QStringLiteral("Rückgängig: Auslosung Runde 1"));

    // The history is in the file: opened again, the window goes on where it was.
    dateiwahl->oeffnen = pfad;
    fenster->menue().oeffnen.trigger();
    aktivieren();
    EXPECT_EQ(wiederherstellen(), QStringLiteral("Wiederherstellen: Ergebnis Tisch 3, Runde 1"));
    // Redo runs in the reverse order of the undo: the first press brings back the result of table
    // 3, the second the report of table 2.
    kuerzel(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    kuerzel(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    ASSERT_TRUE(tl().runde(1).tische[2].ergebnis);
    EXPECT_EQ(tl().runde(1).tische[2].ergebnis->a, 60);
    EXPECT_EQ(tl().tischstand(1, 2).von_a, (Teammeldung{70, 30}));
    EXPECT_FALSE(fenster->menue().wiederherstellen.isEnabled());
    // Reads the file on its own, with no save triggered after the redo, so the last entry can only
    // be there if the step itself wrote it.
    const GelesenesTurnier g = turnier_oeffnen(pfad.toStdString());
    ASSERT_TRUE(g.turnier) << g.fehler;
    EXPECT_EQ(g.turnier->verlauf().back().schritt, schritt_wiederholt) << "saved with each step";
}

TEST_F(Verlaufsfenster, TheDialogListsNewestFirstFiltersAndTakesAStepBackWithThoseThatDependOnIt) {
    // Proves that the callback ran; without it the expectations inside could be skipped and the
    // test still pass.
    bool gesehen = false;
    beim_dialog<VerlaufDialog>([&](VerlaufDialog& d) {
        gesehen = true;
        ASSERT_EQ(d.zeilen(), 3);
        EXPECT_EQ(zelle(d.tabelle, 0, VerlaufDialog::spalte_quelle), QStringLiteral("Telefon Team A Tisch 2"));
        EXPECT_EQ(zelle(d.tabelle, 0, VerlaufDialog::spalte_nachher), QStringLiteral("70 : 30"));
        EXPECT_EQ(zelle(d.tabelle, 2, VerlaufDialog::spalte_schritt), QStringLiteral("Auslosung"));
        // Table 0, an empty player and source 0 each mean no filter. Source 1 gives two rows, the
        // draw and the result of table 3; source 2 gives the one phone report. A player may be
        // entered by number.
        const struct {
            const char* fall;
            int tisch;
            QString spieler;
            int quelle, zeilen;
        } faelle[] = {
            {"table 3", 3, {}, 0, 1},
            {"from a phone", 0, {}, 2, 1},
            {"from the desk", 0, {}, 1, 2},
            {"a player of table 3", 0, QString::number(tl().runde(1).tische[2].sitze[0]), 0, 1},
            {"nobody of that name", 0, QStringLiteral("Niemand"), 0, 0},
        };
        // Each case sets all three filters, so nothing carries over from the case before.
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.fall);
            d.tisch.setValue(f.tisch);
            d.spieler.setText(f.spieler);
            d.quelle.setCurrentIndex(f.quelle);
            EXPECT_EQ(d.zeilen(), f.zeilen);
        }
        // The last case leaves the list empty; the filters must be cleared before row 2 is the
        // draw again.
        d.tisch.setValue(0);
        d.spieler.clear();
        d.quelle.setCurrentIndex(0);
        d.tabelle.selectRow(2);  // the draw
        ASSERT_TRUE(d.zuruecknehmen.isEnabled());
        d.zuruecknehmen.click();
        // Taking back adds to the history instead of deleting from it: 3 rows plus one for the
        // whole action, although it undoes three steps.
        EXPECT_EQ(d.zeilen(), 4) << "the dialog shows the step taken back";
    });
    fenster->menue().verlauf.trigger();
    ASSERT_TRUE(gesehen);
    // Stops the test here if no question was asked, since back() on an empty container is
    // undefined.
    ASSERT_FALSE(nachfrage->bestaetigungen.empty());
    EXPECT_THAT(nachfrage->bestaetigungen.back().toStdString(), HasSubstr("nur mit den 2 späteren Schritten"));
    EXPECT_THAT(nachfrage->bestaetigungen.back().toStdString(), HasSubstr("Ergebnis Tisch 3, Runde 1"));
    EXPECT_EQ(tl().gezogene_runden(), 0);
}

TEST_F(Verlaufsfenster, CtrlHShowsTheDesksTableItsOwnHistory) {
    // The position counts from 0, so 2 selects table 3, the number the dialog is expected to show.
    fenster->pult().tafel().gehe_zu(2);
    bool gesehen = false;
    beim_dialog<VerlaufDialog>([&](VerlaufDialog& d) {
        gesehen = true;
        EXPECT_EQ(d.tisch.value(), 3);
        EXPECT_EQ(d.runde.value(), 1);
        // The draw and the report of table 2 are filtered out, which leaves the one result.
        ASSERT_EQ(d.zeilen(), 1);
        EXPECT_EQ(zelle(d.tabelle, 0, VerlaufDialog::spalte_schritt), QStringLiteral("Ergebnis"));
    });
    kuerzel(Qt::CTRL | Qt::Key_H);
    EXPECT_TRUE(gesehen);
}

TEST_F(Verlaufsfenster, TheReportPanelShowsTheRoundsStepsBesideTheReportsNewestFirst) {
    steuerung().ergebnis_gemeldet(1, 2, 30, 70);  // the desk decides against the report
    const QListWidget& v = steuerung().tischmeldungen().verlauf();
    // The three rows are the two table steps from SetUp and the desk's decision above; the draw is
    // not among them. It is an ASSERT because item() returns null past the end.
    ASSERT_EQ(v.count(), 3);
    EXPECT_THAT(v.item(0)->text().toStdString(), HasSubstr("Tisch 2: Turnierleitung trägt 30 : 70 ein"));
    EXPECT_THAT(v.item(1)->text().toStdString(), HasSubstr("Tisch 2: Team A meldet 70 : 30"));
    EXPECT_THAT(v.item(2)->text().toStdString(), HasSubstr("Tisch 3: Turnierleitung trägt 60 : 40 ein"));
}

}  // namespace
}  // namespace vemdo
