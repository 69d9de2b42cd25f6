// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/turnierfenster.h"

#include "tests/generator/datei_hilfe.h"

#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace vemdo {
namespace {

using testing::HasSubstr;

// Exercises the saving of a tournament without being asked: each change goes to a numbered
// recovery file while the tournament has no name, and to its own file once it has one. The tests
// compare the text on disk with turnier_als_text of the tournament in memory. They then drop a
// window without closing it, start another and answer its offer to restore through the recorded
// questions. Several windows share the numbered slots, guarded by lock files beside them. One pair
// of tests runs this same program as a child process and kills it between or during its saves.
class Sicherung : public Turnierfenster {
protected:
    // A round drawn and one result typed: two changes after the creation.
    void runde_mit_ergebnis() {
        neues_turnier(9, 321);
        taste(Qt::Key_F5);
        eintippen(1, QStringLiteral("120"), QStringLiteral("-20"));
        // A fatal assertion in a helper leaves the helper only; the calling test still goes on.
        ASSERT_TRUE(tl().runde(1).tische[0].ergebnis);
    }
    std::string gesichert(const QString& pfad) { return test::datei_lesen(pfad.toStdString()); }
    // A window started as the program starts it, its question at the start answered with ja.
    void fenster_starten(bool ja) {
        fenster_oeffnen();
        // The new window's questions have to be caught before the offer below, which asks at once.
        antworten_an(*fenster);
        nachfrage->ja = ja;
        // The offer comes before the form is shown, so a restored tournament also has to outlast
        // what showing the form sets back.
        fenster->steuerung().wiederherstellung_beim_start();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QCoreApplication::processEvents();
    }
    test::TempOrdner temp{"vemdo_sicherung"};
};

// Follows one tournament from slot 1 to a file with a name. Whole texts are compared, so a save
// that lags one change behind would fail.
TEST_F(Sicherung, EveryChangeIsSavedAtOnceToTheRecoveryFileOrTheOpenFile) {
    runde_mit_ergebnis();
    const QString wieder = Wiederherstellung::datei(1);
    EXPECT_EQ(gesichert(wieder), turnier_als_text(tl()));

    const QString datei = QString::fromStdString((temp.pfad / "abend.vdt").string());
    // The answer has to lie ready before the trigger, which asks for the path while it runs.
    dateiwahl->speichern = datei;
    fenster->menue().speichern.trigger();  // without a name: "Speichern unter…"
    EXPECT_EQ(steuerung().akte().datei(), datei);
    EXPECT_FALSE(QFile::exists(wieder)) << "named: the recovery file is no longer needed";
    aktivieren();
    eintippen(2, QStringLiteral("0"), QStringLiteral("100"));
    EXPECT_EQ(gesichert(datei), turnier_als_text(tl()));
    EXPECT_FALSE(QFile::exists(wieder));
    EXPECT_TRUE(form->close()) << "kept in its file: nothing to ask";
    EXPECT_TRUE(nachfrage->fragen.empty());
}

// Only a "Nein" confirmed discards the recovered tournament, and even then it is kept aside; Esc
// ("Später") and a "Nein" taken back leave it to be offered at the next start.
TEST_F(Sicherung, AfterACrashTheNextStartOffersTheUnnamedTournamentAndDiscardsItOnlyWhenTwiceToldSo) {
    // Files left by an earlier test would upset the count of exactly one at the end.
    QDir(Wiederherstellung::beiseite_ordner()).removeRecursively();
    runde_mit_ergebnis();
    // Taken while the window still lives: it is the expected text later on, and the content for
    // filling slot 1 again.
    const std::string vorher = turnier_als_text(tl());
    fenster.reset();  // gone without closing, as in a crash
    ASSERT_TRUE(QFile::exists(Wiederherstellung::datei(1)));

    using W = Nachfrage::Wahl;
    // wahl answers the offer, verwerfen_bestaetigt the second question, which only a "Nein" brings
    // up; hence two questions for both "Nein" cases and one for the others. bleibt tells whether
    // the file outlasts a choice that does not restore.
    const struct { const char* fall; W wahl; bool verwerfen_bestaetigt; std::size_t fragen; bool bleibt; } faelle[] = {
        {"Esc", W::spaeter, true, 1, true},
        {"Nein, dann doch nicht", W::nein, false, 2, true},
        {"Nein, bestätigt", W::nein, true, 2, false},
        {"Ja", W::ja, true, 1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The first three cases find the file still there. The confirmed "Nein" removes it, so the
        // "Ja" case gets it written anew.
        if (!QFile::exists(Wiederherstellung::datei(1))) {
            QDir().mkpath(QFileInfo(Wiederherstellung::datei(1)).absolutePath());
            // Closed at the end of this block, so the whole text is on disk before the window
            // looks for it.
            QFile w(Wiederherstellung::datei(1));
            ASSERT_TRUE(w.open(QIODevice::WriteOnly));
            w.write(QByteArray::fromStdString(vorher));
        }
        fenster_oeffnen();
        antworten_an(*fenster);
        nachfrage->wahlen = {f.wahl};
        nachfrage->ja = f.verwerfen_bestaetigt;
        fenster->steuerung().wiederherstellung_beim_start();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        QCoreApplication::processEvents();
        ASSERT_EQ(nachfrage->bestaetigungen.size(), f.fragen);
        EXPECT_THAT(nachfrage->bestaetigungen[0].toStdString(), HasSubstr("Wiederherstellen"));
        // A restored tournament still has no name and goes on being saved in slot 1, so "Ja"
        // expects the file although its bleibt is false.
        EXPECT_EQ(QFile::exists(Wiederherstellung::datei(1)), f.bleibt || f.wahl == W::ja);
        if (f.wahl != W::ja) {
            EXPECT_EQ(steuerung().turnier(), nullptr);
            fenster.reset();
            continue;
        }
        ASSERT_NE(steuerung().turnier(), nullptr);
        EXPECT_EQ(turnier_als_text(tl()), vorher);
        EXPECT_EQ(steuerung().akte().datei(), QString()) << "still without a name";
        EXPECT_EQ(form->turnier().runde, 1) << "the view shows the restored round after the start-up reset";
        EXPECT_EQ(form->turnier().tisch(1, 1).resultat_a, 120);
        EXPECT_THAT(teile(*form).Tabelle_Edit.toPlainText().toStdString(), HasSubstr("Runde: 1"));
    }
    // Only the confirmed "Nein" puts a file aside; "Esc", the "Nein" taken back and "Ja" add none.
    const QStringList beiseite = QDir(Wiederherstellung::beiseite_ordner()).entryList(QDir::Files);
    ASSERT_EQ(beiseite.size(), 1) << "the discarded one is kept aside";
    EXPECT_EQ(gesichert(QDir(Wiederherstellung::beiseite_ordner()).filePath(beiseite[0])), vorher);
}

// Discarded recovery files are kept aside, the newest five of them.
TEST_F(Sicherung, TheLastFiveDiscardedTournamentsAreKeptAside) {
    QDir(Wiederherstellung::beiseite_ordner()).removeRecursively();
    for (int i = 1; i <= 7; ++i) {
        // The number of players marks the age: the first tournament has 5, the seventh 11.
        neues_turnier(4 + i, 7);
        nachfrage->antworten = {Nachfrage::Antwort::verwerfen};
        ASSERT_TRUE(steuerung().akte().vor_neuer_tabelle());  // "Los" and "Verwerfen": the tournament leaves the window
    }
    QDir beiseite(Wiederherstellung::beiseite_ordner());
    // The loop below takes the order by name as the order by age, so the names given to files put
    // aside have to sort by time.
    const QStringList alle = beiseite.entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(alle.size(), Wiederherstellung::beiseite_hoechstens);
    for (int i = 0; i < alle.size(); ++i) {
        // Players expected: 7 at i = 0 up to 11 at i = 4. The tournaments of 5 and 6 players are
        // the two oldest and have been dropped.
        const GelesenesTurnier g = turnier_oeffnen(QFile::encodeName(beiseite.filePath(alle[i])).toStdString());
        ASSERT_TRUE(g.turnier) << g.fehler;
        EXPECT_EQ(g.turnier->teilnehmer().size(), static_cast<std::size_t>(7 + i)) << "the newest five, oldest first";
    }
    beiseite.removeRecursively();
}

// The first window stays open throughout, while others start, end and start again beside it in the
// same process.
TEST_F(Sicherung, ASecondWindowLeavesTheFileOfARunningWindowAloneAndKeepsItsOwnTournamentInAnother) {
    neues_turnier(9, 321);
    const std::unique_ptr<Hauptfenster> erstes = std::move(fenster);
    // fenster_starten points nachfrage at the new window's questions; this reference still reaches
    // the first window's for its closing at the end.
    GemerkteNachfrage& erste_nachfrage = *nachfrage;
    const QString erste_datei = Wiederherstellung::datei(1);
    // Written out anew at each call, because the first tournament draws another round in between.
    const auto erstes_turnier = [&] { return turnier_als_text(*erstes->steuerung().turnier()); };
    ASSERT_EQ(erstes->steuerung().akte().wiederherstellungsdatei(), erste_datei);

    // Both answers are tried, so that a wrong offer could do harm either way: "Ja" would load the
    // other window's tournament, "Nein" could discard it.
    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja);
        fenster_starten(ja);
        EXPECT_TRUE(nachfrage->bestaetigungen.empty()) << "the running window's tournament is not offered";
        EXPECT_EQ(steuerung().turnier(), nullptr);
        EXPECT_EQ(gesichert(erste_datei), erstes_turnier());
    }
    neues_turnier(12, 5);
    const QString zweite_datei = steuerung().akte().wiederherstellungsdatei();
    EXPECT_EQ(zweite_datei, Wiederherstellung::datei(2));
    // A change in the first window while the second holds slot 2: each file must then match its
    // own tournament.
    erstes->steuerung().naechste_runde();
    EXPECT_EQ(gesichert(erste_datei), erstes_turnier()) << "each window writes its own file only";
    EXPECT_EQ(gesichert(zweite_datei), turnier_als_text(tl()));

