// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/turnierfenster.h"

#include "tests/generator/datei_hilfe.h"
#include "cli/kommandozeile.h"
#include "leitung/turnier/rundenzeilen.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "ui/dialoge/abmelden_dialog.h"
#include "ui/dialoge/anwesenheit_dialog.h"
#include "ui/dialoge/ergebnisse_dialog.h"
#include "ui/dialoge/nachmelden_dialog.h"
#include "ui/dialoge/preisliste_dialog.h"
#include "ui/dialoge/rangliste_dialog.h"
#include "ui/dialoge/turnierdaten_dialog.h"
#include "ui/pult/pult.h"
#include "ui/pult/rundenuhr_steuerung.h"
#include "ui/unterlagen/unterlagen_menue.h"
#include "ui/formular/speicherdialog.h"

#include <QTextDocument>

#include <gmock/gmock.h>

#include <map>
#include <sstream>

namespace vemdo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Tests the menus, the questions before something is lost, and whole tournament evenings played
// through the window. The fixtures work the window with menu entries, keys and dialogs and then
// read the tournament behind it through tl(). A dialog runs inside the trigger() that opens it, so
// the steps for it are handed to beim_dialog() before the trigger. In the same way the answers in
// nachfrage and the paths in dateiwahl are set before the step that asks for them. The questions
// recorded there are checked by number as well as by text, so that a needless question fails too.
QString ohne_kuerzel(QString s) { return s.remove(u'&'); }

// The expected entries stand in menu order with separators left out, so a new entry fails this
// test until it is added at its place here. An empty key sequence means that the shortcut is not
// compared, not that the entry must have none.
TEST(Menueleiste, DateiTurnierAnsichtWithTheirEntriesAndShortcutsAboveThePageControl) {
    Hauptfenster fenster;
    TTurnierform& form = fenster.form();
    TurnierMenue& m = fenster.menue();
    ASSERT_GT(m.hoehe(), 0);
    EXPECT_EQ(m.leiste().geometry(), QRect(0, 0, form.width(), m.hoehe()));
    EXPECT_EQ(teile(form).Optionen.y(), m.hoehe()) << "the page control right below the bar";
    const struct { QMenu* menue; const char* titel; std::vector<std::pair<const char*, QKeySequence>> eintraege; } faelle[] = {
        {m.datei(), "Datei",
         {{"Neues Turnier…", QKeySequence::New}, {"Öffnen…", QKeySequence::Open}, {"Zuletzt geöffnet", {}}, {"Speichern", QKeySequence::Save},
          {"Speichern unter…", QKeySequence::SaveAs}, {"Tabelle speichern…", {}}, {"Drucken…", QKeySequence::Print},
          {"Als PDF speichern…", {}}, {"Als Webseite speichern…", {}}, {"Beenden", QKeySequence::Quit}}},
        {m.turnier(), "Turnier",
         {{"Rückgängig", QKeySequence(Qt::CTRL | Qt::Key_Z)}, {"Wiederherstellen", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
          {"Nächste Runde auslosen", QKeySequence(Qt::Key_F5)}, {"Ergebnisse…", {}}, {"Anwesenheit…", {}},
          {"Spieler abmelden…", {}}, {"Spieler nachmelden…", {}}, {"Letzte Runde zurücknehmen", {}},
          {"Wertung…", {}}, {"Turnierdaten…", {}}, {"Rangliste", {}}, {"Preisliste", {}}, {"Turnier abschließen…", {}},
          {"Wieder öffnen…", {}}, {"Verlauf…", {}},
          {"Verlauf des Tisches…", QKeySequence(Qt::CTRL | Qt::Key_H)}, {"Tischmeldungen…", {}}, {"Runde drucken", {}},
          {"Für Telefone freigeben…", {}}, {"Im Netz veröffentlichen…", {}}, {"Rundenuhr…", QKeySequence(Qt::CTRL | Qt::Key_U)}}},
        {m.ansicht(), "Ansicht",
         {{"Runde anzeigen", {}}, {"vorige Runde", {}}, {"nächste Runde", {}}, {"Tabellenformular", QKeySequence(Qt::CTRL | Qt::Key_T)},
          {"Aushang am Bildschirm", {}}}},
    };
    const QList<QAction*> leiste = m.leiste().actions();
    // The season's menu follows the three.
    ASSERT_EQ(leiste.size(), 4);
    ASSERT_TRUE(leiste[3]->menu());
    EXPECT_EQ(ohne_kuerzel(leiste[3]->menu()->title()), QStringLiteral("Serie"));
    QStringList serie;
    for (QAction* a : leiste[3]->menu()->actions())
        if (!a->isSeparator()) serie << ohne_kuerzel(a->text());
    EXPECT_EQ(serie, (QStringList{"Neu…", "Öffnen…", "Abend hinzufügen…", "Wertung…", "Rangliste…"}));
    // The table covers the first three menus; the fourth was compared above by its texts alone.
    for (int i = 0; i < 3; ++i) {
        const auto& f = faelle[i];
        EXPECT_EQ(leiste[i]->menu(), f.menue);
        EXPECT_EQ(ohne_kuerzel(f.menue->title()), QString::fromUtf8(f.titel));
        std::vector<QAction*> eintraege;
        for (QAction* a : f.menue->actions())
            if (!a->isSeparator()) eintraege.push_back(a);
        // Has to be an assertion that ends the test, because the loop below uses one index for
        // both lists.
        ASSERT_EQ(eintraege.size(), f.eintraege.size()) << f.titel;
        for (std::size_t k = 0; k < eintraege.size(); ++k) {
            EXPECT_EQ(ohne_kuerzel(eintraege[k]->text()), QString::fromUtf8(f.eintraege[k].first));
            if (!f.eintraege[k].second.isEmpty()) {
                EXPECT_EQ(eintraege[k]->shortcut(), f.eintraege[k].second);
            }
        }
    }
    // Without a tournament only what the window already does can be chosen.
    for (QAction* a : {&m.speichern, &m.naechste_runde, &m.ergebnisse, &m.abmelden, &m.rangliste, &m.vorige_runde})
        EXPECT_FALSE(a->isEnabled()) << ohne_kuerzel(a->text()).toStdString();
    // The counterpart to the loop above: these five need no tournament and stay enabled in a fresh
    // window.
    for (QAction* a : {&m.neues_turnier, &m.oeffnen, &m.tabelle_speichern, &m.beenden, &m.runde_anzeigen})
        EXPECT_TRUE(a->isEnabled()) << ohne_kuerzel(a->text()).toStdString();
}

// Every menu and every entry is reached from the keyboard: Alt and a letter of its own in its menu.
TEST(Menueleiste, EveryMenuAndEntryHasAnAccessKeyOfItsOwn) {
    Hauptfenster fenster;
    // Returns the letter behind the first ampersand in lower case, since Alt with a letter does
    // not tell capitals apart: "&Datei" gives d. A text without an ampersand, or with one at its
    // very end, gives a null QChar.
    const auto kuerzel = [](const QString& text) -> QChar {
        const qsizetype i = text.indexOf(u'&');
        return i >= 0 && i + 1 < text.size() ? text[i + 1].toLower() : QChar();
    };
    // Checks one list of entries as a scope of its own. An entry that opens a submenu carries its
    // text in the menu's title, so that is read instead. An entry without a letter is reported and
    // skipped, otherwise two of them would also be reported as a clash.
    const auto eindeutig = [&](const QList<QAction*>& aktionen, const QString& wo) {
        std::map<QChar, QString> vergeben;
        for (QAction* a : aktionen) {
            if (a->isSeparator()) continue;
            const QString text = a->menu() ? a->menu()->title() : a->text();
            const QChar k = kuerzel(text);
            EXPECT_FALSE(k.isNull()) << wo.toStdString() << ": " << text.toStdString();
            if (k.isNull()) continue;
            // emplace() leaves the first holder of a letter in the map, so the message can name
            // both entries that want it.
            const auto [it, neu] = vergeben.emplace(k, text);
            EXPECT_TRUE(neu) << wo.toStdString() << ": " << text.toStdString() << " and " << it->second.toStdString();
        }
    };
    const QList<QAction*> leiste = fenster.menue().leiste().actions();
    // The bar is one scope and each menu below another, so the same letter may appear in two
    // different menus.
    eindeutig(leiste, QStringLiteral("Menüleiste"));
    for (QAction* m : leiste)
        if (m->menu()) eindeutig(m->menu()->actions(), m->menu()->title());
}

// Takes the place of the save dialog and answers at once with the path given to it. An empty
// optional stands for a cancelled dialog.
struct GemerkterDialog final : SpeicherDialog {
    std::optional<QString> antwort;
    int geoeffnet = 0;
    explicit GemerkterDialog(std::optional<QString> a) : antwort(std::move(a)) {}
    std::optional<QString> ausfuehren(const QString&) override {
        ++geoeffnet;
        return antwort;
    }
};

class Rueckfrage : public Turnierfenster {
protected:
    // The form takes ownership of the dialog. The reference is made before the move, because d is
    // null afterwards, and it must not be used once another dialog has been set.
    GemerkterDialog& tabellendialog(std::optional<QString> antwort) {
        auto d = std::make_unique<GemerkterDialog>(std::move(antwort));
        GemerkterDialog& ref = *d;
        form->setSpeicherDialog(std::move(d));
        return ref;
    }
    // Types at the end of the table with key events, as a user would, so that the text before it
    // stays and only grows.
    void von_hand_aendern() {
        teile(*form).Tabelle_Edit.setFocus();
        teile(*form).Tabelle_Edit.moveCursor(QTextCursor::End);
        QTest::keyClicks(&teile(*form).Tabelle_Edit, QStringLiteral("Nachtrag"));
    }
    test::TempOrdner temp{"vemdo_rueckfrage"};
};

TEST_F(Rueckfrage, ClosingAFreshWindowAsksNothing) {
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(nachfrage->fragen.empty());
}

// Walks through the three answers, with speichern twice: once the dialog gives a path and the
// window closes, once it is cancelled and the window has to stay open with nothing written.
TEST_F(Rueckfrage, ClosingWithAnUnsavedTableAsksAndDoesWhatIsAnswered) {
    using A = Nachfrage::Antwort;
    const QString ziel = QString::fromStdString((temp.pfad / "t.rtf").string());
    const struct { A antwort; std::optional<QString> dialog; bool geschlossen; bool geschrieben; } faelle[] = {
        {A::abbrechen, {}, false, false},
        {A::verwerfen, {}, true, false},
        {A::speichern, ziel, true, true},
        {A::speichern, std::nullopt, false, false},  // the save dialog cancelled: the window stays
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.antwort));
        // A file left by an earlier case would make the check for a written file meaningless.
        QFile::remove(ziel);
        // Some cases close the window and some leave it open, so each one shows it again and draws
        // a new table, which is what makes it unsaved.
        form->show();
        form->LosClick();
        nachfrage->fragen.clear();
        nachfrage->antworten = {f.antwort};
        tabellendialog(f.dialog);
        EXPECT_EQ(form->close(), f.geschlossen);
        ASSERT_EQ(nachfrage->fragen.size(), 1u);
        EXPECT_THAT(nachfrage->fragen[0].toStdString(), HasSubstr("Tabelle"));
        EXPECT_EQ(QFile::exists(ziel), f.geschrieben);
    }
}

