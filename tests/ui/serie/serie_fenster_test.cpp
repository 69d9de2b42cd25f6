// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/serie_hilfe.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "ui/app/hauptfenster.h"
#include "ui/dialoge/rangliste_dialog.h"
#include "ui/serie/serien_menue.h"
#include "ui/serie/serienwertung_dialog.h"
#include "ui/steuerung/turniersteuerung.h"

#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

namespace vemdo::test {
namespace {

using ::testing::HasSubstr;

// Works the season menu and its dialogs as an organiser would and checks the tables, messages and
// files that result. The fixture saves the sample evenings in a temporary folder and answers the
// menu's file questions from the queue antworten, so a test fills the queue before it triggers an
// action. Changes go into a season file, which two tests read back to see what was stored. Small
// helpers read the standings as text, a cell without an item counting as empty. The last two tests
// use a dialog alone, without the menu.
QString zelle(const QTableWidget& t, int r, int k) { return t.item(r, k) ? t.item(r, k)->text() : QString(); }

// Has one text for each column, empty cells included, so comparing the list with an expected row
// also catches a column too many or too few.
QStringList zeile(const QTableWidget& t, int r) {
    QStringList z;
    for (int k = 0; k < t.columnCount(); ++k) z << zelle(t, r, k);
    return z;
}

// Compares the whole name in column 1 and returns the first row that matches. For -1 zelle() finds
// no item and gives an empty text, so a missing player shows up as a failed comparison.
int zeile_von(const QTableWidget& t, const QString& name) {
    for (int r = 0; r < t.rowCount(); ++r)
        if (zelle(t, r, 1) == name) return r;
    return -1;
}

class SerieImFenster : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::size_t k = 0; k < serienabende().size(); ++k)
            ASSERT_EQ(turnier_speichern(serienabend(k), (ordner.pfad / abenddatei(k)).string()), Schreibergebnis::geschrieben);
        // An empty queue answers like a cancelled dialog. Each question uses up one name.
        menue.setDateifrage([this](SerienMenue::Wahl) -> std::optional<QString> {
            if (antworten.empty()) return std::nullopt;
            const QString a = antworten.front();
            antworten.pop_front();
            return a;
        });
        // The evenings' dialog takes every answer waiting at once, as several files marked in it.
        menue.setAbendfrage([this] {
            QStringList alle(antworten.begin(), antworten.end());
            antworten.clear();
            return alle;
        });
        // Exports do not use the queue: the suggested name is accepted and placed in the temporary
        // folder, so a test can tell the file's name beforehand.
        menue.setSpeicherfrage([this](const QString& vorschlag, const QString&) -> std::optional<QString> {
            return QString::fromStdString((ordner.pfad / vorschlag.toStdString()).string());
        });
    }
    QString pfad(const std::string& datei) const { return QString::fromStdString((ordner.pfad / datei).string()); }
    // Adds the evenings one at a time and refills the queue for each, because the evenings'
    // question empties it. The function has to return void, since ASSERT_EQ leaves it with a plain
    // return.
    void anlegen() {
        antworten = {pfad("Herbst.vds")};
        menue.neu.trigger();
        for (std::size_t k = 0; k < serienabende().size(); ++k) {
            antworten = {pfad(abenddatei(k))};
            menue.abend.trigger();
            ASSERT_EQ(menue.letzte_meldung(), QString());
        }
    }

    TempOrdner ordner{"serie_fenster"};
    // The order of these members matters: they are destroyed from the last to the first. The menu
    // bar is a child of the window, which deletes its remaining children, so the bar must be gone
    // before it.
    QWidget fenster;
    QMenuBar leiste{&fenster};
    SerienMenue menue{leiste, fenster};
    std::deque<QString> antworten;
};