    // The second window ends without closing: the next start offers its tournament, not the first's.
    const std::string zweites_turnier = turnier_als_text(tl());
    fenster.reset();
    fenster_starten(true);
    // One question, not two: slot 2 has been left behind, while slot 1 still belongs to a running
    // window.
    ASSERT_EQ(nachfrage->bestaetigungen.size(), 1u);
    ASSERT_NE(steuerung().turnier(), nullptr);
    EXPECT_EQ(turnier_als_text(tl()), zweites_turnier);
    EXPECT_EQ(steuerung().akte().wiederherstellungsdatei(), zweite_datei) << "kept on in the file it came from";

    // Closing the first window takes away its own file only.
    erste_nachfrage.antworten = {Nachfrage::Antwort::verwerfen};
    EXPECT_TRUE(erstes->form().close());
    EXPECT_FALSE(QFile::exists(erste_datei));
    EXPECT_EQ(gesichert(zweite_datei), zweites_turnier);
}

TEST_F(Sicherung, WithEverySlotHeldByOtherWindowsTheStatusLineSaysTheTournamentIsNotSaved) {
    QDir().mkpath(QFileInfo(Wiederherstellung::datei(1)).absolutePath());
    // Holds the locks until the test ends. QLockFile gives its lock up when destroyed, so one
    // local to the loop would free its slot at once.
    std::vector<std::unique_ptr<QLockFile>> andere;
    for (int platz = 1; platz <= Wiederherstellung::plaetze; ++platz) {
        andere.push_back(std::make_unique<QLockFile>(Wiederherstellung::datei(platz) + QStringLiteral(".lock")));
        ASSERT_TRUE(andere.back()->tryLock());
    }
    neues_turnier(8, 3);
    ASSERT_NE(steuerung().turnier(), nullptr);
    EXPECT_THAT(steuerung().statuszeile().text().toStdString(), HasSubstr("nicht automatisch gesichert"));
    for (int platz = 1; platz <= Wiederherstellung::plaetze; ++platz) EXPECT_FALSE(QFile::exists(Wiederherstellung::datei(platz)));
    nachfrage->antworten = {Nachfrage::Antwort::abbrechen};
    EXPECT_FALSE(form->close()) << "closing still asks";
}

