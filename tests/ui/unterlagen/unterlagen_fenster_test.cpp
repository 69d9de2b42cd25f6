// SPDX-License-Identifier: GPL-3.0-or-later
// The documents from the main window: its menus, the table of "Los" and the tournament being run.
#include "tests/ui/turnierfenster.h"

#include "generator/datei_hilfe.h"
#include "ui/app/fenster_unterlagen.h"
#include "ui/dialoge/turnierdaten_dialog.h"
#include "ui/unterlagen/unterlagen_menue.h"
#include "unterlagen/pdf_lesen.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;

// Answers the question for a place to save with a fixed path and ignores the name suggested, so no
// dialog opens.
struct Pfad final : SpeicherDialog {
    QString pfad;
    std::optional<QString> ausfuehren(const QString&) override { return pfad; }
};

// The actions are compared by address, not by text, so the test holds whatever the entries are
// called.
TEST_F(Turnierfenster, TheFileMenuPrintsWithCtrlPAndTheViewMenuShowsTheScreen) {
    const auto datei = fenster->menue().datei()->actions();
    const auto drucken = std::find(datei.begin(), datei.end(), &fenster->unterlagen().drucken);
    ASSERT_NE(drucken, datei.end());
    EXPECT_EQ(*(drucken + 1), &fenster->unterlagen().als_pdf);
    EXPECT_EQ(datei.back(), &fenster->menue().beenden) << "printing stands before Beenden";
    EXPECT_EQ(fenster->unterlagen().drucken.shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_TRUE(fenster->menue().ansicht()->actions().contains(&fenster->unterlagen().aushang));
}

// No tournament is open here, so fenster_unterlagen has to take its data from the form's table,
// which LosClick fills.
TEST_F(Turnierfenster, WithoutATournamentTheDocumentsShowTheTableOfLos) {
    teile(*form).S_Anzahl_Spieler.setValue(61);
    teile(*form).Anzahl_Runden.setValue(3);
    form->LosClick();
    const Unterlagen u = fenster_unterlagen(*fenster);
    EXPECT_EQ(u.turniername, "Vemdo Turnier");
    ASSERT_EQ(u.spieler.size(), 61u);
    EXPECT_EQ(u.spieler[60].name, "I_Sp_61");
    ASSERT_EQ(u.runden.size(), 3u);
    // 61 is odd, so one player is left over; index 2 is the third and last round.
    EXPECT_EQ(u.runden[2].freilose.size(), 1u);
    EXPECT_TRUE(u.rangliste.empty()) << "the table's 0 : 0 are no results";
}

// Ctrl+P in a running tournament shown in the form: the choice, then the preview of the tournament's pages.
TEST_F(Turnierfenster, CtrlPPreviewsTheChosenDocumentsOfTheRunningTournament) {
    neues_turnier(10, 3);
    fenster->menue().naechste_runde.trigger();
    ASSERT_EQ(tl().gezogene_runden(), 1);
    fenster->menue().tabellenformular.setChecked(true);  // at the desk Ctrl+P prints at once
    taste(Qt::Key_P);  // without Ctrl: nothing opens
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Starts at 0, so a preview that doesn't open fails the comparison with 1 at the end.
    int vorschau_seiten = 0;
    // Queued before the key is pressed: the dialog is modal and the key press doesn't return until
    // it is closed, so nothing after it could still answer.
    beim_dialog<UnterlagenDialog>([&](UnterlagenDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Drucken"));
        for (QCheckBox& c : d.arten) c.setChecked(false);
        d.arten[3].setChecked(true);  // Aushang
        // Queued before accept(), because the preview comes up only once the choice is confirmed.
        // The same holds for it as for the first dialog: nobody else would close it.
        beim_dialog<QPrintPreviewDialog>([&](QPrintPreviewDialog& v) {
            auto* w = v.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(w, nullptr);
            vorschau_seiten = w->pageCount();
        });
        d.accept();
    });
    QTest::keyClick(form, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(vorschau_seiten, 1);
}

// A small tournament with known results is printed to a file, and the text is then read back out
// of the PDF.
TEST_F(Turnierfenster, SaveAsPdfWritesTheStandingsOfTheRunningTournament) {
    // The function is called on the spot and yields default settings with one change, 2 for a win,
    // which the last check looks for in the ranking.
    neues_turnier(9, 5, [] {
        FesteEinstellungen w;
        w.v_sieg = 2;
        return w;
    }());
    fenster->menue().naechste_runde.trigger();
    // Nine players fill two tables of four with one left over, so these two results complete the
    // round.
    eintippen(1, QStringLiteral("120"), QStringLiteral("80"));
    eintippen(2, QStringLiteral("100"), QStringLiteral("100"));
    ASSERT_TRUE(tl().runde(1).vollstaendig());
    test::TempOrdner temp("vemdo_fenster_pdf");
    auto pfad = std::make_unique<Pfad>();
    const auto ziel = temp.pfad / "abend.pdf";
    // The path goes in before the move below, which leaves pfad empty.
    pfad->pfad = QString::fromStdString(ziel.string());
    fenster->unterlagen().druck().setSpeicherDialog(std::move(pfad));
    beim_dialog<UnterlagenDialog>([](UnterlagenDialog& d) {
        // A failing ASSERT here leaves only this function; beim_dialog then cancels the dialog,
        // and the test goes on without hanging.
        ASSERT_TRUE(d.arten[4].isEnabled()) << "results exist";
        for (QCheckBox& c : d.arten) c.setChecked(false);
        d.arten[4].setChecked(true);
        d.accept();
    });
    // Returns after the dialog has been answered and the file written, so the PDF can be read
    // straight away.
    fenster->unterlagen().als_pdf.trigger();
    const std::string t = test::pdf_text(ziel);
    EXPECT_THAT(t, HasSubstr("Rangliste nach Runde 1"));
    // The two partners who won table 1 by 120 to 80 are level and share places 1 and 2: a span for
    // the rank, then number, name, 2 for the win and 120 points. Number and name stay open, as
    // they depend on the draw.
    EXPECT_THAT(t, testing::ContainsRegex("1\\.–2\\. +[0-9]+ +[A-Z]_Sp_[0-9]+ +2 +120"));
}

}  // namespace
}  // namespace vemdo