TEST_F(SerieImFenster, TheMenuCreatesTheSeasonAddsEveningsSetsTheRuleAndShowsTheStandings) {
    EXPECT_FALSE(menue.rangliste.isEnabled());  // nothing to show before a season is open
    anlegen();
    EXPECT_TRUE(menue.rangliste.isEnabled());
    // The rule handed in is the current one, here still the default of a new season. The answer
    // takes its place.
    menue.setRegelfrage([](const Serienregel& alt) -> std::optional<Serienregel> {
        EXPECT_EQ(alt, Serienregel{});
        return regel("beste:3", "sieg");
    });
    menue.wertung.trigger();
    menue.rangliste.trigger();
    const QTableWidget& t = menue.dialog().tabelle;
    ASSERT_EQ(t.rowCount(), 14);
    // After place, name and club come the total and the five evenings. With the best three
    // counting, 3 + 3 + 3 gives 9, and the 1 and the 0 stand in brackets.
    EXPECT_EQ(zeile(t, 0), (QStringList{"1.", "Eva Ernst", "Kreuz Ass", "9", "(1)", "(0)", "3", "3", "3"}));
    const int frank = zeile_von(t, QStringLiteral("Frank Fuchs"));
    // Here 1 + 3 + 0 gives 4. Three evenings brought 0 but only one of them is needed, and the
    // earliest counts, so evenings 4 and 5 get the brackets.
    EXPECT_EQ(zeile(t, frank), (QStringList{"13.", "Frank Fuchs", "Herz Dame", "4", "1", "3", "0", "(0)", "(0)"}));
    EXPECT_TRUE(t.item(frank, 6)->font().bold());  // evening 3 counts
    EXPECT_FALSE(t.item(frank, 7)->font().bold());
    EXPECT_THAT(menue.dialog().hinweise.text().toStdString(), HasSubstr("Werte in Klammern zählen nicht."));

    // Level players share a range of places on screen as on paper.
    menue.setRegelfrage([](const Serienregel&) -> std::optional<Serienregel> { return regel("beste:2", "sieg"); });
    menue.wertung.trigger();
    // Two level players take places 3 and 4 together, so the next one is fifth.
    EXPECT_EQ(zelle(t, zeile_von(t, QStringLiteral("Jan Ober")), 0), QStringLiteral("3.–4."));
    EXPECT_EQ(zelle(t, zeile_von(t, QStringLiteral("Karl Meyer")), 0), QStringLiteral("3.–4."));
    EXPECT_EQ(zelle(t, zeile_von(t, QStringLiteral("Anna Acker")), 0), QStringLiteral("5."));

    // The same evening a second time is refused and named.
    antworten = {pfad(abenddatei(0))};
    menue.abend.trigger();
    EXPECT_THAT(menue.letzte_meldung().toStdString(), HasSubstr("gehört schon zur Serie"));
}

TEST_F(SerieImFenster, SeveralEveningsGoInWithOneDialogAllOfThemOrNone) {
    antworten = {pfad("Herbst.vds")};
    menue.neu.trigger();
    // Marked in another order than their dates: each goes where its date belongs.
    antworten = {pfad(abenddatei(4)), pfad(abenddatei(0)), pfad(abenddatei(2)), pfad(abenddatei(1)), pfad(abenddatei(3))};
    menue.abend.trigger();
    EXPECT_EQ(menue.letzte_meldung(), QString());
    // Reads the season from its file, so the count is of evenings that were saved.
    GeleseneSerie g = serie_oeffnen(pfad("Herbst.vds").toStdString());
    ASSERT_TRUE(g.serie);
    EXPECT_EQ(g.serie->abende.size(), 5u);

    antworten = {pfad("Zwei.vds")};
    menue.neu.trigger();
    antworten = {pfad(abenddatei(0))};
    menue.abend.trigger();
    // The new evening comes before the one already in the season. If they were added one by one,
    // evening 1 would be left in the file when evening 0 is refused.
    antworten = {pfad(abenddatei(1)), pfad(abenddatei(0))};
    menue.abend.trigger();
    EXPECT_THAT(menue.letzte_meldung().toStdString(), HasSubstr("gehört schon zur Serie"));
    g = serie_oeffnen(pfad("Zwei.vds").toStdString());
    ASSERT_TRUE(g.serie);
    EXPECT_EQ(g.serie->abende, std::vector<std::string>{abenddatei(0)}) << "the refused choice adds none of its evenings";
}

// A season made or opened shows in the window: its name in the title, the file in the status line.
TEST_F(SerieImFenster, ANewOrOpenedSeasonShowsInTheTitleAndTheStatusLine) {
    Hauptfenster f;
    // The question below captures this by reference, so a new value changes the answer without
    // setting the question again.
    QString antwort = pfad("Herbst.vds");
    f.serie().setDateifrage([&antwort](SerienMenue::Wahl) -> std::optional<QString> { return antwort; });
    f.serie().neu.trigger();
    EXPECT_THAT(f.form().windowTitle().toStdString(), HasSubstr("Serie „Herbst“"));
    EXPECT_THAT(f.steuerung().statuszeile().text().toStdString(), HasSubstr("Serie „Herbst“ angelegt: " + antwort.toStdString()));

    // The fixture's own menu makes the second season, so the main window first meets that file
    // when it opens it.
    antworten = {pfad("Frühjahr.vds")};
    menue.neu.trigger();
    antwort = pfad("Frühjahr.vds");
    f.serie().setSpeicherfrage([](const QString&, const QString&) { return std::optional<QString>(); });
    f.serie().oeffnen.trigger();
    EXPECT_THAT(f.form().windowTitle().toStdString(), HasSubstr("Serie „Frühjahr“"));
    EXPECT_THAT(f.form().windowTitle().toStdString(), ::testing::Not(HasSubstr("Herbst")));
    EXPECT_THAT(f.steuerung().statuszeile().text().toStdString(), HasSubstr("Serie „Frühjahr“ geöffnet"));
}

