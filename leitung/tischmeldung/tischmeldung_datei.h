// SPDX-License-Identifier: GPL-3.0-or-later
// A report taken straight into a tournament file, as a serving command line does it: under the
// file's lock, on the file as it is now, through the one step runner and save, before the phone
// hears of it. While a
// window holds the lock, its own server takes the reports.
#pragma once

#include "core/resultat.h"

#include "leitung/datei/dateistand.h"
#include "leitung/tischmeldung/tischmeldung.h"

#include <chrono>
#include <optional>
#include <string>

namespace vemdo {

// How long a change other than a report waits for another program's step.
inline constexpr std::chrono::milliseconds sperre_warten{2000};

// A report tries the lock once: while another program holds it the report is refused at once
// (spaeter: to be sent again shortly), so that no other phone of the server waits for it.
// gespeichert: the file's state right after the report's own save, under the lock (untouched when
// nothing was saved), so that a server following the file does not read its own save back.
Meldeeingang tischmeldung_in_datei(const std::string& pfad, const std::string& programm, int r, int t, Team team, std::int32_t a,
                                   std::int32_t b, Dateistand* gespeichert = nullptr, const std::string& adresse = {});

// Makes the secret of the file's report links where it has none yet; the reason when it cannot.
Resultat<void> tischgeheimnis_in_datei(const std::string& pfad, const std::string& programm);

// Remembers where the file's pages are served (with the links' secret), so that the score sheets
// printed next carry the tables' report links; the reason when it cannot.
Resultat<void> netzadresse_in_datei(const std::string& pfad, const std::string& programm, const std::string& adresse);

}  // namespace vemdo
