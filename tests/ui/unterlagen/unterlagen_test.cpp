// SPDX-License-Identifier: GPL-3.0-or-later
// Printing and the documents in the window: the menu entries, the choice, the PDF through the
// save dialog, the print through the preview, and the projector window.
#include "ui/unterlagen/unterlagen_menue.h"

#include "ui/formular/dateispeicherdialog.h"

#include "generator/datei_hilfe.h"
#include "generator/lauf_hilfe.h"
#include "unterlagen/aus_tabellenlauf.h"
#include "unterlagen/aus_turnierleitung.h"
#include "unterlagen/pdf_lesen.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QImage>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Answers the question for a file path with pfad, whatever suggestion it is given, so no window
// opens. gefragt counts the calls, which lets a test prove that the question was not reached at
// all. UnterlagenDruck takes the object over by unique_ptr, so a test that changes pfad later has
// to keep a reference from before the move.
struct FesterPfad final : SpeicherDialog {
    std::optional<QString> pfad;
    int gefragt = 0;
    std::optional<QString> ausfuehren(const QString&) override {
        ++gefragt;
        return pfad;
    }
};

// Collects the message texts in place of showing them; the first argument is dropped. The vector
// belongs to the test and is held by reference, because the object itself is handed over to the
// UnterlagenDruck.
struct Meldungen final : Fehlermeldung {
    std::vector<QString>& texte;
    explicit Meldungen(std::vector<QString>& t) : texte(t) {}
    void zeigen(const QString&, const QString& text) override { texte.push_back(text); }
};

// Three drawn rounds of 62 players without results: 15 full tables and two byes each. The tests
// build on these numbers, for example on the two pages of a seat finder and on the standings that
// cannot be chosen.
class UnterlagenImFenster : public testing::Test {
protected:
    UnterlagenImFenster() : lauf(laufen(eingaben(62, 3), 4)) {}
    // Builds a new Unterlagen from the run at each call, so a test may compare it with what the
    // window got from its own call.
    Unterlagen daten() const { return unterlagen_aus_lauf(*lauf.tu, {"Vereinsabend", "5.5.2027", nullptr}); }
    // The lambda holds this, so what is built with it must not call it after the fixture is gone.
    // Objects local to a test body meet that, since they are destroyed before the fixture.
    Unterlagenquelle quelle() { return [this] { return daten(); }; }

    Lauf lauf;
    // Parent of the dialogs and projector windows. Those live on the stack of the test body and go
    // first; a destroyed child leaves its parent's list, so it is not deleted a second time here.
    QWidget fenster;
    TempOrdner temp{"vemdo_ui_unterlagen"};
};