TEST_F(SerieImFenster, TheStandingsGoToCsvHtmlAndPdf) {
    anlegen();
    menue.rangliste.trigger();
    menue.dialog().csv.click();
    menue.dialog().html.click();
    menue.dialog().pdf.click();
    // The three bytes in front are the UTF-8 byte order mark, by which spreadsheet programs
    // recognise the encoding and show umlauts properly.
    EXPECT_THAT(datei_lesen(ordner.pfad / "Herbst.csv"), ::testing::StartsWith("\xEF\xBB\xBFPlatz;Name;Verein;Wertung;Abend 1;"));
    EXPECT_THAT(datei_lesen(ordner.pfad / "Herbst.html"), HasSubstr("<td>Anna Acker</td>"));
    EXPECT_THAT(datei_lesen(ordner.pfad / "Herbst.pdf"), ::testing::StartsWith("%PDF"));
}

// One row splits into four, so 14 rows become 14 - 1 + 4 = 17, and joining them has to lead back
// to 14. Three entries in getrennt are enough to keep four apart.
TEST_F(SerieImFenster, TheOrganiserSplitsAPlayerAndJoinsTheEntriesAgain) {
    anlegen();
    menue.rangliste.trigger();
    SerienranglisteDialog& d = menue.dialog();
    d.tabelle.selectRow(zeile_von(d.tabelle, QStringLiteral("Jan Ober")));
    d.getrennt.click();
    // Four evenings, four players of one entry each; the latest spelling names each.
    EXPECT_EQ(d.tabelle.rowCount(), 17);
    const GeleseneSerie g = serie_oeffnen(pfad("Herbst.vds").toStdString());
    ASSERT_TRUE(g.serie);
    EXPECT_EQ(g.serie->getrennt.size(), 3u);

    // The old selection goes first, so that only the rows picked in the loop are joined.
    // MultiSelection lets each selectRow() add a row where it would otherwise replace the one
    // before.
    d.tabelle.clearSelection();
    d.tabelle.setSelectionMode(QAbstractItemView::MultiSelection);
    for (int r = 0; r < d.tabelle.rowCount(); ++r)
        if (zelle(d.tabelle, r, 1).compare(QStringLiteral("Jan Ober"), Qt::CaseInsensitive) == 0) d.tabelle.selectRow(r);
    d.zusammenfuehren();
    EXPECT_EQ(d.tabelle.rowCount(), 14);
    const int jan = zeile_von(d.tabelle, QStringLiteral("Jan Ober"));
    // mid(3) skips place, name and club. The total is 0 + 0 + 3 + 3 = 6; the empty text is the
    // evening the player missed, which differs from an evening with 0.
    EXPECT_EQ(zeile(d.tabelle, jan).mid(3), (QStringList{"6", "0", "0", "", "3", "3"}));
}

TEST(RanglisteDialog, TheEveningsStandingsGoToCsvAndHtml) {
    TempOrdner ordner("rangliste_export");
    // The title given here serves twice: as the suggested file name of both exports and in the
    // heading of the HTML page.
    RanglisteDialog d(turnier_rangliste(serienabend(0)), nullptr, "Klubabend");
    d.setSpeicherfrage([&ordner](const QString& vorschlag, const QString&) -> std::optional<QString> {
        return QString::fromStdString((ordner.pfad / vorschlag.toStdString()).string());
    });
    d.csv->click();
    d.html->click();
    EXPECT_THAT(datei_lesen(ordner.pfad / "Klubabend.csv"),
                ::testing::StartsWith("\xEF\xBB\xBFPlatz;Nr;Name;Verein;Siegpunkte;Spielpunkte;Siege;Runden;Freilose;Vermerk\n"
                                      "1;11;Karl Meier;Kreuz Ass;3;140;1;1;0;\n"));
    EXPECT_THAT(datei_lesen(ordner.pfad / "Klubabend.html"), HasSubstr("<title>Klubabend – Rangliste nach Runde 1</title>"));
}

TEST(SerienwertungDialog, OffersTheRulesAndRefusesABadPlaceList) {
    SerienwertungDialog d(Serienregel{}, nullptr);
    d.zaehlweise.setCurrentIndex(1);
    d.anzahl.setValue(5);
    d.punkte.setCurrentIndex(2);
    d.platzpunkte.setText(QStringLiteral("20, 18, 16, 15"));
    ASSERT_TRUE(d.regel());
    EXPECT_EQ(*d.regel(), regel("beste:5", "platz:20,18,16,15"));
    // A single entry that is not a number spoils the whole list: there is no rule, OK is disabled
    // and the error text is filled.
    d.platzpunkte.setText(QStringLiteral("20, 18, x"));
    EXPECT_FALSE(d.regel());
    EXPECT_FALSE(d.knoepfe.button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_FALSE(d.fehler.text().isEmpty());
    // The bad list is still in its field, but this way of counting does not use it, so OK is
    // enabled again.
    d.punkte.setCurrentIndex(0);
    EXPECT_TRUE(d.knoepfe.button(QDialogButtonBox::Ok)->isEnabled());
}

}  // namespace
}  // namespace vemdo::test
