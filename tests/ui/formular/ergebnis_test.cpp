// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/fenster_fixture.h"

#include <QSignalSpy>

namespace vemdo {
namespace {

// Types results into the entry panel of a shown window and checks what reaches the tournament
// state, where the focus goes and whether the panel closes. Leaving a field only queues its exit,
// so the helpers process events after a key or click before a test looks at the outcome. Field A
// is stored when it is left, and the pair is judged when field B is left. The value -1 means no
// result, so a typed -1 reads back just like a result that was never entered.
constexpr int kein = -1;

// Round 1 with two full tables and a bye table (row 3), shown on the tab "Runde".
class Ergebniseingabe : public AktivesFenster {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the window that `form` points to.
        AktivesFenster::SetUp();
        Turnier& tu = form->turnier();
        tu.runde = 1;
        tu.anzahl_tische = 3;
        tu.volle_tische = 2;
        tu.anzahl_freilose = 2;
        // One row more than there are tables, since row 0 is the header and row t belongs to table
        // t.
        teile(*form).Tisch_Grid.setRowCount(tu.anzahl_tische + 1);
        teile(*form).Optionen.setCurrentWidget(&teile(*form).Tab_Runde);
        QCoreApplication::processEvents();
    }

    tischtyp& tisch(int t) { return form->turnier().tisch(1, t); }

    // Replaces the text but stays in the field, so nothing is stored until the test sends the key
    // or click that leaves it.
    static void tippen(Eingabefeld& feld, const char* text) {
        feld.selectAll();
        QTest::keyClick(&feld, Qt::Key_Backspace);
        QTest::keyClicks(&feld, QString::fromUtf8(text));
    }

    // A key, then whatever the focus change set off.
    static void taste(QWidget& w, Qt::Key key) {
        QTest::keyClick(&w, key);
        QCoreApplication::processEvents();
    }

    static void klick(QWidget& w, QPoint wo = {}) {
        // A null point stands for the centre of the widget. QPoint(0, 0) counts as null too, so
        // the top left corner cannot be asked for.
        QTest::mouseClick(&w, Qt::LeftButton, {}, wo.isNull() ? w.rect().center() : wo);
        QCoreApplication::processEvents();
    }

    // Closes the entry from outside, with the exit that the focus loss sets off.
    void schliessen() {
        teile(*form).Respanel.hide();
        QCoreApplication::processEvents();
    }

