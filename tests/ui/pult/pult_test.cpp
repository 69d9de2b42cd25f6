// SPDX-License-Identifier: GPL-3.0-or-later
// The desk as the person at it uses it: keys alone from the draw to the last table, refused
// entries, the jump to a table, the next draw with an open table, and the window around it.
#include "generator/datei_hilfe.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "tests/ui/turnierfenster.h"
#include "ui/app/fenstergedaechtnis.h"
#include "ui/pult/pult.h"
#include "ui/pult/rundenuhr_steuerung.h"
#include "ui/dialoge/spielerrunden_dialog.h"
#include "ui/unterlagen/unterlagen_menue.h"
#include "ui/dialoge/wertungsvorlagen.h"
#include "leitung/turnier/wertungsvorlage.h"
#include "ui/bausteine/dateiwahl.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

#include <map>

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;

// Works the desk through the real window: keys go to whatever has the focus, and the checks read
// the tournament behind it (tl()), the round's table (tafel()), the standings and the header. A
// typical test calls neues_turnier, draws with F5 and enters tables with tisch_eintippen, which
// counts on the focus waiting in field A. Tests that need a prepared tournament build it with
// Turnierleitung, save it and open the file. The last tests leave the desk for the new-tournament
// dialog and its scoring presets. Settings persist from one test to the next, so some tests clear
// QSettings.
class Pultabend : public Turnierfenster {
protected:
    Pult& pult() { return fenster->pult(); }
    Rundentafel& tafel() { return pult().tafel(); }
    QWidget* fokus() { return QApplication::focusWidget(); }

    // Types into whatever has the focus at that moment, so a wrong focus shows up as text in the
    // wrong place. Pending events are handled before returning, so that the caller sees their
    // effects.
    void tippen(const QString& text) {
        QTest::keyClicks(fokus(), text);
        QCoreApplication::processEvents();
    }
    void druecken(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_NE(fokus(), nullptr);
        QTest::keyClick(fokus(), k, m);
        QCoreApplication::processEvents();
    }
    // A, Tab, B, Enter: what the person at the desk types for one table.
    void tisch_eintippen(const QString& a, const QString& b) {
        tippen(a);
        druecken(Qt::Key_Tab);
        tippen(b);
        // Enter in field B records the table and moves the focus to field A of the next table
        // without a result, so calls can follow one another without a gehe_zu between them.
        druecken(Qt::Key_Return);
    }
    test::TempOrdner temp{"vemdo_pult"};
};

TEST_F(Pultabend, ASixteenPlayerRoundIsEnteredByKeysAlone) {
    neues_turnier(16, 31);
    EXPECT_TRUE(pult().isVisible()) << "a tournament fills the window with the desk";
    EXPECT_FALSE(teile(*form).Optionen.isVisible());
    taste(Qt::Key_F5);
    ASSERT_EQ(tl().gezogene_runden(), 1);
    ASSERT_EQ(tl().runde(1).tische.size(), 4u);
    EXPECT_EQ(fokus(), &tafel().feld_a()) << "after the draw the focus waits in table 1's Team A";
    EXPECT_EQ(tafel().aktuell(), 0);

    // The two sides add up to 100 in each pair, also where one is negative: 1000 and -900, -30 and
    // 130.
    const std::pair<int, int> punkte[] = {{60, 40}, {1000, -900}, {50, 50}, {-30, 130}};
    // Tables are numbered from 1 for the user, while aktuell() and the list of tables count from
    // 0, hence the t - 1. After table t is entered, aktuell() is therefore t, the index of the
    // next one.
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(t);
        ASSERT_EQ(fokus(), &tafel().feld_a());
        ASSERT_EQ(tafel().aktuell(), t - 1);
        const auto [a, b] = punkte[t - 1];
        tisch_eintippen(QString::number(a), QString::number(b));
        ASSERT_TRUE(tl().runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis);
        EXPECT_EQ(tl().runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis->a, a);
        EXPECT_EQ(tl().runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis->b, b);
        EXPECT_EQ(pult().kopfzeile_stand().text(), QStringLiteral("%1 von 4 Tischen eingetragen").arg(t));
        if (t < 4) {
            EXPECT_EQ(tafel().aktuell(), t) << "on to the next table without a result";
        }
    }
    EXPECT_TRUE(tl().runde(1).vollstaendig());
    EXPECT_TRUE(nachfrage->meldungen.empty()) << "no dialog on the way";
    EXPECT_THAT(pult().statuszeile().text().toStdString(), HasSubstr("F5"));
    EXPECT_EQ(pult().ranglistenmodell().stand().nach_runde, 1) << "the standings beside the round follow it";

    // The standings highlight the players of the table being entered.
    const Tischbelegung& erster = tl().runde(1).tische[3];
    // No open table is left after the fourth entry, and the highlight stays with the table entered
    // last, index 3. Matching finds a wrong player, and the count of 4 finds a missing one.
    int hervorgehoben = 0;
    for (int z = 0; z < pult().ranglistenmodell().rowCount(); ++z) {
        if (!pult().ranglistenmodell().hervorgehoben(z)) continue;
        ++hervorgehoben;
        const int nr = pult().ranglistenmodell().stand().zeilen[static_cast<std::size_t>(z)].nr;
        EXPECT_NE(std::find(erster.sitze.begin(), erster.sitze.end(), nr), erster.sitze.end());
    }
    EXPECT_EQ(hervorgehoben, 4);

    // The next draw puts the focus in round 2's first table.
    taste(Qt::Key_F5);
    ASSERT_EQ(tl().gezogene_runden(), 2);
    EXPECT_EQ(fokus(), &tafel().feld_a());
    EXPECT_EQ(tafel().aktuell(), 0);
    EXPECT_EQ(pult().kopfzeile_runde().text(), QStringLiteral("Runde 2"));
}

TEST_F(Pultabend, TheHeaderShowsTheRoundOfThePlannedSwissRoundsAndDrawsBeyondThem) {
    // Handed over before the menu entry is triggered, because the dialog is filled in and accepted
    // while trigger() is still running.
    beim_dialog<NeuesTurnierDialog>([](NeuesTurnierDialog& d) {
        d.spieler.setValue(8);
        d.schweizer.setChecked(true);
        EXPECT_TRUE(d.geplante.isEnabled()) << "the Swiss system plans its rounds";
        EXPECT_EQ(d.geplante.text(), QStringLiteral("offen"));
        d.geplante.setValue(1);
        d.seed.setText(QStringLiteral("5"));
        d.accept();
    });
    fenster->menue().neues_turnier.trigger();
    aktivieren();
    ASSERT_EQ(tl().geplante_runden(), 1);
    taste(Qt::Key_F5);
    EXPECT_EQ(pult().kopfzeile_runde().text(), QStringLiteral("Runde 1 von 1"));
    // Eight players make two tables. Both must be complete, since F5 with an open table would ask
    // first.
    for (int t = 0; t < 2; ++t) tisch_eintippen(QStringLiteral("60"), QStringLiteral("40"));
    ASSERT_TRUE(tl().runde(1).vollstaendig());
    taste(Qt::Key_F5);
    EXPECT_EQ(tl().gezogene_runden(), 2) << "the planned rounds are no limit";
    EXPECT_EQ(pult().kopfzeile_runde().text(), QStringLiteral("Runde 2 (geplant: 1)"));
}

