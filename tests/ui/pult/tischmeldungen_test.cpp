// SPDX-License-Identifier: GPL-3.0-or-later
// The tables' reports in the window: taken in like a result typed at the desk and saved before
// the phone hears of it, and the panel "Tischmeldungen" with the conflicts first.
#include "tests/ui/turnierfenster.h"

#include "tests/generator/datei_hilfe.h"
#include "netz/netz_hilfe.h"
#include "ui/pult/pult.h"
#include "ui/telefon/telefonfreigabe.h"

#include <QSignalSpy>

#include <fstream>

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;
using testing::Not;

// Feeds the tables' reports into the panel and into a whole window, then checks that the widgets,
// the tournament in memory and the file agree. The first test fills a bare tournament made here
// and shows it in a panel without a window. The others share a fixture whose tournament is already
// saved and drawn; they report through the window's controller or by HTTP to its own server. What
// was saved is checked by loading the file anew. Both set-ups draw round 1 first, since a report
// names a round and a table.
Turnierleitung runde_eins() {
    Turnierleitung tl = *Turnierleitung::anlegen(16, Turniervorgaben{}).turnier;
    tl.naechste_runde_auslosen();
    tl.tischgeheimnis_anlegen();
    return tl;
}

// Each of the four tables is put in a different state, so one list shows the whole order:
// conflict, single report, saved, entered by hand. The conflict sits at table 2 on purpose: a list
// sorted by number alone would already fail in row 0.
TEST(TischmeldungenPanel, ListsTheConflictsFirstAndCountsTheConfirmedTables) {
    Turnierleitung tl = runde_eins();
    tl.tisch_melden(1, 1, Team::a, 60, 40);  // gemeldet
    tl.tisch_melden(1, 2, Team::a, 100, 0);
    tl.tisch_melden(1, 2, Team::b, 50, 50);  // Widerspruch
    tl.tisch_melden(1, 3, Team::a, 80, 20);
    tl.tisch_melden(1, 3, Team::b, 80, 20);  // gespeichert
    // No team reports table 4, so both report columns must stay empty there; the desk's own 70 :
    // 30 does not appear in them.
    tl.ergebnis_eintragen(1, 4, 70, 30);     // von Hand
    TischmeldungenPanel p;
    p.zeigen(&tl);
    ASSERT_EQ(p.liste().rowCount(), 4);
    const struct { int tisch; const char* stand; const char* a; const char* b; } zeilen[] = {
        {2, "Widerspruch", "100 : 0", "50 : 50"},
        {1, "gemeldet von Team A", "60 : 40", ""},
        {3, "gespeichert", "80 : 20", "80 : 20"},
        {4, "von Hand", "", ""},
    };
    for (int z = 0; z < 4; ++z) {
        SCOPED_TRACE(z);
        EXPECT_EQ(p.tisch_in_zeile(z), zeilen[z].tisch);
        EXPECT_EQ(p.liste().item(z, TischmeldungenPanel::spalte_stand)->text(), QString::fromUtf8(zeilen[z].stand));
        EXPECT_EQ(p.liste().item(z, TischmeldungenPanel::spalte_team_a)->text(), QString::fromUtf8(zeilen[z].a));
        EXPECT_EQ(p.liste().item(z, TischmeldungenPanel::spalte_team_b)->text(), QString::fromUtf8(zeilen[z].b));
    }
    // Only table 3 counts as confirmed: table 1 has one report, table 2 has two that differ, and
    // table 4 was entered without any report.
    EXPECT_EQ(p.statuszeile().text(), QStringLiteral("Runde 1: 1 von 4 Tischen bestätigt, 1 Widerspruch"));
    QSignalSpy gewaehlt(&p, &TischmeldungenPanel::tischGewaehlt);
    // A Qt signal can be called like a function, so this stands for a click on row 0. The panel
    // has to turn the row into table 2, not pass on the row number.
    p.liste().cellClicked(0, 1);
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(gewaehlt[0][0].toInt(), 2);
    EXPECT_EQ(gewaehlt[0][1].toString(), QStringLiteral("Team A meldet 100 : 0, Team B meldet 50 : 50."));
    // The equal reports of table 3 were stored as soon as the second came in, so no confirmed
    // result is held back.
    EXPECT_FALSE(p.uebernehmen().isEnabled()) << "nothing waits for the desk";
    // The arguments are confirmed tables, all tables, conflicts and waiting results. With 0
    // waiting the last part is left out altogether, and one conflict takes the singular.
    EXPECT_EQ(TischmeldungenPanel::zaehlung_text(12, 70, 1, 0), QStringLiteral("12 von 70 Tischen bestätigt, 1 Widerspruch"));
    EXPECT_EQ(TischmeldungenPanel::zaehlung_text(3, 70, 2, 1),
              QStringLiteral("3 von 70 Tischen bestätigt, 2 Widersprüche, 1 wartet auf „Übernehmen“"));
}