namespace vemdo {
namespace {

// The event data set in "Neues Turnier…" and changed in "Turnierdaten…" name the tournament in the
// window's title and on the documents; a date that is no day is refused and the dialog comes back.
TEST_F(Turnierfenster, EventDataFromTheDialogsNameTheWindowAndTheDocuments) {
    // The handler is queued before the menu entry is triggered, since trigger() comes back only
    // when the modal dialog is gone.
    beim_dialog<NeuesTurnierDialog>([](NeuesTurnierDialog& d) {
        d.anzahl_waehlen.setChecked(true);
        d.spieler.setValue(9);
        d.angaben.titel.setText(QStringLiteral("Herbstpokal"));
        d.angaben.datum.setText(QStringLiteral("2027-10-03"));
        d.accept();
    });
    fenster->menue().neues_turnier.trigger();
    ASSERT_NE(steuerung().turnier(), nullptr);
    // Typed as 2027-10-03, shown as 3.10.2027, without leading zeros.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Herbstpokal – 3.10.2027 – Vemdo Turnier"));
    EXPECT_TRUE(fenster->menue().turnierdaten.isEnabled());

    int gezeigt = 0;
    // Handles the second showing. It is defined ahead so that the first handler can queue it.
    const std::function<void(TurnierdatenDialog&)> zweiter = [&](TurnierdatenDialog& d) {
        ++gezeigt;
        EXPECT_EQ(d.angaben.datum.text(), QStringLiteral("2027-02-30")) << "the dialog keeps what was typed";
        d.angaben.datum.setText(QStringLiteral("2027-10-04"));
        d.accept();
    };
    beim_dialog<TurnierdatenDialog>([&](TurnierdatenDialog& d) {
        ++gezeigt;
        EXPECT_EQ(d.angaben.titel.text(), QStringLiteral("Herbstpokal"));
        d.angaben.ort.setText(QStringLiteral("Gasthaus Krone"));
        d.angaben.beginn.setText(QStringLiteral("19:30"));
        d.angaben.spielzeilen.setValue(4);
        d.angaben.datum.setText(QStringLiteral("2027-02-30"));
        // Queued before accept() so that it meets the dialog when it comes back. The message in
        // between goes to nachfrage and opens no window of its own, which would otherwise be the
        // active one.
        beim_dialog<TurnierdatenDialog>(zweiter);
        d.accept();
    });
    fenster->menue().turnierdaten.trigger();
    // One refusal, one correction: the dialog was shown twice and then stayed closed.
    EXPECT_EQ(gezeigt, 2);
    ASSERT_EQ(nachfrage->meldungen.size(), 1u);
    EXPECT_THAT(nachfrage->meldungen[0].toStdString(), HasSubstr("„2027-02-30“ ist kein Datum"));
    EXPECT_EQ(tl().angaben().datum, "2027-10-04");
    // Entered at the first showing and not touched at the second, so the refused date didn't cost
    // the other entries.
    EXPECT_EQ(tl().angaben().spielzeilen, 4);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Herbstpokal – 4.10.2027 – Vemdo Turnier"));
    const Unterlagen u = fenster_unterlagen(*fenster);
    EXPECT_EQ(u.turniername, "Herbstpokal");
    EXPECT_EQ(u.datum, "4.10.2027");
    EXPECT_EQ(u.ort, "Gasthaus Krone");
    EXPECT_EQ(u.beginn, "19:30");
    EXPECT_EQ(u.spielzeilen, 4);
}

}  // namespace
}  // namespace vemdo