    QWidget* fokus() const { return QApplication::focusWidget(); }
};

TEST_F(Ergebniseingabe, PairsAreStoredOrRejectedAsTyped) {
    const auto tab = Qt::Key_Tab, enter = Qt::Key_Return;
    // A pair is accepted if its sum is a multiple of 100: 125 + -25 = 100 passes, 60 + 50 = 110
    // does not. Two times -1 is accepted as well, although the sum is -2. A rejected pair still
    // keeps the A stored earlier, as in 60 / 50. A leading blank is allowed and a trailing one is
    // not, "$64" is read as hexadecimal 100, and 2147483648 is one above the 32-bit maximum. A
    // null `b` marks cases where A itself is refused.
    const struct Fall {
        const char* a; Qt::Key weg_a; const char* b; Qt::Key weg_b;
        std::int32_t erwartet_a, erwartet_b; bool angenommen;
    } faelle[] = {
        {"50", tab, "50", tab, 50, 50, true},
        {"0", tab, "0", enter, 0, 0, true},
        {"125", enter, "-25", tab, 125, -25, true},
        {"300", tab, "-200", enter, 300, -200, true},
        {"60", tab, "50", tab, 60, kein, false},
        {"-1", tab, "-1", tab, kein, kein, true},
        {"-1", tab, "101", tab, kein, 101, true},
        {"1", enter, "-1", enter, 1, kein, true},
        {"-1", tab, "50", enter, kein, kein, false},
        {"abc", tab, nullptr, tab, kein, kein, false},
        {"abc", enter, nullptr, tab, kein, kein, false},
        {"", tab, nullptr, tab, kein, kein, false},
        {"50", tab, "", tab, 50, kein, false},
        {" 40", tab, "60", tab, 40, 60, true},
        {"40 ", enter, nullptr, tab, kein, kein, false},
        {"2147483648", tab, nullptr, tab, kein, kein, false},
        {"$64", tab, "0", tab, 100, 0, true},
        // The sum wraps to -2147483596, which is no multiple of 100.
        {"2147483600", tab, "100", tab, 2147483600, kein, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "'" << f.a << "' / '" << (f.b ? f.b : "-") << "'");
        tisch(1).resultat_a = tisch(1).resultat_b = kein;
        // A rejected case leaves the panel open, and ergebnis_oeffnen refuses while an entry is
        // open, so the panel is closed before each case.
        schliessen();
        ASSERT_TRUE(form->ergebnis_oeffnen(1));
        ASSERT_EQ(fokus(), &teile(*form).Edit1);
        QSignalSpy enter1(&teile(*form).Edit1, &QLineEdit::returnPressed), enter2(&teile(*form).Edit2, &QLineEdit::returnPressed);

        tippen(teile(*form).Edit1, f.a);
        taste(teile(*form).Edit1, f.weg_a);
        // With A refused the focus is back in Edit1, so there is no second field to fill and
        // `weg_b` goes unused.
        if (f.b) {
            ASSERT_EQ(fokus(), &teile(*form).Edit2);
            tippen(teile(*form).Edit2, f.b);
            taste(teile(*form).Edit2, f.weg_b);
        }
        EXPECT_EQ(tisch(1).resultat_a, f.erwartet_a);
        EXPECT_EQ(tisch(1).resultat_b, f.erwartet_b);
        EXPECT_EQ(teile(*form).Respanel.isHidden(), f.angenommen);
        // A rejection returns to Edit1 even when it was Edit2 that was left; an accepted pair
        // hands the focus to the table grid.
        EXPECT_EQ(fokus(), f.angenommen ? static_cast<QWidget*>(&teile(*form).Tisch_Grid) : &teile(*form).Edit1);
        // Enter is taken by the entry itself: neither field sees it.
        EXPECT_EQ(enter1.count() + enter2.count(), 0);
    }
}

TEST_F(Ergebniseingabe, ExitHandlerOverridesTheFocusMoveUnderWay) {
    ASSERT_TRUE(form->ergebnis_oeffnen(1));
    // Edit2 holds a pair that would be accepted, were its exit to run when the focus is taken back.
    teile(*form).Edit2.setText("-1");
    tippen(teile(*form).Edit1, "abc");
    // The click moves the focus to Edit2 first; the exit of Edit1 then finds no number and takes
    // it back.
    klick(teile(*form).Edit2);
    EXPECT_EQ(fokus(), &teile(*form).Edit1);
    EXPECT_FALSE(teile(*form).Respanel.isHidden());
    EXPECT_EQ(tisch(1).resultat_a, kein);

    // A number leaves for Edit2 whatever was clicked.
    tippen(teile(*form).Edit1, "70");
    klick(*teile(*form).Tisch_Grid.viewport(), teile(*form).Tisch_Grid.cellRect(3, 2).center());
    EXPECT_EQ(fokus(), &teile(*form).Edit2);
    EXPECT_EQ(tisch(1).resultat_a, 70);

    // 70 + 5 = 75 is no multiple of 100, so the focus goes to Edit1 and not to the clicked ranking
    // grid.
    tippen(teile(*form).Edit2, "5");
    klick(*teile(*form).Rang_Grid.viewport());
    EXPECT_EQ(fokus(), &teile(*form).Edit1);
    EXPECT_EQ(tisch(1).resultat_b, kein);
    EXPECT_FALSE(teile(*form).Respanel.isHidden());
}

TEST_F(Ergebniseingabe, SwitchingTabsKeepsWhatWasStored) {
    ASSERT_TRUE(form->ergebnis_oeffnen(2));
    tippen(teile(*form).Edit1, "80");
    // Hiding the page takes the focus from Edit1, which sets off its exit: 80 is stored without
    // any key having left the field.
    teile(*form).Optionen.setCurrentWidget(&teile(*form).TabSheet2);
    QCoreApplication::processEvents();
    EXPECT_EQ(tisch(2).resultat_a, 80);
    teile(*form).Optionen.setCurrentWidget(&teile(*form).Tab_Runde);
    QCoreApplication::processEvents();
    EXPECT_EQ(tisch(2).resultat_a, 80);
    EXPECT_FALSE(teile(*form).Respanel.isHidden());
}

// Counts the queued calls delivered to one object, known by its address only, so that the count
// stays safe to take after the object is gone.
class Zustellungen final : public QObject {
public:
    // A filter on the application sees events before their receivers do, so nothing has to be
    // attached to the watched object.
    explicit Zustellungen(const void* ziel) : ziel_(ziel) { QCoreApplication::instance()->installEventFilter(this); }
    ~Zustellungen() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Qt delivers queued calls as MetaCall events. The receiver is compared by address and
        // never dereferenced through `ziel_`.
        if (static_cast<const void*>(o) == ziel_ && e->type() == QEvent::MetaCall) ++anzahl;
        // Returning false lets the event go on to its receiver; the counter must not swallow the
        // calls it counts.
        return false;
    }
    int anzahl = 0;

private:
    const void* ziel_;
};

TEST_F(Ergebniseingabe, ClosingTheWindowWithAnExitPendingIsSafe) {
    Zustellungen zum_fenster(form);
    ASSERT_TRUE(form->ergebnis_oeffnen(1));
    tippen(teile(*form).Edit1, "90");
    // Sent directly and not through taste(), which would process events and run the exit at once.
    QTest::keyClick(&teile(*form).Edit1, Qt::Key_Tab);
    // The exit runs from the event loop, after the focus change: on an open window it stores.
    EXPECT_EQ(tisch(1).resultat_a, kein);
    QCoreApplication::processEvents();
    EXPECT_EQ(tisch(1).resultat_a, 90);
    // Shows that the counter does see the exit, without which the zero expected at the end would
    // prove nothing.
    EXPECT_GE(zum_fenster.anzahl, 1);

    // Leaving Edit2 sets off its exit; the window is closed and destroyed before it runs.
    tippen(teile(*form).Edit2, "10");
    QTest::keyClick(&teile(*form).Edit2, Qt::Key_Tab);
    EXPECT_EQ(tisch(1).resultat_b, kein) << "the exit is still pending";
    zum_fenster.anzahl = 0;
    form->close();
    // The window must go before the next processEvents, while the exit is still queued. Qt
    // discards the posted events of an object when it is destroyed.
    fenster.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(zum_fenster.anzahl, 0) << "a pending exit reached the destroyed window";
}

