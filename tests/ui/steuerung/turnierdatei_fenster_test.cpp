// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its tournament file: the lock it holds while the file is open, a second window
// that only reads, a file changed behind the window's back, and the questions' default answers.
#include "tests/ui/turnierfenster.h"

#include "tests/generator/datei_hilfe.h"

#include <QMessageBox>

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

// Checks how a window gets on with a tournament file that a second window or another program also
// uses, and how it refuses a broken one. The fixture writes a fresh tournament of 8 players to
// pfad before each test, and oeffnen() loads it through the window's own open step. The tests then
// draw rounds or rewrite the file from outside, and compare the file's bytes with the tournament
// in the window and with what nachfrage recorded. Two tests use real message boxes instead, to see
// what the keys answer.
class Dateifenster : public Turnierfenster {
protected:
    void SetUp() override {
        Turnierfenster::SetUp();
        Turniervorgaben v;
        v.seed = 4;
        ASSERT_EQ(turnier_speichern(*Turnierleitung::anlegen(8, v).turnier, pfad), Schreibergebnis::geschrieben);
    }
    // The path is put into dateiwahl first, since opening asks it for a file. For a second window
    // antworten_an() has to come before this call.
    void oeffnen(Hauptfenster& f) {
        dateiwahl->oeffnen = QString::fromStdString(pfad);
        f.steuerung().akte().oeffnen();
    }
    // The file as another program writes it, heedless of the lock: one more player.
    std::string von_aussen_geaendert() {
        Turnierleitung fremd = *turnier_oeffnen(pfad).turnier;
        EXPECT_TRUE(fremd.nachmelden("Fremd"));
        EXPECT_EQ(turnier_speichern(fremd, pfad), Schreibergebnis::geschrieben);
        // Returned so that a case can show that the foreign version is still in the file byte for
        // byte.
        return test::datei_lesen(pfad);
    }
    test::TempOrdner temp{"vemdo_dateifenster"};
    // Has to stay below temp: members are initialised in the order of their declaration.
    const std::string pfad = (temp.pfad / "Herbst.vdt").string();
};

TEST_F(Dateifenster, ASecondWindowOpensAFileInUseForReadingOnlyAndSaysWhyWhenItWouldSave) {
    oeffnen(*fenster);
    ASSERT_NE(steuerung().turnier(), nullptr);
    EXPECT_FALSE(steuerung().akte().nur_lesen());
    EXPECT_TRUE(fs::exists(pfad + ".lock")) << "held while the file is open";
    // Taken before antworten_an() points nachfrage at the second window's recorder, so that the
    // first window's messages can still be checked at the end.
    GemerkteNachfrage& erste = *nachfrage;

    auto zweites = std::make_unique<Hauptfenster>();
    antworten_an(*zweites);
    oeffnen(*zweites);
    Turniersteuerung& lesend = zweites->steuerung();
    ASSERT_NE(lesend.turnier(), nullptr) << "it opens all the same";
    EXPECT_TRUE(lesend.akte().nur_lesen());
    ASSERT_EQ(nachfrage->meldungen.size(), 1u);
    const std::string grund = nachfrage->meldungen[0].toStdString();
    // Both windows live in the test's own process, so the holder named in the message is this very
    // process.
    EXPECT_THAT(grund, HasSubstr("gesperrt von vemdo-turnier, Prozess " + std::to_string(::getpid())));
    EXPECT_THAT(grund, HasSubstr("nur zum Lesen"));
    EXPECT_THAT(lesend.statuszeile().text().toStdString(), HasSubstr("nur zum Lesen"));

    const std::string vorher = test::datei_lesen(pfad);
    lesend.naechste_runde();
    EXPECT_FALSE(lesend.akte().speichern());
    EXPECT_EQ(lesend.turnier()->gezogene_runden(), 0) << "a step that cannot be saved is not taken";
    // Opening brought the first message; the refused draw and the refused save bring the count to
    // three.
    ASSERT_EQ(nachfrage->meldungen.size(), 3u);
    EXPECT_EQ(nachfrage->meldungen[1].toStdString(), nachfrage->meldungen[0].toStdString());
    EXPECT_EQ(test::datei_lesen(pfad), vorher);

    steuerung().naechste_runde();
    EXPECT_EQ(turnier_oeffnen(pfad).turnier->gezogene_runden(), 1) << "the first window saves as before";
    EXPECT_TRUE(erste.meldungen.empty());
    EXPECT_TRUE(erste.geaendert.empty()) << "its own save is no change behind its back";
    EXPECT_TRUE(form->close());
    // The second window still shows the tournament here, so a window that only reads holds no lock
    // of its own.
    EXPECT_FALSE(fs::exists(pfad + ".lock")) << "let go with the file";
    EXPECT_EQ(Dateisperre(pfad, "vemdo-tabelle").versuchen(), Sperrstand::gehalten) << "the command line may change it now";
}