// Goes from a drawn table, which may be replaced without asking, to one with typed text, which may
// not. Cancelling must leave the typed text in place, and verwerfen must draw over it.
TEST_F(Rueckfrage, LosAsksOnlyForATableChangedByHand) {
    teile(*form).S_Anzahl_Spieler.setValue(8);
    teile(*form).Anzahl_Runden.setValue(2);
    form->LosClick();
    const QString erste = teile(*form).Tabelle_Edit.toPlainText();
    form->LosClick();
    EXPECT_TRUE(nachfrage->fragen.empty()) << "a drawn table is drawn anew without a question";

    von_hand_aendern();
    const QString geaendert = teile(*form).Tabelle_Edit.toPlainText();
    nachfrage->antworten = {Nachfrage::Antwort::abbrechen};
    teile(*form).Los.click();
    EXPECT_EQ(nachfrage->fragen.size(), 1u);
    EXPECT_EQ(teile(*form).Tabelle_Edit.toPlainText(), geaendert) << "cancelled: the edited table stays";

    nachfrage->antworten = {Nachfrage::Antwort::verwerfen};
    teile(*form).Los.click();
    EXPECT_EQ(nachfrage->fragen.size(), 2u);
    // The typed Nachtrag is gone from the new table, so the texts differ even if the draw itself
    // came out the same.
    EXPECT_NE(teile(*form).Tabelle_Edit.toPlainText(), geaendert);
    EXPECT_NE(erste, QString());
}

// Draws a table, saves it through the menu into the prepared path and closes. Without the save,
// closing would ask, as the test with the four answers shows.
TEST_F(Rueckfrage, ASavedTableIsNoLongerUnsaved) {
    form->LosClick();
    tabellendialog(QString::fromStdString((temp.pfad / "t.rtf").string()));
    fenster->menue().tabelle_speichern.trigger();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(nachfrage->fragen.empty());
}

// Los, a new tournament and closing each ask once, which makes the three questions counted below.
// Each time abbrechen has to leave the tournament in the window.
TEST_F(Rueckfrage, ATournamentWithoutAFileAsksBeforeClosingLosAndANewTournament) {
    neues_turnier(8, 3);
    ASSERT_NE(steuerung().turnier(), nullptr);
    ASSERT_TRUE(QFile::exists(Wiederherstellung::datei(1))) << "kept at once in the recovery file";

    nachfrage->antworten = {Nachfrage::Antwort::abbrechen};
    teile(*form).Los.click();
    EXPECT_NE(steuerung().turnier(), nullptr) << "cancelled: the tournament stays";
    nachfrage->antworten = {Nachfrage::Antwort::abbrechen};
    fenster->menue().neues_turnier.trigger();
    EXPECT_EQ(tl().teilnehmer().size(), 8u);
    nachfrage->antworten = {Nachfrage::Antwort::abbrechen};
    EXPECT_FALSE(form->close());
    ASSERT_EQ(nachfrage->fragen.size(), 3u);
    for (const QString& frage : nachfrage->fragen) EXPECT_THAT(frage.toStdString(), HasSubstr("keiner Datei"));

    // Speichern names it: the recovery file goes, the file holds the tournament, closing asks no more.
    const QString datei = QString::fromStdString((temp.pfad / "abend.vdt").string());
    // Has to be set before closing: the tournament has no file yet, so answering speichern needs a
    // name for one.
    dateiwahl->speichern = datei;
    nachfrage->antworten = {Nachfrage::Antwort::speichern};
    EXPECT_TRUE(form->close());
    EXPECT_EQ(steuerung().akte().datei(), QString());  // the window closed, the tournament left it
    EXPECT_FALSE(QFile::exists(Wiederherstellung::datei(1)));
    // Read back from disk, because the window has already let go of the tournament and tl() has
    // nothing left to show.
    const GelesenesTurnier g = turnier_oeffnen(datei.toStdString());
    ASSERT_TRUE(g.turnier) << g.fehler;
    EXPECT_EQ(g.turnier->teilnehmer().size(), 8u);
}

// A change whose save failed is not in the file: closing asks, as for a tournament without one.
TEST_F(Rueckfrage, AFailedSaveThenClosingAsks) {
    neues_turnier(8, 3);
    const fs::path ordner = temp.pfad / "weg";
    fs::create_directories(ordner);
    dateiwahl->speichern = QString::fromStdString((ordner / "abend.vdt").string());
    ASSERT_TRUE(steuerung().akte().speichern_unter());
    EXPECT_TRUE(steuerung().akte().aenderungen_sichern()) << "saved: nothing to ask";
    EXPECT_TRUE(nachfrage->fragen.empty());
    // Removes just the subfolder; temp itself stays, so that the fixture can still tidy up after
    // the test.
    fs::remove_all(ordner);  // the stick pulled out: the next save cannot write
    // Drawing saves at once, here into a folder that is gone. The round stays in the window
    // unsaved, unlike in a window that only reads, where the draw itself is refused.
    fenster->menue().naechste_runde.trigger();
    ASSERT_EQ(tl().gezogene_runden(), 1) << "the change is made in the window";
    nachfrage->antworten = {Nachfrage::Antwort::abbrechen};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(nachfrage->fragen.size(), 1u);
}

