// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own files are regular files: a named pipe or a device in their place is refused
// at once instead of waiting for a writer that never comes.
#include "leitung/namen/mitglieder.h"
#include "leitung/namen/namensliste.h"
#include "leitung/serie/seriendatei.h"
#include "leitung/datei/turnierdatei.h"

#include "generator/datei_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;

TEST(EigeneDateien, ANamedPipeOrADeviceIsRefusedAtOnceWhateverFileItStandsFor) {
    TempOrdner temp("vemdo_eigene_dateien");
    const std::string rohr = (temp.pfad / "rohr").string();
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    ::alarm(60);  // a reader that waits after all ends the test rather than hanging it
    for (const std::string& pfad : {rohr, std::string("/dev/zero")}) {
        SCOPED_TRACE(pfad);
        EXPECT_THAT(turnier_oeffnen(pfad).fehler, HasSubstr("keine gewöhnliche Datei"));
        const GeleseneNamen n = namensliste_oeffnen(pfad);
        ASSERT_TRUE(n.fehler);
        EXPECT_THAT(n.fehler->grund, HasSubstr("keine gewöhnliche Datei"));
        EXPECT_THAT(mitglieder_oeffnen(pfad).fehler, HasSubstr("keine gewöhnliche Datei"));
        EXPECT_THAT(serie_oeffnen(pfad).fehler, HasSubstr("keine gewöhnliche Datei"));
    }
    ::alarm(0);
}

}  // namespace
}  // namespace vemdo::test
