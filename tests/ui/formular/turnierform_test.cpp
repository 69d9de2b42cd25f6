// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/fenster_fixture.h"

#include "ui/steuerung/turniermenue.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTextBlock>

#include <algorithm>
#include <string>
#include <vector>

namespace vemdo {
namespace {

// Checks the tournament form from the outside: places, captions, ranges and start values of its
// controls, the Tab order, the reset on activation and the click handlers. Two tests depend on the
// menu bar's height and build a Hauptfenster, two need real focus or activation and use
// AktivesFenster, and the rest make do with a bare TTurnierform. Controls are reached through
// teile() or by object name, the tournament's state through form.turnier(), and expected values
// mostly stand in tables with one row per case. This helper reads a source literal as UTF-8, so
// that captions with umlauts compare correctly.
QString t(const char* s) { return QString::fromUtf8(s); }

// Looks each control up by its object name among all descendants of the form. That works only
// while the names are unique: a result count other than 1 means a missing or a doubled name.
TEST(Turnierform, EveryComponentHasItsNameParentPlaceAndSize) {
    // The rectangles are x, y, width and height in the coordinates of the parent named beside
    // them, not of the window: Label5 starts 93 to the right of and 64 below the corner of
    // GroupBox2.
    const struct { const char* name; const char* eltern; QRect platz; } faelle[] = {
        {"GroupBox2", "Tab_Optionen", {248, 216, 265, 121}},
        {"Label5", "GroupBox2", {93, 64, 148, 52}},
        {"letzteRundenormal", "GroupBox2", {8, 24, 137, 17}},
        {"letzteRundespeziell", "GroupBox2", {8, 48, 113, 17}},
        {"letzteRundeAnzahl", "GroupBox2", {32, 64, 57, 22}},
        {"Siegpunkte", "Tab_Optionen", {352, 24, 169, 153}},
        {"Label_Sieg", "Siegpunkte", {16, 16, 54, 13}},
        {"Label7", "Siegpunkte", {80, 16, 50, 13}},
        {"Label8", "Siegpunkte", {16, 56, 72, 13}},
        {"Label9", "Siegpunkte", {16, 104, 131, 13}},
        {"S_Sieg", "Siegpunkte", {16, 32, 49, 22}},
        {"S_Unentschieden", "Siegpunkte", {16, 72, 49, 22}},
        {"S_Freilos", "Siegpunkte", {16, 120, 49, 22}},
        {"S_1000", "Siegpunkte", {80, 32, 49, 22}},
        {"S_Spielp_Freilos", "Siegpunkte", {80, 120, 81, 22}},
        {"GroupBox3", "Tab_Optionen", {248, 344, 265, 89}},
        {"Label10", "GroupBox3", {8, 16, 201, 13}},
        {"Label11", "GroupBox3", {80, 32, 178, 13}},
        {"S_Siegpdiff", "GroupBox3", {16, 32, 57, 22}},
        {"Tausch_Summenoptimiert", "GroupBox3", {16, 64, 201, 17}},
        {"Rang_Grid", "Tab_Runde", {616, 0, 161, 497}},
        {"Tisch_Grid", "Tab_Runde", {0, 0, 617, 497}},
        {"Respanel", "Tab_Runde", {0, 240, 121, 25}},
        {"Edit1", "Respanel", {8, 0, 41, 21}},
        {"Edit2", "Respanel", {72, 0, 41, 21}},
        {"Memo1", "TabSheet1", {48, 32, 577, 329}},
        {"Label2", "TabSheet2", {16, 17, 76, 13}},
        {"Label12", "TabSheet2", {112, 17, 70, 13}},
        {"Label13", "TabSheet2", {360, 32, 115, 26}},
        {"Label3", "TabSheet2", {536, 16, 116, 13}},
        {"Label4", "TabSheet2", {536, 40, 155, 39}},
        {"Anzahl_Runden", "TabSheet2", {16, 33, 57, 22}},
        {"S_Anzahl_Spieler", "TabSheet2", {112, 33, 57, 22}},
        {"Los", "TabSheet2", {184, 32, 75, 25}},
        {"Tabelle_Edit", "TabSheet2", {16, 96, 705, 369}},
        {"Anzahl_Wiederbeg", "TabSheet2", {184, 64, 273, 17}},
        {"Speichern", "TabSheet2", {280, 32, 75, 25}},
        {"nachtischen", "TabSheet2", {568, 8, 41, 22}},
        {"leerzeilen", "TabSheet2", {592, 32, 41, 22}},
    };
    // The whole window and not just the form, because the top of the page control is expected at
    // the height of the menu bar.
    Hauptfenster fenster;
    TTurnierform& form = fenster.form();
    // The menu bar sits above the page control; everything else keeps its place relative to it.
    EXPECT_EQ(teile(form).Optionen.geometry(), QRect(0, fenster.menue().hoehe(), 785, 522));
    EXPECT_EQ(teile(form).Optionen.parentWidget(), &form);
    for (const auto& f : faelle) {
        const auto treffer = form.findChildren<QWidget*>(QString::fromLatin1(f.name));
        // Has to stop the test here, since front() on an empty list is undefined.
        ASSERT_EQ(treffer.size(), 1) << f.name;
        const QWidget* w = treffer.front();
        ASSERT_NE(w->parentWidget(), nullptr) << f.name;
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(f.eltern)) << f.name;
        if (qobject_cast<const QLabel*>(w)) {
            // A label grows past its laid-out size only when the face in use needs more room.
            EXPECT_EQ(w->pos(), f.platz.topLeft()) << f.name;
            EXPECT_GE(w->width(), f.platz.width()) << f.name;
            EXPECT_GE(w->height(), f.platz.height()) << f.name;
        } else {
            EXPECT_EQ(w->geometry(), f.platz) << f.name;
        }
    }
    // The lookup by name and the member reached through teile() must be one and the same object;
    // otherwise tests that find controls by name and tests that use the members would look at
    // different widgets.
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Los")), &teile(form).Los);
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("Respanel")), &teile(form).Respanel);
    EXPECT_EQ(teile(form).SaveDialog1, nullptr) << "the save dialog is put in by the table generator";
}

