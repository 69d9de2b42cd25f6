// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of every phone page: names as text, never markup; links that work on the server
// and in a folder of files alike.
#pragma once

#include "text/maskierung.h"

#include <string>
#include <string_view>

namespace vemdo {

// Where a page's links point: the server's addresses, or the files of a static export side by side.
enum class Verweisart { server, dateien };

// "/runde", "/spieler/7", "/res/seite.css" as the link of a page of this kind ("runde.html", ...).
std::string verweis(Verweisart art, std::string_view adresse);

struct Seitenkopf {
    std::string turnier;  // the tournament's name
    std::string titel;    // of this page
    std::string stand;    // "HH:MM"
    std::string fassung;  // of the snapshot: a changed one makes the page reload itself
};

// A whole page around inhalt (HTML already escaped), in German, for a phone first.
std::string html_seite(Verweisart art, const Seitenkopf& kopf, const std::string& inhalt);

// The page without its snapshot and its time: two pages alike here show the same.
std::string ohne_stand(std::string_view seite);

}  // namespace vemdo