// With everything saved there is nothing to choose between saving and discarding. The question is
// therefore a plain yes or no that lands in bestaetigungen, while fragen stays empty.
TEST_F(Rueckfrage, LosAsksBeforeATournamentKeptInItsFileLeavesTheWindow) {
    neues_turnier(8, 3);
    const QString datei = QString::fromStdString((temp.pfad / "abend.vdt").string());
    dateiwahl->speichern = datei;
    ASSERT_TRUE(steuerung().akte().speichern_unter());
    // 12 players differ from the tournament's 8, so the form's number of players tells whether a
    // table was drawn over the tournament's view.
    teile(*form).S_Anzahl_Spieler.setValue(12);
    teile(*form).Anzahl_Runden.setValue(2);
    nachfrage->ja = false;
    teile(*form).Los.click();
    ASSERT_EQ(nachfrage->bestaetigungen.size(), 1u);
    EXPECT_THAT(nachfrage->bestaetigungen[0].toStdString(), HasSubstr("„abend.vdt“ schließen"));
    ASSERT_NE(steuerung().turnier(), nullptr) << "Nein: the tournament stays in the window";
    EXPECT_TRUE(fenster->menue().naechste_runde.isEnabled());
    EXPECT_EQ(form->turnier().anzahl_spieler, 8) << "and no table was drawn over its view";

    nachfrage->ja = true;
    teile(*form).Los.click();
    EXPECT_TRUE(nachfrage->fragen.empty()) << "kept in its file: nothing to save";
    EXPECT_EQ(steuerung().turnier(), nullptr);
    EXPECT_EQ(form->turnier().anzahl_spieler, 12) << "the specified run drew its table";
    EXPECT_FALSE(fenster->menue().naechste_runde.isEnabled());
}

// The questions before a step hard to undo answer "Nein" to Enter; the others "Ja".
TEST(NachfrageBoxTest, EnterAnswersNeinOnlyWhereTheQuestionSaysSo) {
    QWidget eltern;
    NachfrageBox box(&eltern);
    // Both calls get the same Enter and differ only in the button it presses: bestaetigen()
    // returns true, bestaetigen_sonst_nein() returns false.
    const struct { bool vorsichtig; bool erwartet; } faelle[] = {{false, true}, {true, false}};
    for (const auto& f : faelle) {
        // Queued before the call, which returns only after the box has been answered. The key goes
        // to whichever modal window is open by then.
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget()) QTest::keyClick(w, Qt::Key_Return);
        });
        const bool ja = f.vorsichtig ? box.bestaetigen_sonst_nein(QStringLiteral("T"), QStringLiteral("Frage?"))
                                     : box.bestaetigen(QStringLiteral("T"), QStringLiteral("Frage?"));
        EXPECT_EQ(ja, f.erwartet) << (f.vorsichtig ? "sonst nein" : "bestaetigen");
    }
}

// --- a tournament evening through the menu ---

std::string kommandozeile(const std::vector<std::string>& args) {
    // Runs the command line inside the test process with string streams in place of the console,
    // so its table can be compared as text.
    std::ostringstream out, err;
    // An EXPECT, since the ASSERT macros work only in functions that return void. On failure the
    // error output is shown and whatever was printed is still returned.
    EXPECT_EQ(vemdo_tabelle(args, out, err), 0) << err.str();
    return out.str();
}

class Turnierabend : public Turnierfenster {
protected:
    test::TempOrdner temp{"vemdo_turnierabend"};
};

// Plays three rounds, each with another way of entering results, and notes every result in a
// second list. At the end the command line draws from the same seed, the same scoring and that
// list, and has to print the same table as the window. 10 players fill two tables of four and
// leave two players with a bye, so each round has results for tables 1 and 2.
TEST_F(Turnierabend, MenuPathFromNewTournamentThroughThreeRoundsWithResultsToTheStandings) {
    // The same five values are passed to the command line at the end of the test, so both places
    // have to be changed together.
    FesteEinstellungen wertung;
    wertung.v_sieg = 2;
    wertung.v_sieg_1000 = 3;
    wertung.v_unentschieden = 1;
    wertung.v_freilos = 2;
    wertung.v_spielp_freilos = 100;
    neues_turnier(10, 4711, wertung);
    ASSERT_NE(steuerung().turnier(), nullptr);
    EXPECT_EQ(tl().seed(), 4711u);
    EXPECT_EQ(tl().teilnehmer().size(), 10u);
    EXPECT_EQ(tl().wertung().v_sieg_1000, 3);

    std::ostringstream ergebnisdatei;
    // Writes one line in the order round, table, score of A, score of B: the first result below
    // becomes "1 1 1100 -100".
    const auto merken = [&](int r, int t, int a, int b) { ergebnisdatei << r << ' ' << t << ' ' << a << ' ' << b << '\n'; };

    // Round 1: drawn with F5, shown on the tab "Runde", results typed into the round view.
    taste(Qt::Key_F5);
    ASSERT_EQ(tl().gezogene_runden(), 1);
    EXPECT_EQ(teile(*form).Optionen.currentWidget(), &teile(*form).Tab_Runde);
    EXPECT_EQ(form->turnier().runde, 1) << "the round being played, not the empty one after it";
    EXPECT_EQ(teile(*form).Tisch_Grid.rowCount(), 4) << "two full tables and the bye table";
    const int erster = form->turnier().tisch(1, 1).sitz[1];
    ASSERT_GT(erster, 0);
    EXPECT_EQ(form->turnier().sp(erster).name, tl().teilnehmer_nr(erster)->name);

    // 60 + 50 = 110 is no multiple of 100, so the pair is refused. It is not noted for the command
    // line either.
    eintippen(1, QStringLiteral("60"), QStringLiteral("50"));
    EXPECT_THAT(steuerung().statuszeile().text().toStdString(), HasSubstr("passt nicht zusammen"));
    EXPECT_FALSE(tl().runde(1).tische[0].ergebnis) << "a refused pair is not recorded";
    // The refused entry is still open. It is put away so that the next eintippen() begins with a
    // fresh one.
    teile(*form).Respanel.hide();
    QCoreApplication::processEvents();
    // 1100 - 100 = 1000 fits the sum rule, and this win earns v_sieg_1000, the 3 points that the
    // ranking check below expects.
    eintippen(1, QStringLiteral("1100"), QStringLiteral("-100"));
    eintippen(2, QStringLiteral("40"), QStringLiteral("60"));
    merken(1, 1, 1100, -100);
    merken(1, 2, 40, 60);
    ASSERT_TRUE(tl().runde(1).vollstaendig());
    EXPECT_THAT(steuerung().statuszeile().text().toStdString(), HasSubstr("40 : 60"));
    EXPECT_EQ(form->turnier().sp(form->turnier().tisch(1, 1).sitz[1]).siegpunkte, 3)
        << "the ranking grid follows the evaluated round";

    // Round 2: results through "Ergebnisse…".
    fenster->menue().naechste_runde.trigger();
    ASSERT_EQ(tl().gezogene_runden(), 2);
    // Handed over before the trigger below, which returns only when the dialog is closed. The bye
    // table gets no row here, so 10 players give two rows.
    beim_dialog<ErgebnisseDialog>([](ErgebnisseDialog& d) {
        EXPECT_EQ(d.runde.value(), 2);
        ASSERT_EQ(d.tabelle.rowCount(), 2);
        d.tabelle.item(0, ErgebnisseDialog::spalte_punkte_a)->setText(QStringLiteral("150"));
        d.tabelle.item(0, ErgebnisseDialog::spalte_punkte_b)->setText(QStringLiteral("-50"));
        d.tabelle.item(1, ErgebnisseDialog::spalte_punkte_a)->setText(QStringLiteral("50"));
        d.tabelle.item(1, ErgebnisseDialog::spalte_punkte_b)->setText(QStringLiteral("50"));
        d.accept();
    });
    fenster->menue().ergebnisse.trigger();
    merken(2, 1, 150, -50);
    merken(2, 2, 50, 50);
    ASSERT_TRUE(tl().runde(2).vollstaendig());

    // Round 3: one table typed, the other counted 0 : 0 when the next round is asked for.
    taste(Qt::Key_F5);
    ASSERT_EQ(tl().gezogene_runden(), 3);
    // Table 1 is left open on purpose, so that asking for round 4 has something to count as 0 : 0.
    eintippen(2, QStringLiteral("200"), QStringLiteral("0"));
    merken(3, 2, 200, 0);
    nachfrage->ja = false;
    fenster->menue().naechste_runde.trigger();
    // This question falls back to Nein. The tests of the tournament file read the same question
    // from sonst_nein.
    ASSERT_EQ(nachfrage->bestaetigungen.size(), 1u);
    EXPECT_THAT(nachfrage->bestaetigungen[0].toStdString(), HasSubstr("Tisch 1"));
    EXPECT_EQ(tl().gezogene_runden(), 3) << "declined: nothing drawn, nothing recorded";
    EXPECT_FALSE(tl().runde(3).tische[0].ergebnis);
    nachfrage->ja = true;
    // With Ja one step does two things: it records 0 : 0 at table 1 of round 3 and then draws
    // round 4.
    fenster->menue().naechste_runde.trigger();
    ASSERT_EQ(tl().gezogene_runden(), 4);
    ASSERT_TRUE(tl().runde(3).tische[0].ergebnis);
    EXPECT_EQ(tl().runde(3).tische[0].ergebnis->a, 0);
    // The window recorded this result by itself, so it has to be added to the list by hand;
    // otherwise the command line would have no result for that table.
    merken(3, 1, 0, 0);

    // The standings, as the model ranks them.
    const Rangliste stand = turnier_rangliste(tl());
    ASSERT_EQ(stand.nach_runde, 3) << "round 4 is being played";
    // stand may be captured by reference, because the dialog is closed before trigger() returns
    // and stand lives until the end of the test.
    beim_dialog<RanglisteDialog>([&stand](RanglisteDialog& d) {
        EXPECT_THAT(d.titel.text().toStdString(), HasSubstr("Runde 3"));
        ASSERT_EQ(d.tabelle.rowCount(), 10);
        // Row i is compared with line i of the ranking, so a wrong order fails here just as a
        // wrong value does.
        for (int i = 0; i < 10; ++i) {
            const Ranglistenzeile& z = stand.zeilen[static_cast<std::size_t>(i)];
            EXPECT_EQ(d.tabelle.item(i, RanglisteDialog::spalte_platz)->text().toStdString(), wertung::platz_text(z));
            EXPECT_EQ(d.tabelle.item(i, RanglisteDialog::spalte_nr)->text().toInt(), z.nr);
            EXPECT_EQ(d.tabelle.item(i, RanglisteDialog::spalte_siegpunkte)->text().toInt(), z.siegpunkte);
            EXPECT_EQ(d.tabelle.item(i, RanglisteDialog::spalte_spielpunkte)->text().toInt(), z.spielpunkte);
        }
        d.reject();
    });
    fenster->menue().rangliste.trigger();

    // The box holds every drawn round in the table's format: the command line draws the same.
    const fs::path ergebnisse = temp.pfad / "ergebnisse.txt";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the command line reads it.
    std::ofstream(ergebnisse) << ergebnisdatei.str();
    // Four rounds although the list has results for three: round 4 is already drawn and therefore
    // already in the box.
    const std::string erwartet = kommandozeile({"--spieler", "10", "--runden", "4", "--seed", "4711", "--sieg", "2",
                                                "--ueber-1000", "3", "--unentschieden", "1", "--freilos", "2",
                                                "--spielpunkte-freilos", "100", "--ergebnisse", ergebnisse.string()});
    EXPECT_EQ(teile(*form).Tabelle_Edit.toPlainText().toStdString(), erwartet);

    // Browsing the drawn rounds: the view draws the chosen round.
    fenster->menue().vorige_runde.trigger();
    // The view starts at round 4, the newest, so two steps back lead to round 2. Two steps forward
    // later return to round 4, where going further is disabled.
    fenster->menue().vorige_runde.trigger();
    EXPECT_EQ(form->turnier().runde, 2);
    // The form counts tables and seats from 1 and the tournament's vectors count from 0, so table
    // 2, seat 4 of the form is tische[1].sitze[3].
    for (int t = 1; t <= 2; ++t)
        for (int s = 1; s <= plaetze; ++s)
            EXPECT_EQ(form->turnier().tisch(2, t).sitz[s], tl().runde(2).tische[static_cast<std::size_t>(t - 1)].sitze[static_cast<std::size_t>(s - 1)]);
    EXPECT_TRUE(fenster->menue().naechste_ansicht.isEnabled());
    fenster->menue().naechste_ansicht.trigger();
    fenster->menue().naechste_ansicht.trigger();
    EXPECT_EQ(form->turnier().runde, 4);
    EXPECT_FALSE(fenster->menue().naechste_ansicht.isEnabled());
}