// The standings must not wait for the end of the round: with one of four tables entered they
// already count its points and call themselves an interim state.
TEST_F(Pultabend, TheStandingsBesideTheRoundTakeEachTableAsItIsEntered) {
    neues_turnier(16, 31);
    taste(Qt::Key_F5);
    ASSERT_EQ(tafel().aktuell(), 0);
    tisch_eintippen(QStringLiteral("60"), QStringLiteral("40"));
    ASSERT_FALSE(tl().runde(1).vollstaendig());
    const Rangliste& stand = pult().ranglistenmodell().stand();
    EXPECT_EQ(stand.nach_runde, 1);
    EXPECT_EQ(pult().ranglistentitel().text(), QStringLiteral("Zwischenstand in Runde 1"));
    // The seats are in team order, 0 and 1 for Team A, 2 and 3 for Team B. With 60 to 40 the first
    // two players have 60 points and the other two 40.
    const auto& sitze = tl().runde(1).tische[0].sitze;
    std::map<int, std::int32_t> spielpunkte;
    for (const Ranglistenzeile& z : stand.zeilen) spielpunkte[z.nr] = z.spielpunkte;
    for (std::size_t s = 0; s < sitze.size(); ++s) {
        EXPECT_EQ(spielpunkte[sitze[s]], s < 2 ? 60 : 40) << "seat " << s + 1;
    }
    EXPECT_EQ(stand.zeilen.front().spielpunkte, 60) << "the winners of table 1 lead already";
    // 16 players less the 4 at table 1 leaves 12 with no points.
    int ohne = 0;
    for (const auto& [nr, p] : spielpunkte) ohne += p == 0 ? 1 : 0;
    EXPECT_EQ(ohne, 12) << "the players at open tables have nothing yet";
}

TEST_F(Pultabend, ShiftTabGoesBackAndEscRestoresTheField) {
    neues_turnier(12, 7);
    taste(Qt::Key_F5);
    tisch_eintippen(QStringLiteral("60"), QStringLiteral("40"));
    ASSERT_EQ(tafel().aktuell(), 1);
    druecken(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), &tafel().feld_a()) << "Shift+Tab from Team A goes to the table before, at its Team A";
    EXPECT_EQ(tafel().aktuell(), 0);
    EXPECT_EQ(tafel().feld_a().text(), QStringLiteral("60"));
    // Table 1 is recorded as 60 to 40, so Esc has a value to go back to; the 777 is typed but
    // never confirmed.
    tippen(QStringLiteral("777"));
    druecken(Qt::Key_Escape);
    EXPECT_EQ(tafel().feld_a().text(), QStringLiteral("60")) << "Esc brings back what is recorded";
    druecken(Qt::Key_Tab);
    ASSERT_EQ(fokus(), &tafel().feld_b());
    druecken(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), &tafel().feld_a());
    // Going through both fields with Tab and Shift+Tab has left the recorded result as it was.
    EXPECT_EQ(tl().runde(1).tische[0].ergebnis->b, 40);
}

// Wherever a move lands, the next "A Tab B Enter" fills A, then B, of one table: never B first,
// which would store the two teams' points the wrong way round.
TEST_F(Pultabend, EveryWayOfMovingLandsInFieldASoThatTheNextEntryFillsOneTable) {
    neues_turnier(24, 17);
    taste(Qt::Key_F5);
    ASSERT_EQ(tl().runde(1).tische.size(), 6u);
    // visualRect gives coordinates of the viewport, so the click goes there and not to the table
    // widget, whose origin differs by its headers and frame.
    const auto klick = [this](int zeile, int spalte) {
        const QRect zelle = tafel().visualRect(tafel().modell().index(zeile, spalte));
        QTest::mouseClick(tafel().viewport(), Qt::LeftButton, {}, zelle.center());
        QCoreApplication::processEvents();
    };
    // von and von_b say where a case starts and ziel where it must end, all as indexes from 0.
    // That is why typing 5 after Ctrl+G ends at 4. A start in field B matters most, since the
    // focus must still come out in field A.
    const struct {
        const char* weg;
        int von;
        bool von_b;
        std::function<void()> gehen;
        int ziel;
    } faelle[] = {
        {"Enter after a table's points", 0, false, [&] { tisch_eintippen(QStringLiteral("60"), QStringLiteral("40")); }, 1},
        {"Tab from an unchanged field B", 1, true, [&] { druecken(Qt::Key_Tab); }, 2},
        {"Shift+Tab from field A", 3, false, [&] { druecken(Qt::Key_Tab, Qt::ShiftModifier); }, 2},
        {"Shift+Tab from field B", 3, true, [&] { druecken(Qt::Key_Tab, Qt::ShiftModifier); }, 3},
        {"Down from field B", 1, true, [&] { druecken(Qt::Key_Down); }, 2},
        {"Down from field A", 4, false, [&] { druecken(Qt::Key_Down); }, 5},
        {"Up from field B", 3, true, [&] { druecken(Qt::Key_Up); }, 2},
        {"Up from field A", 2, false, [&] { druecken(Qt::Key_Up); }, 1},
        {"Ctrl+G and a table's number", 0, true, [&] {
             druecken(Qt::Key_G, Qt::ControlModifier);
             tippen(QStringLiteral("5"));
             druecken(Qt::Key_Return);
         }, 4},
        {"a click on another table's points B", 0, true, [&] { klick(3, Rundenmodell::spalte_b); }, 3},
        {"a click on another table's Team B", 0, true, [&] { klick(5, Rundenmodell::spalte_team_b); }, 5},
    };
    // The cases share one tournament, so a target may already have a result: four of them end at
    // index 2. Up and Down go to the neighbouring table whether or not it has been entered.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.weg);
        tafel().gehe_zu(f.von, f.von_b);
        f.gehen();
        EXPECT_EQ(tafel().aktuell(), f.ziel);
        EXPECT_EQ(fokus(), &tafel().feld_a());
        // Two different numbers, so that an entry beginning in field B would show as swapped
        // points.
        tisch_eintippen(QStringLiteral("1230"), QStringLiteral("770"));
        const auto& e = tl().runde(1).tische[static_cast<std::size_t>(f.ziel)].ergebnis;
        ASSERT_TRUE(e);
        EXPECT_EQ(e->a, 1230);
        EXPECT_EQ(e->b, 770);
    }
}

