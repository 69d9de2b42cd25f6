// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/datei_hilfe.h"
#include "leitung/namen/mitglieder.h"
#include "ui/dialoge/mitglieder_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

// Drives the members dialog on a real file in a temporary folder and checks what it shows, whom
// anwesende() returns and what the file then holds. The dialog reads the file when it is made, so
// each test writes the file first. Guests taken onto the list and spreadsheets read in reach the
// file without a separate step for saving, which is why the tests read it back straight after. The
// later tests cover a guest who is already a member and files that cannot be read, which must keep
// their content.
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
    // Entered without gast_aufnehmen, so this guest plays tonight and does not reach the file.
    d.gast_eintragen();
    d.gast_name.setText(QStringLiteral("Dora Dachs"));
    d.gast_verein.setText(QStringLiteral("Pik Bube"));
    d.gast_aufnehmen.setChecked(true);
    d.gast_eintragen();
    const auto heute = d.anwesende();
    // Of three members and two guests, Bert has been unticked and Carla is inactive; Anna, Dora
    // and the guest remain.
    ASSERT_EQ(heute.size(), 3u);
    EXPECT_EQ(heute[0].mitglied, "17");
    EXPECT_EQ(heute[1].name, "Dora Dachs");  // now a member, in the list's order
    EXPECT_EQ(heute[2].name, "Gast Geier");
    EXPECT_EQ(heute[2].mitglied, "");
    const GeleseneMitglieder g = mitglieder_oeffnen(datei);
    ASSERT_TRUE(g.mitglieder);
    // The three members from the start and Dora.
    ASSERT_EQ(g.mitglieder->size(), 4u);  // the guest who was only a guest is not on the list
    EXPECT_EQ(g.mitglieder->back().name, "Dora Dachs");

    // The list to and from a spreadsheet.
    const std::string csv = (ordner.pfad / "m.csv").string();
    // Stands in for the file chooser and gives the same path for writing and for reading.
    d.setDateifrage([&csv](bool) { return std::optional<QString>(QString::fromStdString(csv)); });
    d.exportieren();
    EXPECT_THAT(datei_lesen(csv), ::testing::HasSubstr("Carla Christ;Kreuz Ass;19;nein\n"));
    // The unnamed stream closes at the end of this statement, so its text has replaced the
    // exported list before the import.
    std::ofstream(csv) << "Name;Verein;Mitgliedsnummer\nErich Eule;Herz Dame;30\n";
    d.importieren();
    // An import replaces the members instead of adding to them: four go and Erich comes, while
    // tonight's guest keeps his row.
    EXPECT_EQ(d.liste.rowCount(), 2);  // the one member read and the guest
    EXPECT_EQ(mitglieder_oeffnen(datei).mitglieder->size(), 1u);
}

// A guest typed as another spelling of a member (case, umlauts as ae, blanks) plays as the member:
// ticked for tonight, no second entry.
TEST(MitgliederDialog, AGuestWhoIsAMemberUnderAnotherSpellingIsTickedAsTheMember) {
    TempOrdner ordner("mitglieder_gast");
    const std::string datei = (ordner.pfad / "mitglieder.json").string();
    // Inactive, so not ticked at first: a tick found later can only come from the guest entry.
    ASSERT_EQ(mitglieder_speichern({{"17", "Jürgen Öz", "Kreuz Ass", false}}, datei), Schreibergebnis::geschrieben);
    MitgliederDialog d(QString::fromStdString(datei), nullptr);
    ASSERT_EQ(d.liste.item(0, 0)->checkState(), Qt::Unchecked);
    // Differs in case, in UE for ü and OE for Ö, and in the double blank.
    d.gast_name.setText(QStringLiteral("JUERGEN  OEZ"));
    d.gast_verein.setText(QStringLiteral("kreuz ass"));
    // Asks for a new entry on purpose: even then the list must stay at one member.
    d.gast_aufnehmen.setChecked(true);
    d.gast_eintragen();
    EXPECT_EQ(d.meldung.text(), QStringLiteral("Jürgen Öz steht schon in der Mitgliederliste und spielt heute mit."));
    const auto heute = d.anwesende();
    ASSERT_EQ(heute.size(), 1u);
    EXPECT_EQ(heute[0].mitglied, "17");
    EXPECT_EQ(mitglieder_oeffnen(datei).mitglieder->size(), 1u);
    // The name matches exactly this time, but the club does not: one member and one guest make
    // two.
    d.gast_name.setText(QStringLiteral("Jürgen Öz"));
    d.gast_verein.setText(QStringLiteral("Pik Bube"));
    d.gast_eintragen();
    EXPECT_EQ(d.anwesende().size(), 2u) << "another club, another person";
}