TEST_F(Turnierabend, StatusLineCountsTheTablesStillWithoutAResult) {
    neues_turnier(12, 7);
    taste(Qt::Key_F5);
    ASSERT_EQ(tl().runde(1).tische.size(), 3u);
    // The cases build on each other in one tournament: first the dialog is accepted untouched,
    // then two rows are filled, then all three, with the first two written again unchanged. 12
    // players make three tables, so 3, 1 and 0 remain open.
    const struct {
        int eingetragen;
        const char* stand;
    } faelle[] = {{0, "3 Tische ohne Ergebnis"}, {2, "1 Tisch ohne Ergebnis"}, {3, "alle Ergebnisse eingetragen"}};
    for (const auto& f : faelle) {
        beim_dialog<ErgebnisseDialog>([&f](ErgebnisseDialog& d) {
            for (int i = 0; i < f.eingetragen; ++i) {
                d.tabelle.item(i, ErgebnisseDialog::spalte_punkte_a)->setText(QStringLiteral("60"));
                d.tabelle.item(i, ErgebnisseDialog::spalte_punkte_b)->setText(QStringLiteral("40"));
            }
            d.accept();
        });
        fenster->menue().ergebnisse.trigger();
        // Compares the whole line. Its ending stays the same in all cases because the tournament
        // is never saved under a name here.
        EXPECT_EQ(steuerung().statuszeile().text().toStdString(),
                  std::string("Runde 1 wird gespielt, ") + f.stand + " – noch ohne Datei");
    }
}

// Three pairs go in, of which the second sums to 110 and the third to 99. The dialog has to stay
// open until both are corrected, and then take all three together.
TEST_F(Turnierabend, AResultThatBreaksTheRuleKeepsTheResultsDialogOpenWithWhatWasTyped) {
    neues_turnier(12, 7);
    taste(Qt::Key_F5);
    const auto setzen = [](ErgebnisseDialog& d, int zeile, const char* a, const char* b) {
        d.tabelle.item(zeile, ErgebnisseDialog::spalte_punkte_a)->setText(QString::fromLatin1(a));
        d.tabelle.item(zeile, ErgebnisseDialog::spalte_punkte_b)->setText(QString::fromLatin1(b));
    };
    bool offen_geblieben = false;
    QString meldung, getippt;
    beim_dialog<ErgebnisseDialog>([&](ErgebnisseDialog& d) {
        setzen(d, 0, "60", "40");
        setzen(d, 1, "60", "50");  // the sum is no multiple of 100
        setzen(d, 2, "-1", "100");
        d.accept();
        // Copied into local variables here, because the dialog is closed by the time the checks
        // after the trigger run.
        offen_geblieben = d.isVisible();
        meldung = d.fehler.text();
        getippt = d.tabelle.item(0, ErgebnisseDialog::spalte_punkte_a)->text();
        setzen(d, 1, "60", "40");
        d.accept();
        // Table 3 is still wrong at the second accept(). Adding that message makes the checks
        // below hold whether the dialog names the refused tables together or one after the other.
        if (d.isVisible()) {
            meldung += QStringLiteral(" | ") + d.fehler.text();
            setzen(d, 2, "0", "100");
            d.accept();
        }
    });
    fenster->menue().ergebnisse.trigger();
    EXPECT_TRUE(offen_geblieben);
    EXPECT_THAT(meldung.toStdString(), HasSubstr("Tisch 2: 60 : 50 passt nicht zusammen"));
    EXPECT_THAT(meldung.toStdString(), HasSubstr("Tisch 3: -1"));
    EXPECT_EQ(getippt, QStringLiteral("60")) << "what was typed stays in the table";
    EXPECT_TRUE(nachfrage->meldungen.empty()) << "no message box, the dialog says it";
    EXPECT_TRUE(tl().runde(1).vollstaendig()) << "all three tables recorded once they fit";
}