// Gives each test a window with a tournament saved as abend.vdt and round 1 drawn, reached through
// the menu and the F5 key as at the desk.
class TischmeldungImFenster : public Turnierfenster {
protected:
    void SetUp() override {
        Turnierfenster::SetUp();
        neues_turnier(16, 7);
        datei = QString::fromStdString((temp.pfad / "abend.vdt").string());
        // The answer to the save dialog has to be in place before the action is triggered, because
        // trigger() runs its handler at once.
        dateiwahl->speichern = datei;
        fenster->menue().speichern.trigger();
        taste(Qt::Key_F5);
        // A fatal failure in SetUp() keeps GoogleTest from running the test body, so no test goes
        // on without a drawn round.
        ASSERT_EQ(tl().gezogene_runden(), 1);
    }
    // Loads the file anew on every call, so the checks see what was written and not what the
    // window remembers. The tournament returned is a temporary that lives to the end of the full
    // expression: read a value from it in one go, and keep no reference into it.
    Turnierleitung auf_platte() { return *turnier_oeffnen(QFile::encodeName(datei).toStdString()).turnier; }

    test::TempOrdner temp{"vemdo_tischmeldung_fenster"};
    // The file auf_platte() reads. A test that moves on to another file has to set this too, or
    // its checks would still look at the first one.
    QString datei;
};

// Follows table 2 from the first report to the desk's correction. Tables count from 1 but tische
// and the model's rows from 0, so table 2 is index 1 in both.
TEST_F(TischmeldungImFenster, AReportIsSavedBeforeItIsAnsweredAndTheDeskStillWins) {
    Meldeeingang e = steuerung().tisch_melden(1, 2, Team::a, 60, 40);
    EXPECT_TRUE(e.gespeichert) << e.fehler;
    EXPECT_EQ(e.ergebnis.meldung, "gemeldet, wartet auf Team B");
    // The state of a table goes into the file and not just its result, so a report that still
    // waits for the other team is there after loading.
    EXPECT_EQ(auf_platte().tischstand(1, 2).stand, Meldestand::gemeldet) << "the waiting report is in the file";
    // The second report equals the first, 60 : 40, so the table passes on to gespeichert without a
    // click at the desk, and its result is set in the file and in the model.
    e = steuerung().tisch_melden(1, 2, Team::b, 60, 40);
    EXPECT_TRUE(e.gespeichert);
    EXPECT_EQ(e.ergebnis.stand.stand, Meldestand::gespeichert);
    ASSERT_TRUE(auf_platte().runde(1).tische[1].ergebnis);
    EXPECT_EQ(auf_platte().runde(1).tische[1].ergebnis->a, 60);
    EXPECT_EQ(fenster->pult().tafel().modell().zeile(1).ergebnis->a, 60) << "the desk shows it at once";
    EXPECT_THAT(steuerung().tischmeldungen().statuszeile().text().toStdString(), HasSubstr("1 von 4 Tischen bestätigt"));

    // The desk corrects it like any result of its own: final for the phones from then on.
    fenster->pult().ergebnisGemeldet(1, 2, 70, 30);
    EXPECT_EQ(tl().tischstand(1, 2).stand, Meldestand::von_hand);
    // After the desk's 70 : 30 the phone's 60 : 40 is answered with abgeschlossen, and the file
    // keeps the 70.
    e = steuerung().tisch_melden(1, 2, Team::a, 60, 40);
    EXPECT_EQ(e.ergebnis.art, Meldeantwort::abgeschlossen);
    EXPECT_EQ(auf_platte().runde(1).tische[1].ergebnis->a, 70);
}