// A members file the program cannot read is named in the dialog and never written over: neither a
// guest taken onto the list nor a spreadsheet read replaces what is in it.
TEST(MitgliederDialog, AHostileMembersFileIsRefusedWithItsPlaceAndLeftUnchanged) {
    TempOrdner ordner("mitglieder_feindlich");
    const std::string datei = (ordner.pfad / "mitglieder.json").string();
    // One active and one inactive member, so that the texts for "aktiv" replaced below each occur
    // in one entry only.
    ASSERT_EQ(mitglieder_speichern({{"17", "Anna Acker", "Kreuz Ass", true}, {"", "Bert Bach", "", false}}, datei), Schreibergebnis::geschrieben);
    const std::string gut = datei_lesen(datei);
    // Each case alters the file the program wrote itself, so the altered part is the only reason
    // to refuse it.
    const auto ersetzt = [&gut](const std::string& alt, const std::string& neu) { return einmal_ersetzt(gut, alt, neu); };
    // 4294967297 is 2^32 + 1 and would pass as version 1 if cut to 32 bits. 1e400 lies beyond the
    // largest double, about 1.8e308. The nested case opens 40 brackets and closes them again, so
    // only its depth is at fault.
    const struct {
        const char* fall;
        std::string text;
        const char* meldung;
    } faelle[] = {
        {"Schlüssel unbekannt", ersetzt("\"version\": 1,", "\"version\": 1, \"farbe\": \"rot\","), "„farbe“ ist unbekannt"},
        {"Schlüssel unbekannt im Mitglied", ersetzt(R"("aktiv":false})", R"("aktiv":false,"geburtstag":"1.1."})"),
         "„mitglieder“, Nr. 2: „geburtstag“ ist unbekannt"},
        {"Schlüssel doppelt", ersetzt(R"("nr":"17",)", R"("nr":"17","nr":"18",)"), "„mitglieder“, Nr. 1: „nr“ steht zweimal im selben Objekt"},
        {"Aktiv kein Wahrheitswert", ersetzt(R"("aktiv":true)", R"("aktiv":"ja")"), "Mitglied 1: „aktiv“ ist weder true noch false"},
        {"Zahl jenseits von double", ersetzt("\"version\": 1", "\"version\": 1e400"), "in Zeile 3, Spalte 14 ist die Zahl 1e400 zu groß"},
        {"Version zu groß", ersetzt("\"version\": 1", "\"version\": 4294967297"),
         "die Datei hat die Version 4294967297 einer neueren Programmversion; diese liest Mitgliederlisten bis Version 1"},
        {"Schlüssel fehlt", ersetzt(R"(,"verein":"Kreuz Ass")", ""), "Mitglied 1: „verein“ fehlt"},
        {"tief verschachtelt", ersetzt("\"version\": 1,", "\"version\": 1, \"x\": " + std::string(40, '[') + std::string(40, ']') + ","),
         "tiefer verschachtelt als jede Datei von Vemdo Turnier"},
    };
    // A readable spreadsheet for all cases, so that an import can only fail because of the members
    // file.
    const std::string csv = (ordner.pfad / "m.csv").string();
    std::ofstream(csv) << "Name;Verein;Mitgliedsnummer\nErich Eule;Herz Dame;30\n";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ASSERT_NE(f.text, gut) << "the case must spoil the file";
        // Binary, so that the bytes on disk are exactly those of f.text for the comparison at the
        // end.
        std::ofstream(datei, std::ios::binary | std::ios::trunc) << f.text;
        // The reader's message is checked by itself first, then again as the dialog passes it on.
        EXPECT_THAT(mitglieder_oeffnen(datei).fehler, ::testing::HasSubstr(f.meldung));
        MitgliederDialog d(QString::fromStdString(datei), nullptr);
        EXPECT_THAT(d.meldung.text().toStdString(), ::testing::HasSubstr(f.meldung));
        d.gast_name.setText(QStringLiteral("Dora Dachs"));
        // Taking the guest onto the list calls for a write, which the dialog has to refuse and
        // report.
        d.gast_aufnehmen.setChecked(true);
        d.gast_eintragen();
        EXPECT_THAT(d.meldung.text().toStdString(), ::testing::HasSubstr("nicht gespeichert"));
        d.setDateifrage([&csv](bool) { return std::optional<QString>(QString::fromStdString(csv)); });
        d.importieren();
        // One comparison after both attempts covers the guest and the import.
        EXPECT_EQ(datei_lesen(datei), f.text);
    }
}

}  // namespace
}  // namespace vemdo::test