// In the results dialog the digits go where they belong: it opens in the first open table's
// Punkte A, Tab goes from field to field only, and a refusal goes to the table it names.
TEST_F(Turnierabend, TheResultsDialogTakesTypedDigitsInItsFieldsAndARefusalGoesToItsTable) {
    neues_turnier(12, 7);
    taste(Qt::Key_F5);
    // Recorded directly, not through the dialog, so that table 1 is already filled when the dialog
    // opens and the first open row is row 1.
    steuerung().ergebnis_gemeldet(1, 1, 60, 40);
    ASSERT_TRUE(tl().runde(1).tische[0].ergebnis);
    QString meldung;
    int zeile = -1, spalte = -1;
    bool fokus_in_tabelle = false;
    beim_dialog<ErgebnisseDialog>([&](ErgebnisseDialog& d) {
        EXPECT_EQ(d.focusWidget(), &d.tabelle) << "the dialog opens in its table";
        EXPECT_EQ(d.tabelle.currentRow(), 1) << "table 2 is the first without a result";
        EXPECT_EQ(d.tabelle.currentColumn(), ErgebnisseDialog::spalte_punkte_a);
        // Key by key to what has the dialog's focus, as the keyboard does: the first digit opens the field.
        const auto tippen = [&d](const char* text) {
            // The focus is looked up again for each key, because the first digit opens an editor
            // inside the table. The dialog's own focusWidget() is used, which does not depend on
            // the window being active.
            for (const char* c = text; *c; ++c) QTest::keyClick(d.focusWidget(), *c);
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        };
        // Entry begins at table 2, so Tab leads through its two scores, 70 : 30, and on to table 3
        // with 60 : 50. That sums to 110 and is refused.
        for (const char* t : {"70", "30", "60", "50"}) tippen(t);  // table 3's pair does not fit
        d.knoepfe.button(QDialogButtonBox::Ok)->click();
        // Text, row, column and focus are taken right after the refusal, before the correction to
        // 60 : 40 lets the dialog close.
        meldung = d.fehler.text();
        zeile = d.tabelle.currentRow();
        spalte = d.tabelle.currentColumn();
        fokus_in_tabelle = d.focusWidget() == &d.tabelle;
        d.tabelle.item(2, ErgebnisseDialog::spalte_punkte_b)->setText(QStringLiteral("40"));
        d.knoepfe.button(QDialogButtonBox::Ok)->click();
    });
    fenster->menue().ergebnisse.trigger();
    EXPECT_THAT(meldung.toStdString(), HasSubstr("Tisch 3"));
    EXPECT_EQ(zeile, 2) << "the refused table is the one to type in";
    EXPECT_EQ(spalte, ErgebnisseDialog::spalte_punkte_a);
    EXPECT_TRUE(fokus_in_tabelle);
    ASSERT_TRUE(tl().runde(1).tische[1].ergebnis);
    EXPECT_EQ(tl().runde(1).tische[1].ergebnis->a, 70);
    EXPECT_EQ(tl().runde(1).tische[1].ergebnis->b, 30);
    ASSERT_TRUE(tl().runde(1).tische[2].ergebnis);
    EXPECT_EQ(tl().runde(1).tische[2].ergebnis->b, 40);
}

// The edits touch three different players: an empty name for player 1, a club for player 3 and a
// missing tick for player 2. The refused name holds them all back, and after the correction they
// have to arrive together.
TEST_F(Turnierabend, ARefusedNameKeepsTheRosterDialogOpenWithAllItsEdits) {
    neues_turnier(8, 3);
    bool offen_geblieben = false;
    QString meldung;
    beim_dialog<AnwesenheitDialog>([&](AnwesenheitDialog& d) {
        d.tabelle.item(0, AnwesenheitDialog::spalte_name)->setText(QString());
        d.tabelle.item(2, AnwesenheitDialog::spalte_verein)->setText(QStringLiteral("SV Köln"));
        d.tabelle.item(1, AnwesenheitDialog::spalte_anwesend)->setCheckState(Qt::Unchecked);
        d.accept();
        offen_geblieben = d.isVisible();
        meldung = d.fehler.text();
        d.tabelle.item(0, AnwesenheitDialog::spalte_name)->setText(QStringLiteral("Anna Weiß"));
        d.accept();
    });
    fenster->menue().anwesenheit.trigger();
    EXPECT_TRUE(offen_geblieben);
    EXPECT_THAT(meldung.toStdString(), HasSubstr("Spieler 1"));
    EXPECT_TRUE(nachfrage->meldungen.empty()) << "no message box, the dialog says it";
    EXPECT_EQ(tl().teilnehmer_nr(1)->name, "Anna Weiß");
    EXPECT_EQ(tl().teilnehmer_nr(3)->verein, "SV Köln");
    EXPECT_FALSE(tl().teilnehmer_nr(2)->spielt_in(1)) << "the struck player stays struck";
}

TEST_F(Turnierabend, ARefusedLateEntryKeepsItsDialogOpenWithWhatWasTyped) {
    neues_turnier(8, 3);
    bool offen_geblieben = false;
    QString meldung, name, verein;
    beim_dialog<NachmeldenDialog>([&](NachmeldenDialog& d) {
        d.name.setText(QStringLiteral("Zoë\u0007Straßburger"));
        d.verein.setText(QStringLiteral("SC Süd"));
        d.accept();
        offen_geblieben = d.isVisible();
        meldung = d.fehler.text();
        name = d.name.text();
        verein = d.verein.text();
        d.name.setText(QStringLiteral("Zoë Straßburger"));
        d.accept();
    });
    fenster->menue().nachmelden.trigger();
    EXPECT_TRUE(offen_geblieben);
    EXPECT_THAT(meldung.toStdString(), HasSubstr("Steuerzeichen"));
    EXPECT_EQ(name, QStringLiteral("Zoë\u0007Straßburger"));
    EXPECT_EQ(verein, QStringLiteral("SC Süd"));
    EXPECT_TRUE(nachfrage->meldungen.empty()) << "no message box, the dialog says it";
    ASSERT_EQ(tl().teilnehmer().size(), 9u);
    EXPECT_EQ(tl().teilnehmer().back().name, "Zoë Straßburger");
    EXPECT_EQ(tl().teilnehmer().back().verein, "SC Süd");
}

// Player 5 withdraws before any round is drawn and so counts as not taking part: 8 - 1 = 7.
// Accepting the roster unchanged keeps it at 7, and striking rows 0 and 1 as well leaves 5, with 3
// not taking part.
TEST_F(Turnierabend, StatusLineCountsThePlayersWhoTakePartInRound1) {
    neues_turnier(8, 3);
    beim_dialog<AbmeldenDialog>([](AbmeldenDialog& d) {
        d.waehlen(5);
        d.accept();
    });
    fenster->menue().abmelden.trigger();
    const struct {
        int gestrichen;
        const char* stand;
    } faelle[] = {{0, "Turnier mit 7 Spielern in Runde 1 (1 nicht dabei)"},
                  {2, "Turnier mit 5 Spielern in Runde 1 (3 nicht dabei)"}};
    for (const auto& f : faelle) {
        beim_dialog<AnwesenheitDialog>([&f](AnwesenheitDialog& d) {
            for (int i = 0; i < f.gestrichen; ++i) d.tabelle.item(i, AnwesenheitDialog::spalte_anwesend)->setCheckState(Qt::Unchecked);
            d.accept();
        });
        fenster->menue().anwesenheit.trigger();
        EXPECT_EQ(steuerung().statuszeile().text().toStdString(),
                  std::string(f.stand) + ", noch keine Runde ausgelost – noch ohne Datei");
    }
}

// Enters a result in round 1 while round 2 is already drawn. The entry has to go to the round the
// view shows, not to the newest one, and round 2 has to survive the correction.
TEST_F(Turnierabend, ACorrectionInAnEarlierRoundTypedIntoTheViewIsRecordedThere) {
    neues_turnier(8, 99);
    taste(Qt::Key_F5);
    eintippen(1, QStringLiteral("100"), QStringLiteral("0"));
    eintippen(2, QStringLiteral("0"), QStringLiteral("100"));
    taste(Qt::Key_F5);
    fenster->menue().vorige_runde.trigger();
    ASSERT_EQ(form->turnier().runde, 1);
    // 130 - 30 = 100 keeps the sum rule, so the correction is taken without a refusal in the way.
    eintippen(1, QStringLiteral("130"), QStringLiteral("-30"));
    ASSERT_TRUE(tl().runde(1).tische[0].ergebnis);
    EXPECT_EQ(tl().runde(1).tische[0].ergebnis->a, 130);
    EXPECT_EQ(steuerung().ansicht_runde(), 1) << "the view stays on the corrected round";
    EXPECT_EQ(tl().gezogene_runden(), 2);
}

