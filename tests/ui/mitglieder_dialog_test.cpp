// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/datei_hilfe.h"
#include "leitung/mitglieder.h"
#include "ui/mitglieder_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

// Works the members dialog against a real file in a temporary folder. The dialog reads the list
// when it is constructed and shows a row with a tick for each person; anwesende() returns those
// ticked, and a change to the membership goes to the file at once. The tests act through the
// dialog's own fields and then read the file again by itself, so that screen and disk are compared
// independently. The second test spoils a good file in one place at a time and expects a message
// with that place and no write.
TEST(MitgliederDialog, TicksWhoIsHereAddsGuestsAndKeepsTheListInItsFile) {
    TempOrdner ordner("mitglieder_dialog");
    const std::string datei = (ordner.pfad / "mitglieder.json").string();
    ASSERT_EQ(mitglieder_speichern({{"17", "Anna Acker", "Kreuz Ass", true}, {"18", "Bert Bach", "Herz Dame", true},
                                    {"19", "Carla Christ", "Kreuz Ass", false}},
                                   datei),
              Schreibergebnis::geschrieben);
    MitgliederDialog d(QString::fromStdString(datei), nullptr);
    ASSERT_EQ(d.liste.rowCount(), 3);
    EXPECT_EQ(d.liste.item(2, 0)->checkState(), Qt::Unchecked);  // inactive: not ticked to begin with
    d.liste.item(1, 0)->setCheckState(Qt::Unchecked);              // Bert stays at home tonight
    d.gast_name.setText(QStringLiteral("Gast Geier"));
    // The box for taking the guest onto the list is not ticked yet, so Gast Geier gets a row for
    // tonight but does not go into the file.
    d.gast_eintragen();
    d.gast_name.setText(QStringLiteral("Dora Dachs"));
    d.gast_verein.setText(QStringLiteral("Pik Bube"));
    d.gast_aufnehmen.setChecked(true);
    d.gast_eintragen();
    // Bert is unticked and Carla inactive, which leaves Anna, Dora and the guest. Dora comes
    // before Gast Geier although she was entered after him.
    const auto heute = d.anwesende();
    // Stops the test here if the size is wrong, since the lines below index into the list.
    ASSERT_EQ(heute.size(), 3u);
    EXPECT_EQ(heute[0].mitglied, "17");
    EXPECT_EQ(heute[1].name, "Dora Dachs");  // now a member, in the list's order
    EXPECT_EQ(heute[2].name, "Gast Geier");
    // A mere guest has no member number, and an empty text says so.
    EXPECT_EQ(heute[2].mitglied, "");
    const GeleseneMitglieder g = mitglieder_oeffnen(datei);
    ASSERT_TRUE(g.mitglieder);
    // Three members from the start and Dora make four.
    ASSERT_EQ(g.mitglieder->size(), 4u);  // the guest who was only a guest is not on the list
    EXPECT_EQ(g.mitglieder->back().name, "Dora Dachs");

    // The list to and from a spreadsheet.
    const std::string csv = (ordner.pfad / "m.csv").string();
    // A fixed answer replaces the file dialog, which would block the test. Export and import get
    // the same path.
    d.setDateifrage([&csv](bool) { return std::optional<QString>(QString::fromStdString(csv)); });
    d.exportieren();
    // The last column is the active state; Carla is inactive and so gets "nein".
    EXPECT_THAT(datei_lesen(csv), ::testing::HasSubstr("Carla Christ;Kreuz Ass;19;nein\n"));
    // The temporary stream closes at the end of the statement, so the new text has replaced the
    // exported one on disk before the import reads it.
    std::ofstream(csv) << "Name;Verein;Mitgliedsnummer\nErich Eule;Herz Dame;30\n";
    d.importieren();
    // Importing replaces the members instead of adding to them: four become one, while the guest
    // of the evening keeps his row.
    EXPECT_EQ(d.liste.rowCount(), 2);  // the one member read and the guest
    EXPECT_EQ(mitglieder_oeffnen(datei).mitglieder->size(), 1u);
}

}  // namespace
}  // namespace vemdo::test