// The menu's shortcuts work whichever of the desk's fields has the focus, and leave its text alone.
TEST_F(Pultabend, MenuShortcutsWorkWhileAFieldHasTheFocus) {
    neues_turnier(8, 3);
    taste(Qt::Key_F5);
    // Counts how often the action itself is triggered, which shows that the shortcut got past the
    // field with the focus.
    QSignalSpy uhr(&fenster->rundenuhr().oeffnen, &QAction::triggered);
    const struct { const char* feld; QLineEdit* f; } felder[] = {
        {"Team A", &tafel().feld_a()}, {"Team B", &tafel().feld_b()}, {"jump", &pult().tischsprung()}, {"search", &pult().suche()}};
    for (const auto& f : felder) {
        SCOPED_TRACE(f.feld);
        aktivieren();
        // Field B is reached through gehe_zu with its second argument set, which makes the first
        // table current and puts the focus in B in one step.
        if (f.f == &tafel().feld_b()) tafel().gehe_zu(0, true);
        else f.f->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(fokus(), f.f);
        f.f->clear();
        tippen(QStringLiteral("1"));
        // The spy keeps adding up over the four fields, so each case compares with the count just
        // before its own key press.
        const qsizetype vorher = uhr.size();
        druecken(Qt::Key_U, Qt::ControlModifier);
        EXPECT_EQ(uhr.size(), vorher + 1) << "Ctrl+U opens the round clock";
        EXPECT_EQ(f.f->text(), QStringLiteral("1")) << "and the field keeps what was typed";
        EXPECT_TRUE(fenster->rundenuhr().isVisible());
        // The clock's window has to go and the form has to be active again before the next field
        // is tried, because the keys are sent to the widget that has the focus.
        fenster->rundenuhr().hide();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }));
    }
}

TEST_F(Pultabend, ARefusedEntryKeepsTheFocusInItsFieldSelectedWithTheReasonBesideIt) {
    neues_turnier(8, 3);
    taste(Qt::Key_F5);
    // in_a names the field the focus must end in. 60 and 50 fail together because they make 110,
    // and that is reported at B. -1 and 101 do add up to 100 and are still refused as no result.
    const struct { const char *a, *b; bool in_a; const char* grund; } faelle[] = {
        {"60", "50", false, "passt nicht zusammen"},
        {"6x", "40", true, "keine Zahl (Punkte von Team A)"},
        {"60", "vierzig", false, "keine Zahl (Punkte von Team B)"},
        {"-1", "101", false, "kein Ergebnis"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.grund);
        tafel().gehe_zu(0);
        tisch_eintippen(QString::fromUtf8(f.a), QString::fromUtf8(f.b));
        QLineEdit& feld = f.in_a ? tafel().feld_a() : tafel().feld_b();
        EXPECT_EQ(fokus(), &feld);
        EXPECT_EQ(feld.selectedText(), feld.text()) << "selected whole, to type over";
        EXPECT_TRUE(tafel().meldung().isVisible());
        EXPECT_THAT(tafel().meldung().text().toStdString(), HasSubstr(f.grund));
        EXPECT_EQ(tafel().aktuell(), 0);
        EXPECT_FALSE(tl().runde(1).tische[0].ergebnis);
    }
    EXPECT_TRUE(nachfrage->meldungen.empty()) << "beside the field, not in a dialog";
    // Typing the right value over it takes it and moves on.
    tafel().gehe_zu(0, true);
    tippen(QStringLiteral("40"));
    // A is filled in without typing, so the focus stays in B and Enter there finds 60 and 40
    // complete.
    tafel().feld_a().setText(QStringLiteral("60"));
    druecken(Qt::Key_Return);
    EXPECT_TRUE(tl().runde(1).tische[0].ergebnis);
    EXPECT_FALSE(tafel().meldung().isVisible());

    // A reason longer than the round is wide wraps beside the field instead of being cut off.
    tafel().gehe_zu(1);
    tafel().ablehnen(QStringLiteral("Die Datei Herbst.vdt ist gesperrt von vemdo-turnier, Prozess 12956 auf kasse. Sie ist nur zum "
                                    "Lesen geöffnet; Änderungen werden nicht gespeichert."));
    QCoreApplication::processEvents();
    const QLabel& m = tafel().meldung();
    ASSERT_TRUE(m.isVisible());
    EXPECT_LE(m.geometry().right(), tafel().viewport()->width());
    EXPECT_TRUE(m.wordWrap() || m.sizeHint().width() <= m.width()) << "one line only where it fits";
    // heightForWidth is the height the wrapped text needs at the width it was given; a label lower
    // than that would cut off its last lines.
    EXPECT_LE(m.heightForWidth(m.width()), m.height()) << "every line of it shown";
}

TEST_F(Pultabend, ARefusalUnderATableLeavesTheNextTableInSight) {
    neues_turnier(16, 5);
    taste(Qt::Key_F5);
    // Measured before any message appears. The message gets its room from the row it belongs to,
    // so that row must come back to this height after Esc, and the row below must keep it
    // throughout.
    const int hoehe = tafel().rowHeight(1);
    // With four tables, index 0 and index 2 both have a table below them that could be covered.
    for (const int t : {0, 2}) {
        SCOPED_TRACE(t);
        tafel().gehe_zu(t);
        tisch_eintippen(QStringLiteral("60"), QStringLiteral("50"));
        const QLabel& m = tafel().meldung();
        ASSERT_TRUE(m.isVisible());
        const QRect naechste = tafel().visualRect(tafel().modell().index(t + 1, Rundenmodell::spalte_team_a));
        EXPECT_FALSE(m.geometry().intersects(naechste)) << "the next table's row is not covered";
        EXPECT_EQ(tafel().rowHeight(t + 1), hoehe);
        EXPECT_FALSE(tafel().feld_b().geometry().intersects(m.geometry())) << "nor the field it is about";
        druecken(Qt::Key_Escape);
        EXPECT_FALSE(m.isVisible());
        EXPECT_EQ(tafel().rowHeight(t), hoehe) << "the row back to its height";
    }
}