// The last argument is the entry before which the new ones go. The file menu starts with one entry
// and ends with four: print, PDF, a separator and the given entry, which must still be the last.
TEST_F(UnterlagenImFenster, TheMenuOffersPrintWithCtrlPPdfAndTheScreenBeforeTheGivenEntry) {
    QMenu datei, ansicht;
    QAction beenden(QStringLiteral("Beenden"));
    datei.addAction(&beenden);
    UnterlagenMenue m(&datei, &ansicht, fenster, quelle(), &beenden);
    const auto eintraege = datei.actions();
    ASSERT_EQ(eintraege.size(), 4);
    EXPECT_EQ(eintraege[0]->text(), QStringLiteral("&Drucken…"));
    EXPECT_EQ(eintraege[0]->shortcut(), QKeySequence(QKeySequence::Print));
    // The line above compares with the platform's standard key, this one with the key itself, so a
    // platform whose standard differs would show up here.
    EXPECT_EQ(eintraege[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(eintraege[1]->text(), QStringLiteral("Als &PDF speichern…"));
    EXPECT_TRUE(eintraege[2]->isSeparator());
    EXPECT_EQ(eintraege[3], &beenden);
    ASSERT_EQ(ansicht.actions().size(), 1);
    EXPECT_EQ(ansicht.actions()[0]->text(), QStringLiteral("&Aushang am Bildschirm"));
}

// Follows one click through the whole chain: the action asks for the choice, then for the path,
// and writes the PDF, which is read back from disk with its page count, width and text.
TEST_F(UnterlagenImFenster, SaveAsPdfWritesTheChosenDocumentsOfTheCurrentData) {
    QMenu datei, ansicht;
    UnterlagenMenue m(&datei, &ansicht, fenster, quelle());
    std::vector<UnterlagenDialog::Zweck> gefragt;
    // Takes the place of the choice dialog. It records the purpose it is asked for and checks that
    // the data handed in is the fixture's, with its three rounds.
    m.druck().setWahlfrage([&](UnterlagenDialog::Zweck z, const Unterlagen& u) -> std::optional<Unterlagenwahl> {
        gefragt.push_back(z);
        EXPECT_EQ(u.runden.size(), 3u);
        // Round 2 alone on Letter: neither the last round nor A4, so a choice that got lost on the
        // way would show in the page count or width.
        return Unterlagenwahl{{{Unterlage::platzliste}, {2}}, Papier::letter};
    });
    auto pfad = std::make_unique<FesterPfad>();
    const fs::path ziel = temp.pfad / "Platzliste.pdf";
    pfad->pfad = QString::fromStdString(ziel.string());
    m.druck().setSpeicherDialog(std::move(pfad));
    m.als_pdf.trigger();
    // Comparing the whole vector proves both the purpose and that the question came exactly once.
    ASSERT_EQ(gefragt, std::vector{UnterlagenDialog::Zweck::pdf});
    const PdfInfo i = pdf_info(ziel);
    EXPECT_EQ(i.seiten, 2) << "round 2 alone: 62 names at 20 points on two pages";
    // Letter is 8.5 inches wide, and 8.5 x 72 points are 612; A4 would give about 595.
    EXPECT_NEAR(i.breite_pt, 612, 0.5);
    const std::string t = pdf_text(ziel);
    EXPECT_THAT(t, HasSubstr("Runde 2 – Wer sitzt wo?"));
    EXPECT_THAT(t, HasSubstr("Vereinsabend, 5.5.2027"));
}

// Three runs on one object: a cancelled choice, a path in a folder that does not exist, and a file
// that may not be written. The message count grows from 0 to 1 to 2 over them, so their order
// matters to the checks.
TEST_F(UnterlagenImFenster, ACancelledChoiceAsksForNoFileAndAFailedSaveSaysSoAndKeepsTheOldFile) {
    UnterlagenDruck druck(fenster, quelle());
    bool abbrechen = true;
    druck.setWahlfrage([&](UnterlagenDialog::Zweck, const Unterlagen&) -> std::optional<Unterlagenwahl> {
        if (abbrechen) return std::nullopt;
        return Unterlagenwahl{{{Unterlage::aushang}, {}}, Papier::a4};
    });
    auto dialog = std::make_unique<FesterPfad>();
    // Taken before the move below, because pfad and gefragt are still needed after the dialog has
    // changed hands.
    FesterPfad& pfad = *dialog;
    druck.setSpeicherDialog(std::move(dialog));
    std::vector<QString> meldungen;
    druck.setFehlermeldung(std::make_unique<Meldungen>(meldungen));
    druck.als_pdf_speichern();
    // An empty choice has to end the run before the save dialog, hence no question for a path.
    EXPECT_EQ(pfad.gefragt, 0);

    abbrechen = false;
    // The folder "fehlt" is not created anywhere, so the file cannot be opened for writing, and
    // the message must name the full path.
    const fs::path fehlt = temp.pfad / "fehlt" / "a.pdf";
    pfad.pfad = QString::fromStdString(fehlt.string());
    druck.als_pdf_speichern();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], QStringLiteral("Datei %1 kann nicht erstellt werden.").arg(QString::fromStdString(fehlt.string())));
    EXPECT_FALSE(fs::exists(fehlt));

    const fs::path alt = temp.pfad / "alt.pdf";
    schreiben(alt, "alt");
    // Leaves the owner the right to read alone. Saving then has to fail, and datei_lesen can still
    // show that the old content was not cut short.
    fs::permissions(alt, fs::perms::owner_read);
    pfad.pfad = QString::fromStdString(alt.string());
    druck.als_pdf_speichern();
    // One message from the missing folder and one from this run.
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(datei_lesen(alt), "alt");
}