// Before it saves, the window sees that the file is no longer what it read, and asks.
TEST_F(Dateifenster, AFileChangedBehindTheWindowsBackIsSavedOverOnlyWhenTheUserSaysSo) {
    using K = Nachfrage::Dateikonflikt;
    // The last column is the count after one draw. Abbrechen keeps the drawn round in the window
    // but not in the file, Neu laden drops it in favour of the file with 0 rounds, and
    // Überschreiben has it in both.
    const struct { const char* fall; K antwort; bool gespeichert; int runden_im_fenster; } faelle[] = {
        {"Abbrechen", K::abbrechen, false, 1},
        {"Neu laden", K::neu_laden, false, 0},
        {"Überschreiben", K::ueberschreiben, true, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Turniervorgaben v;
        v.seed = 4;
        ASSERT_EQ(turnier_speichern(*Turnierleitung::anlegen(8, v).turnier, pfad), Schreibergebnis::geschrieben);
        nachfrage->antworten = {Nachfrage::Antwort::verwerfen};  // the change of the case before
        oeffnen(*fenster);
        ASSERT_EQ(tl().gezogene_runden(), 0);
        // Written again with the same content, as a backup program might: no change.
        const std::string gelesen = test::datei_lesen(pfad);
        fs::remove(pfad);
        std::ofstream(pfad, std::ios::binary) << gelesen;
        const std::string fremd = von_aussen_geaendert();
        nachfrage->geaendert.clear();
        nachfrage->konflikte = {f.antwort};
        steuerung().naechste_runde();
        ASSERT_EQ(nachfrage->geaendert.size(), 1u);
        EXPECT_THAT(nachfrage->geaendert[0].toStdString(), HasSubstr("Herbst.vdt"));
        EXPECT_EQ(steuerung().turnier()->gezogene_runden(), f.runden_im_fenster);
        if (f.gespeichert) {
            EXPECT_EQ(test::datei_lesen(pfad), turnier_als_text(tl()));
        } else {
            EXPECT_EQ(test::datei_lesen(pfad), fremd);
        }
        if (f.antwort == K::neu_laden) EXPECT_EQ(tl().teilnehmer().back().name, "Fremd") << "the window shows the file as it is now";
        // Afterwards the window's own saves ask nothing more.
        if (f.antwort != K::abbrechen) {
            // After reloading or overwriting, the window knows the file's present content, so the
            // count stays at this case's one question. Abbrechen is left out because there the
            // file still differs.
            steuerung().naechste_runde();
            EXPECT_EQ(nachfrage->geaendert.size(), 1u);
            EXPECT_EQ(test::datei_lesen(pfad), turnier_als_text(tl()));
        }
    }
    nachfrage->antworten = {Nachfrage::Antwort::verwerfen};
    form->close();
}

// Whatever the file holds, the window says why it does not open it and stays.
TEST_F(Dateifenster, AHostileFileIsRefusedWithOneLineAndTheWindowStays) {
    // Each case starts from this good text and replaces just the seed entry, so the refusal can
    // only come from that spot. The assertion makes sure the entry is there to be replaced.
    const std::string gut = test::datei_lesen(pfad);
    const std::string seed = "\"seed\": 4";
    ASSERT_NE(gut.find(seed), std::string::npos);
    // The three are a number beyond the range of a double, a key given twice and a key the format
    // does not have.
    const struct { std::string ersatz; const char* meldung; } faelle[] = {
        {"\"seed\": 1e400", "ist die Zahl 1e400 zu groß"},
        {"\"seed\": 4, \"seed\": 5", "„seed“ steht zweimal"},
        {"\"seed\": 4, \"neu\": 1", "„neu“ ist unbekannt"},
    };
    for (const auto& f : faelle) {
        std::string text = gut;
        text.replace(text.find(seed), seed.size(), f.ersatz);
        std::ofstream(pfad, std::ios::binary | std::ios::trunc) << text;
        nachfrage->meldungen.clear();
        oeffnen(*fenster);
        EXPECT_EQ(steuerung().turnier(), nullptr);
        ASSERT_EQ(nachfrage->meldungen.size(), 1u);
        EXPECT_THAT(nachfrage->meldungen[0].toStdString(), HasSubstr(f.meldung));
        EXPECT_FALSE(nachfrage->meldungen[0].contains(u'\n'));
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(test::datei_lesen(pfad), text) << "left as it is";
        EXPECT_FALSE(fs::exists(pfad + ".lock"));
    }
}

// Enter on "Nächste Runde auslosen?" with tables still open must not count them 0 : 0.
TEST_F(Dateifenster, EnterOnTheQuestionBeforeCountingOpenTablesAnswersNo) {
    oeffnen(*fenster);
    steuerung().naechste_runde();
    ASSERT_EQ(tl().gezogene_runden(), 1);
    // A real message box takes the recorder's place, because which button Enter presses shows only
    // with real keys.
    steuerung().akte().setNachfrage(std::make_unique<NachfrageBox>(form));
    for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape}) {
        // The box blocks naechste_runde() in an event loop of its own. The key press therefore has
        // to be queued beforehand; the timer fires once that loop runs.
        QTimer::singleShot(0, [taste] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(qobject_cast<QMessageBox*>(w), nullptr);
            QTest::keyClick(w, taste);
        });
        steuerung().naechste_runde();
        EXPECT_EQ(tl().gezogene_runden(), 1) << "nothing drawn";
        EXPECT_FALSE(tl().runde(1).tische[0].ergebnis) << "nothing counted";
    }
}

