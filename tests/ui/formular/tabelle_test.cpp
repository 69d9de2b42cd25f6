// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/kommandozeile.h"
#include "tests/generator/datei_hilfe.h"
#include "tests/ui/fenster_fixture.h"
#include "generator/rtf_schreiber.h"
#include "leitung/datei/turnierdatei.h"
#include "ui/formular/dateispeicherdialog.h"
#include "ui/formular/tabellen_rtf.h"
#include "ui/formular/tabellenbox.h"
#include "ui/formular/turnierform.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <sys/resource.h>
#include <unistd.h>

namespace vemdo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using test::datei_lesen;
using test::TempOrdner;

// Answers the save dialog in the user's place and remembers what it was offered.
struct FesterDialog final : SpeicherDialog {
    // No value stands for a cancelled dialog.
    std::optional<QString> antwort;
    // Points to a list of the test, because the dialog is handed over to the form and replaced at
    // each save, while the proposals have to outlast it.
    std::vector<QString>* vorschlaege;
    FesterDialog(std::optional<QString> a, std::vector<QString>* v) : antwort(std::move(a)), vorschlaege(v) {}
    std::optional<QString> ausfuehren(const QString& vorschlag) override {
        vorschlaege->push_back(vorschlag);
        return antwort;
    }
};

struct Meldung {
    QString titel, text;
};

// Records the messages where a real box would wait for a click and hold up the test. The list
// belongs to the fixture; this object is owned by the form.
struct GemerkteMeldungen final : Fehlermeldung {
    std::vector<Meldung>* liste;
    explicit GemerkteMeldungen(std::vector<Meldung>* l) : liste(l) {}
    void zeigen(const QString& titel, const QString& text) override { liste->push_back({titel, text}); }
};

class Tabelle : public testing::Test {
protected:
    // The form is activated but not shown. Tests that need a laid-out text show it themselves.
    void SetUp() override {
        form = std::make_unique<TTurnierform>();
        form->FormActivate();
        form->setFehlermeldung(std::make_unique<GemerkteMeldungen>(&meldungen));
    }

    void eingeben(int spieler, int runden) {
        teile(*form).S_Anzahl_Spieler.setValue(spieler);
        teile(*form).Anzahl_Runden.setValue(runden);
    }
    // Runs the save path as the button does, with the dialog's answer fixed beforehand: a path
    // accepts it, no value cancels. The dialog is set anew each time, so answers do not carry
    // over, but the proposals go on collecting in vorschlaege.
    void speichern_nach(std::optional<fs::path> ziel) {
        std::optional<QString> antwort;
        if (ziel) antwort = QString::fromStdString(ziel->string());
        form->setSpeicherDialog(std::make_unique<FesterDialog>(antwort, &vorschlaege));
        form->SpeichernClick();
    }
    std::string box() const { return teile(*form).Tabelle_Edit.toPlainText().toStdString(); }

    std::unique_ptr<TTurnierform> form;
    std::vector<QString> vorschlaege;
    std::vector<Meldung> meldungen;
    TempOrdner temp{"vemdo_tabelle"};
    // Refers into temp and therefore has to be declared after it.
    const fs::path& ordner = temp.pfad;
};

// A failing run is reported together with what the command wrote to its error stream.
std::string kommandozeile(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(vemdo_tabelle(args, out, err), 0) << err.str();
    return out.str();
}

TEST_F(Tabelle, LosFillsTheBoxWithTheSameTableAsTheCommandLineForTheSameSeed) {
    // The first case passes nothing but the seed, so it also holds the command line's defaults to
    // 60 players, 7 rounds and 12 blank lines after 2 rounds with meetings counted. The third
    // changes all of them.
    const struct { int spieler, runden; bool zaehlen; int nach, leer; std::vector<std::string> args; } faelle[] = {
        {60, 7, true, 2, 12, {"--seed", "12345"}},
        {10, 2, true, 2, 12, {"--spieler", "10", "--runden", "2", "--seed", "12345"}},
        {23, 4, false, 1, 3,
         {"--spieler", "23", "--runden", "4", "--ohne-wiederbegegnungen", "--nach-runden", "1", "--leerzeilen", "3",
          "--seed", "12345"}},
    };
    for (const auto& f : faelle) {
        eingeben(f.spieler, f.runden);
        teile(*form).Anzahl_Wiederbeg.setChecked(f.zaehlen);
        teile(*form).nachtischen.setValue(f.nach);
        teile(*form).leerzeilen.setValue(f.leer);
        // Seeded again right before each click: the cases share one form, and the previous run has
        // already used up numbers of the generator.
        form->zufall().seed(12345);
        teile(*form).Los.click();
        EXPECT_EQ(box(), kommandozeile(f.args));
        // As after a finished run, the round stands one past the last one played: 8 after seven
        // rounds.
        EXPECT_EQ(form->turnier().runde, f.runden + 1);
    }
}