TEST_F(Turnierabend, WithdrawalLateEntryAndUndoThroughTheMenu) {
    neues_turnier(8, 5);
    taste(Qt::Key_F5);
    eintippen(1, QStringLiteral("100"), QStringLiteral("0"));
    eintippen(2, QStringLiteral("0"), QStringLiteral("100"));
    // Somebody who has played round 1, so the withdrawal takes effect after it and bis_runde
    // becomes 1.
    const int geht = tl().runde(1).tische[0].sitze[0];
    beim_dialog<AbmeldenDialog>([geht](AbmeldenDialog& d) {
        d.waehlen(geht);
        d.accept();
    });
    fenster->menue().abmelden.trigger();
    EXPECT_EQ(tl().teilnehmer_nr(geht)->bis_runde, 1);
    beim_dialog<NachmeldenDialog>([](NachmeldenDialog& d) {
        d.name.setText(QStringLiteral("Änne Spät"));
        d.verein.setText(QStringLiteral("SC Süd"));
        d.accept();
    });
    fenster->menue().nachmelden.trigger();
    ASSERT_EQ(tl().teilnehmer().size(), 9u);
    EXPECT_EQ(tl().teilnehmer().back().name, "Änne Spät");

    taste(Qt::Key_F5);
    ASSERT_EQ(tl().gezogene_runden(), 2);
    // One player left and one came, so round 2 again has 8 players at two full tables. Without a
    // bye the late player has a seat whatever the draw gives.
    const auto sitzt = [&](int nr) { return sitzplatz(tl().runde(2), nr).has_value(); };
    EXPECT_FALSE(sitzt(geht));
    EXPECT_TRUE(sitzt(tl().teilnehmer().back().nr));
    EXPECT_EQ(form->turnier().sp(tl().teilnehmer().back().nr).name, "Änne Spät");

    fenster->menue().zuruecknehmen.trigger();
    EXPECT_EQ(tl().gezogene_runden(), 1);
    EXPECT_EQ(form->turnier().runde, 1);
    // The expected text is built from the tournament's own lines for round 1, with the setting of
    // the check box in the form. Any line of round 2 left in the box would make the texts differ.
    EXPECT_EQ(teile(*form).Tabelle_Edit.toPlainText().toStdString(), [&] {
        std::string s;
        for (const std::string& z : runde_zeilen(tl(), 1, teile(*form).Anzahl_Wiederbeg.isChecked())) s += z + '\n';
        return s;
    }());
}

// Follows the end of a tournament in order: refused while table 2 is open, asked and declined,
// asked and done, then locked until it is opened again. Both tables need a result before the
// question comes at all.
TEST_F(Turnierabend, FinishingThroughTheMenuRefusesOpenTablesAsksThenLocksUntilOpenedAgain) {
    neues_turnier(8, 5);
    taste(Qt::Key_F5);
    eintippen(1, QStringLiteral("100"), QStringLiteral("0"));
    fenster->menue().abschliessen.trigger();
    EXPECT_FALSE(tl().abgeschlossen());
    ASSERT_FALSE(nachfrage->meldungen.empty());
    EXPECT_THAT(nachfrage->meldungen.back().toStdString(), HasSubstr("Tisch 2"));
    eintippen(2, QStringLiteral("0"), QStringLiteral("100"));

    nachfrage->ja = false;
    fenster->menue().abschliessen.trigger();
    EXPECT_FALSE(tl().abgeschlossen()) << "answered no";
    nachfrage->ja = true;
    fenster->menue().abschliessen.trigger();
    ASSERT_TRUE(tl().abgeschlossen());
    EXPECT_THAT(nachfrage->bestaetigungen.back().toStdString(), HasSubstr("Wieder öffnen"));
    EXPECT_EQ(fenster->pult().ranglistentitel().text(), QStringLiteral("Endstand"));
    // Messages have already been recorded above, so what counts is that F5 adds another one.
    const std::size_t meldungen = nachfrage->meldungen.size();
    taste(Qt::Key_F5);
    EXPECT_EQ(tl().gezogene_runden(), 1) << "no round after the end";
    EXPECT_GT(nachfrage->meldungen.size(), meldungen);

    // ja is still true from finishing, so this question is answered with Ja as well, and F5 draws
    // round 2 afterwards.
    fenster->menue().wieder_oeffnen.trigger();
    EXPECT_FALSE(tl().abgeschlossen());
    EXPECT_THAT(nachfrage->bestaetigungen.back().toStdString(), HasSubstr("wieder öffnen"));
    taste(Qt::Key_F5);
    EXPECT_EQ(tl().gezogene_runden(), 2);
}

TEST_F(Turnierabend, TheTournamentDataDialogSetsThePrizeRuleAndKeepsABadAmountOpenWithItsMessage) {
    neues_turnier(8, 5);
    int gezeigt = 0;
    // The steps for the dialog when it comes up a second time after the refusal. gezeigt then has
    // to be 2.
    const std::function<void(TurnierdatenDialog&)> zweiter = [&](TurnierdatenDialog& d) {
        ++gezeigt;
        EXPECT_EQ(d.topf.text(), QStringLiteral("25O,00")) << "the dialog keeps what was typed";
        d.topf.setText(QStringLiteral("250,00"));
        d.accept();
    };
    beim_dialog<TurnierdatenDialog>([&](TurnierdatenDialog& d) {
        ++gezeigt;
        // The list's entries follow the kinds checked below: 0 is keine, 1 is anteile and 2 is
        // fest.
        d.preisart.setCurrentIndex(1);
        d.preise.setText(QStringLiteral("50,30,20"));
        // The third character is the letter O, not a zero, which makes this no amount.
        d.topf.setText(QStringLiteral("25O,00"));
        // Handed over from inside the first dialog and before its accept(), because the second one
        // opens within the same trigger().
        beim_dialog<TurnierdatenDialog>(zweiter);
        d.accept();
    });
    fenster->menue().turnierdaten.trigger();
    EXPECT_EQ(gezeigt, 2);
    ASSERT_EQ(nachfrage->meldungen.size(), 1u);
    EXPECT_THAT(nachfrage->meldungen[0].toStdString(), HasSubstr("kein Betrag: „25O,00“"));
    // The pot is held in cents, so 250,00 becomes 25000, while the shares stay the plain numbers
    // 50, 30 and 20.
    EXPECT_EQ(tl().preisregel(), (Preisregel{Preisart::anteile, {50, 30, 20}, 25000}));

    beim_dialog<TurnierdatenDialog>([&](TurnierdatenDialog& d) {
        EXPECT_EQ(d.preise.text(), QStringLiteral("50,30,20"));
        EXPECT_EQ(d.topf.text(), QStringLiteral("250,00"));
        d.preisart.setCurrentIndex(2);
        // With fixed prizes the comma separates two prizes of 40 and 20 euros, held as 4000 and
        // 2000 cents. It is not an amount of 40 euros and 20 cents.
        d.preise.setText(QStringLiteral("40,20"));
        d.topf.clear();
        d.accept();
    });
    fenster->menue().turnierdaten.trigger();
    EXPECT_EQ(tl().preisregel(), (Preisregel{Preisart::fest, {4000, 2000}, {}}));
    beim_dialog<TurnierdatenDialog>([&](TurnierdatenDialog& d) {
        EXPECT_EQ(d.preise.text(), QStringLiteral("40,20")) << "whole euros as typed";
        d.preisart.setCurrentIndex(0);
        d.accept();
    });
    fenster->menue().turnierdaten.trigger();
    EXPECT_EQ(tl().preisregel().art, Preisart::keine);
}

// Builds the dialog straight from a finished tournament, without a window. The two partners who
// win 120 : 80 tie for first place and share the first two prizes, (50 + 30) / 2 = 40 euros each.
// Ties also explain why three prizes give four rows.
TEST(PreislisteDialog, ShowsEveryPrizeWithPlaceNameClubAndAmount) {
    Turniervorgaben v;
    v.seed = 5;
    Turnierleitung tl = *Turnierleitung::anlegen(8, v).turnier;
    ASSERT_TRUE(tl.preisregel_setzen({Preisart::fest, {5000, 3000, 2000}, {}}));
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_TRUE(tl.ergebnisse_eintragen({{1, 1, 120, 80}, {1, 2, 40, 60}}));
    ASSERT_TRUE(tl.abschliessen());
    PreislisteDialog d(tl, nullptr);
    const Preisliste p = turnier_preisliste(tl);
    ASSERT_EQ(d.tabelle.rowCount(), static_cast<int>(p.zeilen.size()));
    ASSERT_EQ(d.tabelle.rowCount(), 4);
    for (int i = 0; i < d.tabelle.rowCount(); ++i) {
        const Preiszeile& z = p.zeilen[static_cast<std::size_t>(i)];
        EXPECT_EQ(d.tabelle.item(i, PreislisteDialog::spalte_name)->text().toStdString(), z.name);
        // The amounts are kept in cents and become text through betrag_text(); the dialog adds the
        // euro sign.
        EXPECT_EQ(d.tabelle.item(i, PreislisteDialog::spalte_preis)->text().toStdString(), betrag_text(z.preis) + " €");
    }
    EXPECT_EQ(d.tabelle.item(0, PreislisteDialog::spalte_preis)->text(), QStringLiteral("40,00 €")) << "(50 + 30) / 2";
    EXPECT_THAT(d.titel.text().toStdString(), HasSubstr("Endstand"));
}