// "88" typed at a table when its phones report: the fields keep what the desk typed, with the
// cursor where it was; a result stored meanwhile is offered below them, taken by Esc or a click.
TEST_F(TischmeldungImFenster, AReportWhileTheDeskTypesLeavesItsFieldsAloneAndIsOfferedBesideThem) {
    Rundentafel& tafel = fenster->pult().tafel();
    enum class Weiter { weitertippen, esc, klick };
    // An offer is expected only where both teams sent the same numbers, 1100 : 900 twice. One
    // report alone, or 1100 : 900 against 900 : 1100, stores no result, so there is nothing to
    // offer.
    const struct {
        const char* fall;
        std::optional<std::pair<int, int>> von_b;  // Team A always reports 1100 : 900
        Weiter weiter;
        bool angeboten;
    } faelle[] = {
        {"one team reported", std::nullopt, Weiter::weitertippen, false},
        {"the teams disagree", std::pair{900, 1100}, Weiter::esc, false},
        {"both confirmed, Esc takes it", std::pair{1100, 900}, Weiter::esc, true},
        {"both confirmed, a click takes it", std::pair{1100, 900}, Weiter::klick, true},
    };
    // Each case plays at the table with its own number, t, in row t - 1, so the reports and
    // results of one case do not touch the next.
    int t = 0;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ++t;
        tafel.gehe_zu(t - 1);
        aktivieren();
        // focusWidget() names a widget only while one of the program's windows is active, so this
        // checks that the window and field A are ready before a key is sent.
        ASSERT_EQ(QApplication::focusWidget(), &tafel.feld_a());
        QTest::keyClicks(&tafel.feld_a(), QStringLiteral("88"));
        steuerung().tisch_melden(1, t, Team::a, 1100, 900);
        if (f.von_b) steuerung().tisch_melden(1, t, Team::b, f.von_b->first, f.von_b->second);
        // Runs the events still queued, so that a delayed refresh which overwrote the fields or
        // moved the focus would show in the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(tafel.aktuell(), t - 1);
        EXPECT_EQ(tafel.feld_a().text(), QStringLiteral("88")) << "never changed under the desk's hands";
        EXPECT_EQ(tafel.feld_a().cursorPosition(), 2);
        EXPECT_EQ(QApplication::focusWidget(), &tafel.feld_a());
        EXPECT_EQ(tafel.vorschlag().isVisible(), f.angeboten);
        if (f.angeboten) {
            EXPECT_THAT(tafel.vorschlag().text().toStdString(), HasSubstr("1100 : 900"));
            // t counts from 1 and rows from 0, so row t is the table below the one being entered.
            const QRect naechste = tafel.visualRect(tafel.modell().index(t, Rundenmodell::spalte_team_a));
            EXPECT_FALSE(tafel.vorschlag().geometry().intersects(naechste)) << "the next table stays in sight";
        }
        switch (f.weiter) {
        case Weiter::weitertippen:
            // The typing goes on where it stopped: 88 and a further 0 make 880. Enter in field B
            // then stores 880 : 1120, although Team A has reported 1100 : 900.
            QTest::keyClicks(&tafel.feld_a(), QStringLiteral("0"));
            QTest::keyClick(&tafel.feld_a(), Qt::Key_Tab);
            QTest::keyClicks(&tafel.feld_b(), QStringLiteral("1120"));
            QTest::keyClick(&tafel.feld_b(), Qt::Key_Return);
            ASSERT_TRUE(tl().runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis);
            EXPECT_EQ(tl().runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis->a, 880) << "the desk's numbers, as typed";
            EXPECT_EQ(tl().runde(1).tische[static_cast<std::size_t>(t - 1)].ergebnis->b, 1120);
            // Goes on with the next case and not just out of the switch, as the checks after it
            // apply only where the typed 88 was given up.
            continue;
        case Weiter::esc: QTest::keyClick(&tafel.feld_a(), Qt::Key_Escape); break;
        case Weiter::klick: QTest::mouseClick(&tafel.vorschlag(), Qt::LeftButton); break;
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(tafel.vorschlag().isVisible());
        // With an offer, Esc and the click both put 1100 and 900 into the fields. In the conflict
        // case no result is stored, so Esc drops the 88 and leaves both fields empty.
        EXPECT_EQ(tafel.feld_a().text(), f.angeboten ? QStringLiteral("1100") : QString());
        EXPECT_EQ(tafel.feld_b().text(), f.angeboten ? QStringLiteral("900") : QString());
        EXPECT_EQ(QApplication::focusWidget(), &tafel.feld_a());
    }
}

