// SPDX-License-Identifier: GPL-3.0-or-later
// The form stands alone as laid out; the window puts its parts on it; the controller drives a
// form through what Formular offers and nothing else.
#include "tests/ui/turnierfenster.h"

#include "ui/pult/pult.h"

#include <QMenuBar>

#include <gmock/gmock.h>

namespace vemdo {
namespace {

using testing::HasSubstr;

// Tests the tournament form bare and inside the main window, and the controller on a form that
// merely records. The first test takes the laid-out size as the base; the second measures the menu
// bar and expects the form to be taller and the page control lower by that height. The third walks
// a tournament through creation, first round and end, and reads what GemerktesFormular has stored
// along the way. The two constants are the base geometry: a client area of 788 by 553 and the page
// control in it.
constexpr QSize client_wie_angelegt{796 - 8, 580 - 27};
constexpr QRect seiten_wie_angelegt{0, 0, 785, 522};

TEST(Hauptfenster, TheFormAloneIsTheLaidOutFormWithNothingAroundItAndDrawsItsTable) {
    TTurnierform form;
    EXPECT_EQ(form.size(), client_wie_angelegt);
    EXPECT_EQ(form.seitenplatz(), seiten_wie_angelegt);
    EXPECT_TRUE(form.findChildren<QMenuBar*>().isEmpty());
    EXPECT_TRUE(form.findChildren<Pult*>().isEmpty());
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Statuszeile")), nullptr);
    EXPECT_TRUE(form.actions().isEmpty()) << "no menu shortcuts on the bare form";

    // The inputs have to be set before LosClick(), which draws from them; with two rounds asked
    // for, the text must reach "Runde: 2".
    teile(form).S_Anzahl_Spieler.setValue(8);
    teile(form).Anzahl_Runden.setValue(2);
    form.LosClick();  // nobody to ask about unsaved work: it draws at once
    EXPECT_THAT(teile(form).Tabelle_Edit.toPlainText().toStdString(), HasSubstr("Runde: 2"));
}

TEST(Hauptfenster, TheWindowPutsTheMenuBarTheDeskAndTheStatusLineOnTheForm) {
    Hauptfenster fenster;
    TTurnierform& form = fenster.form();
    // The bar's height depends on the platform's style and font, so it is measured. Zero would let
    // the shifted and the unshifted layout pass alike, hence the check.
    const int h = fenster.menue().hoehe();
    ASSERT_GT(h, 0);
    ASSERT_EQ(form.findChildren<QMenuBar*>().size(), 1);
    EXPECT_EQ(&fenster.menue().leiste(), form.findChild<QMenuBar*>());
    EXPECT_EQ(fenster.menue().leiste().geometry(), QRect(0, 0, form.width(), h));
    EXPECT_EQ(form.seitenplatz(), seiten_wie_angelegt.translated(0, h)) << "the page control right below the bar";
    EXPECT_EQ(form.size(), client_wie_angelegt + QSize(0, h)) << "the form grows by the bar";
    EXPECT_EQ(fenster.pult().parentWidget(), &form);
    EXPECT_TRUE(fenster.pult().isHidden()) << "no tournament: the page control, not the desk";
    const QLabel* status = form.findChild<QLabel*>(QStringLiteral("Statuszeile"));
    ASSERT_NE(status, nullptr);
    EXPECT_GT(status->y(), form.seitenplatz().bottom()) << "below the page control";
    EXPECT_TRUE(form.actions().contains(&fenster.menue().neues_turnier)) << "the shortcuts work on the form";
}

// Answers with the same 8 players and 2 rounds as the defaults of the recording form below,
// without a widget to read from.
struct FesteEingaben final : Eingabequelle {
    std::int32_t spieler() override { return 8; }
    std::int32_t runden() override { return 2; }
    bool wiederbegegnungen_angeben() override { return true; }
    std::int32_t nachtischen() override { return 2; }
    std::int32_t leerzeilen() override { return 12; }
};

// A form that only records what the controller asks of it.
struct GemerktesFormular final : Formular {
    QWidget widget;
    std::unique_ptr<Turnier> tu = std::make_unique<Turnier>();
    int gezeichnet = 0;
    // Empty until seiten_zeigen() is first called, so a comparison with false tells hidden pages
    // from a call that never came.
    std::optional<bool> seiten;
    std::vector<std::string> zeilen;
    bool freigegeben = false;

    QWidget& fenster() override { return widget; }
    Turnier& turnier() override { return *tu; }
    const Turnier& turnier() const override { return *tu; }
    void runde_zeichnen() override { ++gezeichnet; }
    void anzeigen1Click() override {}
    void seiten_zeigen(bool sichtbar) override { seiten = sichtbar; }
    QRect seitenplatz() const override { return seiten_wie_angelegt; }
    bool ergebnis_oeffnen(int) override { return false; }
    void ergebnis_schliessen() override {}
    QString feld_a() const override { return {}; }
    QString feld_b() const override { return {}; }
    std::unique_ptr<Eingabequelle> eingaben() const override { return std::make_unique<FesteEingaben>(); }
    int spieler_vorgabe() const override { return 8; }
    int runden_vorgabe() const override { return 2; }
    void tabelle_zeigen(const std::vector<std::string>& z, int) override { zeilen = z; }
    void tabelle_freigeben() override { freigegeben = true; }
    int tabelle_stand() const override { return 0; }
    bool tabelle_geaendert() const override { return false; }
    void tabelle_gesichert() override {}
    void SpeichernClick() override {}
};

std::string zusammen(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen) s += z + '\n';
    return s;
}

TEST(Hauptfenster, TheControllerDrivesAFormThroughFormularAlone) {
    recovery_entfernen();
    GemerktesFormular f;
    TurnierMenue menue(f.widget);
    Pult pult(f.widget, menue.hoehe());
    // The controller is built on the form, the desk and the menu and so is declared after them: it
    // is destroyed first, while they still exist.
    Turniersteuerung s(f, pult, menue);
    s.akte().setNachfrage(std::make_unique<GemerkteNachfrage>());
    Turniervorgaben v;
    v.seed = 7;
    Neuanlage n = Turnierleitung::anlegen(8, v);
    // n.turnier is dereferenced next, so an empty result has to end the test here; after the move
    // nothing reads it again.
    ASSERT_TRUE(n.turnier);
    s.akte().anlegen(std::move(*n.turnier));
    // The number of redraws is left open; at least one is what counts.
    EXPECT_GE(f.gezeichnet, 1) << "the round view follows the tournament";
    EXPECT_EQ(f.seiten, false) << "the desk in place of the page control";
    EXPECT_FALSE(pult.isHidden());
    EXPECT_EQ(f.widget.windowTitle(), QStringLiteral("Vemdo Turnier"));

    s.naechste_runde();
    EXPECT_THAT(zusammen(f.zeilen), HasSubstr("Runde: 1")) << "the box shows the drawn round";
    // Checking the menu entry is enough to bring the pages back, from false to true, with the
    // tournament still open.
    menue.tabellenformular.setChecked(true);
    EXPECT_EQ(f.seiten, true);

    s.akte().beenden();
    EXPECT_TRUE(f.freigegeben) << "the tournament has left: the box takes typing again";
    recovery_entfernen();
}

}  // namespace
}  // namespace vemdo