// The entry opened on table t of the specified form's round view, nothing typed yet.
void eingabe_oeffnen(Hauptfenster& fenster, int t) {
    TTurnierform& form = fenster.form();
    // tippen_und_weiter() goes by the real focus, so the form and its page have to be showing
    // before the grid is given the focus.
    fenster.menue().tabellenformular.setChecked(true);
    teile(form).Optionen.setCurrentWidget(&teile(form).Tab_Runde);
    teile(form).Tisch_Grid.setFocus();
    teile(form).Tisch_Grid.setCurrentCell(0, t);
    // Return on a cell opens the entry panel for the table; processing the events lets the focus
    // settle in its field.
    QTest::keyClick(&teile(form).Tisch_Grid, Qt::Key_Return);
    QCoreApplication::processEvents();
}

void tippen_und_weiter(const QString& text, Qt::Key weiter) {
    // Types wherever the focus is and neither selects nor clears anything. Whether old text is
    // replaced is thus left to the form, which the test below relies on.
    QWidget* feld = QApplication::focusWidget();
    ASSERT_NE(feld, nullptr);
    QTest::keyClicks(feld, text);
    QTest::keyClick(feld, weiter);
    QCoreApplication::processEvents();
}

// Covers both moments of refusal: 905 + 600 = 1505 fails only once the second score is in, while
// 9x5 is no number and fails on leaving the first field. Either way the focus has to be back in
// the first field with its text selected, otherwise typing 900 after 905 would give 905900.
TEST_F(Turnierabend, RetypingARefusedEntryReplacesWhatWasTypedInsteadOfAppending) {
    const struct {
        const char *a, *b;  // the refused pair; b nullptr: a is refused alone
    } faelle[] = {{"905", "600"}, {"9x5", nullptr}};
    neues_turnier(8, 3);
    taste(Qt::Key_F5);
    for (const auto& f : faelle) {
        eingabe_oeffnen(*fenster, 1);
        ASSERT_FALSE(teile(*form).Respanel.isHidden());
        tippen_und_weiter(QString::fromLatin1(f.a), Qt::Key_Tab);
        if (f.b) tippen_und_weiter(QString::fromLatin1(f.b), Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), &teile(*form).Edit1) << f.a;
        EXPECT_EQ(teile(*form).Edit1.selectedText(), teile(*form).Edit1.text()) << "the refused field is selected whole";
        tippen_und_weiter(QStringLiteral("900"), Qt::Key_Tab);
        EXPECT_EQ(teile(*form).Edit1.text(), QStringLiteral("900")) << f.a;
        // Leaves the second field with Tab, not Return; the pair 900 - 800 = 100 has to be
        // recorded that way too.
        tippen_und_weiter(QStringLiteral("-800"), Qt::Key_Tab);
        ASSERT_TRUE(tl().runde(1).tische[0].ergebnis) << f.a;
        EXPECT_EQ(tl().runde(1).tische[0].ergebnis->a, 900);
        EXPECT_EQ(tl().runde(1).tische[0].ergebnis->b, -800);
    }
}

// Ten results of 60 : 40 come first, so that there is something for a score to lie far above. The
// questions are then counted through the test: one from the dialog, one from the view answered
// Nein, one answered Ja, and no more for 70 : 30.
TEST_F(Turnierabend, AScoreFarBeyondTheUsualOnesIsTakenOnlyWhenConfirmedInTheViewAndTheDialog) {
    neues_turnier(48, 3);
    taste(Qt::Key_F5);
    for (int t = 1; t <= 10; ++t) eintippen(t, QStringLiteral("60"), QStringLiteral("40"));
    ASSERT_TRUE(tl().runde(1).tische[9].ergebnis);

    // The results dialog: "Nein" keeps it open with what was typed.
    nachfrage->ja = false;
    bool offen_geblieben = false;
    beim_dialog<ErgebnisseDialog>([&](ErgebnisseDialog& d) {
        // Row 10 is table 11. 6000 - 5900 = 100 keeps the sum rule, so it is the question and not
        // a refusal that holds the dialog open.
        d.tabelle.item(10, ErgebnisseDialog::spalte_punkte_a)->setText(QStringLiteral("6000"));
        d.tabelle.item(10, ErgebnisseDialog::spalte_punkte_b)->setText(QStringLiteral("-5900"));
        d.accept();
        offen_geblieben = d.isVisible();
    });
    fenster->menue().ergebnisse.trigger();
    EXPECT_TRUE(offen_geblieben);
    ASSERT_EQ(nachfrage->bestaetigungen.size(), 1u);
    EXPECT_THAT(nachfrage->bestaetigungen[0].toStdString(), HasSubstr("Tisch 11: 6000 : -5900 liegt weit über"));
    EXPECT_FALSE(tl().runde(1).tische[10].ergebnis);
    // The dialog had the focus. The window is made active again before scores are typed into its
    // view.
    aktivieren();

    // The round view: "Nein" records nothing and opens the entry again; "Ja" takes it, asked once.
    eintippen(12, QStringLiteral("905900"), QStringLiteral("-905800"));
    EXPECT_EQ(nachfrage->bestaetigungen.size(), 2u) << steuerung().statuszeile().text().toStdString();
    EXPECT_FALSE(tl().runde(1).tische[11].ergebnis);
    EXPECT_FALSE(teile(*form).Respanel.isHidden()) << "open again to type it anew";
    nachfrage->ja = true;
    // The answer Nein left the entry open, so it is put away before the same score is typed a
    // second time.
    teile(*form).Respanel.hide();
    eintippen(12, QStringLiteral("905900"), QStringLiteral("-905800"));
    EXPECT_EQ(nachfrage->bestaetigungen.size(), 3u);
    ASSERT_TRUE(tl().runde(1).tische[11].ergebnis);
    EXPECT_EQ(tl().runde(1).tische[11].ergebnis->a, 905900);
    eintippen(11, QStringLiteral("70"), QStringLiteral("30"));
    EXPECT_EQ(nachfrage->bestaetigungen.size(), 3u) << "a usual score asks nothing";
}

// The roster gets a struck player 3 and an active player 5, and each late entry under one of their
// names has to bring one question. Bringing player 3 back keeps the list at 8, because he returns
// under his own number; a second Hans Lößl is a new player and makes 9.
TEST_F(Turnierabend, ALateEntryOfAStruckPlayerBringsHimBackAndANameInTheRosterWarns) {
    neues_turnier(8, 3);
    beim_dialog<AnwesenheitDialog>([](AnwesenheitDialog& d) {
        d.tabelle.item(2, AnwesenheitDialog::spalte_name)->setText(QStringLiteral("Käthe Groß"));
        d.tabelle.item(2, AnwesenheitDialog::spalte_anwesend)->setCheckState(Qt::Unchecked);
        d.tabelle.item(4, AnwesenheitDialog::spalte_name)->setText(QStringLiteral("Hans Lößl"));
        d.accept();
    });
    fenster->menue().anwesenheit.trigger();
    ASSERT_FALSE(tl().teilnehmer_nr(3)->nimmt_teil());
    taste(Qt::Key_F5);
    // Enters one late player through the menu. A question that comes up is answered with
    // nachfrage->ja, which therefore has to be set before the call.
    const auto nachmelden = [&](const char* name) {
        beim_dialog<NachmeldenDialog>([name](NachmeldenDialog& d) {
            d.name.setText(QString::fromUtf8(name));
            d.accept();
        });
        fenster->menue().nachmelden.trigger();
    };
    const struct {
        const char* name;
        bool ja;
        std::size_t spieler;  // the roster afterwards
        const char* frage;
    } faelle[] = {
        {"Hans Lößl", false, 8, "Ein Spieler namens Hans Lößl steht schon in der Liste (Nummer 5)"},
        {"käthe groß", true, 8, "Käthe Groß (Nummer 3) ist in der Anwesenheit gestrichen"},
        {"Hans Lößl", true, 9, "Ein Spieler namens Hans Lößl steht schon in der Liste (Nummer 5)"},
    };
    // The cases run in one tournament, so their order matters for the sizes. The list of questions
    // is emptied each time to count those of a single entry.
    for (const auto& f : faelle) {
        nachfrage->bestaetigungen.clear();
        nachfrage->ja = f.ja;
        nachmelden(f.name);
        ASSERT_EQ(nachfrage->bestaetigungen.size(), 1u) << f.name;
        EXPECT_THAT(nachfrage->bestaetigungen[0].toStdString(), HasSubstr(f.frage));
        EXPECT_EQ(tl().teilnehmer().size(), f.spieler) << f.name;
    }
    // Round 1 was drawn without him, so round 2 is the first he can play in.
    EXPECT_TRUE(tl().teilnehmer_nr(3)->spielt_in(2)) << "back with his number";
    nachfrage->bestaetigungen.clear();
    nachmelden("Neu Hier");
    EXPECT_TRUE(nachfrage->bestaetigungen.empty()) << "a new name asks nothing";
    EXPECT_EQ(tl().teilnehmer().size(), 10u);
}


