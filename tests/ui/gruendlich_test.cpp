#include "ui/gruendlich_lauf.h"
#include "ui/turnierform.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vemdo {
namespace {

TEST(GruendlichKasten, SitsBelowTheCountBoxUncheckedAtStart) {
    TTurnierform form;
    EXPECT_EQ(form.gruendlich.parentWidget(), &form.TabSheet2);
    EXPECT_EQ(form.gruendlich.objectName(), QStringLiteral("gruendlich"));
    EXPECT_EQ(form.gruendlich.text(), QStringLiteral("gründlich auslosen"));
    EXPECT_FALSE(form.gruendlich.isChecked());
    EXPECT_EQ(form.gruendlich.x(), form.Anzahl_Wiederbeg.x());
    EXPECT_GE(form.gruendlich.y(), form.Anzahl_Wiederbeg.geometry().bottom());
    EXPECT_LE(form.gruendlich.geometry().bottom(), form.Tabelle_Edit.y());
    EXPECT_TRUE(form.gruendlich_lauf->hinweis().isHidden());
}

// Clicks "Los" with the box checked and waits for the search to hand its schedule to the run.
void gruendlich_losen(TTurnierform& form, int spieler, int runden) {
    form.S_Anzahl_Spieler.setValue(spieler);
    form.Anzahl_Runden.setValue(runden);
    form.gruendlich.setChecked(true);
    form.Tabelle_Edit.clear();
    QTest::mouseClick(&form.Los, Qt::LeftButton);
    // The search runs on: the window keeps its event loop and locks only the sizes and "Los".
    EXPECT_TRUE(form.gruendlich_lauf->laeuft());
    EXPECT_FALSE(form.Los.isEnabled());
    EXPECT_FALSE(form.S_Anzahl_Spieler.isEnabled());
    EXPECT_TRUE(form.Tabelle_Edit.toPlainText().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.gruendlich_lauf->laeuft(); }, 60'000));
}

TEST(GruendlichKasten, CheckedLosDrawsWithTheSearchIntoTheBoxAndTheState) {
    TTurnierform form;
    gruendlich_losen(form, 20, 5);
    EXPECT_TRUE(form.Los.isEnabled());
    EXPECT_TRUE(form.S_Anzahl_Spieler.isEnabled());
    const QString text = form.Tabelle_Edit.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Runde: 1\n1. Tisch: "))) << text.left(40).toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Auslosung: 0")), 25);  // the engine repeats some at 20 x 5
    EXPECT_EQ(text.count(QStringLiteral("Auslosung: ")), 25);
    EXPECT_EQ(form.turnier().runde, 6);
    EXPECT_EQ(form.turnier().tisch(5, 1).resultat_a, 0);

    // Unchecked, the next click is the engine's run again, at once.
    form.gruendlich.setChecked(false);
    QTest::mouseClick(&form.Los, Qt::LeftButton);
    EXPECT_FALSE(form.gruendlich_lauf->laeuft());
    EXPECT_EQ(form.Tabelle_Edit.toPlainText().count(QStringLiteral("Runde: ")), 5);
}

TEST(GruendlichKasten, ByesStayFairThroughTheWindow) {
    TTurnierform form;
    // Ten players fill two tables of four and leave 2 byes a round, so 20 rounds give 40 byes, 4
    // for each player.
    gruendlich_losen(form, 10, 20);
    const Turnier& tu = form.turnier();
    // The diagonal, a player paired with himself, holds the number of his byes.
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(tu.partnerzahl[p][p], 4) << p;
    EXPECT_EQ(form.Tabelle_Edit.toPlainText().count(QStringLiteral("Freilose: ")), 20);
}

}  // namespace
}  // namespace vemdo