TEST_F(Tabelle, EveryLineShowsInTheBoxTypefaceAtTwelvePoints) {
    eingeben(13, 3);
    form->LosClick();
    const QTextDocument& doc = *teile(*form).Tabelle_Edit.document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Empty lines contain no fragment, so their size can be checked only through the format at
        // the block's start; the inner loop covers the text of the others.
        EXPECT_EQ(QTextCursor(b).charFormat().fontPointSize(), 12) << b.text().toStdString();
        for (auto it = b.begin(); !it.atEnd(); ++it) EXPECT_EQ(it.fragment().charFormat().fontPointSize(), 12);
    }
    const RtfDokument rtf = rtf_dokument(doc);
    // 13 players make three tables and one bye line. With heading and blank line that is 6
    // paragraphs a round, 18 for three rounds, and the 12 extra blank lines come once: 30 in all.
    ASSERT_EQ(rtf.absaetze.size(), 3u * (3 + 1 + 1 + 1) + 12);
    for (const auto& a : rtf.absaetze)
        for (const auto& l : a.laeufe) {
            EXPECT_EQ(l.schrift, "MS Sans Serif");
            // RTF counts font sizes in half points, so 24 means 12 points.
            EXPECT_EQ(l.halbpunkte, 24);
        }
}

// The narrowest and the widest table lines of 280 players, after a run, show their counts in one
// column; the saved file carries the same tab stops in every paragraph.
TEST_F(Tabelle, CountsAfterAuslosungFormOneColumnInTheBoxAndTheSavedFile) {
    eingeben(280, 1);
    form->LosClick();
    TabellenBox aus(teile(*form).Tabelle_Edit);
    aus.zeile_anhaengen("1. Tisch: 1+2 - 3+4\t\tAuslosung: 0");
    aus.zeile_anhaengen("70. Tisch: 280+278 - 208+188\t\tAuslosung: 12");
    aus.einfuegen();
    // The positions measured below come from the laid-out text, so the form has to be visible with
    // its real width and fonts.
    form->show();
    // A set keeps one entry for each different x position; a single entry at the end means a
    // single column.
    std::set<int> spalten;
    int zeilen = 0;
    for (QTextBlock b = teile(*form).Tabelle_Edit.document()->begin(); b.isValid(); b = b.next()) {
        const int i = b.text().indexOf(QStringLiteral("Auslosung: "));
        if (i < 0) continue;
        ++zeilen;
        QTextCursor c(b);
        // Puts the cursor before the word itself, behind both tabs, so its rectangle gives the
        // place where the count's column starts.
        c.setPosition(b.position() + i);
        spalten.insert(teile(*form).Tabelle_Edit.cursorRect(c).left());
    }
    // 280 players sit at 70 tables; the two lines appended above make 72.
    EXPECT_EQ(zeilen, 72);
    EXPECT_EQ(spalten.size(), 1u) << *spalten.begin() << " bis " << *spalten.rbegin();

    speichern_nach(ordner / "t.rtf");
    const std::string inhalt = datei_lesen(ordner / "t.rtf");
    // The stops are in twips, 1440 to the inch: 3 and 3.5 inches.
    const std::string absatz = "\\pard\\tx4320\\tx5040\\plain";
    std::size_t absaetze = 0;
    // Searching on from p + 1 finds the next paragraph even if the expected prefix did not match
    // at p.
    for (auto p = inhalt.find("\\pard"); p != std::string::npos; p = inhalt.find("\\pard", p + 1)) {
        ++absaetze;
        EXPECT_EQ(inhalt.compare(p, absatz.size(), absatz), 0) << inhalt.substr(p, 40);
    }
    // Heading, 70 tables and a blank line for the one round, then the two appended lines: 74.
    EXPECT_EQ(absaetze, 1u + 70 + 1 + 2);
}