// The preview paints what the printer prints: both through the one painting code.
TEST_F(UnterlagenImFenster, PrintingThroughThePreviewReachesAPdfPrinter) {
    UnterlagenDruck druck(fenster, quelle());
    const Unterlagen u = daten();
    // Cards and round plan of round 1, two documents in one print job, which makes the page counts
    // below differ between job and document.
    const Druckauswahl auswahl{{Unterlage::tischkarten, Unterlage::aushang}, {1}};
    const fs::path ziel = temp.pfad / "gedruckt.pdf";
    // The printer writes to a file in PDF format, so the test needs no real printer and can read
    // the result like any other PDF.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(QString::fromStdString(ziel.string()));
    drucker.setPageSize(QPageSize(QPageSize::A4));
    const auto vorschau = druck.vorschau(drucker, u, auswahl);
    // open() returns at once, while exec() would wait here for someone to close the dialog.
    vorschau->open();
    auto* seiten = vorschau->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(seiten, nullptr);
    // The preview is filled while events are handled, so the page count is awaited for up to five
    // seconds instead of being read once.
    QTRY_VERIFY_WITH_TIMEOUT(seiten->pageCount() > 0, 5000);
    // 15 cards and a note of byes, four to a page; the round plan's 16 rows of 20-point names on two
    const int erwartet = (16 + 3) / 4 + 2;
    // In whole numbers (16 + 3) / 4 is 4, and with the plan's two pages that makes 6.
    EXPECT_EQ(seiten->pageCount(), erwartet);
    seiten->print();
    vorschau->close();
    EXPECT_EQ(pdf_info(ziel).seiten, erwartet);
    // The footer counts within its own document: page 1 of the 6 printed says "von 4", for the
    // cards alone. Page 6 is the plan's second page and still carries the plan's heading.
    EXPECT_THAT(pdf_text(ziel, 1), HasSubstr("Seite 1 von 4"));
    EXPECT_THAT(pdf_text(ziel, erwartet), HasSubstr("Runde 1 – Tischplan"));
}

TEST_F(UnterlagenImFenster, ThePdfSaveDialogOffersPdfFilesAndAsksBeforeReplacing) {
    QFileDialog d;
    // einrichten sets up the dialog it is given without showing it, so the settings can be read
    // from d directly.
    DateiSpeicherDialog(&fenster, pdf_dateiart()).einrichten(d, QStringLiteral("Unterlagen_Runde_3.pdf"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Als PDF speichern"));
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("PDF-Dokument (*.pdf)")});
    EXPECT_EQ(d.defaultSuffix(), QStringLiteral("pdf"));
    // With this option off Qt asks before an existing file is replaced.
    EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
    // The suggestion is a bare file name; the dialog resolves it against the current directory and
    // reports an absolute path.
    EXPECT_EQ(d.selectedFiles().value(0), QDir::current().absoluteFilePath(QStringLiteral("Unterlagen_Runde_3.pdf")));
}