TEST_F(Pultabend, TabFollowsTheReadingOrderFromTheRoundSelectorToTheEntry) {
    neues_turnier(8, 3);
    taste(Qt::Key_F5);
    pult().rundenwahl().setFocus(Qt::OtherFocusReason);
    // In the order expected for Tab. Each step first makes sure that the one before ended in the
    // right place, so a failure points at the link that is broken.
    QWidget* const reihe[] = {&pult().rundenwahl(), &pult().tischsprung(), &pult().suche(), &tafel().feld_a()};
    for (std::size_t i = 1; i < std::size(reihe); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(fokus(), reihe[i - 1]);
        druecken(Qt::Key_Tab);
        EXPECT_EQ(fokus(), reihe[i]);
    }
    // Set anew, because the loop ends in field A, and Shift+Tab there belongs to the round's table
    // and leads to the table before.
    pult().suche().setFocus(Qt::OtherFocusReason);
    druecken(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(fokus(), &pult().tischsprung()) << "and back";
}

TEST_F(Pultabend, CtrlGJumpsToATableByNumber) {
    neues_turnier(20, 11);
    taste(Qt::Key_F5);
    druecken(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(fokus(), &pult().tischsprung());
    tippen(QStringLiteral("4"));
    druecken(Qt::Key_Return);
    EXPECT_EQ(fokus(), &tafel().feld_a());
    // The number typed counts from 1: 4 is index 3.
    EXPECT_EQ(tafel().aktuell(), 3);
    tisch_eintippen(QStringLiteral("70"), QStringLiteral("30"));
    EXPECT_TRUE(tl().runde(1).tische[3].ergebnis);
    // Goes on forwards, although tables 1 to 3 are still open behind it.
    EXPECT_EQ(tafel().aktuell(), 4) << "on from the table jumped to";

    druecken(Qt::Key_G, Qt::ControlModifier);
    // Twenty players make five tables, so 9 lies outside, and the status line names the range that
    // is allowed.
    tippen(QStringLiteral("9"));
    druecken(Qt::Key_Return);
    EXPECT_EQ(fokus(), &pult().tischsprung()) << "no such table: the jump field keeps the focus";
    EXPECT_THAT(pult().statuszeile().text().toStdString(), HasSubstr("1 bis 5"));
}

TEST_F(Pultabend, F5WithAnOpenTableAsksWithNoAsTheDefault) {
    neues_turnier(8, 5);
    taste(Qt::Key_F5);
    tisch_eintippen(QStringLiteral("60"), QStringLiteral("40"));
    // offene_tische() gives table numbers from 1, not indexes: 2 is the table at index 1.
    ASSERT_EQ(tl().offene_tische(), std::vector<int>{2});
    // The real message box takes the place of the fixture's scripted one, since the default button
    // exists only there.
    fenster->steuerung().akte().setNachfrage(std::make_unique<NachfrageBox>(form));
    QString vorgabe;
    bool gefragt = false;
    // The question holds up the F5 press below until it is answered, so the answer has to be
    // queued before it. The timer runs inside the event loop of the box. If no box comes up, the
    // lambda leaves at once and gefragt stays false.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        gefragt = true;
        vorgabe = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);  // Enter takes the default
    });
    taste(Qt::Key_F5);
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(vorgabe, QStringLiteral("Nein"));
    EXPECT_EQ(tl().gezogene_runden(), 1) << "Enter at the question draws nothing";
    EXPECT_FALSE(tl().runde(1).tische[1].ergebnis);
}

TEST_F(Pultabend, CtrlPPrintsTheRoundsTableCardsAndNoticeWithoutAQuestion) {
    neues_turnier(16, 21);
    taste(Qt::Key_F5);
    const QString pdf = QString::fromStdString((temp.pfad / "druck.pdf").string());
    UnterlagenDruck& druck = fenster->unterlagen().druck();
    druck.drucker().setOutputFileName(pdf);  // the printer writes into a file here
    bool gefragt = false;
    // Notes that it was called and returns an empty choice, so no selection made here can be
    // behind the file that is printed.
    druck.setWahlfrage([&](UnterlagenDialog::Zweck, const Unterlagen&) {
        gefragt = true;
        return std::optional<Unterlagenwahl>{};
    });
    // Ctrl+P belongs to one action at a time, this one at the desk and "Drucken…" at the form. If
    // two active actions had the same shortcut, Qt would treat it as ambiguous and trigger
    // neither.
    EXPECT_EQ(fenster->unterlagen().runde_drucken.shortcut(), QKeySequence(QKeySequence::Print));
    druecken(Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(gefragt) << "no choice asked for";
    EXPECT_EQ(fokus(), &tafel().feld_a()) << "and the entry keeps the focus";
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_THAT(pult().statuszeile().text().toStdString(), HasSubstr("Tischkarten und Aushang gedruckt"));

    // At the form Ctrl+P is "Drucken…" with its choice, as the form has it.
    fenster->menue().tabellenformular.setChecked(true);
    EXPECT_EQ(fenster->unterlagen().drucken.shortcut(), QKeySequence(QKeySequence::Print));
    EXPECT_TRUE(fenster->unterlagen().runde_drucken.shortcut().isEmpty());
}

// Which documents Ctrl+P prints, as the user writes it into the settings file.
TEST(Schnelldruck, TheSettingNamesTheDocumentsAndAnythingElseLeavesTheDefault) {
    const std::vector<Unterlage> vorgabe = {Unterlage::tischkarten, Unterlage::aushang};
    // Names that are not known and repeats are dropped, and capitals count: "rangliste, unbekannt,
    // Aushang, rangliste" leaves just the standings. If no name is left over, the default applies,
    // as it does without the line.
    const struct { const char* zeile; std::vector<Unterlage> arten; } faelle[] = {
        {nullptr, vorgabe},
        {"unterlagen=platzliste", {Unterlage::platzliste}},
        {"unterlagen=tischkarten, laufzettel, aushang", {Unterlage::tischkarten, Unterlage::laufzettel, Unterlage::aushang}},
        {"unterlagen=rangliste, unbekannt, Aushang, rangliste", {Unterlage::rangliste}},
        {"unterlagen=unbekannt", vorgabe},
        {"unterlagen=", vorgabe},
    };
    const QString datei = QSettings().fileName();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile ? f.zeile : "(none)");
        // Clears what the previous case left in the settings before the file is written by hand.
        QSettings().clear();
        // The folder of the settings file may not exist yet, and opening a file does not create
        // it.
        QDir().mkpath(QFileInfo(datei).absolutePath());
        QFile ini(datei);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (f.zeile) ini.write(QByteArray("[schnelldruck]\n") + f.zeile + "\n");
        ini.close();
        // The file was written without QSettings knowing of it; sync() makes it read the file
        // again.
        QSettings().sync();
        EXPECT_EQ(UnterlagenDruck::schnelldruck_arten(), f.arten);
    }
    QSettings().clear();
}