// The question before counting open tables names them as the command line's refusal does, in
// the singular for one table.
TEST_F(Dateifenster, TheQuestionBeforeCountingOpenTablesNamesOneOrSeveralTables) {
    oeffnen(*fenster);
    steuerung().naechste_runde();
    // Nein keeps the tournament in round 1, so the question can be asked twice: first with both
    // tables open, then, after 60 : 40 at table 1, with table 2 alone.
    nachfrage->ja = false;
    steuerung().naechste_runde();
    steuerung().ergebnis_gemeldet(1, 1, 60, 40);
    steuerung().naechste_runde();
    ASSERT_EQ(nachfrage->sonst_nein.size(), 2u);
    EXPECT_EQ(nachfrage->sonst_nein[0].toStdString(),
              "In Runde 1 fehlen noch die Ergebnisse der Tische 1 und 2. Diese Tische mit 0 : 0 werten und die nächste Runde auslosen?");
    EXPECT_EQ(nachfrage->sonst_nein[1].toStdString(),
              "In Runde 1 fehlt noch das Ergebnis von Tisch 2. Diesen Tisch mit 0 : 0 werten und die nächste Runde auslosen?");
    EXPECT_EQ(tl().gezogene_runden(), 1);
}

// "Wiederherstellen?": Enter restores, Esc puts the question off.
TEST_F(Dateifenster, TheRecoveryQuestionTakesEnterAsYesAndEscAsLater) {
    NachfrageBox box(form);
    using W = Nachfrage::Wahl;
    for (const auto& [taste, erwartet] : {std::pair{Qt::Key_Return, W::ja}, std::pair{Qt::Key_Escape, W::spaeter}}) {
        // The init-capture copies the key into the lambda, since before C++20 a structured binding
        // cannot be captured by its plain name.
        QTimer::singleShot(0, [taste = taste] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(qobject_cast<QMessageBox*>(w), nullptr);
            QTest::keyClick(w, taste);
        });
        EXPECT_EQ(box.waehlen(QStringLiteral("Vemdo Turnier"), QStringLiteral("Wiederherstellen?")), erwartet);
    }
}

}  // namespace
}  // namespace vemdo