TEST(Turnierform, WindowHasItsCaptionPlaceFontAndColour) {
    Hauptfenster fenster;
    TTurnierform& form = fenster.form();
    EXPECT_EQ(form.objectName(), QStringLiteral("Turnierform"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vemdo Turnier"));
    EXPECT_EQ(form.pos(), QPoint(218, 151));
    // Works out as 788 wide and 553 high plus the menu bar: the frame's 8 and 27 pixels are taken
    // off the outer size first.
    EXPECT_EQ(form.size(), QSize(796 - 8, 580 - 27 + fenster.menue().hoehe()))
        << "the client area inside the sizeable frame, grown by the menu bar";
    // pixelSize() gives -1 for a font that was set in points, so this also checks that the size is
    // fixed in pixels and does not scale with the screen's resolution.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(teile(form).Los.font().pixelSize(), 11) << "every control inherits the window's font";
    EXPECT_EQ(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
    // The controls stand at fixed coordinates. A layout would place its widgets anew at the resize
    // below, and the page control would no longer keep its rectangle.
    EXPECT_EQ(form.layout(), nullptr);

    form.resize(1000, 800);
    EXPECT_EQ(teile(form).Optionen.geometry(), QRect(0, fenster.menue().hoehe(), 785, 522)) << "the page control is not anchored";
}

// Other tests count on this order: the one for anzeigen1Click expects index 1 for "Runde" and
// index 3 for "Tabelle".
TEST(Turnierform, FourTabsInOrderWithTabelleInFront) {
    TTurnierform form;
    const struct { QWidget* seite; const char* name; const char* titel; } faelle[] = {
        {&teile(form).Tab_Optionen, "Tab_Optionen", "Optionen"},
        {&teile(form).Tab_Runde, "Tab_Runde", "Runde"},
        {&teile(form).TabSheet1, "TabSheet1", "Hilfe"},
        {&teile(form).TabSheet2, "TabSheet2", "Tabelle"},
    };
    ASSERT_EQ(teile(form).Optionen.count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(teile(form).Optionen.widget(i), faelle[i].seite) << i;
        EXPECT_EQ(faelle[i].seite->objectName(), QString::fromLatin1(faelle[i].name)) << i;
        EXPECT_EQ(teile(form).Optionen.tabText(i), QString::fromLatin1(faelle[i].titel)) << i;
    }
    EXPECT_EQ(teile(form).Optionen.currentWidget(), &teile(form).TabSheet2);
}

// Tries the widget kinds one after another and returns the text of the first that fits; radio
// buttons, check boxes and push buttons all go through QAbstractButton. qobject_cast hands a null
// pointer on as null, so an unknown name ends in "?" and shows up as a wrong text instead of a
// crash.
QString anzeige(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* s = qobject_cast<const SpinEdit*>(w)) return s->text();
    if (auto* p = qobject_cast<const Panel*>(w)) return p->caption();
    if (auto* r = qobject_cast<const QTextEdit*>(w)) return r->toPlainText();
    return QStringLiteral("?");
}

TEST(Turnierform, ControlsShowTheirCaptionsAndInitialTexts) {
    // The runs of spaces inside captions count. They keep a gap for a spin edit that lies over the
    // label: Label3 spans x 536 to 652 on its page, and nachtischen covers 568 to 609 of it.
    const struct { const char* name; QString text; } faelle[] = {
        {"GroupBox2", t("Auslosung letzte Runde")},
        {"Label5", t("Soviele Leute fix an die Tische verteilen (je 2 gegeneinander) und dann von weiter "
                     "hinten Partner dazulosen.")},
        {"letzteRundenormal", t("normal - wie alle andern")},
        {"letzteRundespeziell", t("speziell:")},
        {"letzteRundeAnzahl", t("12")},
        {"Siegpunkte", t("Siegpunkte")},
        {"Label_Sieg", t("Sieg <1000")},
        {"Label7", t("Über 1000")},
        {"Label8", t("Unentschieden")},
        {"Label9", t("Freilos            Spielp. Freilos")},
        {"S_Sieg", t("0")}, {"S_Unentschieden", t("0")}, {"S_Freilos", t("0")}, {"S_1000", t("0")},
        {"S_Spielp_Freilos", t("0")}, {"S_Siegpdiff", t("0")},
        {"GroupBox3", t("wie streng soll die Auslosung sein?")},
        {"Label10", t("Punktedifferenz am selben Tisch erlauben:")},
        {"Label11", t("(d.h. 0 ist strenges Schweizer System)")},
        {"Tausch_Summenoptimiert", t("Tausch Summenoptimiert")},
        {"Respanel", t(":")}, {"Edit1", t("Edit1")}, {"Edit2", t("Edit2")},
        {"Label2", t("Anzahl Runden:")},
        {"Label12", t("Anzahl Spieler:")},
        {"Label13", t("Dateiname: Ve_(Spieler)_(Runden).rtf")},
        {"Label3", t("nach                  Tischen")},
        {"Label4", t("drucke ich                 Leerzeilen, damit die Seitenaufteilung stimmt.")},
        {"Anzahl_Runden", t("7")}, {"S_Anzahl_Spieler", t("60")},
        {"Los", t("Los")},
        {"Tabelle_Edit", t("Tabelle_Edit")},
        {"Anzahl_Wiederbeg", t("Anzahl Wiederbegegnungen angeben")},
        {"Speichern", t("Speichern")},
        {"nachtischen", t("2")}, {"leerzeilen", t("12")},
    };
    TTurnierform form;
    for (const auto& f : faelle)
        EXPECT_EQ(anzeige(form.findChild<QWidget*>(QString::fromLatin1(f.name))), f.text) << f.name;

    EXPECT_TRUE(teile(form).letzteRundenormal.isChecked());
    EXPECT_FALSE(teile(form).letzteRundespeziell.isChecked());
    EXPECT_TRUE(teile(form).Tausch_Summenoptimiert.isChecked());
    EXPECT_TRUE(teile(form).Anzahl_Wiederbeg.isChecked());
    // A text document has one block per paragraph, so the box starts with a single line and no
    // trailing line break.
    EXPECT_EQ(teile(form).Tabelle_Edit.document()->blockCount(), 1);
    // The flag also decides how NoLabelCutsItsCaption measures a label, by wrapped height or as a
    // single line.
    for (const QLabel* l : {&teile(form).Label5, &teile(form).Label10, &teile(form).Label11, &teile(form).Label13, &teile(form).Label4})
        EXPECT_TRUE(l->wordWrap()) << l->objectName().toStdString();
    for (const QLabel* l : {&teile(form).Label_Sieg, &teile(form).Label9, &teile(form).Label2, &teile(form).Label3})
        EXPECT_FALSE(l->wordWrap()) << l->objectName().toStdString();
}

TEST(Turnierform, NoLabelCutsItsCaption) {
    TTurnierform form;
    const auto labels = form.findChildren<QLabel*>();
    // Without a label the loop below would pass without having checked anything.
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* l : labels) {
        const QFontMetrics fm(l->font());
        const auto name = l->objectName().toStdString();
        if (l->wordWrap()) {
            // A wrapped line breaks between words, so the widest single word must fit the label.
            // Once it does, heightForWidth gives the height that all lines together take at the
            // present width.
            for (const QString& wort : l->text().split(u' ', Qt::SkipEmptyParts))
                EXPECT_LE(fm.horizontalAdvance(wort), l->width()) << name;
            EXPECT_LE(l->heightForWidth(l->width()), l->height()) << name;
        } else {
            // Without wrapping the caption has to fit as one line, its inner runs of spaces
            // included.
            EXPECT_LE(fm.horizontalAdvance(l->text()), l->width()) << name;
            EXPECT_LE(fm.height(), l->height()) << name;
        }
    }
}

TEST(Turnierform, SpinEditsHaveTheirRanges) {
    // A minimum and maximum of 0 do not hold the value to 0: letzteRundeAnzahl has both and still
    // reads 12. Where the maximum lies above the minimum, the start value lies inside the range,
    // as 60 does in 0 to 280.
    const struct { const char* name; std::int32_t min, max, wert; } faelle[] = {
        {"letzteRundeAnzahl", 0, 0, 12}, {"S_Sieg", 0, 0, 0}, {"S_Unentschieden", 0, 0, 0},
        {"S_Freilos", 0, 0, 0}, {"S_1000", 0, 0, 0}, {"S_Spielp_Freilos", 0, 0, 0},
        {"S_Siegpdiff", 0, 0, 0}, {"Anzahl_Runden", 0, 20, 7}, {"S_Anzahl_Spieler", 0, 280, 60},
        {"nachtischen", 1, 50, 2}, {"leerzeilen", 1, 50, 12},
    };
    TTurnierform form;
    for (const auto& f : faelle) {
        const auto* s = form.findChild<SpinEdit*>(QString::fromLatin1(f.name));
        ASSERT_NE(s, nullptr) << f.name;
        EXPECT_EQ(s->minValue(), f.min) << f.name;
        EXPECT_EQ(s->maxValue(), f.max) << f.name;
        EXPECT_EQ(s->value(), f.wert) << f.name;
    }
}

// isHidden() asks whether a widget itself was hidden, whatever its parent does. The form is never
// shown here, so isVisible() would be false for all controls and could not tell a hidden group
// from the controls inside it.
TEST(Turnierform, OptionsTabShowsNothingAndTheScoreEditorIsHidden) {
    TTurnierform form;
    // The casts give the elements one common type; a braced list of different pointer types has
    // none that the loop could deduce.
    for (const QWidget* w : {static_cast<QWidget*>(&teile(form).GroupBox2), static_cast<QWidget*>(&teile(form).Siegpunkte),
                             static_cast<QWidget*>(&teile(form).GroupBox3), static_cast<QWidget*>(&teile(form).Respanel)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    // Their controls exist and are not hidden themselves.
    EXPECT_FALSE(teile(form).S_Sieg.isHidden());
    EXPECT_FALSE(teile(form).Edit1.isHidden());
    // Direct children only, because the controls inside the groups are not hidden themselves.
    for (const QWidget* w : teile(form).Tab_Optionen.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(teile(form).Rang_Grid.isHidden());
    EXPECT_FALSE(teile(form).Tisch_Grid.isHidden());
}

// The single row is there before any player or table: RoundSetUpSizesBothGrids expects one row
// more than there are entries, 7 for 6 players.
TEST(Turnierform, GridsStartWithOneRowAndTheirColumns) {
    TTurnierform form;
    EXPECT_EQ(teile(form).Rang_Grid.colCount(), 1);
    EXPECT_EQ(teile(form).Rang_Grid.rowCount(), 1);
    EXPECT_EQ(teile(form).Tisch_Grid.colCount(), 5);
    EXPECT_EQ(teile(form).Tisch_Grid.rowCount(), 1);
}

TEST(Turnierform, HelpMemoHoldsItsNineLines) {
    TTurnierform form;
    const QTextDocument& d = *teile(form).Memo1.document();
    ASSERT_EQ(d.blockCount(), 9);
    const struct { int zeile; QString text; } feste[] = {
        {1, t("Nein, Hilfe eigentlich nicht. Aber einige Bemerkungen:")},
        {2, QString()},
        {3, t("Vemdo-Turnier-Tabellen-Generator Version 2")},
        {4, t("Fehlermeldungen, Kritik, Anregungen an")},
        {6, QString()},
        {7, t("Eigentlich ist nur die Tabelle wesentlich und selbsterklärend.")},
    };
    for (const auto& f : feste) EXPECT_EQ(d.findBlockByNumber(f.zeile - 1).text(), f.text) << f.zeile;
    EXPECT_FALSE(d.findBlockByNumber(4).text().isEmpty());
    EXPECT_TRUE(d.findBlockByNumber(7).text().startsWith(u'('));
    EXPECT_TRUE(d.findBlockByNumber(8).text().endsWith(u')'));
    EXPECT_FALSE(teile(form).Memo1.isReadOnly());
}

using TurnierformAktiv = AktivesFenster;

// The tab "Tabelle" is one cycle through its fields and the page tabs, the same in both directions.
TEST_F(TurnierformAktiv, TabAndShiftTabRunOneCycleThroughTheTableControlsAndThePageTabs) {
    QWidget* const reiter = teile(*form).Optionen.tabBar();
    // Ten stops. Spin edits are listed by their inner editor, since that is the widget that holds
    // the focus, and the text box Tabelle_Edit must pass Tab on instead of taking it as a
    // character.
    const std::vector<QWidget*> folge = {
        teile(*form).Anzahl_Runden.editor(), teile(*form).S_Anzahl_Spieler.editor(), &teile(*form).Los, &teile(*form).Tabelle_Edit,
        &teile(*form).Anzahl_Wiederbeg, &teile(*form).gruendlich, &teile(*form).Speichern, teile(*form).nachtischen.editor(),
        teile(*form).leerzeilen.editor(), reiter};
    // Gives a widget without an object name its parent's name plus ".editor", so that a failure
    // prints two readable lists of names instead of pointers.
    const auto name = [](const QWidget* w) {
        const QWidget* benannt = w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget() : w;
        return benannt->objectName().toStdString() + (w == benannt ? "" : ".editor");
    };
    for (const bool vorwaerts : {true, false}) {
        SCOPED_TRACE(vorwaerts ? "Tab" : "Shift+Tab");
        teile(*form).Anzahl_Runden.setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> besucht{QApplication::focusWidget()};
        // At most 20 presses, twice the number of stops: a chain that never comes back to its
        // start ends in a failed comparison and not in an endless loop.
        for (std::size_t i = 0; i < 2 * folge.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, vorwaerts ? Qt::NoModifier : Qt::ShiftModifier);
            if (QApplication::focusWidget() == besucht.front()) break;
            besucht.push_back(QApplication::focusWidget());
        }
        std::vector<QWidget*> erwartet = folge;
        // Backwards the start stays in front and the rest is turned round: after Anzahl_Runden
        // comes the tab bar, then leerzeilen, and so on up to S_Anzahl_Spieler.
        if (!vorwaerts) std::reverse(erwartet.begin() + 1, erwartet.end());
        std::vector<std::string> ist, soll;
        for (QWidget* w : besucht) ist.push_back(w ? name(w) : "-");
        for (QWidget* w : erwartet) soll.push_back(name(w));
        EXPECT_EQ(ist, soll);
    }
}

// Fills the state with what a run leaves behind.
void spuren_hinterlassen(Turnier& tu) {
    tu.anzahl_spieler = 9;
    tu.runde = 6;
    tu.anzahl_tische = 3;
    tu.volle_tische = 2;
    tu.anzahl_freilose = 1;
    tu.sp(4).siegpunkte = 5;
    tu.tisch(2, 3).sitz[1] = 7;
    // Lies far outside the 6 rounds and 3 tables set above, so a reset that stopped at the current
    // counters would leave it behind.
    tu.tisch(20, 71).resultat_a = 40;
    tu.partnerzahl[2][3] = 1;
}

TEST_F(TurnierformAktiv, FirstActivationResetsTheTournamentAndLaterOnesDoNot) {
    // The fixture has activated the window before the test begins, so the reset must already have
    // run.
    const Turnier& tu = form->turnier();
    EXPECT_EQ(tu.runde, 1);
    EXPECT_EQ(tu.tisch(20, 71).resultat_a, -1);
    EXPECT_EQ(tu.sp(1).partnerliste, "P: ");

    spuren_hinterlassen(form->turnier());
    QWidget anderes;  // another window takes the focus, then the main window gets it back
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // Sent directly as well, so that the form gets at least one more activation after the traces
    // were left, whatever the platform delivered for the change of windows.
    QEvent aktiviert(QEvent::WindowActivate);
    QApplication::sendEvent(form, &aktiviert);

    EXPECT_EQ(tu.runde, 6);
    EXPECT_EQ(tu.anzahl_spieler, 9);
    EXPECT_EQ(tu.sp(4).siegpunkte, 5);
    EXPECT_EQ(tu.tisch(20, 71).resultat_a, 40);
}

// Calls the handler directly on a form that was never shown, so no activation event has run it
// before, and checks both what it wipes and what it must leave.
TEST(Turnierform, FormActivateResetsStateAndCounters) {
    TTurnierform form;
    Turnier& tu = form.turnier();
    spuren_hinterlassen(tu);
    tu.sp(4).name = "bleibt";
    tu.sp(4).dabei = true;
    tu.anzahl_rang = 9;
    form.FormActivate();
    EXPECT_EQ(tu.anzahl_spieler, 0);
    EXPECT_EQ(tu.runde, 1);
    EXPECT_EQ(tu.anzahl_tische, 0);
    EXPECT_EQ(tu.volle_tische, 0);
    EXPECT_EQ(tu.anzahl_freilose, 0);
    EXPECT_EQ(tu.sp(4).siegpunkte, 0);
    EXPECT_EQ(tu.tisch(2, 3).sitz[1], 0);
    // Results go back to -1 while seats and counters go to 0, which keeps a score of 0 distinct
    // from a table without a result.
    EXPECT_EQ(tu.tisch(20, 71).resultat_a, -1);
    EXPECT_EQ(tu.partnerzahl[2][3], 0);
    // Names, flags and the ranking are not the reset's business.
    EXPECT_EQ(tu.sp(4).name, "bleibt");
    EXPECT_TRUE(tu.sp(4).dabei);
    EXPECT_EQ(tu.anzahl_rang, 9);
}

TEST(Turnierform, AnzeigenShowsTheRoundTabOnlyOnceARoundIsSet) {
    // vorn is the index of the page in front. 0 and -1 count as no round and keep "Tabelle" in
    // front, and 21 still leads to "Runde".
    const struct { std::int32_t runde; int vorn; } faelle[] = {{0, 3}, {-1, 3}, {1, 1}, {21, 1}};
    for (const auto& f : faelle) {
        // A new form for each case, so that the page brought up by one case cannot carry over to
        // the next.
        TTurnierform form;
        form.turnier().runde = f.runde;
        form.anzeigen1Click();
        EXPECT_EQ(teile(form).Optionen.currentIndex(), f.vorn) << f.runde;
    }
}

TEST(Turnierform, BeendenClosesTheWindow) {
    TTurnierform form;
    // Shown first, because a form that was never shown is invisible anyway and the check would
    // prove nothing.
    form.show();
    form.beenden1Click();
    EXPECT_FALSE(form.isVisible());
}

TEST(Turnierform, EngineReadsTheHiddenOptionControlsAtEveryCall) {
    const struct {
        SpinEdit Turnierformteile::*feld;
        std::int32_t (Einstellungen::*lesen)() const;
    } faelle[] = {
        {&Turnierformteile::S_Sieg, &Einstellungen::sieg},
        {&Turnierformteile::S_1000, &Einstellungen::sieg_1000},
        {&Turnierformteile::S_Unentschieden, &Einstellungen::unentschieden},
        {&Turnierformteile::S_Freilos, &Einstellungen::freilos},
        {&Turnierformteile::S_Spielp_Freilos, &Einstellungen::spielp_freilos},
        {&Turnierformteile::S_Siegpdiff, &Einstellungen::siegpdiff},
    };
    TTurnierform form;
    // Taken once, before the fields change. That new values come through the same reference shows
    // that the settings read the controls at each call and keep no copy.
    const Einstellungen& e = form.einstellungen();
    for (const auto& f : faelle) {
        // The text is hexadecimal: $11 is 16 + 1 = 17. The fields' range of 0 to 0 does not cut it
        // down.
        EXPECT_EQ((e.*f.lesen)(), 0);
        (teile(form).*f.feld).setText(QStringLiteral("$11"));
        EXPECT_EQ((e.*f.lesen)(), 17);
    }
    EXPECT_TRUE(e.tausch_summenoptimiert());
    teile(form).Tausch_Summenoptimiert.setChecked(false);
    EXPECT_FALSE(e.tausch_summenoptimiert());
}

TEST(Turnierform, RoundSetUpSizesBothGrids) {
    TTurnierform form;
    form.FormActivate();
    Turnier& tu = form.turnier();
    constexpr int spieler = 6;
    tu.anzahl_spieler = spieler;
    // The flags have to be set by hand, since FormActivate leaves them as they are.
    for (int p = 1; p <= spieler; ++p) tu.sp(p).dabei = true;
    form.zwischenranglisteneu1Click();
    EXPECT_EQ(teile(form).Rang_Grid.rowCount(), spieler + 1);
    // Six players fill one table of four and leave two over. The grid still gets a row for the
    // second table, so there are 2 + 1.
    EXPECT_EQ(teile(form).Tisch_Grid.rowCount(), 2 + 1);

    // These setters take the full number of rows and add none: 16 gives 16.
    form.ansicht().tisch_zeilen_setzen(16);
    form.ansicht().rang_zeilen_setzen(61);
    EXPECT_EQ(teile(form).Tisch_Grid.rowCount(), 16);
    EXPECT_EQ(teile(form).Rang_Grid.rowCount(), 61);
}

}  // namespace
}  // namespace vemdo