TEST_F(Pultabend, OpeningAFileWithOpenTablesPutsTheFocusInTheFirstOfThem) {
    // The settings are built by a lambda called on the spot, so they can be passed as an argument
    // without a variable of their own.
    Neuanlage n = Turnierleitung::anlegen(16, [] {
        Turniervorgaben v;
        v.seed = 9;
        return v;
    }());
    ASSERT_TRUE(n.turnier);
    Turnierleitung& t = *n.turnier;
    ASSERT_TRUE(t.naechste_runde_auslosen());
    // Each entry is round, table, points of Team A, points of Team B. Table 3 is left out and
    // table 4 is done, so the focus must stop at the gap, index 2, and not behind the last result.
    ASSERT_TRUE(t.ergebnisse_eintragen({{1, 1, 60, 40}, {1, 2, 60, 40}, {1, 4, 60, 40}}));
    const QString pfad = QString::fromStdString((temp.pfad / "Stadtmeisterschaft.vdt").string());
    ASSERT_EQ(turnier_speichern(t, pfad.toStdString()), Schreibergebnis::geschrieben);

    fenster->steuerung().akte().datei_oeffnen(pfad);
    aktivieren();
    EXPECT_EQ(fokus(), &tafel().feld_a());
    EXPECT_EQ(tafel().aktuell(), 2) << "table 3 is the first without a result";
    EXPECT_EQ(pult().kopfzeile_stand().text(), QStringLiteral("3 von 4 Tischen eingetragen"));
    EXPECT_THAT(form->windowTitle().toStdString(), HasSubstr("Stadtmeisterschaft.vdt"));
    EXPECT_EQ(fenster->steuerung().akte().zuletzt().dateien().value(0), pfad);
    EXPECT_TRUE(teile(*form).Tabelle_Edit.isReadOnly()) << "the box shows the tournament and takes no typing";
}

TEST_F(Pultabend, TheHeaderNamesTheEveningTablesWithAResultAreMarkedAndADoubleClickShowsAPlayersRounds) {
    Turniervorgaben v;
    v.seed = 12;
    // Ten players make two tables and leave two without a seat, the byes checked further down.
    Neuanlage n = Turnierleitung::anlegen(10, v);
    ASSERT_TRUE(n.turnier);
    Turnierleitung& t = *n.turnier;
    Turnierangaben angaben;
    angaben.titel = "Weihnachtsturnier";
    // Kept as year, month and day, but shown in the header as 25.12.2026.
    angaben.datum = "2026-12-25";
    angaben.ort = "Vereinsheim Lindenhof";
    ASSERT_TRUE(t.angaben_setzen(angaben));
    ASSERT_TRUE(t.naechste_runde_auslosen());
    ASSERT_TRUE(t.ergebnisse_eintragen({{1, 1, 60, 40}}));
    const QString pfad = QString::fromStdString((temp.pfad / "Weihnachten.vdt").string());
    ASSERT_EQ(turnier_speichern(t, pfad.toStdString()), Schreibergebnis::geschrieben);
    fenster->steuerung().akte().datei_oeffnen(pfad);
    aktivieren();

    EXPECT_EQ(pult().kopfzeile_titel().text(), QStringLiteral("Weihnachtsturnier"));
    EXPECT_THAT(pult().kopfzeile_unterzeile().text().toStdString(), HasSubstr("25.12.2026"));
    EXPECT_THAT(pult().kopfzeile_unterzeile().text().toStdString(), HasSubstr("Vereinsheim Lindenhof"));
    EXPECT_EQ(pult().kopfzeile_stand().text(), QStringLiteral("1 von 2 Tischen eingetragen"));

    // Table 1 has its result, table 2 is being entered: each marked in a colour of its own.
    Rundenmodell& m = tafel().modell();
    ASSERT_EQ(tafel().aktuell(), 1);
    // An invalid QVariant means that the model sets no background, so the two isValid() checks
    // must hold before the colours can be compared.
    const QVariant eingetragen = m.data(m.index(0, Rundenmodell::spalte_team_a), Qt::BackgroundRole);
    const QVariant aktuell = m.data(m.index(1, Rundenmodell::spalte_team_a), Qt::BackgroundRole);
    ASSERT_TRUE(eingetragen.isValid());
    ASSERT_TRUE(aktuell.isValid());
    EXPECT_NE(eingetragen.value<QBrush>().color(), aktuell.value<QBrush>().color());
    // Table 2 is no longer the current one after this, and it has no result either, so neither
    // mark applies to it.
    tafel().gehe_zu(0);
    EXPECT_FALSE(m.data(m.index(1, Rundenmodell::spalte_team_a), Qt::BackgroundRole).isValid()) << "open and not entered: unmarked";

    // The two byes below the round.
    ASSERT_EQ(m.freilose().size(), 2u);
    EXPECT_TRUE(pult().freilose().isVisible());
    for (const Rundenmodell::Spieler& s : m.freilose()) EXPECT_THAT(pult().freilose().text().toStdString(), HasSubstr(s.name.toStdString()));

    // A double click on a player of the standings shows his rounds.
    const Ranglistenzeile& erster = pult().ranglistenmodell().stand().zeilen.front();
    QString gezeigt;
    // The dialog is read and accepted while the double click is still being handled, so gezeigt is
    // filled by the time it is compared.
    beim_dialog<SpielerrundenDialog>([&](SpielerrundenDialog& d) {
        gezeigt = d.titel.text();
        d.accept();
    });
    const QRect zelle = pult().rangliste().visualRect(pult().ranglistenmodell().index(0, Ranglistenmodell::spalte_name));
    // The first click of the two, as a mouse sends it: the view opens only what was pressed.
    QTest::mouseClick(pult().rangliste().viewport(), Qt::LeftButton, {}, zelle.center());
    QTest::mouseDClick(pult().rangliste().viewport(), Qt::LeftButton, {}, zelle.center());
    EXPECT_THAT(gezeigt.toStdString(), HasSubstr(tl().teilnehmer_nr(erster.nr)->name));
}

// At the desk's least size the standings shorten long names rather than hide the points.
TEST_F(Pultabend, NarrowStandingsKeepTheirPointsInSight) {
    std::vector<Namenseintrag> namen;
    // Numbers at the end keep the sixty long names apart, and each entry has a long club as well,
    // so both columns compete for the width.
    for (int i = 1; i <= 60; ++i)
        namen.push_back({"Maximiliane Friederike von Hohenstein-" + std::to_string(i), "Kartenfreunde Oberes Auental e. V."});
    Turniervorgaben v;
    v.seed = 8;
    Neuanlage n = Turnierleitung::anlegen(namen, v);
    ASSERT_TRUE(n.turnier);
    ASSERT_TRUE(n.turnier->naechste_runde_auslosen());
    const QString pfad = QString::fromStdString((temp.pfad / "Lang.vdt").string());
    ASSERT_EQ(turnier_speichern(*n.turnier, pfad.toStdString()), Schreibergebnis::geschrieben);
    fenster->steuerung().akte().datei_oeffnen(pfad);
    const struct { int breite, hoehe; } groessen[] = {{1024, 700}, {1366, 768}, {1920, 1080}};
    for (const auto& g : groessen) {
        SCOPED_TRACE(g.breite);
        form->resize(g.breite, g.hoehe);
        QCoreApplication::processEvents();
        const QHeaderView& kopf = *pult().rangliste().horizontalHeader();
        // length() is the sum of all column widths; if it is no larger than the viewport, no
        // column is pushed out on the right.
        EXPECT_LE(kopf.length(), pult().rangliste().viewport()->width()) << "no column beyond the right edge";
        EXPECT_GT(kopf.sectionSize(Ranglistenmodell::spalte_name), kopf.sectionSize(Ranglistenmodell::spalte_siegpunkte));
        const int ziffer = pult().rangliste().fontMetrics().horizontalAdvance(u'0');
        // Measured in widths of a digit, so the limit moves with the font in use: 6 digits at a
        // width of 1024, 10 at the larger sizes.
        EXPECT_GE(kopf.sectionSize(Ranglistenmodell::spalte_verein), (g.breite > 1024 ? 10 : 6) * ziffer) << "the club readable, not one or two letters";
    }
}