TEST_F(Sicherung, AnUnreadableRecoveryFileIsReportedAndPutAside) {
    const QString wieder = Wiederherstellung::datei(1);
    QDir().mkpath(QFileInfo(wieder).absolutePath());
    {
        // The inner block closes the file before it is read. The text breaks off in the middle of
        // a key, as a write cut short would leave it.
        QFile f(wieder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\"format\": \"vemdo-turnier\", \"vers");
    }
    steuerung().akte().wiederherstellung_anbieten();
    EXPECT_EQ(steuerung().turnier(), nullptr);
    ASSERT_EQ(nachfrage->meldungen.size(), 1u);
    EXPECT_THAT(nachfrage->meldungen[0].toStdString(), HasSubstr("nicht wiederherstellen"));
    EXPECT_FALSE(QFile::exists(wieder));
    // An unreadable file goes beside the recovery file under a fixed name, not into the folder of
    // the discarded ones.
    const QString beiseite = QDir(QFileInfo(wieder).absolutePath()).filePath(QStringLiteral("wiederherstellung-unlesbar.vdt"));
    EXPECT_TRUE(QFile::exists(beiseite));
    // Removed so that the next run cannot pass on this copy.
    QFile::remove(beiseite);
}

// The child's part of the next test: a window that records result after result in an unnamed
// tournament, each saved at once, until it is killed.
TEST_F(Sicherung, ChildKeepsSavingUntilKilled) {
    // An ordinary run has to skip this test, as its loop has no end.
    if (qEnvironmentVariableIsEmpty("VEMDO_SICHERUNG_KIND")) GTEST_SKIP() << "runs as the child of the next test";
    runde_mit_ergebnis();
    // The first figure runs 0, 100, ... 600 and then starts again at 0, so each result differs
    // from the one before and is a real change to save.
    for (int i = 0;; ++i) eintippen(1, QString::number(100 * (i % 7)), QStringLiteral("0"));
}

