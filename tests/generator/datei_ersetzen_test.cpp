#include "generator/datei_ersetzen.h"

#include "datei_hilfe.h"

#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

namespace fs = std::filesystem;

class DateiErsetzen : public testing::Test {
protected:
    std::size_t dateien() const { return temp.dateien(); }
    TempOrdner temp{"vemdo_ersetzen"};
    const fs::path& ordner = temp.pfad;
};

TEST_F(DateiErsetzen, CreatesAndReplacesWholeFilesWithNothingLeftBeside) {
    const fs::path ziel = ordner / "Ve_60_7.rtf";
    EXPECT_EQ(datei_ersetzen(ziel.string(), "erste Fassung, etwas laenger"), Schreibergebnis::geschrieben);
    EXPECT_EQ(datei_ersetzen(ziel.string(), "zweite"), Schreibergebnis::geschrieben);
    EXPECT_EQ(datei_lesen(ziel), "zweite");
    EXPECT_EQ(dateien(), 1u);
}

TEST_F(DateiErsetzen, ReportsAFileThatCannotBeCreated) {
    EXPECT_EQ(datei_ersetzen((ordner / "fehlt" / "x.rtf").string(), "x"), Schreibergebnis::nicht_erstellt);
    EXPECT_EQ(datei_ersetzen("", "x"), Schreibergebnis::nicht_erstellt);
    fs::create_directory(ordner / "ordner.rtf");
    EXPECT_EQ(datei_ersetzen((ordner / "ordner.rtf").string(), "x"), Schreibergebnis::nicht_erstellt);
    EXPECT_TRUE(fs::is_directory(ordner / "ordner.rtf"));
    EXPECT_EQ(dateien(), 1u);
}

TEST_F(DateiErsetzen, LeavesAReadOnlyFileAsItIs) {
    const fs::path ziel = ordner / "fest.rtf";
    ASSERT_EQ(datei_ersetzen(ziel.string(), "gut"), Schreibergebnis::geschrieben);
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(datei_ersetzen(ziel.string(), "neu"), Schreibergebnis::nicht_erstellt);
    EXPECT_EQ(datei_lesen(ziel), "gut");
    EXPECT_EQ(dateien(), 1u);
}

// A file size limit makes the write itself fail after the file was created.
TEST_F(DateiErsetzen, AFailedWriteLeavesTheOldFileIntact) {
    const fs::path ziel = ordner / "alt.rtf";
    ASSERT_EQ(datei_ersetzen(ziel.string(), "gut"), Schreibergebnis::geschrieben);
    Schreibergebnis e = Schreibergebnis::geschrieben;
    mit_dateigrenze(100, [&] { e = datei_ersetzen(ziel.string(), std::string(1000, 'x')); });
    EXPECT_EQ(e, Schreibergebnis::schreibfehler);
    EXPECT_EQ(datei_lesen(ziel), "gut");
    EXPECT_EQ(dateien(), 1u);
}

}  // namespace
}  // namespace vemdo::test
