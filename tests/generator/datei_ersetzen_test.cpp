#include "generator/datei_ersetzen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

namespace vemdo {
namespace {

namespace fs = std::filesystem;

std::string lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class DateiErsetzen : public testing::Test {
protected:
    void SetUp() override {
        ordner = fs::temp_directory_path() / ("vemdo_ersetzen_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::size_t dateien() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), {})); }
    fs::path ordner;
};

TEST_F(DateiErsetzen, CreatesAndReplacesWholeFilesWithNothingLeftBeside) {
    const fs::path ziel = ordner / "Ve_60_7.rtf";
    EXPECT_EQ(datei_ersetzen(ziel.string(), "erste Fassung, etwas laenger"), Schreibergebnis::geschrieben);
    EXPECT_EQ(datei_ersetzen(ziel.string(), "zweite"), Schreibergebnis::geschrieben);
    EXPECT_EQ(lesen(ziel), "zweite");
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

// A file size limit makes the write itself fail after the file was created.
TEST_F(DateiErsetzen, AFailedWriteLeavesTheOldFileIntact) {
    const fs::path ziel = ordner / "alt.rtf";
    ASSERT_EQ(datei_ersetzen(ziel.string(), "gut"), Schreibergebnis::geschrieben);
    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    const auto vorher = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt;
    klein.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    const Schreibergebnis e = datei_ersetzen(ziel.string(), std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, vorher);
    EXPECT_EQ(e, Schreibergebnis::schreibfehler);
    EXPECT_EQ(lesen(ziel), "gut");
    EXPECT_EQ(dateien(), 1u);
}

}  // namespace
}  // namespace vemdo