// At the desk's least width the notice of a correction and both halves of the status line are
// shown whole, each beside the other.
TEST_F(Pultabend, TheCorrectionNoticeAndTheStatusLineAreWholeAtTheLeastWidth) {
    neues_turnier(16, 13);
    taste(Qt::Key_F5);
    // All four tables of round 1 are entered so that round 2 can be drawn without a question; only
    // then is a change in round 1 a correction.
    for (int t = 0; t < 4; ++t) tisch_eintippen(QStringLiteral("60"), QStringLiteral("40"));
    taste(Qt::Key_F5);
    // Does what a choice by the user would do. Index 0 is round 1.
    emit pult().rundenwahl().activated(0);
    ASSERT_FALSE(pult().korrekturhinweis().text().isEmpty());
    pult().status_setzen(QStringLiteral("Tisch 12 meldet: bestätigt von beiden Teams, übernommen und gespeichert in abend.vdt"));
    pult().telefone_setzen(QStringLiteral("Runde 3: 12 von 70 Tischen bestätigt, 1 Widerspruch, 2 warten auf „Übernehmen“ · 40 Telefone"));
    const struct { int breite, hoehe; } groessen[] = {{1024, 700}, {1366, 768}};
    for (const auto& g : groessen) {
        SCOPED_TRACE(g.breite);
        form->resize(g.breite, g.hoehe);
        QCoreApplication::processEvents();
        for (const QLabel* l : {&pult().korrekturhinweis(), &pult().statuszeile(), &pult().telefonzeile()}) {
            SCOPED_TRACE(l->objectName().toStdString());
            EXPECT_TRUE(l->isVisible());
            // Turns the label's right edge into coordinates of the desk, since the labels need not
            // be direct children of it.
            EXPECT_LE(l->mapTo(&pult(), QPoint(l->width(), 0)).x(), pult().width());
            // A text counts as whole in two ways: it fits on one line, or it wraps and all its
            // lines fit the height.
            EXPECT_TRUE(l->sizeHint().width() <= l->width() || (l->wordWrap() && l->heightForWidth(l->width()) <= l->height()))
                << "every word of it shown";
        }
        EXPECT_FALSE(pult().statuszeile().geometry().intersects(pult().telefonzeile().geometry())) << "the two halves apart";
    }
}

// The desk comes up maximised the first time, later as it was left; the form keeps its own
// frame, also for the next start after closing at the desk.
TEST_F(Pultabend, TheDeskComesUpMaximisedFirstThenAsItWasLeftAndTheFormKeepsItsFrame) {
    const Fenstergedaechtnis gedaechtnis(*form, &pult());
    // Read before the tournament brings up the desk, so it is the form's own frame and the size
    // expected each time the form comes back.
    const QRect formrahmen = form->geometry();
    ASSERT_FALSE(form->isMaximized());
    neues_turnier(8, 3);
    ASSERT_TRUE(pult().isVisible());
    // Waited for, since a change of window state may arrive only with a later event.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->isMaximized(); })) << "the first time maximised";
    form->showNormal();
    const QRect pultrahmen(40, 30, 1040, 710);  // no smaller than the desk needs
    form->setGeometry(pultrahmen);
    QTest::qWait(1);
    // Read back instead of taking pultrahmen, since the platform may adjust a geometry that was
    // asked for. The return to the desk is measured against what really came out.
    const QRect gelassen = form->geometry();

    // One menu entry switches both ways, so the steps depend on their order: they start at the
    // desk and alternate from there.
    const struct { const char* schritt; bool pult; QRect rahmen; } faelle[] = {
        {"to the form", false, formrahmen}, {"back to the desk", true, gelassen}, {"to the form again", false, formrahmen}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.schritt);
        fenster->menue().tabellenformular.trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(pult().isVisible(), f.pult);
        // Only the size is compared; where the window stands on the screen is left open.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->geometry().size() == f.rahmen.size(); }))
            << form->width() << "x" << form->height();
        EXPECT_FALSE(form->isMaximized());
    }
    fenster->menue().tabellenformular.trigger();
    ASSERT_TRUE(pult().isVisible());
    // Closed while the desk is up, when the window has the desk's size and not the form's.
    QCloseEvent schliessen;
    QCoreApplication::sendEvent(form, &schliessen);
    QWidget naechster_start;
    // Set up for a new window without a desk, which must take its size from what was remembered
    // for the form.
    const Fenstergedaechtnis wieder(naechster_start);
    EXPECT_EQ(naechster_start.size(), formrahmen.size()) << "the next start without a tournament: the form as laid out";
}