TEST_F(Tabelle, WithoutRoundsTheBoxIsOnlyEmptiedAndLaterChangesWaitForTheNextClick) {
    eingeben(12, 0);
    form->LosClick();
    EXPECT_EQ(box(), "");
    // A run without rounds still sets up the tournament: the round is 1 and the twelve players
    // have their names, although the box stays empty.
    EXPECT_EQ(form->turnier().runde, 1);
    EXPECT_EQ(form->turnier().sp(12).name, "L_Sp_12");

    eingeben(8, 1);
    form->LosClick();
    const std::string tabelle = box();
    // Changing the fields alone must not touch the box, which keeps the table of 8 players.
    eingeben(60, 7);
    EXPECT_EQ(box(), tabelle);
}

// A click that is not preceded by the fields' focus loss still finds their texts in range.
TEST_F(Tabelle, FieldTextsOutOfRangeAreBroughtIntoRangeBeforeUse) {
    // These texts are set without any focus change, and LosClick is called directly, so the click
    // has to limit the fields by itself.
    teile(*form).S_Anzahl_Spieler.setText("300");
    teile(*form).Anzahl_Runden.setText("99");
    teile(*form).nachtischen.setText("0");
    teile(*form).leerzeilen.setText("-7");
    form->LosClick();
    EXPECT_EQ(form->turnier().anzahl_spieler, 280);
    EXPECT_EQ(form->turnier().runde, 21);
    const std::string text = box();
    // nachtischen and leerzeilen both become 1. Each of the 20 rounds has a heading, 70 tables and
    // a blank line, and one more blank line stands in the 19 gaps between rounds: 1440 + 19 = 1459
    // line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20 * (1 + 70 + 1) + 19);
}

TEST_F(Tabelle, ProposesTheNameFromTheFieldsAsTheyShowAtTheClick) {
    const struct { int spieler, runden; const char* name; } faelle[] = {
        {60, 7, "Ve_60_7.rtf"}, {280, 20, "Ve_280_20.rtf"}, {0, 0, "Ve_0_0.rtf"}};
    for (const auto& f : faelle) {
        eingeben(f.spieler, f.runden);
        speichern_nach(std::nullopt);
    }
    eingeben(60, 7);
    form->LosClick();
    // The tournament and the box still hold 60 players, but the name follows the field:
    // Ve_8_7.rtf.
    teile(*form).S_Anzahl_Spieler.setValue(8);
    speichern_nach(std::nullopt);
    EXPECT_THAT(vorschlaege, testing::ElementsAre("Ve_60_7.rtf", "Ve_280_20.rtf", "Ve_0_0.rtf", "Ve_8_7.rtf"));
    // All four saves were cancelled, which leaves neither a file nor a message.
    EXPECT_TRUE(fs::is_empty(ordner));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Tabelle, SavesTheBoxAsShownAsRtfWhateverTheExtension) {
    // Before any run: the box's one line in the window's font, 11 pixels = 8 points.
    speichern_nach(ordner / "leer.rtf");
    EXPECT_THAT(datei_lesen(ordner / "leer.rtf"), HasSubstr("\\plain\\f0\\fs16 Tabelle_Edit\\par\n}"));

    eingeben(10, 2);
    form->LosClick();
    // The user's own edits go along: a bold word typed in the box.
    QTextCursor c(teile(*form).Tabelle_Edit.document());
    // A fresh cursor stands at the start of the document, so the bold text lands in front of the
    // first heading.
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    c.insertText("Grüße ", fett);
    const std::string vorher = box();
    // The extension does not choose the format: the three files have the same bytes.
    for (const char* name : {"t.rtf", "t.txt", "t.vdt"}) {
        speichern_nach(ordner / name);
        const std::string inhalt = datei_lesen(ordner / name);
        EXPECT_EQ(inhalt, rtf_erzeugen(rtf_dokument(*teile(*form).Tabelle_Edit.document()))) << name;
        EXPECT_THAT(inhalt, testing::StartsWith("{\\rtf1"));
        // The umlaut and the sharp s are written as hexadecimal escapes of their Windows-1252
        // codes, fc and df. The \plain after the bold run ends it, so the heading that follows is
        // back in normal weight.
        EXPECT_THAT(inhalt, HasSubstr("\\b Gr\\'fc\\'dfe \\plain\\f0\\fs24 Runde: 1\\par"));
        EXPECT_THAT(inhalt, HasSubstr("\\tab \\tab Auslosung: 0\\par"));
    }
    EXPECT_EQ(box(), vorher);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Tabelle, FileErrorsShowTheirBoxAndLeaveFileAndBoxAsTheyWere) {
    eingeben(10, 2);
    form->LosClick();
    const std::string vorher = box();
    // The folder in between does not exist, so the failure comes at creating the file, before
    // anything is written.
    const fs::path fehlt = ordner / "fehlt" / "Ve_10_2.rtf";
    speichern_nach(fehlt);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, "Vemdo Turnier");
    EXPECT_EQ(meldungen[0].text.toStdString(), "Datei " + fehlt.string() + " kann nicht erstellt werden.");

    const fs::path alt = ordner / "alt.rtf";
    std::ofstream(alt) << "gut";
    // The table is longer than 64 bytes, so this time the file can be created but the writing
    // fails part of the way. The old content has to survive that.
    test::mit_dateigrenze(64, [&] { speichern_nach(alt); });
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].titel, "Vemdo Turnier");
    EXPECT_EQ(meldungen[1].text, "Speichern des Streams ist mißlungen.");
    EXPECT_EQ(datei_lesen(alt), "gut");
    EXPECT_EQ(box(), vorher);
    // alt.rtf is the only entry left: a failed save leaves no partial or temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), {}), 1);
}

