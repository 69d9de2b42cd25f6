// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tournament file on its own: a save that fails leaves the tournament unsaved in
// the window, says why, and the question before closing comes again until it is saved.
#include "tests/ui/turnierfenster.h"

#include "tests/generator/datei_hilfe.h"
#include "leitung/datei/dateisperre.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

#include <functional>

namespace vemdo {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

class Aktentest : public Turnierfenster {
protected:
    Turnierakte& akte() { return steuerung().akte(); }
    test::TempOrdner temp{"vemdo_turnierakte"};
    const fs::path ordner = temp.pfad / "stick";
    const QString datei = QString::fromStdString((ordner / "abend.vdt").string());
};

struct Fehlschlag {
    const char* fall;
    // Makes the next save of the tournament, kept in datei, fail; what the refusal says.
    std::function<void(const fs::path& ordner, const fs::path& datei)> herbeifuehren;
    const char* grund;
};

TEST_F(Aktentest, AFailedSaveKeepsTheTournamentUnsavedAndTheCloseQuestionComesAgain) {
    const Fehlschlag faelle[] = {
        {"the folder is gone", [](const fs::path& o, const fs::path&) { fs::remove_all(o); }, "konnte nicht in"},
        {"a folder in the file's place",
         [](const fs::path&, const fs::path& d) {
             fs::remove(d);
             fs::create_directory(d);
         },
         "konnte nicht in"},
    };
    for (const Fehlschlag& f : faelle) {
        SCOPED_TRACE(f.fall);
        neues_turnier(8, 3);
        fs::create_directories(ordner);
        dateiwahl->speichern = datei;
        ASSERT_TRUE(akte().speichern_unter());
        f.herbeifuehren(ordner, datei.toStdString());
        QSignalSpy meldungen(&akte(), &Turnierakte::meldung);
        nachfrage->konflikte = {Nachfrage::Dateikonflikt::ueberschreiben};  // it is written, and that fails
        EXPECT_FALSE(akte().speichern());
        ASSERT_EQ(meldungen.count(), 1);
        EXPECT_THAT(meldungen[0][0].toString().toStdString(), HasSubstr(f.grund));
        EXPECT_EQ(akte().datei(), datei) << "it keeps its file";

        // Closing: "Speichern" fails again, so the window stays with its tournament and asks next time.
        nachfrage->fragen.clear();
        nachfrage->antworten = {Nachfrage::Antwort::speichern, Nachfrage::Antwort::abbrechen};
        nachfrage->konflikte = {Nachfrage::Dateikonflikt::ueberschreiben};
        EXPECT_FALSE(form->close());
        ASSERT_NE(akte().turnier(), nullptr);
        EXPECT_FALSE(form->close());
        EXPECT_EQ(nachfrage->fragen.size(), 2u);
        for (const QString& frage : nachfrage->fragen) EXPECT_THAT(frage.toStdString(), HasSubstr("keiner Datei"));

        nachfrage->antworten = {Nachfrage::Antwort::verwerfen};
        EXPECT_TRUE(form->close());
        EXPECT_EQ(akte().turnier(), nullptr);
        fs::remove_all(ordner);
        form->show();
        aktivieren();
    }
}

// Save as onto a file another program holds writes nothing there: the tournament keeps no file
// and stays in its recovery file.
TEST_F(Aktentest, SaveAsOntoAFileAnotherProgramHoldsKeepsTheTournamentInItsRecoveryFile) {
    neues_turnier(8, 3);
    fs::create_directories(ordner);
    Dateisperre fremd(datei.toStdString(), "vemdo-tabelle");
    ASSERT_EQ(fremd.versuchen(), Sperrstand::gehalten);
    dateiwahl->speichern = datei;
    EXPECT_FALSE(akte().speichern_unter());
    ASSERT_EQ(nachfrage->meldungen.size(), 1u);
    EXPECT_THAT(nachfrage->meldungen[0].toStdString(), HasSubstr("nicht gespeichert"));
    EXPECT_FALSE(fs::exists(datei.toStdString()));
    EXPECT_EQ(akte().datei(), QString());
    EXPECT_FALSE(akte().wiederherstellungsdatei().isEmpty());
    nachfrage->antworten = {Nachfrage::Antwort::abbrechen};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(nachfrage->fragen.size(), 1u);
}

}  // namespace
}  // namespace vemdo