// A table whose phones disagree or whose confirmed report waits for "Übernehmen" says so in its
// own row: a sign that reads without colour, and a colour of its own.
TEST_F(TischmeldungImFenster, ATableWithAConflictOrAWaitingReportIsMarkedInItsRow) {
    // Without this the equal reports of table 2 would be stored at once, and its row would never
    // be in the waiting state.
    steuerung().tischmeldungen().sofort().setChecked(false);
    steuerung().tisch_melden(1, 1, Team::a, 60, 40);
    steuerung().tisch_melden(1, 1, Team::b, 40, 60);  // Widerspruch
    steuerung().tisch_melden(1, 2, Team::a, 70, 30);
    steuerung().tisch_melden(1, 2, Team::b, 70, 30);  // bestätigt, wartet
    steuerung().tisch_melden(1, 3, Team::a, 80, 20);  // gemeldet
    // Puts the entry on table 4, which has no reports, so that rows 0 to 2 are read while none of
    // them is being entered.
    fenster->pult().tafel().gehe_zu(3);
    const Rundenmodell& m = fenster->pult().tafel().modell();
    const auto text = [&](int z) { return m.data(m.index(z, Rundenmodell::spalte_tisch), Qt::DisplayRole).toString(); };
    // An invalid QVariant means that the model gives the cell no colour. A single report, as in
    // row 2, must come back like that.
    const auto farbe = [&](int z) { return m.data(m.index(z, Rundenmodell::spalte_team_a), Qt::BackgroundRole); };
    // tipp also says whether a mark is expected at all: with nullptr the row must have no colour,
    // and its tooltip is not checked.
    const struct { int zeile; const char* zeichen; const char* tipp; } faelle[] = {
        {0, "⚠ 1", "Team B meldet 40 : 60"},
        {1, "☎ 2", "wartet auf „Übernehmen“"},
        {2, "3", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(text(f.zeile), QString::fromUtf8(f.zeichen));
        EXPECT_EQ(farbe(f.zeile).isValid(), f.tipp != nullptr);
        const QString tipp = m.data(m.index(f.zeile, Rundenmodell::spalte_tisch), Qt::ToolTipRole).toString();
        if (f.tipp) EXPECT_THAT(tipp.toStdString(), HasSubstr(f.tipp));
    }
    EXPECT_NE(farbe(0).value<QBrush>().color(), farbe(1).value<QBrush>().color());
    fenster->pult().tafel().gehe_zu(0);
    EXPECT_NE(m.data(m.index(0, Rundenmodell::spalte_tisch), Qt::BackgroundRole), m.data(m.index(0, Rundenmodell::spalte_team_a), Qt::BackgroundRole))
        << "the table's cell keeps its mark while the row is entered";
    // Table 2 holds the confirmed result that was kept back. Taking it over changes its sign from
    // the telephone to the tick.
    steuerung().tischmeldungen().uebernehmen().click();
    EXPECT_EQ(text(1), QStringLiteral("✓ 2")) << "taken: an entered table like any other";
}

// The panel's row and the desk's row differ here: the conflict of table 3 is first in the panel,
// row 0, but its table is row 2 at the desk. The click has to go by the table number.
TEST_F(TischmeldungImFenster, AClickOnAConflictOpensTheDesksEntryWithBothReports) {
    steuerung().tisch_melden(1, 3, Team::a, 100, 0);
    steuerung().tisch_melden(1, 3, Team::b, 0, 100);
    TischmeldungenPanel& p = steuerung().tischmeldungen();
    ASSERT_EQ(p.tisch_in_zeile(0), 3);
    p.liste().cellClicked(0, 0);
    EXPECT_EQ(fenster->pult().tafel().aktuell(), 2);
    EXPECT_EQ(fenster->pult().tafel().meldung().text(), QStringLiteral("Team A meldet 100 : 0, Team B meldet 0 : 100."));
}

// With sofort off, two equal reports stop at bestaetigt. The click on the button then takes the
// table to gespeichert and writes its result to the file.
TEST_F(TischmeldungImFenster, WaitingForTheDeskConfirmedResultsGoInWithUebernehmen) {
    TischmeldungenPanel& p = steuerung().tischmeldungen();
    p.sofort().setChecked(false);
    EXPECT_FALSE(tl().tischmeldedaten().sofort);
    EXPECT_FALSE(auf_platte().tischmeldedaten().sofort) << "a setting of the tournament, in its file";
    steuerung().tisch_melden(1, 1, Team::a, 60, 40);
    steuerung().tisch_melden(1, 1, Team::b, 60, 40);
    EXPECT_EQ(tl().tischstand(1, 1).stand, Meldestand::bestaetigt);
    EXPECT_TRUE(p.uebernehmen().isEnabled());
    p.uebernehmen().click();
    EXPECT_EQ(tl().tischstand(1, 1).stand, Meldestand::gespeichert);
    EXPECT_TRUE(auf_platte().runde(1).tische[0].ergebnis);
}

TEST_F(TischmeldungImFenster, AFileChangedBehindTheWindowsBackTakesNoReport) {
    // The stream is a temporary, closed at the end of this statement, so the changed file is on
    // the disk before the report comes in.
    std::ofstream(temp.pfad / "abend.vdt", std::ios::app) << "\n";
    // The report is refused as a whole: gespeichert is false and the table stays offen in memory
    // too, so window and file do not drift apart.
    const Meldeeingang e = steuerung().tisch_melden(1, 1, Team::a, 60, 40);
    EXPECT_FALSE(e.gespeichert);
    EXPECT_EQ(tl().tischstand(1, 1).stand, Meldestand::offen) << "nothing claimed that is not in the file";
    EXPECT_TRUE(nachfrage->geaendert.empty()) << "a phone's report asks the desk nothing";
}

// Sends a real HTTP request to the window's server, first with the check box off and then on, and
// follows the count in the desk's status line through a report, a conflict and an agreement.
TEST_F(TischmeldungImFenster, TheWindowsServerTakesReportsOnlyWithItsCheckBox) {
    Telefonfreigabe& t = fenster->telefone();
    QString grund;
    // Port 0 lets the system pick a free port, so the test does not collide with another server.
    // The port picked is read from the server's address below.
    ASSERT_TRUE(t.server().starten(QHostAddress::LocalHost, 0, grund)) << grund.toStdString();
    const int port = QUrl(t.server().adresse()).port();
    steuerung().netzadresse_merken(t.server().adresse().toStdString());  // as the dialog does once it listens
    const std::string link = *tl().tischlink(1, 1, Team::a);
    const auto melden = [&] {
        return test::waehrenddessen([&] {
            // Content-Length must match the body: a=60&b=40 has 4 + 1 + 4 = 9 bytes. Other numbers
            // may need another length.
            return test::anfrage_roh(port, "POST /tisch/" + link +
                                               " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                               "Content-Length: 9\r\n\r\na=60&b=40");
        });
    };
    EXPECT_EQ(melden().status, 403) << "off by default";
    EXPECT_EQ(tl().tischstand(1, 1).stand, Meldestand::offen);
    EXPECT_THAT(fenster->pult().telefonzeile().text().toStdString(), Not(HasSubstr("Tischen"))) << "no count while the tables cannot report";
    t.dialog().tischmeldung.setChecked(true);
    EXPECT_THAT(fenster->pult().telefonzeile().text().toStdString(), HasSubstr("Runde 1: 0 von 4 Tischen bestätigt, 0 Widersprüche"));
    const test::HttpAntwort a = melden();
    EXPECT_EQ(a.status, 200);
    EXPECT_THAT(a.rumpf, HasSubstr("gemeldet, wartet auf Team B"));
    EXPECT_EQ(auf_platte().tischstand(1, 1).stand, Meldestand::gemeldet);
    steuerung().tisch_melden(1, 1, Team::b, 40, 60);
    EXPECT_THAT(fenster->pult().telefonzeile().text().toStdString(), HasSubstr("Runde 1: 0 von 4 Tischen bestätigt, 1 Widerspruch"))
        << "the desk's status line counts at once";
    // Team B reports again, and its new 60 : 40 takes the place of its 40 : 60. Both teams now
    // agree, so the conflict is gone and the table counts as confirmed.
    steuerung().tisch_melden(1, 1, Team::b, 60, 40);
    EXPECT_THAT(fenster->pult().telefonzeile().text().toStdString(), HasSubstr("Runde 1: 1 von 4 Tischen bestätigt, 0 Widersprüche"));
    t.server().anhalten();
}

// Through the window's server: a result both teams confirmed, taken back at the desk (empty fields,
// Enter), is gone from the window and the file, and the phones' links show the table open again
// and take new reports, which wait for the other team as at the start.
TEST_F(TischmeldungImFenster, AConfirmedResultTakenBackAtTheDeskOpensTheTableOnThePhonesAgain) {
    Telefonfreigabe& t = fenster->telefone();
    QString grund;
    ASSERT_TRUE(t.server().starten(QHostAddress::LocalHost, 0, grund)) << grund.toStdString();
    const int port = QUrl(t.server().adresse()).port();
    steuerung().netzadresse_merken(t.server().adresse().toStdString());
    t.dialog().tischmeldung.setChecked(true);
    const std::string a = *tl().tischlink(1, 1, Team::a), b = *tl().tischlink(1, 1, Team::b);
    // Both kinds of request, the POST of a report and the GET of a page, go through here and
    // differ only in their text.
    const auto fragen = [&](const std::string& anfrage) { return test::waehrenddessen([&] { return test::anfrage_roh(port, anfrage); }); };
    const auto melden = [&](const std::string& link) {
        return fragen("POST /tisch/" + link + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                      "Content-Length: 9\r\n\r\na=60&b=40");
    };
    const auto lesen = [&](const std::string& pfad) { return fragen("GET " + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); };
    ASSERT_EQ(melden(a).status, 200);
    ASSERT_THAT(melden(b).rumpf, HasSubstr(">gespeichert<"));
    ASSERT_TRUE(auf_platte().runde(1).tische[0].ergebnis);

    // Two kein_resultat stand for the emptied fields. The table goes back to offen, not to
    // von_hand as it does when the desk enters numbers.
    fenster->pult().ergebnisGemeldet(1, 1, kein_resultat, kein_resultat);
    EXPECT_FALSE(fenster->pult().tafel().modell().zeile(0).ergebnis);
    EXPECT_FALSE(auf_platte().runde(1).tische[0].ergebnis);
    EXPECT_EQ(auf_platte().tischstand(1, 1).stand, Meldestand::offen);
    const test::HttpAntwort seite = lesen("/tisch/" + b);
    EXPECT_THAT(seite.rumpf, HasSubstr("id=\"stand\">offen<"));
    EXPECT_THAT(seite.rumpf, HasSubstr("<form"));
    // The old reports went with the result: the page's reports are empty, only its history tells of them.
    EXPECT_THAT(seite.rumpf, HasSubstr("<p id=\"meldungen\" hidden></p>")) << "the old reports went with the result";
    EXPECT_THAT(seite.rumpf, HasSubstr("Turnierleitung löscht 60 : 40"));
    // The page and the short answer under /stand have to tell the same state, so both are asked,
    // one by each team's link.
    EXPECT_THAT(lesen("/tisch/" + a + "/stand").rumpf, HasSubstr("\"stand\": \"offen\""));
    // Sends Team A's 60 : 40 once more. Had Team B's old 60 : 40 survived the deletion, this would
    // confirm the table at once and not wait.
    const test::HttpAntwort neu = melden(a);
    EXPECT_EQ(neu.status, 200);
    EXPECT_THAT(neu.rumpf, HasSubstr("gemeldet, wartet auf Team B"));
    EXPECT_FALSE(auf_platte().runde(1).tische[0].ergebnis) << "one team alone decides nothing";
    t.server().anhalten();
}

// A file served before the tables reported has the address but no secret: serving it at the same
// address again makes one, so the tables' links work.
TEST_F(TischmeldungImFenster, ServingAnOldFileAtItsAddressAgainMakesTheLinksSecret) {
    // Makes the old file out of a new one: the tournament is saved with its address, the secret is
    // cut out of the text, and the rest stays as it was.
    const std::string adresse = "http://127.0.0.1:8080/";
    steuerung().netzadresse_merken(adresse);
    fenster->menue().speichern.trigger();
    std::string text;
    {
        // The inner block closes the stream as soon as the text has been read.
        std::ifstream ein(QFile::encodeName(datei).toStdString());
        text.assign(std::istreambuf_iterator<char>(ein), {});
    }
    const std::string geheimnis = tl().tischmeldedaten().geheimnis;
    ASSERT_FALSE(geheimnis.empty());
    const std::size_t stelle = text.find(geheimnis);
    // erase() throws std::out_of_range when its position lies beyond the text, as npos does, so
    // the search is checked first.
    ASSERT_NE(stelle, std::string::npos);
    text.erase(stelle, geheimnis.size());
    // From here on auf_platte() reads alt.vdt, the file the window is about to open.
    datei = QString::fromStdString((temp.pfad / "alt.vdt").string());
    std::ofstream(QFile::encodeName(datei).toStdString()) << text;
    steuerung().akte().datei_oeffnen(datei);
    ASSERT_EQ(tl().netzadresse(), adresse);
    ASSERT_FALSE(tischgeheimnis_gueltig(tl().tischmeldedaten().geheimnis));
    // The address equals the one in the file. Code that returned early because the address had not
    // changed would leave the tournament without a secret.
    steuerung().netzadresse_merken(adresse);
    EXPECT_TRUE(tischgeheimnis_gueltig(tl().tischmeldedaten().geheimnis));
    EXPECT_TRUE(auf_platte().tischlink(1, 1, Team::a)) << "kept in the file";
}

}  // namespace
}  // namespace vemdo
