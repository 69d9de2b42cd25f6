// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of the phone pages' server: a room full of strangers' phones, none of them trusted.
#pragma once

#include <chrono>
#include <cstddef>

namespace vemdo {

inline constexpr std::size_t max_kopf_bytes = 8 * 1024;   // request line and headers
inline constexpr std::size_t max_rumpf_bytes = 4 * 1024;  // a request's body
inline constexpr int max_verbindungen = 200;              // open at once; more get 503 when none is idle
// Connections taken from the system and not yet by the HTTP server, at most.
inline constexpr int max_verbindungen_hart = 2 * max_verbindungen;
// Open at once from one client address: a phone's browser opens six, a page and a report page
// twelve; one device never takes the hall's share.
inline constexpr int max_je_adresse = 16;
// Once this many are open, a new connection first closes the longest idle kept one.
inline constexpr int verbindungen_knapp = max_verbindungen * 3 / 4;
inline constexpr int max_warteschlange = 512;  // connections the system queues before they are taken
inline constexpr std::chrono::milliseconds max_leerlauf{10'000};  // idle or half-sent request
// A connection kept after an answer, for the page's style and script to follow on it: short, so
// that a hall of phones polling every few seconds holds few at once; idle ones give way sooner.
inline constexpr std::chrono::milliseconds nachlauf{1'000};
// A connection that has sent nothing for this long counts as idle (a browser opens some ahead).
inline constexpr std::chrono::milliseconds still_nach{1'000};
// After this many connections more than now were open, the memory they took goes back to the system.
inline constexpr int speicher_rueckgabe_ab = 32;
inline constexpr std::chrono::seconds telefon_fenster{60};       // "N Telefone in der letzten Minute"
inline constexpr std::size_t max_suchtext = 60;  // characters of a search; longer finds nothing
inline constexpr int max_treffer = 20;           // players shown for one search

}  // namespace vemdo