TEST_F(Ergebniseingabe, EntryOfARoundThatARunReplacedClosesWithoutStoring) {
    ASSERT_TRUE(form->ergebnis_oeffnen(1));
    tippen(teile(*form).Edit1, "50");
    // The round number now lies one past the last stored round, so the pending entry has no table
    // to write to. The loop below checks table 1 of every round for a stray 50.
    form->turnier().runde = max_runden + 1;
    taste(teile(*form).Edit1, Qt::Key_Tab);
    EXPECT_TRUE(teile(*form).Respanel.isHidden());
    for (int r = 1; r <= max_runden; ++r) EXPECT_EQ(form->turnier().tisch(r, 1).resultat_a, kein);
}

TEST_F(Ergebniseingabe, DoubleClickOrEnterOnATableRowOpensTheEntryOverItsFirstCell) {
    tisch(2).resultat_a = 150;
    tisch(2).resultat_b = -50;
    // Table 1 has no result, so its fields open empty and not with "-1"; table 2 shows its stored
    // pair. The column does not matter, only the row picks the table.
    const struct { int col, row; bool per_enter; const char* a; const char* b; } faelle[] = {
        {3, 1, false, "", ""},
        {0, 2, false, "150", "-50"},
        {4, 2, true, "150", "-50"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.col << "," << f.row << (f.per_enter ? " Enter" : " double-click"));
        schliessen();
        // The marker text makes sure that opening really refills the field, even where an empty
        // text is expected.
        teile(*form).Edit1.setText("Edit1");
        QWidget& vp = *teile(*form).Tisch_Grid.viewport();
        if (f.per_enter) {
            teile(*form).Tisch_Grid.setFocus();
            teile(*form).Tisch_Grid.setCurrentCell(f.col, f.row);
            taste(teile(*form).Tisch_Grid, Qt::Key_Return);
        } else {
            QTest::mouseDClick(&vp, Qt::LeftButton, {}, teile(*form).Tisch_Grid.cellRect(f.col, f.row).center());
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(teile(*form).Respanel.isHidden());
        EXPECT_EQ(teile(*form).Respanel.tag(), f.row);
        EXPECT_EQ(teile(*form).Edit1.text(), f.a);
        EXPECT_EQ(teile(*form).Edit2.text(), f.b);
        EXPECT_EQ(fokus(), &teile(*form).Edit1);
        const QRect zelle = teile(*form).Tisch_Grid.cellRect(0, f.row);
        // The cell rectangle is in viewport coordinates and the panel's geometry in those of the
        // tab page, so the corner is mapped before comparing. The extra pixel to the right and
        // below allows for the grid line.
        const QRect panel(vp.mapTo(&teile(*form).Tab_Runde, zelle.topLeft()), zelle.size());
        EXPECT_TRUE(panel.adjusted(0, 0, 1, 1).contains(teile(*form).Respanel.geometry())) << panel.y();
    }
}

TEST_F(Ergebniseingabe, OpensOnlyForATableOfAStoredRoundAndNotTwice) {
    Turnier& tu = form->turnier();
    // Rounds 1 and 20 open while 0 and 21 lie just outside. Within round 1, tables 1 and 2 are
    // full, 3 is the bye table, 4 is past the end and 0 would be the header row.
    const struct { int runde, t; bool offen; } faelle[] = {
        {1, 1, true}, {1, 2, true}, {20, 2, true}, {1, 0, false}, {1, 3, false},
        {1, 4, false}, {0, 1, false}, {21, 1, false},
    };
    for (const auto& f : faelle) {
        schliessen();
        tu.runde = f.runde;
        EXPECT_EQ(form->ergebnis_oeffnen(f.t), f.offen) << "round " << f.runde << ", table " << f.t;
        EXPECT_EQ(teile(*form).Respanel.isHidden(), !f.offen);
    }
    tu.runde = 1;
    schliessen();
    ASSERT_TRUE(form->ergebnis_oeffnen(1));
    // The second call must leave the open entry alone: the tag still names table 1.
    EXPECT_FALSE(form->ergebnis_oeffnen(2));
    EXPECT_EQ(teile(*form).Respanel.tag(), 1);

    // The header row opens nothing.
    schliessen();
    QTest::mouseDClick(teile(*form).Tisch_Grid.viewport(), Qt::LeftButton, {}, teile(*form).Tisch_Grid.cellRect(1, 0).center());
    EXPECT_TRUE(teile(*form).Respanel.isHidden());
}

}  // namespace
}  // namespace vemdo