// Answers the next modal dialog once it is shown: a timer that fires before the dialog is up
// would otherwise leave it open and the test waiting forever.
void sobald_modal(std::function<void(QWidget*)> antwort) {
    // Must be called before the dialog is run, because running it blocks; the timer then fires
    // inside the dialog's own event loop. If no modal window is up yet, the function arms itself
    // again with the same answer, and the lambda is mutable so that the answer can be moved along.
    QTimer::singleShot(10, [antwort = std::move(antwort)]() mutable {
        if (QWidget* w = QApplication::activeModalWidget()) antwort(w);
        else sobald_modal(std::move(antwort));
    });
}

// selectFile leaves the name field alone once it has the focus, which the shown dialog gives it
// at a moment of its own: the name is typed into the field, as a user would.
void waehlen_und_annehmen(QFileDialog& offen, const QString& ziel) {
    // Finds the name field by the object name it has in Qt's own file dialog; the native dialog of
    // a platform has no such child.
    auto* feld = offen.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(feld, nullptr);
    feld->setText(ziel);
    // accept is protected in QFileDialog and public in QDialog. The call is virtual, so it still
    // runs the file dialog's checks.
    static_cast<QDialog&>(offen).accept();
}

TEST(DateiSpeicherDialog, OffersTheProposalWithItsFilterAndRemembersTheLastFolder) {
    const TempOrdner temp("vemdo_dialog");
    const fs::path& ordner = temp.pfad;
    DateiSpeicherDialog dialog(nullptr);
    QFileDialog erster;
    // Sets up a dialog without running it, which lets the test inspect the settings directly.
    dialog.einrichten(erster, "Ve_60_7.rtf");
    EXPECT_EQ(erster.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(erster.nameFilters(), QStringList{"Vemdo_Turnier *.vdt (*.vdt)"});
    EXPECT_TRUE(erster.testOption(QFileDialog::HideNameFilterDetails));
    EXPECT_FALSE(erster.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(erster.defaultSuffix(), "rtf") << "what is written; .vdt is the tournament's file";
    EXPECT_EQ(erster.directory().absolutePath(), QDir::currentPath());
    EXPECT_EQ(erster.selectedFiles().value(0), QDir::current().absoluteFilePath("Ve_60_7.rtf"));

    const QString ziel = QString::fromStdString((ordner / "neu.rtf").string());
    sobald_modal([&](QWidget* w) {
        auto* offen = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(offen, nullptr);
        waehlen_und_annehmen(*offen, ziel);
    });
    EXPECT_EQ(dialog.ausfuehren("Ve_8_1.rtf"), std::optional<QString>(ziel));
    // A second, new dialog shows that the folder is remembered by the DateiSpeicherDialog and not
    // by Qt's dialog.
    QFileDialog zweiter;
    dialog.einrichten(zweiter, "Ve_8_1.rtf");
    EXPECT_EQ(zweiter.directory().absolutePath().toStdString(), ordner.string());
    // Closing the window counts as cancelling and gives no value.
    sobald_modal([](QWidget* w) { w->close(); });
    EXPECT_EQ(dialog.ausfuehren("Ve_8_1.rtf"), std::nullopt);
}

// A special folder gives way to the working directory; and whatever folder the dialog comes to
// show, it names the files there by kind and name, never reading one (which could block).
TEST(DateiSpeicherDialog, ReopensOnlyAnOrdinaryFolderAndNeverReadsTheListedFiles) {
    const TempOrdner temp("vemdo_dialog");
    const fs::path gewoehnlich = temp.pfad / "gewoehnlich", weg = temp.pfad / "weg";
    fs::create_directories(gewoehnlich);
    fs::create_directories(weg);
    const struct { fs::path ordner; bool bleibt; } faelle[] = {
        {gewoehnlich, true}, {"/proc/self", false}, {"/sys/kernel", false}, {"/dev", false}, {weg, false},
    };
    for (const auto& f : faelle) {
        DateiSpeicherDialog dialog(nullptr);
        dialog.gespeichert_in(QString::fromStdString((f.ordner / "t.rtf").string()));
        // The folder vanishes after it was remembered, so its existence has to be looked at when
        // the next dialog starts, not when the file was saved.
        if (f.ordner == weg) fs::remove(weg);
        const QString erwartet = f.bleibt ? QString::fromStdString(f.ordner.string()) : QDir::currentPath();
        EXPECT_EQ(dialog.startordner().toStdString(), erwartet.toStdString()) << f.ordner;
        QFileDialog d;
        dialog.einrichten(d, "Ve_60_7.rtf");
        EXPECT_EQ(d.directory().absolutePath().toStdString(), erwartet.toStdString()) << f.ordner;
    }

    // A file whose content alone says what it is.
    const fs::path pdf = gewoehnlich / "bericht";
    std::ofstream(pdf) << "%PDF-1.4\n";
    const QFileInfo info(QString::fromStdString(pdf.string()));
    // Makes sure the example works: the usual lookup opens the file and recognises a PDF by its
    // first bytes, since the name has no extension.
    ASSERT_EQ(QMimeDatabase().mimeTypeForFile(info).name(), "application/pdf");
    DateiSpeicherDialog dialog(nullptr);
    QFileDialog d;
    dialog.einrichten(d, "Ve_60_7.rtf");
    ASSERT_NE(d.iconProvider(), nullptr);
    // Going by the name alone, the kind stays unknown, and the general binary type proves that the
    // content was not read.
    EXPECT_EQ(d.iconProvider()->type(info), QMimeDatabase().mimeTypeForName("application/octet-stream").comment());
}

// The table never goes over a tournament's file; a name with * or ? is a pattern to list.
TEST(DateiSpeicherDialog, RefusesATournamentsFileAndTakesAPatternAsAFilter) {
    const TempOrdner temp("vemdo_dialog");
    const auto pfad = [&](const char* name) { return QString::fromStdString((temp.pfad / name).string()); };
    const Neuanlage n = Turnierleitung::anlegen(8, Turniervorgaben{});
    ASSERT_TRUE(n.turnier);
    ASSERT_EQ(turnier_speichern(*n.turnier, (temp.pfad / "Herbst.vdt").string()), Schreibergebnis::geschrieben);
    // A real tournament under the table's extension, and below a table under the tournament's
    // extension: the decision has to come from the content, as the names would give the wrong
    // answer in both cases.
    fs::copy_file(temp.pfad / "Herbst.vdt", temp.pfad / "umbenannt.rtf");
    std::ofstream(temp.pfad / "alte_tabelle.vdt") << "{\\rtf1 Runde: 1}";
    using Art = Dateiwahl_Pruefung::Art;
    const struct { const char* name; Art art; const char* text; } faelle[] = {
        {"neu.rtf", Art::nehmen, ""},
        {"alte_tabelle.vdt", Art::nehmen, ""},  // a table saved under the old extension
        {"Herbst.vdt", Art::ablehnen, "ist ein Turnier gespeichert"},
        {"umbenannt.rtf", Art::ablehnen, "ist ein Turnier gespeichert"},
        {"*", Art::muster, "*"},
        {"*.rtf", Art::muster, "*.rtf"},
        {"Ve_?_7.rtf", Art::muster, "Ve_?_7.rtf"},
    };
    // Three outcomes: a name to write to, with no text; a refusal with its reason as text; and a
    // pattern, whose text is the pattern itself.
    for (const auto& f : faelle) {
        const Dateiwahl_Pruefung p = dateiwahl_pruefen(pfad(f.name));
        EXPECT_EQ(p.art, f.art) << f.name;
        EXPECT_THAT(p.text.toStdString(), HasSubstr(f.text)) << f.name;
    }

    // In the dialog: the refusal is said and the dialog stays; a bare name then gets .rtf.
    DateiSpeicherDialog dialog(nullptr);
    // The file x need not exist; the path serves to make the temporary folder the one the dialogs
    // start in, so that the bare names typed below land there.
    dialog.gespeichert_in(pfad("x"));
    QString gesagt;
    bool blieb_offen = false;
    sobald_modal([&](QWidget* w) {
        auto* offen = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(offen, nullptr);
        // Has to be armed before the name is accepted: the refusal opens a message box that blocks
        // inside accept until this answer closes it.
        sobald_modal([&, offen](QWidget* box) {
            gesagt = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
            box->close();
            // Deferred until the event loop is reached again, so that the box is gone and the
            // refused accept has had its chance to return. Only then does it mean something that
            // the dialog is still visible.
            QTimer::singleShot(0, [&, offen] {
                blieb_offen = offen->isVisible();
                waehlen_und_annehmen(*offen, QStringLiteral("Herbst"));
            });
        });
        waehlen_und_annehmen(*offen, pfad("Herbst.vdt"));
    });
    // Herbst without an extension gets .rtf and so no longer names the tournament's file.
    EXPECT_EQ(dialog.ausfuehren("Ve_8_1.rtf"), std::optional<QString>(pfad("Herbst.rtf")));
    EXPECT_THAT(gesagt.toStdString(), HasSubstr("Herbst.vdt ist ein Turnier gespeichert"));
    EXPECT_TRUE(blieb_offen);
    EXPECT_TRUE(turnier_oeffnen((temp.pfad / "Herbst.vdt").string()).turnier) << "the tournament is untouched";

    // "Herbst" typed at once beside Herbst.vdt names the table's own file.
    sobald_modal([&](QWidget* w) { waehlen_und_annehmen(*qobject_cast<QFileDialog*>(w), QStringLiteral("Herbst")); });
    EXPECT_EQ(dialog.ausfuehren("Ve_8_1.rtf"), std::optional<QString>(pfad("Herbst.rtf")));

    // "*" lists the files instead of writing one named so.
    QStringList filter;
    sobald_modal([&](QWidget* w) {
        auto* offen = qobject_cast<QFileDialog*>(w);
        waehlen_und_annehmen(*offen, QStringLiteral("*"));
        // The filter and the visibility are read before reject, because the dialog has to be still
        // open for them. Accepting a pattern does not end it, so without the reject ausfuehren
        // would go on waiting.
        filter = offen->nameFilters();
        blieb_offen = offen->isVisible();
        offen->reject();
    });
    EXPECT_EQ(dialog.ausfuehren("Ve_8_1.rtf"), std::nullopt);
    EXPECT_TRUE(blieb_offen);
    // The bare * is narrowed to the table's extension.
    EXPECT_EQ(filter, QStringList{QStringLiteral("*.rtf")});
    EXPECT_FALSE(fs::exists(temp.pfad / "*.rtf"));
}

using TabelleAktiv = AktivesFenster;

TEST_F(TabelleAktiv, TypedPlayerCountAboveTheRangeReachesTheRunAsItsMaximum) {
    teile(*form).Anzahl_Runden.setValue(1);
    teile(*form).S_Anzahl_Spieler.setFocus(Qt::MouseFocusReason);
    // With everything selected, the typed digits replace the old number instead of being added to
    // it.
    teile(*form).S_Anzahl_Spieler.editor()->selectAll();
    QTest::keyClicks(teile(*form).S_Anzahl_Spieler.editor(), "300");
    // Unlike the direct calls of LosClick above, a real click moves the focus first, so the field
    // is limited on leaving and the run starts with 280.
    QTest::mouseClick(&teile(*form).Los, Qt::LeftButton);
    EXPECT_EQ(teile(*form).S_Anzahl_Spieler.text(), "280");
    EXPECT_EQ(form->turnier().anzahl_spieler, 280);
    // The line of table 70 exists only if all 280 players were seated, four to a table.
    EXPECT_THAT(teile(*form).Tabelle_Edit.toPlainText().toStdString(), HasSubstr("\n70. Tisch: "));
}

}  // namespace
}  // namespace vemdo
