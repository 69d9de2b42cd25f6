// SPDX-License-Identifier: GPL-3.0-or-later
// The round clock of the tournament: changed only here, kept in its file.
#include "leitung/turnier/turnierleitung.h"

namespace vemdo {

namespace {

// Passes the desk's commands on to the tournament's round clock. The caller supplies the current
// time, so nothing here reads the system clock, and a command is answered with ok whatever state
// the clock was in.
constexpr int minute = 60;

}  // namespace

Antwort Turnierleitung::uhr_bedienen(Uhrbefehl b, std::int64_t jetzt) {
    Rundenuhr& u = d_.uhr;
    switch (b) {
    case Uhrbefehl::starten: u.starten(jetzt); break;
    case Uhrbefehl::anhalten: u.anhalten(jetzt); break;
    case Uhrbefehl::plus_minute: u.verstellen(jetzt, minute); break;
    case Uhrbefehl::minus_minute: u.verstellen(jetzt, -minute); break;
    case Uhrbefehl::stoppen: u.stoppen(); break;
    }
    return Antwort::ok();
}

Antwort Turnierleitung::uhr_dauer_setzen(int minuten) {
    // The clock itself decides whether the length is allowed; the message only names its limits.
    if (!d_.uhr.dauer_setzen(minuten))
        return Antwort::abgelehnt("Eine Runde dauert " + std::to_string(Rundenuhr::min_minuten) + " bis " +
                                  std::to_string(Rundenuhr::max_minuten) + " Minuten, nicht " + std::to_string(minuten) + ".");
    return Antwort::ok();
}

}  // namespace vemdo
