// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's history: every step that changed it, one entry each, with the time, who asked
// for it and the values before and after. The newest steps also keep how to take them back and
// do them again, so that a slip is undone across saves and restarts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vemdo {

// The whole evening fits twice (280 players, 20 rounds, both teams' reports: some 4500 steps);
// beyond it the oldest entries are dropped.
inline constexpr std::size_t max_verlauf = 10000;
// The steps that can be taken back, newest first; older entries keep their text only.
inline constexpr std::size_t rueckgaengig_tiefe = 200;

inline const std::string quelle_turnierleitung = "Turnierleitung";
inline const std::string quelle_telefon = "Telefon";
inline const std::string quelle_kommandozeile = "Kommandozeile";

inline const std::string schritt_rueckgaengig = "Rückgängig";
inline const std::string schritt_wiederholt = "Wiederhergestellt";

struct Verlaufseintrag {
    int nr = 0;              // counts on from 1 through the tournament; dropped entries leave a gap
    std::int64_t zeit = 0;   // seconds since 1970 (UTC)
    std::string quelle;      // "Turnierleitung", "Telefon Team A Tisch 7 (192.168.1.20)", "Kommandozeile"
    std::string schritt;     // "Ergebnis", "Meldung", "Auslosung", "Rückgängig", ...
    int runde = 0, tisch = 0;  // 0: none
    std::string vorher, nachher;
    // JSON patches of the file's tournament (without its history) back to before the step and
    // forward again; empty: it can no longer be taken back.
    std::string zurueck, wieder;
    std::vector<int> bezug;  // Rückgängig: the steps taken back; Wiederhergestellt: that Rückgängig
    bool operator==(const Verlaufseintrag&) const = default;
};

// What a step is called in the menu and the question: "Ergebnis Tisch 7, Runde 3"; a Rückgängig
// or Wiederhergestellt is called by the step it concerns, looked up in verlauf.
std::string schritt_titel(const std::vector<Verlaufseintrag>& verlauf, const Verlaufseintrag& e);

// "Team A meldet 60 : 40", "Turnierleitung trägt 40 : 60 ein": one line as a phone shows it.
std::string verlauf_satz(const Verlaufseintrag& e);

// "21:43:05" and "2027-01-03 21:43:05", in local time.
std::string verlauf_uhrzeit(std::int64_t zeit);
std::string verlauf_zeitpunkt(std::int64_t zeit);

// Which step Strg+Z takes back and which Strg+Umschalt+Z does again, by their numbers.
struct Rueckgaengigstand {
    std::optional<int> zuruecknehmen;  // the newest step in effect that can be taken back
    std::optional<int> wiederholen;    // the newest Rückgängig no later step has replaced
};
Rueckgaengigstand rueckgaengig_stand(const std::vector<Verlaufseintrag>& verlauf);
// The steps in effect that can be taken back, oldest first: neither taken back nor behind a step
// that can no longer be.
std::vector<int> verlauf_in_kraft(const std::vector<Verlaufseintrag>& verlauf);

// The entry with this number, or nullptr.
const Verlaufseintrag* verlaufseintrag(const std::vector<Verlaufseintrag>& verlauf, int nr);

}  // namespace vemdo
