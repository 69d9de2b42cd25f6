// SPDX-License-Identifier: GPL-3.0-or-later
// The limits of the phone pages' server: a room full of strangers' phones, none of them trusted.
#pragma once

#include <chrono>
#include <cstddef>

namespace vemdo {

inline constexpr std::size_t max_kopf_bytes = 8 * 1024;   // request line and headers
inline constexpr std::size_t max_rumpf_bytes = 4 * 1024;  // a request's body
inline constexpr int max_verbindungen = 100;              // open at once; more get 503
// Connections beyond this many (refused ones included) are cut at once without an answer.
inline constexpr int max_verbindungen_hart = 2 * max_verbindungen;
inline constexpr int max_warteschlange = 512;  // connections the system queues before they are taken
inline constexpr std::chrono::milliseconds max_leerlauf{10'000};  // idle or half-sent request
// A connection kept after an answer, for the page's style and script to follow on it: short, so
// that a hall of phones polling every 10 s holds far fewer than max_verbindungen at once.
inline constexpr std::chrono::milliseconds nachlauf{1'000};
inline constexpr std::chrono::seconds telefon_fenster{60};       // "N Telefone in der letzten Minute"
inline constexpr std::size_t max_suchtext = 60;  // characters of a search; longer finds nothing
inline constexpr int max_treffer = 20;           // players shown for one search

}  // namespace vemdo
