// SPDX-License-Identifier: GPL-3.0-or-later
// The window's start: the file named on its command line, and its place kept between starts.
#include "ui/app/fenstergedaechtnis.h"
#include "ui/app/startaufruf.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSettings>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo {
namespace {

using testing::HasSubstr;

// Checks how the window's command line is read and how its place survives a restart. The first two
// tests send argument lists through startaufruf_lesen() and compare either the error text or the
// parsed fields. The third closes one window and builds a second, with QSettings as the link
// between them, so it clears the settings before and after.
TEST(Startaufruf, TakesOneFileAndRefusesOptionsAndASecondFile) {
    // A null fehler means the line must be accepted, a null datei that no file was named. After
    // "--" a leading dash is part of a file name, as in -seltsam.vdt.
    const struct { QStringList argumente; const char* datei; const char* fehler; } faelle[] = {
        {{}, nullptr, nullptr},
        {{QStringLiteral("Abend.vdt")}, "Abend.vdt", nullptr},
        {{QStringLiteral("--"), QStringLiteral("-seltsam.vdt")}, "-seltsam.vdt", nullptr},
        {{QStringLiteral("--hilfe")}, nullptr, "unbekannte Option „--hilfe“"},
        {{QStringLiteral("a.vdt"), QStringLiteral("b.vdt")}, nullptr, "nur eine Turnierdatei"},
        {{QString()}, nullptr, "leerer Dateiname"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        const Startaufruf a = startaufruf_lesen(f.argumente);
        // A row with an error is done once the text fits; the parsed fields are not looked at
        // then.
        if (f.fehler) {
            EXPECT_THAT(a.fehler.toStdString(), HasSubstr(f.fehler));
            continue;
        }
        EXPECT_TRUE(a.fehler.isEmpty());
        EXPECT_EQ(a.datei.has_value(), f.datei != nullptr);
        if (f.datei) EXPECT_EQ(*a.datei, QString::fromUtf8(f.datei));
    }
}

// The window serves the phone pages from its command line as vemdo-tabelle does.
TEST(Startaufruf, NetzServesAtTheGivenPortAndTischmeldungNeedsIt) {
    // port is -1 where no netz is expected, because 0 is itself a value the option accepts. In the
    // last row --netz follows "--" and is therefore a file name.
    const struct { QStringList argumente; int port; bool tischmeldung; const char* fehler; } faelle[] = {
        {{QStringLiteral("--netz"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--tischmeldung"), QStringLiteral("a.vdt")}, 0, true, nullptr},
        {{QStringLiteral("a.vdt"), QStringLiteral("--netz"), QStringLiteral("8080")}, 8080, false, nullptr},
        {{QStringLiteral("--netz")}, -1, false, "--netz braucht [ADRESSE:]PORT"},
        {{QStringLiteral("--netz"), QStringLiteral("neunzig")}, -1, false, "--netz: "},
        {{QStringLiteral("--netz"), QStringLiteral("70000")}, -1, false, "--netz: "},
        {{QStringLiteral("--tischmeldung"), QStringLiteral("a.vdt")}, -1, false, "--tischmeldung gilt nur mit --netz"},
        {{QStringLiteral("--"), QStringLiteral("--netz")}, -1, false, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        const Startaufruf a = startaufruf_lesen(f.argumente);
        if (f.fehler) {
            EXPECT_THAT(a.fehler.toStdString(), HasSubstr(f.fehler));
            continue;
        }
        ASSERT_TRUE(a.fehler.isEmpty()) << a.fehler.toStdString();
        EXPECT_EQ(a.netz.has_value(), f.port >= 0);
        if (a.netz) EXPECT_EQ(a.netz->port, f.port);
        EXPECT_EQ(a.tischmeldung, f.tischmeldung);
    }
    // --help wins over the unknown option after it.
    EXPECT_TRUE(startaufruf_lesen({QStringLiteral("--help"), QStringLiteral("--unsinn")}).hilfe);
    EXPECT_THAT(starthilfe().toStdString(), HasSubstr("--netz [ADRESSE:]PORT"));
}

TEST(Fenstergedaechtnis, TheNextStartOpensTheWindowWhereItWasClosed) {
    QSettings().clear();
    const QRect platz(120, 90, 900, 640);
    {
        QWidget fenster;
        // Built before the geometry is set: the constructor is where a kept place is applied, as
        // the second window shows. The block ends the first window before that one is made.
        const Fenstergedaechtnis g(fenster);
        EXPECT_FALSE(g.wiederhergestellt()) << "nothing kept yet";
        fenster.setGeometry(platz);
        fenster.show();
        fenster.close();
    }
    QWidget wieder;
    const Fenstergedaechtnis g(wieder);
    EXPECT_TRUE(g.wiederhergestellt());
    EXPECT_EQ(wieder.size(), platz.size());
    EXPECT_EQ(wieder.geometry().topLeft(), platz.topLeft());
    QSettings().clear();
}

}  // namespace
}  // namespace vemdo