TEST_F(Pultabend, WithoutATournamentTheWindowIsTheFormAndTheViewMenuSwitches) {
    EXPECT_FALSE(pult().isVisible());
    EXPECT_TRUE(teile(*form).Optionen.isVisible());
    EXPECT_EQ(steuerung().statuszeile().text(), QStringLiteral("Ein Turnier beginnen: Datei → Neues Turnier (Strg+N)"));
    EXPECT_FALSE(teile(*form).Tabelle_Edit.isReadOnly());

    neues_turnier(10, 2);
    taste(Qt::Key_F5);
    EXPECT_TRUE(pult().isVisible());
    // The desk fills the window below the menu bar: it starts at the bar's height and is lower
    // than the window by the same amount.
    EXPECT_EQ(pult().geometry(), QRect(0, fenster->menue().hoehe(), form->width(), form->height() - fenster->menue().hoehe()));
    // The desk has to follow a new window size, unlike the form's page control, which keeps its
    // 785 by 522.
    form->resize(form->width() + 200, form->height() + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(pult().width(), form->width()) << "the desk grows with the window";

    druecken(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(pult().isVisible());
    EXPECT_TRUE(teile(*form).Optionen.isVisible());
    // With a round drawn, the form comes up on the page of the round and not on "Tabelle", its
    // page at the start.
    EXPECT_EQ(teile(*form).Optionen.currentWidget(), &teile(*form).Tab_Runde);
    fenster->menue().tabellenformular.trigger();
    EXPECT_TRUE(pult().isVisible());
    EXPECT_EQ(fokus(), &tafel().feld_a());
}

// The form behind the desk is brought up to date when it is shown, not at every result.
TEST_F(Pultabend, ResultsEnteredAtTheDeskAreInTheFormOnceItIsShown) {
    neues_turnier(8, 3);
    taste(Qt::Key_F5);
    tisch_eintippen(QStringLiteral("60"), QStringLiteral("40"));
    ASSERT_TRUE(tl().runde(1).tische[0].ergebnis);
    // Ctrl+T leaves the desk for the form, and that is the moment when the result is carried over
    // into the form's own state.
    druecken(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(teile(*form).Optionen.isVisible());
    EXPECT_EQ(form->turnier().tisch(1, 1).resultat_a, 60);
    EXPECT_EQ(form->turnier().tisch(1, 1).resultat_b, 40);
    // Table 2 has not been entered yet and must arrive as a table without a result, not as 0 to 0.
    EXPECT_EQ(form->turnier().tisch(1, 2).resultat_a, kein_resultat);

    // Back at the desk, the second table; the form shown again has both.
    fenster->menue().tabellenformular.trigger();
    ASSERT_TRUE(pult().isVisible());
    tisch_eintippen(QStringLiteral("30"), QStringLiteral("70"));
    ASSERT_TRUE(tl().runde(1).vollstaendig());
    fenster->menue().tabellenformular.trigger();
    EXPECT_EQ(form->turnier().tisch(1, 2).resultat_b, 70);
    // Worked out from the tournament itself, so that the victory points in the form are compared
    // with a second source and not with themselves.
    const Rangliste nach_1 = turnier_rangliste(tl(), 1);
    for (const Ranglistenzeile& z : nach_1.zeilen) EXPECT_EQ(form->turnier().sp(z.nr).siegpunkte, z.siegpunkte) << z.nr;
}

TEST_F(Pultabend, TheSearchFiltersRoundAndStandingsAndAnEarlierRoundSaysItIsACorrection) {
    neues_turnier(12, 13);
    taste(Qt::Key_F5);
    for (int t = 0; t < 3; ++t) tisch_eintippen(QStringLiteral("60"), QStringLiteral("40"));
    taste(Qt::Key_F5);
    ASSERT_EQ(tl().gezogene_runden(), 2);

    // Player number at the third seat of table 2, so that the filter must leave just row 1 of the
    // three rows.
    const int gesucht = tl().runde(2).tische[1].sitze[2];
    druecken(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(fokus(), &pult().suche());
    tippen(QString::number(gesucht));
    for (int z = 0; z < 3; ++z) EXPECT_EQ(tafel().isRowHidden(z), z != 1) << z;
    int sichtbar = 0;
    // The filter hides rows of the view and leaves the model as it is, so the visible ones have to
    // be counted and rowCount() cannot tell.
    for (int z = 0; z < pult().ranglistenmodell().rowCount(); ++z) sichtbar += pult().rangliste().isRowHidden(z) ? 0 : 1;
    EXPECT_EQ(sichtbar, 1);
    druecken(Qt::Key_Escape);
    EXPECT_TRUE(pult().suche().text().isEmpty());
    EXPECT_FALSE(tafel().isRowHidden(0));

    EXPECT_TRUE(pult().korrekturhinweis().text().isEmpty());
    emit pult().rundenwahl().activated(0);
    EXPECT_EQ(pult().runde(), 1);
    EXPECT_EQ(pult().korrekturhinweis().text(),
              QStringLiteral("Runde 2 ist schon ausgelost; die Korrektur ändert die Rangliste, nicht die Auslosung."));
    tafel().gehe_zu(0);
    // Replaces the 60 to 40 recorded before. Round 2 is already drawn and must still be there
    // afterwards.
    tisch_eintippen(QStringLiteral("100"), QStringLiteral("0"));
    EXPECT_EQ(tl().runde(1).tische[0].ergebnis->a, 100) << "a correction of the earlier round";
    EXPECT_EQ(tl().gezogene_runden(), 2);
}

TEST_F(Pultabend, RecentFilesKeepTheLastEightNewestFirst) {
    ZuletztGeoeffnet& z = fenster->steuerung().akte().zuletzt();
    // After ten files a list of eight holds t10 down to t3. Adding t5 again moves it to the front
    // instead of storing it twice, which gives t5, t10, t9, t8, t7, t6, t4, t3.
    for (int i = 1; i <= 10; ++i) z.hinzufuegen(QStringLiteral("/tmp/t%1.vdt").arg(i));
    z.hinzufuegen(QStringLiteral("/tmp/t5.vdt"));
    const QStringList d = z.dateien();
    ASSERT_EQ(d.size(), ZuletztGeoeffnet::anzahl);
    EXPECT_EQ(d.front(), QStringLiteral("/tmp/t5.vdt"));
    EXPECT_EQ(d[1], QStringLiteral("/tmp/t10.vdt"));
    EXPECT_FALSE(d.contains(QStringLiteral("/tmp/t2.vdt")));
    EXPECT_EQ(fenster->menue().zuletzt()->actions().size(), ZuletztGeoeffnet::anzahl);
    EXPECT_THAT(QSettings().fileName().toStdString(), HasSubstr(qgetenv("HOME").toStdString())) << "never the user's settings";
    QSettings().clear();
}

}  // namespace
}  // namespace vemdo

namespace vemdo {
namespace {

using testing::HasSubstr;

TEST_F(Turnierfenster, NewTournamentStartsInTheNameFieldAndRemembersTheLastScoring) {
    // Values for a scoring of its own, so that finding them again in the second dialog means that
    // they were remembered from the first.
    FesteEinstellungen w;
    w.v_sieg = 2;
    w.v_sieg_1000 = 3;
    w.v_unentschieden = 1;
    w.v_siegpdiff = 4;
    w.v_tausch_summenoptimiert = false;
    bool im_titel = false;
    beim_dialog<NeuesTurnierDialog>([&](NeuesTurnierDialog& d) {
        im_titel = d.focusWidget() == &d.angaben.titel;
        d.wertung.setzen(w);
        d.accept();
    });
    fenster->menue().neues_turnier.trigger();
    EXPECT_TRUE(im_titel) << "the dialog opens with the focus in the tournament's name";
    ASSERT_NE(steuerung().turnier(), nullptr);

    FesteEinstellungen beim_naechsten;
    beim_dialog<NeuesTurnierDialog>([&](NeuesTurnierDialog& d) { beim_naechsten = d.wertung.werte(); });
    // Queued before the second dialog is asked for: the first tournament has not been saved, and
    // the question about it is answered by discarding it.
    nachfrage->antworten.push_back(Nachfrage::Antwort::verwerfen);
    fenster->menue().neues_turnier.trigger();
    EXPECT_EQ(beim_naechsten.v_sieg, 2);
    EXPECT_EQ(beim_naechsten.v_sieg_1000, 3);
    EXPECT_EQ(beim_naechsten.v_siegpdiff, 4);
    EXPECT_FALSE(beim_naechsten.v_tausch_summenoptimiert);
}

// The first tournament starts from the first preset and says which scoring it gets; a scoring
// without victory points says so in as many words.
TEST_F(Turnierfenster, TheFirstTournamentStartsFromTheFirstPresetAndTheDialogSaysWhichScoring) {
    QString vorlage, text;
    // Copied out while the dialog is open, as it is gone once trigger() returns.
    FesteEinstellungen angeboten;
    beim_dialog<NeuesTurnierDialog>([&](NeuesTurnierDialog& d) {
        vorlage = d.vorlage.currentText();
        text = d.wertung_info.text();
        angeboten = d.wertung.werte();
        d.spieler.setValue(8);
        d.accept();
    });
    fenster->menue().neues_turnier.trigger();
    ASSERT_NE(steuerung().turnier(), nullptr);
    EXPECT_EQ(vorlage, QStringLiteral("Vereinsabend"));
    EXPECT_THAT(text.toStdString(), HasSubstr("Vereinsabend: Sieg 2"));
    EXPECT_EQ(tl().wertung().v_sieg, 2) << "not 0 Siegpunkte for everybody";
    EXPECT_EQ(tl().wertung().v_freilos, 2);

    // What the fields show names the preset that holds it, else "Eigene Wertung".
    struct KeineWahl final : Dateiwahl {
        // An empty answer is what a cancelled file dialog gives. The new-tournament dialog takes a
        // Dateiwahl when it is built, and here no file is ever chosen.
        std::optional<QString> turnier_oeffnen() override { return {}; }
        std::optional<QString> turnier_speichern(const QString&) override { return {}; }
        std::optional<QString> namensliste_oeffnen() override { return {}; }
    } wahl;
    // Built directly and without the menu, so the preset it shows can only come from what the
    // dialog accepted above left behind.
    NeuesTurnierDialog d(wahl, 8, 7, 1, nullptr);
    EXPECT_EQ(d.vorlage.currentText(), QStringLiteral("Vereinsabend")) << "the one used last";
    // The steps build on one another. "Nur Spielpunkte" leaves no victory points; a 3 for a win on
    // top of that fits no preset, with 0 still standing for 1000 points and more; and setting the
    // first preset's values brings its name back, although nobody chose it by name.
    const struct { std::function<void()> tun; const char* vorlage; const char* text; } faelle[] = {
        {[&] { emit d.vorlage.activated(d.vorlage.findText(QStringLiteral("Nur Spielpunkte"))); }, "Nur Spielpunkte",
         "keine Siegpunkte, die Rangliste zählt nur Spielpunkte"},
        {[&] { d.wertung.sieg.setValue(3); }, "Eigene Wertung", "Eigene Wertung: Sieg 3, ab 1000 Punkten 0"},
        {[&] { d.wertung.setzen(eingebaute_wertungen().front().wertung); }, "Vereinsabend", "Vereinsabend: Sieg 2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.vorlage);
        f.tun();
        EXPECT_EQ(d.vorlage.currentText(), QString::fromUtf8(f.vorlage));
        EXPECT_THAT(d.wertung_info.text().toStdString(), HasSubstr(f.text));
    }
}

TEST(Wertungsvorlage, NamedScoringsAreKeptChosenAndDeleted) {
    // Presets from an earlier test would add to the counts below.
    QSettings().clear();
    struct KeineWahl final : Dateiwahl {
        std::optional<QString> turnier_oeffnen() override { return {}; }
        std::optional<QString> turnier_speichern(const QString&) override { return {}; }
        std::optional<QString> namensliste_oeffnen() override { return {}; }
    } wahl;
    FesteEinstellungen pokal;
    pokal.v_sieg = 2;
    pokal.v_freilos = 2;
    pokal.v_spielp_freilos = 50;
    {
        // This dialog lives in a block of its own and is gone before the next one is built, so
        // what the second one offers must have been stored.
        NeuesTurnierDialog d(wahl, 60, 7, 1, nullptr);
        EXPECT_EQ(d.vorlage.count(), 1 + static_cast<int>(eingebaute_wertungen().size())) << "the program's own presets only";
        d.wertung.setzen(pokal);
        // The slash in the name is deliberate data: QSettings takes it as a separator between
        // groups, so a name used as a key without care would come back changed.
        d.als_vorlage_speichern(QStringLiteral("Pokal/Herbst"));
        d.wertung.setzen(FesteEinstellungen{});
        d.als_vorlage_speichern(QStringLiteral("Vereinsabend"));
    }
    NeuesTurnierDialog d(wahl, 60, 7, 1, nullptr);
    ASSERT_EQ(d.vorlage.count(), 1 + static_cast<int>(eingebaute_wertungen().size()) + 1) << "Vereinsabend replaced by the user's";
    const int herbst = d.vorlage.findText(QStringLiteral("Pokal/Herbst"));
    // findText gives -1 for a name that is not there.
    ASSERT_GT(herbst, 0);
    emit d.vorlage.activated(herbst);
    EXPECT_EQ(d.wertung.werte().v_spielp_freilos, 50);
    EXPECT_EQ(d.wertung.werte().v_sieg, 2);
    // Sending activated does not by itself change the box's current entry, so the preset to delete
    // is selected first.
    d.vorlage.setCurrentIndex(herbst);
    d.vorlage_loeschen.click();
    // Asks the store and not the box: "Pokal/Herbst" is gone, and the user's own "Vereinsabend" is
    // still kept.
    EXPECT_EQ(Wertungsvorlagen().namen(), QStringList{QStringLiteral("Vereinsabend")});

    // What the two strictness settings do is said where they are set.
    EXPECT_THAT(d.wertung.siegpdiff.toolTip().toStdString(), HasSubstr("Siegpunkte"));
    EXPECT_THAT(d.wertung.siegpdiff.toolTip().toStdString(), HasSubstr("0: strenges Schweizer System"));
    EXPECT_THAT(d.wertung.tausch_summenoptimiert.toolTip().toStdString(), HasSubstr("Nicht angehakt"));
    // Leaves no presets behind for whatever runs next.
    QSettings().clear();
}

}  // namespace
}  // namespace vemdo
