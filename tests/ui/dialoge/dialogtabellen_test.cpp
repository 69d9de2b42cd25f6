// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' tables of an evening's roster show every column without scrolling sideways.
#include "tests/generator/datei_hilfe.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "ui/dialoge/anwesenheit_dialog.h"
#include "ui/bausteine/dateiwahl.h"
#include "ui/dialoge/ergebnisse_dialog.h"
#include "ui/bausteine/nachfrage.h"
#include "ui/dialoge/neues_turnier_dialog.h"
#include "ui/dialoge/rangliste_dialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <fstream>

namespace vemdo {
namespace {

// Names and clubs as long as an entry list usually has them.
const std::vector<Namenseintrag> abendliste{
    {"Brigitte Weißmüller", "Skatfreunde Süd"}, {"Hans-Peter Lößl", "TuS Öhringen"},
    {"Käthe Groß", "SV Köln"},                  {"Wolfgang Düsing", "Skatfreunde Süd"},
    {"Ursula Pfützner", "TuS Öhringen"},        {"Rüdiger Hübner", ""},
    {"Ingrid Bürger", "SV Köln"},               {"Dieter Äbersold", "Skatfreunde Süd"},
    {"Renée Dupont", "SV Köln"},
};

// Gives the dialogs a played round with a fixed seed, so that the draw is the same in each run. It
// uses EXPECT throughout, because a fatal assertion cannot stand in a function that returns a
// value.
Turnierleitung gespielte_runde() {
    Turniervorgaben v;
    v.seed = 4711;
    Neuanlage n = Turnierleitung::anlegen(abendliste, v);
    EXPECT_TRUE(n.turnier) << n.fehler;
    Turnierleitung tl = std::move(*n.turnier);
    EXPECT_TRUE(tl.naechste_runde_auslosen());
    // The number of tables comes from the draw, not from a constant, so the list of names may grow
    // or shrink.
    for (int t = 1; t <= static_cast<int>(tl.runde(1).tische.size()); ++t)
        EXPECT_TRUE(tl.ergebnis_eintragen(1, t, 1130, 870));
    // Leaves after the round is complete, so the roster also holds a player who has withdrawn.
    EXPECT_TRUE(tl.abmelden(1));
    return tl;
}

// Shown as the user sees it: nothing of the table lies beyond its right edge.
void zeigt_alle_spalten(QDialog& d, QTableWidget& tabelle, const char* name) {
    // Column widths and the viewport are settled only once the dialog is laid out; before that the
    // scroll range says nothing.
    d.show();
    QApplication::processEvents();
    // A maximum of 0 means there is no way left to scroll sideways: the columns fit into the
    // viewport.
    EXPECT_EQ(tabelle.horizontalScrollBar()->maximum(), 0)
        << name << ": " << tabelle.horizontalHeader()->length() << " px of columns in " << tabelle.viewport()->width()
        << " px";
    d.hide();
}

// Answers each file question as cancelled. The test hands the list's path over directly, so the
// dialog needs no chooser.
struct KeineWahl final : Dateiwahl {
    std::optional<QString> turnier_oeffnen() override { return std::nullopt; }
    std::optional<QString> turnier_speichern(const QString&) override { return std::nullopt; }
    std::optional<QString> namensliste_oeffnen() override { return std::nullopt; }
};

TEST(Dialogtabellen, ResultsStandingsRosterAndNamesPreviewShowEveryColumn) {
    const Turnierleitung tl = gespielte_runde();
    NachfrageBox nachfrage(nullptr);
    ErgebnisseDialog ergebnisse(tl, 1, nachfrage, nullptr);
    zeigt_alle_spalten(ergebnisse, ergebnisse.tabelle, "Ergebnisse");
    RanglisteDialog rangliste(turnier_rangliste(tl), nullptr);
    zeigt_alle_spalten(rangliste, rangliste.tabelle, "Rangliste");
    AnwesenheitDialog anwesenheit(tl, nullptr);
    zeigt_alle_spalten(anwesenheit, anwesenheit.tabelle, "Anwesenheit");

    const test::TempOrdner ordner("dialogtabellen");
    const auto liste = ordner.pfad / "namen.csv";
    {
        // The inner block closes the stream, so the list is completely on disk before the dialog
        // reads it.
        std::ofstream f(liste);
        f << "Name;Verein\n";
        // A name without a club ends in the separator, as in "Rüdiger Hübner;", and still has to
        // give a row.
        for (const Namenseintrag& n : abendliste) f << n.name << ';' << n.verein << '\n';
    }
    KeineWahl wahl;
    NeuesTurnierDialog neu(wahl, 60, 7, 1, nullptr);
    neu.namensliste_laden(QString::fromStdString(liste.string()));
    // The file has ten lines for nine names: the heading must not become a row.
    ASSERT_EQ(neu.vorschau.rowCount(), static_cast<int>(abendliste.size()));
    zeigt_alle_spalten(neu, neu.vorschau, "Vorschau der Namensliste");
}

}  // namespace
}  // namespace vemdo