// The withdraw dialog finds him by his name folded as the phones fold it; a late entry of the
// same person offers to bring him back, and else asks whether it is another person.
TEST_F(Turnierabend, TheSamePersonAsALateEntryComesBackOrTheWindowAsksWhetherItIsAnother) {
    neues_turnier(8, 3);
    beim_dialog<AnwesenheitDialog>([](AnwesenheitDialog& d) {
        d.tabelle.item(2, AnwesenheitDialog::spalte_name)->setText(QStringLiteral("Hans Müller"));
        d.tabelle.item(2, AnwesenheitDialog::spalte_verein)->setText(QStringLiteral("SC Nord"));
        d.accept();
    });
    fenster->menue().anwesenheit.trigger();
    taste(Qt::Key_F5);
    QString gefunden;
    beim_dialog<AbmeldenDialog>([&gefunden](AbmeldenDialog& d) {
        // A search without a match says so and leaves the number at 0, which stands for no player
        // chosen.
        d.suche.setText(QStringLiteral("Nobody Here"));
        EXPECT_EQ(d.ergebnis.text(), QStringLiteral("„Nobody Here“ nicht gefunden."));
        EXPECT_EQ(d.nummer(), 0);
        // Finds Müller although the umlaut is written as ue. With a single match left, that player
        // is already chosen and accept() withdraws him.
        d.suche.setText(QStringLiteral("mueller"));
        gefunden = d.spieler.currentText();
        EXPECT_EQ(d.spieler.count(), 1);
        d.accept();
    });
    fenster->menue().abmelden.trigger();
    EXPECT_EQ(gefunden, QStringLiteral("3 – Hans Müller (SC Nord)"));
    // Round 1 is already drawn, so he is missing from round 2 on.
    ASSERT_FALSE(tl().teilnehmer_nr(3)->spielt_in(2));
    const auto nachmelden = [&](const char* name) {
        beim_dialog<NachmeldenDialog>([name](NachmeldenDialog& d) {
            d.name.setText(QString::fromUtf8(name));
            d.verein.setText(QStringLiteral("SC Nord"));
            d.accept();
        });
        fenster->menue().nachmelden.trigger();
    };
    // The order matters. Ja in the first case brings player 3 back, so the same name then meets an
    // active player and the question changes to whether this is another person. Nein leaves 8
    // players and Ja adds the ninth.
    const struct {
        bool ja;
        std::size_t spieler;
        const char* frage;
    } faelle[] = {
        {true, 8, "Hans Müller (Nummer 3) ist abgemeldet. Mit seiner Nummer zurückholen"},
        {false, 8, "Ein Spieler namens Hans Müller steht schon in der Liste (Nummer 3). Ist der Nachgemeldete eine andere Person?"},
        {true, 9, "Ein Spieler namens Hans Müller steht schon in der Liste (Nummer 3). Ist der Nachgemeldete eine andere Person?"},
    };
    for (const auto& f : faelle) {
        nachfrage->bestaetigungen.clear();
        nachfrage->ja = f.ja;
        // Typed in capitals, yet it has to match the stored name, and the question shows the
        // spelling from the list.
        nachmelden("HANS MÜLLER");
        ASSERT_EQ(nachfrage->bestaetigungen.size(), 1u) << f.frage;
        EXPECT_THAT(nachfrage->bestaetigungen[0].toStdString(), HasSubstr(f.frage));
        EXPECT_EQ(tl().teilnehmer().size(), f.spieler) << f.frage;
    }
    EXPECT_TRUE(tl().teilnehmer_nr(3)->spielt_in(2)) << "back with his number";
}

// The desk's clock window: every button goes through the tournament, is saved in its file at
// once, and the projector reads the same clock.
TEST_F(Turnierabend, TheRoundClockWindowRunsTheTournamentsClockAndSavesIt) {
    RundenuhrSteuerung& uhr = fenster->rundenuhr();
    // Called by hand, so that the buttons show the state without a tournament before the first
    // check.
    uhr.aktualisieren();
    EXPECT_FALSE(uhr.starten.isEnabled()) << "no tournament, no clock";
    neues_turnier(8, 3);
    const QString datei = QString::fromStdString((temp.pfad / "uhr.vdt").string());
    dateiwahl->speichern = datei;
    ASSERT_TRUE(steuerung().akte().speichern_unter());
    uhr.oeffnen.trigger();
    EXPECT_TRUE(uhr.isVisible());
    ASSERT_TRUE(uhr.starten.isEnabled());

    // A clock that is off has no seconds left to give; -1 stands for that in the table of cases.
    const auto rest = [&] { return tl().uhr_restsekunden(uhr_jetzt()).value_or(-1); };
    // Reads the clock back from the file. Comparing it with tl() after each click shows that the
    // change was saved and not just made in the window.
    const auto gespeichert = [&] {
        const GelesenesTurnier g = turnier_oeffnen(datei.toStdString());
        return g.turnier ? g.turnier->rundenuhr() : Rundenuhr{};
    };
    uhr.dauer.setValue(45);
    // setValue() does not emit this signal, which a user causes by Enter or by leaving the field,
    // so the test sends it itself.
    emit uhr.dauer.editingFinished();
    EXPECT_EQ(tl().rundenuhr().dauer_sekunden, 45 * 60);
    // Each button goes on from the state before it: 45 minutes are 2700 seconds, plus makes 2760,
    // stopping keeps them, minus goes back to 2700, and switching off leaves no time at all. The
    // lower limits allow 30 seconds for the whole run.
    const struct {
        QPushButton* knopf;
        Rundenuhr::Zustand zustand;
        std::int64_t von, bis;  // the seconds left, allowing a slow machine
    } faelle[] = {
        {&uhr.starten, Rundenuhr::Zustand::laeuft, 2700 - 30, 2700},
        {&uhr.plus, Rundenuhr::Zustand::laeuft, 2760 - 30, 2760},
        {&uhr.anhalten, Rundenuhr::Zustand::angehalten, 2760 - 30, 2760},
        {&uhr.minus, Rundenuhr::Zustand::angehalten, 2700 - 30, 2700},
        {&uhr.stoppen, Rundenuhr::Zustand::aus, -1, -1},
    };
    for (const auto& f : faelle) {
        f.knopf->click();
        EXPECT_EQ(tl().rundenuhr().zustand, f.zustand) << f.knopf->text().toStdString();
        EXPECT_GE(rest(), f.von) << f.knopf->text().toStdString();
        EXPECT_LE(rest(), f.bis) << f.knopf->text().toStdString();
        EXPECT_EQ(gespeichert(), tl().rundenuhr()) << "saved at once";
    }
    uhr.starten.click();
    EXPECT_EQ(fenster->unterlagen().aushang_fenster().rundenuhr().stufe, Uhrstufe::normal);
    // The clock starts anew at 45 minutes, so its text begins with a 4 for the first five minutes,
    // both on the projector and in the desk's window.
    EXPECT_THAT(fenster->unterlagen().aushang_fenster().rundenuhr().text.toStdString(), testing::StartsWith("4"));
    EXPECT_THAT(uhr.anzeige.text().toStdString(), testing::StartsWith("4"));
    uhr.close();
}

}  // namespace
}  // namespace vemdo