// Reads the choice from the fields three times over: as the dialog opens, after changes, and with
// nothing to choose. The fields are set directly; the dialog is not shown.
TEST_F(UnterlagenImFenster, TheDialogTurnsItsFieldsIntoTheChoice) {
    const Unterlagen u = daten();
    UnterlagenDialog pdf(UnterlagenDialog::Zweck::pdf, u, &fenster);
    QPushButton* ok = pdf.knoepfe.button(QDialogButtonBox::Ok);
    EXPECT_EQ(ok->text(), QStringLiteral("Speichern…"));
    Unterlagenwahl w = pdf.wahl();
    EXPECT_EQ(w.auswahl.arten, (std::vector{Unterlage::tischkarten, Unterlage::platzliste}));
    EXPECT_EQ(w.auswahl.runden, std::vector{3}) << "the last round by default";
    // Place 4 in arten is the standings, as the next test shows by its text.
    EXPECT_FALSE(pdf.arten[4].isEnabled()) << "no standings without results";
    // Place 0 holds the table cards and place 1 the slips. The seat finder stays ticked from the
    // defaults, which is why it appears in the second choice too.
    pdf.arten[0].setChecked(false);
    pdf.arten[1].setChecked(true);
    pdf.alle_runden.setChecked(true);
    pdf.papier.setCurrentIndex(1);
    w = pdf.wahl();
    EXPECT_EQ(w.auswahl.arten, (std::vector{Unterlage::laufzettel, Unterlage::platzliste}));
    // An empty list of rounds means all of them, so ticking "all rounds" must not leave the 3 from
    // the default behind.
    EXPECT_TRUE(w.auswahl.runden.empty());
    EXPECT_EQ(w.papier, Papier::letter);
    for (QCheckBox& c : pdf.arten) c.setChecked(false);
    // The button follows the boxes at once, without a call of wahl() in between; an empty choice
    // therefore cannot be confirmed.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(pdf.hinweis.text(), QStringLiteral("Bitte mindestens eine Unterlage wählen."));

    // Empty data has no drawn round, so printing is refused from the start with its own hint.
    UnterlagenDialog drucken(UnterlagenDialog::Zweck::drucken, Unterlagen{}, &fenster);
    EXPECT_EQ(drucken.knoepfe.button(QDialogButtonBox::Ok)->text(), QStringLiteral("Vorschau…"));
    EXPECT_FALSE(drucken.knoepfe.button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_EQ(drucken.hinweis.text(), QStringLiteral("Es ist noch keine Runde ausgelost."));
    // isVisible would be false for every field here, since the dialog is not shown; isHidden tells
    // whether the field itself was hidden.
    EXPECT_TRUE(drucken.papier.isHidden()) << "the printer has its page size";
}

// The choice names the round the standings are printed after, and the print follows it.
TEST_F(UnterlagenImFenster, TheDialogSaysAfterWhichRoundTheStandingsArePrinted) {
    Turniervorgaben v;
    v.wertung.v_sieg = 2;
    Turnierleitung tl = *Turnierleitung::anlegen(8, v).turnier;
    // Eight players fill two tables. Rounds 1 and 2 get results at both, round 3 is drawn but left
    // open, so the last round drawn and the last one evaluated differ.
    for (int r = 1; r <= 3; ++r) {
        ASSERT_TRUE(tl.naechste_runde_auslosen());
        if (r < 3) ASSERT_TRUE(tl.ergebnisse_eintragen({{r, 1, 100 * r, 0}, {r, 2, 50, 50}}));
    }
    const Unterlagen u = unterlagen_aus_turnier(tl, "T", "");
    UnterlagenDialog d(UnterlagenDialog::Zweck::pdf, u, &fenster);
    QCheckBox& rangliste = d.arten[4];
    EXPECT_EQ(rangliste.text(), QStringLiteral("Rangliste (nach Runde 2)")) << "round 3 has no results yet";
    d.runde.setValue(1);
    EXPECT_EQ(rangliste.text(), QStringLiteral("Rangliste (nach Runde 1)"));
    rangliste.setChecked(true);
    const Unterlagenwahl w = d.wahl();
    // The rounds come from the dialog's choice, {1}, so the heading read back proves that label
    // and print name the same round.
    const Pdf pdf = unterlagen_pdf(u, {{Unterlage::rangliste}, w.auswahl.runden}, Papier::a4);
    const fs::path datei = temp.pfad / "r1.pdf";
    schreiben(datei, pdf.daten.toStdString());
    EXPECT_THAT(pdf_text(datei), HasSubstr("Rangliste nach Runde 1"));
    // With all rounds chosen the label goes back to the last round with results, 2, although the
    // round field still says 1.
    d.alle_runden.setChecked(true);
    EXPECT_EQ(rangliste.text(), QStringLiteral("Rangliste (nach Runde 2)"));
}

// Pages through the list by hand at a known size and collects what each page shows, then compares
// it with the full list of the last round.
TEST_F(UnterlagenImFenster, TheScreenPagesThroughTheWholeSeatFinderAndClosesWithEsc) {
    AushangFenster a(quelle(), &fenster);
    a.zeigen();
    EXPECT_TRUE(a.isFullScreen());
    // zeigen() makes the window as large as the screen, which differs between machines; the fixed
    // size afterwards makes the page count repeatable.
    a.resize(800, 600);  // a small projector
    EXPECT_EQ(a.runde(), 3);
    EXPECT_EQ(a.uhr().interval(), AushangFenster::blaettern_ms);
    EXPECT_TRUE(a.uhr().isActive());
    const Unterlagen u = daten();
    const auto soll = platzliste_eintraege(u, u.runden.back());
    std::vector<int> gezeigt;
    ASSERT_GT(a.seiten(), 1) << "62 names do not fit 800 x 600 at this size";
    // One step per page: with three pages the loop sees 0, 1 and 2, and its last step must lead
    // back to 0.
    for (int s = 0; s < a.seiten(); ++s) {
        EXPECT_EQ(a.seite(), s);
        // Paints the page into a picture, so the painting code runs for every page as well.
        EXPECT_FALSE(a.grab().isNull());
        for (const Platzeintrag& e : a.eintraege_auf(s)) gezeigt.push_back(e.nummer);
        a.weiterblaettern();
    }
    EXPECT_EQ(a.seite(), 0) << "after the last page the first again";
    std::vector<int> nummern;
    for (const Platzeintrag& e : soll) nummern.push_back(e.nummer);
    // Comparing the lists in order finds a player left out, shown twice or moved between pages.
    EXPECT_EQ(gezeigt, nummern) << "every player once, in the list's order";

    QTest::keyClick(&a, Qt::Key_Escape);
    EXPECT_FALSE(a.isVisible());
    // Esc has to stop the timer as well, not just hide the window.
    EXPECT_FALSE(a.uhr().isActive());
}

TEST_F(UnterlagenImFenster, TheScreenFollowsANewRound) {
    Lauf klein = laufen(eingaben(8, 1), 2);
    // Holds klein by reference, so the assignment below is what the source delivers from then on.
    AushangFenster a([&] { return unterlagen_aus_lauf(*klein.tu, {}); }, &fenster);
    a.zeigen();
    a.resize(1920, 1080);
    EXPECT_EQ(a.seiten(), 1);
    EXPECT_EQ(a.runde(), 1);
    klein = laufen(eingaben(8, 2), 2);
    // Called directly to spare the wait for the timer. There is one page, so paging on leads back
    // to the same page, and the new round must have arrived all the same.
    a.weiterblaettern();
    EXPECT_EQ(a.runde(), 2);
    EXPECT_EQ(a.eintraege_auf(0).size(), 8u);
    a.close();
}

TEST_F(UnterlagenImFenster, TheScreenCarriesThePhonePagesAddressAsCodeAndText) {
    const std::string adresse = "http://192.168.178.20:8080/";
    AushangFenster a(
        [&] {
            // A fresh copy of the fixture's data with the address added; the data of the second
            // window below has none.
            Unterlagen u = daten();
            u.netzadresse = adresse;
            return u;
        },
        &fenster);
    a.zeigen();
    a.resize(1280, 720);
    EXPECT_EQ(a.adresse(), adresse);
    const fs::path png = temp.pfad / "aushang.png";
    ASSERT_TRUE(a.grab().save(QString::fromStdString(png.string())));
    // zbarimg reads the code from the picture as a phone would. With --raw it prints the bare
    // content and a line end, hence the added "\n".
    EXPECT_EQ(befehl("zbarimg --quiet --raw " + in_hochkommas(png) + " 2>/dev/null"), adresse + "\n");
    a.close();

    AushangFenster ohne(quelle(), &fenster);
    ohne.zeigen();
    ohne.resize(1280, 720);
    EXPECT_TRUE(ohne.adresse().empty());
    ASSERT_TRUE(ohne.grab().save(QString::fromStdString(png.string())));
    // The same file is overwritten and read by the same command. That it found a code above shows
    // that the tool runs, so empty output here means that no code was painted.
    EXPECT_EQ(befehl("zbarimg --quiet --raw " + in_hochkommas(png) + " 2>/dev/null"), "");
    ohne.close();
}

// The round clock on the projector at given seconds left: its text, its colour from ten and from
// five minutes left, "Runde beendet" at the end; painted at the top right.
TEST_F(UnterlagenImFenster, TheScreenShowsTheRoundClockLargeInTheColourOfWhatIsLeft) {
    std::optional<std::int64_t> rest;
    AushangFenster a(quelle(), &fenster);
    // The source reads rest by reference. The checks below change it and ask again without a timer
    // step in between, so the window has to ask its source anew each time.
    a.setUhrquelle([&] { return rest; });
    const struct {
        std::optional<std::int64_t> rest;
        const char* text;
        Uhrstufe stufe;
    } faelle[] = {
        {std::nullopt, "", Uhrstufe::aus},
        {3600, "1:00:00", Uhrstufe::normal},
        {3599, "59:59", Uhrstufe::normal},
        {601, "10:01", Uhrstufe::normal},
        {600, "10:00", Uhrstufe::zehn_minuten},
        {301, "5:01", Uhrstufe::zehn_minuten},
        {300, "5:00", Uhrstufe::fuenf_minuten},
        {1, "0:01", Uhrstufe::fuenf_minuten},
        {0, "Runde beendet", Uhrstufe::beendet},
    };
    // The cases stand on both sides of each limit: 601 seconds are still normal and 600 already
    // belong to the ten minutes; 301 and 300 do the same for five. 3600 is the first value written
    // with hours.
    for (const auto& f : faelle) {
        rest = f.rest;
        EXPECT_EQ(a.rundenuhr().text, QString::fromUtf8(f.text)) << f.text;
        EXPECT_EQ(a.rundenuhr().stufe, f.stufe) << f.text;
    }
    // A set keeps equal colours once, so two stages sharing a colour would bring its size below 4.
    const std::set<QRgb> farben{uhrfarbe(Uhrstufe::normal).rgb(), uhrfarbe(Uhrstufe::zehn_minuten).rgb(),
                                uhrfarbe(Uhrstufe::fuenf_minuten).rgb(), uhrfarbe(Uhrstufe::beendet).rgb()};
    EXPECT_EQ(farben.size(), 4u) << "each stage its own colour";

    a.zeigen();
    a.resize(1280, 720);
    // Counts the pixels of exactly the end colour in the top fifth of the right half: at 1280 x
    // 720 those with y below 144 and x from 640. Smoothed edges of letters have mixed colours and
    // do not count.
    const auto rote_punkte = [&] {
        const QImage bild = a.grab().toImage();
        int n = 0;
        for (int y = 0; y < bild.height() / 5; ++y)
            for (int x = bild.width() / 2; x < bild.width(); ++x) n += bild.pixel(x, y) == uhrfarbe(Uhrstufe::beendet).rgb();
        return n;
    };
    rest = std::nullopt;
    // Shows that nothing else in this corner has the colour; otherwise the count below would say
    // nothing about the clock.
    EXPECT_EQ(rote_punkte(), 0);
    rest = 0;
    EXPECT_GT(rote_punkte(), 500) << "\"Runde beendet\" large in the top right";
    a.close();
}

// The projector lists by surname like the seat finder, or as typed when the tournament says so.
TEST_F(UnterlagenImFenster, TheScreenListsBySurnameUnlessSetAsTyped) {
    Unterlagen u;
    // One name is typed surname first with a comma, the others surname last. Sorting by surname
    // has to handle both: "Ölmann, Peter" files under O, between Müller and Zander.
    const std::vector<std::string> namen{"Zoë Abt", "Anna Zander", "Ölmann, Peter", "Hans Müller"};
    for (std::size_t i = 0; i < namen.size(); ++i) u.spieler.push_back({static_cast<int>(i) + 1, namen[i], ""});
    u.runden.push_back({1, {{1, {1, 2, 3, 4}, std::nullopt}}, {}});
    for (const auto& [folge, erwartet] : {std::pair{Namensfolge::nachname, std::vector<QString>{"Zoë Abt", "Hans Müller", "Ölmann, Peter", "Anna Zander"}},
                                          std::pair{Namensfolge::wie_eingegeben, std::vector<QString>{"Anna Zander", "Hans Müller", "Ölmann, Peter", "Zoë Abt"}}}) {
        // The source returns u by reference to the test's variable, and a new window is made for
        // each setting, so nothing carries over from the first order.
        u.namensfolge = folge;
        AushangFenster a([&] { return u; }, &fenster);
        a.zeigen();
        a.resize(1280, 720);
        std::vector<QString> gezeigt;
        for (const Platzeintrag& e : a.eintraege_auf(0)) gezeigt.push_back(e.name);
        EXPECT_EQ(gezeigt, erwartet);
        a.close();
    }
}

}  // namespace
}  // namespace vemdo::test
