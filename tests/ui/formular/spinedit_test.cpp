// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/fenster_fixture.h"

#include <QSignalSpy>

#include <limits>

namespace vemdo {
namespace {

using SpinEditImFenster = AktivesFenster;

// Leaving rewrites the text only if the number read from it lies outside the range. 25 becomes 20,
// whereas +5 reads as 5 and keeps its sign. The texts expected here follow from the ranges 0 to 20
// for rounds, 1 to 50 for nachtischen and 0 to 280 for players.
TEST_F(SpinEditImFenster, LeavingTheFieldBringsATypedNumberIntoRange) {
    const struct {
        // A pointer to member names the field without needing a form, so the case table stays
        // constant and is applied to the fixture's form in the loop.
        SpinEdit Turnierformteile::*feld;
        const char* getippt;
        const char* danach;
        std::int32_t wert;
    } faelle[] = {
        {&Turnierformteile::Anzahl_Runden, "25", "20", 20},
        {&Turnierformteile::Anzahl_Runden, "-3", "0", 0},
        {&Turnierformteile::Anzahl_Runden, "12", "12", 12},
        {&Turnierformteile::Anzahl_Runden, "+5", "+5", 5},  // in range: the text is left as typed
        {&Turnierformteile::nachtischen, "0", "1", 1},
        {&Turnierformteile::nachtischen, "51", "50", 50},
        {&Turnierformteile::S_Anzahl_Spieler, "300", "280", 280},
        // Not a number: it reads as the minimum, which is in range, so the text stays.
        {&Turnierformteile::S_Anzahl_Spieler, "", "", 0},
        {&Turnierformteile::leerzeilen, "", "", 1},
        {&Turnierformteile::leerzeilen, "1-", "1-", 1},
    };
    for (const auto& f : faelle) {
        SpinEdit& feld = teile(*form).*(f.feld);
        tippen_und_verlassen(feld, QString::fromLatin1(f.getippt));
        EXPECT_EQ(feld.text(), QString::fromLatin1(f.danach)) << feld.objectName().toStdString() << " " << f.getippt;
        EXPECT_EQ(feld.value(), f.wert) << feld.objectName().toStdString() << " " << f.getippt;
    }
}

TEST_F(SpinEditImFenster, ReadingDoesNotLimitButLeavingDoes) {
    // $, 0x and X introduce hexadecimal numbers: $1E is 16 + 14 = 30 and X14 is 16 + 4 = 20, which
    // is just within the range and keeps its text. Leading blanks are skipped, and text that is no
    // number reads as the minimum, 0.
    const struct { const char* text; std::int32_t gelesen; const char* danach; } faelle[] = {
        {"$1E", 30, "20"}, {"0x0A", 10, "0x0A"}, {"X14", 20, "X14"}, {"  99", 99, "20"}, {"abc", 0, "abc"},
    };
    SpinEdit& feld = teile(*form).Anzahl_Runden;
    for (const auto& f : faelle) {
        feld.setFocus(Qt::MouseFocusReason);
        // Setting the text directly gets round the key filter, which would refuse $, x and
        // letters.
        feld.setText(QString::fromLatin1(f.text));
        // Read while the field still has the focus: 30 and 99 come back above the maximum of 20.
        // The limit takes effect with the Tab below.
        EXPECT_EQ(feld.value(), f.gelesen) << f.text;
        QTest::keyClick(feld.editor(), Qt::Key_Tab);
        EXPECT_EQ(feld.text(), QString::fromLatin1(f.danach)) << f.text;
    }
}

TEST_F(SpinEditImFenster, RefusesKeysOtherThanDigitsSignsAndTheDecimalSeparator) {
    SpinEdit& feld = teile(*form).S_Anzahl_Spieler;
    feld.setFocus(Qt::MouseFocusReason);
    feld.editor()->selectAll();
    // Empties the field first, so that the expected text consists of the typed characters alone.
    QTest::keyClick(feld.editor(), Qt::Key_Backspace);
    // The separator is taken from the locale, so the test holds for a comma as well as for a
    // point.
    const QString komma = QLocale().decimalPoint();
    // The filter judges single characters, not the whole text: a, $, x, the blank and # are
    // dropped, while signs are accepted even where they make no number.
    QTest::keyClicks(feld.editor(), QStringLiteral("1a$x 2") + komma + QStringLiteral("+-#3"));
    EXPECT_EQ(feld.text(), QStringLiteral("12") + komma + QStringLiteral("+-3"));

    // Return is the main key and Enter the one on the keypad; neither may reach the line edit as a
    // finished entry.
    QSignalSpy enter(feld.editor(), &QLineEdit::returnPressed);
    QTest::keyClick(feld.editor(), Qt::Key_Return);
    QTest::keyClick(feld.editor(), Qt::Key_Enter);
    EXPECT_EQ(enter.count(), 0);
    QTest::keyClick(feld.editor(), Qt::Key_Backspace);  // control keys still edit
    EXPECT_EQ(feld.text(), QStringLiteral("12") + komma + QStringLiteral("+-"));
}

// A step starts from the value as read and limits the result: 25 minus 1 is 24 and becomes 20, $10
// is 16 and becomes 15, and abc in nachtischen reads as 1 and becomes 2. The new text is plain
// decimal.
TEST_F(SpinEditImFenster, ButtonsAndArrowKeysStepByOneWithinTheRange) {
    enum Weg { knopf_auf, knopf_ab, taste_auf, taste_ab };
    const struct {
        SpinEdit Turnierformteile::*feld;
        const char* vorher;
        Weg weg;
        const char* danach;
    } faelle[] = {
        {&Turnierformteile::S_Anzahl_Spieler, "", knopf_auf, "1"},  // empty reads as the minimum 0
        {&Turnierformteile::Anzahl_Runden, "20", knopf_auf, "20"},
        {&Turnierformteile::Anzahl_Runden, "0", knopf_ab, "0"},
        {&Turnierformteile::Anzahl_Runden, "7", taste_auf, "8"},
        {&Turnierformteile::Anzahl_Runden, "7", taste_ab, "6"},
        {&Turnierformteile::Anzahl_Runden, "25", taste_ab, "20"},
        {&Turnierformteile::nachtischen, "abc", knopf_auf, "2"},
        {&Turnierformteile::nachtischen, "$10", knopf_ab, "15"},
    };
    for (const auto& f : faelle) {
        SpinEdit& feld = teile(*form).*(f.feld);
        feld.setText(QString::fromLatin1(f.vorher));
        switch (f.weg) {
            case knopf_auf: QTest::mouseClick(feld.aufKnopf(), Qt::LeftButton); break;
            case knopf_ab: QTest::mouseClick(feld.abKnopf(), Qt::LeftButton); break;
            // The arrow keys need the focus set beforehand. The button cases do without it, so
            // there the focus checked below has to come from the step itself.
            case taste_auf: feld.setFocus(); QTest::keyClick(feld.editor(), Qt::Key_Up); break;
            case taste_ab: feld.setFocus(); QTest::keyClick(feld.editor(), Qt::Key_Down); break;
        }
        EXPECT_EQ(feld.text(), QString::fromLatin1(f.danach)) << feld.objectName().toStdString() << " " << f.vorher;
        EXPECT_TRUE(feld.editor()->hasFocus()) << "a step leaves the focus in the field";
    }
}

// The mouse press moves the focus and thereby limits the field; clicked follows on release, so its
// handler reads 280. If the button took no focus, it would read 300.
TEST_F(SpinEditImFenster, AClickOnLosTakesTheFocusSoTheButtonSeesTheLimitedValue) {
    SpinEdit& feld = teile(*form).S_Anzahl_Spieler;
    feld.setFocus(Qt::MouseFocusReason);
    feld.editor()->selectAll();
    QTest::keyClicks(feld.editor(), QStringLiteral("300"));
    // Outside the field's range, so a click that was not delivered cannot pass for a value.
    std::int32_t beim_klick = -1;
    QObject::connect(&teile(*form).Los, &QPushButton::clicked, [&] { beim_klick = feld.value(); });
    QTest::mouseClick(&teile(*form).Los, Qt::LeftButton);
    EXPECT_EQ(beim_klick, 280);
    EXPECT_EQ(feld.text(), QStringLiteral("280"));
}

TEST_F(SpinEditImFenster, SwitchingToAnotherWindowIsNoExitFromTheField) {
    SpinEdit& feld = teile(*form).Anzahl_Runden;
    feld.setFocus(Qt::MouseFocusReason);
    feld.setText(QStringLiteral("99"));
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    // Activation is asynchronous; without the wait the text could be checked before the field had
    // lost the focus at all.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    EXPECT_EQ(feld.text(), QStringLiteral("99"));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // The focus must be back in the field, since the Tab that follows is the real exit that turns
    // 99 into 20.
    ASSERT_TRUE(feld.editor()->hasFocus());
    QTest::keyClick(feld.editor(), Qt::Key_Tab);
    EXPECT_EQ(feld.text(), QStringLiteral("20"));
}

// A range whose ends are equal switches the limit off: -400000 is kept as it is.
TEST(SpinEdit, EqualMinimumAndMaximumLimitNothing) {
    TTurnierform form;
    EXPECT_EQ(teile(form).letzteRundeAnzahl.text(), QStringLiteral("12"));
    EXPECT_EQ(teile(form).letzteRundeAnzahl.value(), 12);
    teile(form).letzteRundeAnzahl.setValue(-400000);
    EXPECT_EQ(teile(form).letzteRundeAnzahl.text(), QStringLiteral("-400000"));

    SpinEdit frei;
    frei.setRange(3, 3);
    frei.setValue(std::numeric_limits<std::int32_t>::max());
    frei.show();
    // One more than the largest 32-bit number would overflow, so the step has to leave the value
    // where it is.
    QTest::mouseClick(frei.aufKnopf(), Qt::LeftButton);
    EXPECT_EQ(frei.value(), std::numeric_limits<std::int32_t>::max()) << "stepping stops at the end of 32 bits";
    frei.setText(QString());
    // Even without a limit the minimum still serves as the value of an empty field.
    EXPECT_EQ(frei.value(), 3);
}

}  // namespace
}  // namespace vemdo