TEST_F(Sicherung, KilledWhileSavingTheRecoveryFileStillHoldsAWholeTournament) {
    // Keeps a child from starting children of its own.
    if (!qEnvironmentVariableIsEmpty("VEMDO_SICHERUNG_KIND")) GTEST_SKIP();
    // The child keeps its data under a home of its own.
    test::TempOrdner heim{"vemdo_kind_heim"};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VEMDO_SICHERUNG_KIND"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), QString::fromStdString(heim.pfad.string()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Put together by hand, since Wiederherstellung::datei answers for this process and its home.
    // Below HOME, .qttest/share is where Qt's test mode for standard paths keeps data.
    const QString wieder = QString::fromStdString(
        (heim.pfad / ".qttest/share" / QCoreApplication::applicationName().toStdString() / "wiederherstellung.vdt").string());
    // Different delays let the kill fall at different points of the child's saving.
    for (const int warten_ms : {150, 400, 900}) {
        SCOPED_TRACE(warten_ms);
        // The file of the child before would end the wait below at once.
        QFile::remove(wieder);
        QProcess kind;
        kind.setProcessEnvironment(env);
        kind.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=Sicherung.ChildKeepsSavingUntilKilled")});
        ASSERT_TRUE(kind.waitForStarted());
        // The file is first written when the tournament is created: wait for a save with a result,
        // so that a slow machine still sees saves between the kills.
        const auto mit_ergebnis = [&] {
            // Before the child's first save there is no tournament to read, so g.turnier is tested
            // before anything in it.
            const GelesenesTurnier g = turnier_oeffnen(QFile::encodeName(wieder).toStdString());
            return g.turnier && g.turnier->gezogene_runden() == 1 && g.turnier->runde(1).tische[0].ergebnis;
        };
        // Waits 800 x 25 ms = 20 s at most, and ends as soon as a result has been saved.
        for (int i = 0; i < 800 && !mit_ergebnis(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        ASSERT_TRUE(mit_ergebnis()) << "the child saved no result";
        std::this_thread::sleep_for(std::chrono::milliseconds(warten_ms));
        // SIGKILL cannot be caught, so the child can neither finish a write nor remove its lock.
        ASSERT_EQ(::kill(static_cast<pid_t>(kind.processId()), SIGKILL), 0);
        // Once the child has ended, nothing writes to the file that is read next.
        kind.waitForFinished();

        const GelesenesTurnier g = turnier_oeffnen(QFile::encodeName(wieder).toStdString());
        ASSERT_TRUE(g.turnier) << g.fehler;
        EXPECT_EQ(g.turnier->teilnehmer().size(), 9u);
        EXPECT_EQ(g.turnier->gezogene_runden(), 1);
        ASSERT_TRUE(g.turnier->runde(1).tische[0].ergebnis);
    }

    // The killed child's lock stays behind; it keeps no window from restoring the tournament.
    const QString sperre = wieder + QStringLiteral(".lock");
    ASSERT_TRUE(QFile::exists(sperre));
    QDir().mkpath(QFileInfo(Wiederherstellung::datei(1)).absolutePath());
    // QFile::copy does not overwrite, so both copies also require that slot 1 is still empty.
    ASSERT_TRUE(QFile::copy(wieder, Wiederherstellung::datei(1)));
    // The lock names a process that no longer runs, which QLockFile takes as stale.
    ASSERT_TRUE(QFile::copy(sperre, Wiederherstellung::datei(1) + QStringLiteral(".lock")));
    steuerung().akte().wiederherstellung_anbieten();
    ASSERT_NE(steuerung().turnier(), nullptr);
    EXPECT_EQ(tl().teilnehmer().size(), 9u);
}

}  // namespace
}  // namespace vemdo
