// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/rundenuhr.h"
#include "leitung/datei/turnierdatei.h"
#include "tests/leitung/leitung_hilfe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vemdo::test {
namespace {

using testing::HasSubstr;
using Z = Rundenuhr::Zustand;

// The clock takes the time as an argument, so a fixed instant makes every case repeatable without
// waiting.
constexpr std::int64_t t0 = 1'798'200'000;  // a Saturday evening in 2026

// One press of a button on the desk, or a change of the duration. The steps of a case are listed
// in the order of their times.
struct Schritt {
    std::int64_t nach;  // seconds after t0
    enum { start, halt, plus, minus, stopp, dauer } was;
    int minuten = 0;    // of dauer
};

// The seconds left at a time after a sequence of the desk's buttons, the clock started at t0.
TEST(Rundenuhr, CountsDownPausesAdjustsAndStopsFromTheWallClockPassedIn) {
    // No value means the clock is off, 0 means the time is up. "resumed": 600 seconds run leave
    // 3000, the pause from 600 to 1000 costs nothing, and 100 more seconds leave 2900. "minus
    // below zero": 10 seconds are left at 3590, and taking 60 stops at 0. "plus after the end"
    // counts from the moment of the press, so 60 seconds are left at 4000 rather than the clock
    // staying 340 seconds overdue. The refused durations 0 and 601 leave the default hour in
    // place.
    const struct {
        const char* fall;
        std::vector<Schritt> schritte;
        std::int64_t bei;
        std::optional<std::int64_t> rest;
    } faelle[] = {
        {"off", {}, 0, std::nullopt},
        {"just started", {{0, Schritt::start}}, 0, 3600},
        {"ten minutes in", {{0, Schritt::start}}, 600, 3000},
        {"time up", {{0, Schritt::start}}, 3600, 0},
        {"long past", {{0, Schritt::start}}, 99'999, 0},
        {"paused keeps what was left", {{0, Schritt::start}, {600, Schritt::halt}}, 5000, 3000},
        {"resumed", {{0, Schritt::start}, {600, Schritt::halt}, {1000, Schritt::start}}, 1100, 2900},
        {"plus a minute", {{0, Schritt::start}, {10, Schritt::plus}}, 600, 3060},
        {"minus a minute", {{0, Schritt::start}, {10, Schritt::minus}}, 600, 2940},
        {"minus below zero stays zero", {{0, Schritt::start}, {3590, Schritt::minus}}, 3590, 0},
        {"plus after the end gives a minute", {{0, Schritt::start}, {4000, Schritt::plus}}, 4000, 60},
        {"plus while paused", {{0, Schritt::start}, {600, Schritt::halt}, {700, Schritt::plus}}, 9000, 3060},
        {"stopped", {{0, Schritt::start}, {600, Schritt::stopp}}, 700, std::nullopt},
        {"start again is the full duration", {{0, Schritt::start}, {4000, Schritt::start}}, 4000, 3600},
        {"duration of 45 minutes", {{0, Schritt::dauer, 45}, {0, Schritt::start}}, 60, 2640},
        {"a new duration leaves the running round", {{0, Schritt::start}, {60, Schritt::dauer, 30}}, 60, 3540},
        {"plus while off lengthens the duration", {{0, Schritt::plus}, {0, Schritt::start}}, 0, 3660},
        {"duration outside is refused", {{0, Schritt::dauer, 0}, {0, Schritt::dauer, 601}, {0, Schritt::start}}, 0, 3600},
        {"pausing a paused clock changes nothing", {{0, Schritt::start}, {600, Schritt::halt}, {900, Schritt::halt}}, 900, 3000},
    };
    for (const auto& f : faelle) {
        // A fresh clock for each case, off and set to 60 minutes, so no case inherits the state of
        // the one before.
        Rundenuhr u;
        for (const Schritt& s : f.schritte) {
            const std::int64_t jetzt = t0 + s.nach;
            switch (s.was) {
            case Schritt::start: u.starten(jetzt); break;
            case Schritt::halt: u.anhalten(jetzt); break;
            case Schritt::plus: u.verstellen(jetzt, 60); break;
            case Schritt::minus: u.verstellen(jetzt, -60); break;
            case Schritt::stopp: u.stoppen(); break;
            // The duration is given in minutes, whereas the adjustments above and the remaining
            // time are in seconds.
            case Schritt::dauer: u.dauer_setzen(s.minuten); break;
            }
        }
        EXPECT_EQ(u.restsekunden(t0 + f.bei), f.rest) << f.fall;
    }
}

Turnierleitung mit_uhr() {
    Neuanlage n = Turnierleitung::anlegen(8, Turniervorgaben{});
    EXPECT_TRUE(n.turnier) << n.fehler;
    return *n.turnier;
}

// Kept in the file as wall-clock times: read back later, a running clock has gone on meanwhile.
TEST(Rundenuhr, SurvivesTheFileAndARestartAndOldFilesOpenWithItOff) {
    Turnierleitung tl = mit_uhr();
    // Taken before the clock is touched, to show that its key is only written once it has been
    // used.
    const std::string ohne = turnier_als_text(tl);
    EXPECT_THAT(ohne, testing::Not(HasSubstr("rundenuhr"))) << "an unused clock leaves the file as before";
    EXPECT_EQ(durch_datei(tl).uhr_restsekunden(t0), std::nullopt);

    ASSERT_TRUE(tl.uhr_dauer_setzen(50));
    ASSERT_TRUE(tl.uhr_bedienen(Uhrbefehl::starten, t0));
    const Turnierleitung gelesen = durch_datei(tl);
    EXPECT_EQ(gelesen.rundenuhr(), tl.rundenuhr());
    // 50 minutes are 3000 seconds; 1200 of them have passed, although nothing ran between writing
    // and reading. The remaining time follows from the stored times and the time asked for.
    EXPECT_EQ(gelesen.uhr_restsekunden(t0 + 1200), 1800) << "twenty minutes after the crash";

    // Paused after 100 seconds, 2900 are left, and they stay 2900 however late the file is read.
    ASSERT_TRUE(tl.uhr_bedienen(Uhrbefehl::anhalten, t0 + 100));
    EXPECT_EQ(durch_datei(tl).uhr_restsekunden(t0 + 99'999), 2900);
    // 600 minutes is the upper limit, the same 36000 seconds that the file check names.
    EXPECT_FALSE(tl.uhr_dauer_setzen(601));
}

TEST(Rundenuhr, AFileWithABadClockIsRefusedNamingTheKey) {
    Turnierleitung tl = mit_uhr();
    ASSERT_TRUE(tl.uhr_bedienen(Uhrbefehl::starten, t0));
    const std::string text = turnier_als_text(tl);
    const std::string richtig = "\"zustand\":\"laeuft\"";
    // The cases below edit the written text, so the test stops here if the state is no longer
    // spelled this way.
    ASSERT_THAT(text, HasSubstr(richtig));
    // Each case damages one thing: an unknown state, a duration below a minute (the file holds
    // seconds), a negative remainder, and a key the clock does not have. The last shows that extra
    // keys are refused rather than skipped.
    const struct { std::string alt, neu, meldung; } faelle[] = {
        {richtig, "\"zustand\":\"rennt\"", "rundenuhr: „zustand“ ist „rennt“, erwartet aus, laeuft oder angehalten"},
        {"\"dauer\":3600", "\"dauer\":5", "rundenuhr: „dauer“ = 5 liegt außerhalb von 60 bis 36000"},
        {"\"rest\":0", "\"rest\":-1", "rundenuhr: „rest“ = -1 liegt außerhalb"},
        {"\"rest\":0", "\"rest\":0,\"extra\":1", "extra"},
    };
    for (const auto& f : faelle) {
        std::string kaputt = text;
        // The text searched for has to occur: with no match, find returns npos and replace throws
        // std::out_of_range.
        kaputt.replace(kaputt.find(f.alt), f.alt.size(), f.neu);
        const GelesenesTurnier g = turnier_aus_text(kaputt);
        EXPECT_FALSE(g.turnier) << f.neu;
        EXPECT_THAT(g.fehler, HasSubstr(f.meldung)) << f.neu;
    }
}

TEST(Rundenuhr, DrawingTheNextRoundStopsTheLastRoundsClock) {
    Turnierleitung tl = mit_uhr();
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    ASSERT_TRUE(tl.uhr_bedienen(Uhrbefehl::starten, t0));
    ergebnisse_der_runde(tl, 1);
    // Entering results must not touch the clock: 3600 - 60 = 3540 seconds are left.
    EXPECT_EQ(tl.uhr_restsekunden(t0 + 60), 3540) << "results leave it running";
    ASSERT_TRUE(tl.naechste_runde_auslosen());
    // Off, not merely at 0: the new round has to be started at the desk, and then gets the full
    // duration.
    EXPECT_EQ(tl.uhr_restsekunden(t0 + 60), std::nullopt);
}

}  // namespace
}  // namespace vemdo::test
