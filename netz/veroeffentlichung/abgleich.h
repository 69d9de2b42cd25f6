// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing the web space up to the export: only the files that changed since the last upload go
// up, the start page last, so that a visitor who starts there never meets a page that is not up
// yet; files the export no longer makes are removed, but only those we put there ourselves. What
// went up is kept in a list beside the tournament or season file ("Herbst.vdt.webseite"), written
// after every file, so that a run cut short carries on where it stopped.
#pragma once

#include "netz/veroeffentlichung/uebertragung.h"
#include "netz/webseite.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vemdo {

inline constexpr std::string_view gesendet_endung = ".webseite";
inline constexpr std::string_view startseite = "index.html";

struct Gesendet {
    std::string adresse;                         // the target they went to
    std::map<std::string, std::string> dateien;  // name → SHA-256 of what the server has
    std::set<std::string> unterwegs;             // names of a run not finished: their temporary twins may be left over
    bool an = false;                             // the window publishes this file's pages while it is open
};

// SHA-256 of a file as it counts as changed: a page's time and snapshot left out.
std::string inhalt_fingerabdruck(std::string_view inhalt);
// A missing or unreadable list is an empty one: everything goes up again.
Gesendet gesendet_lesen(const std::string& pfad);
Resultat<void> gesendet_schreiben(const std::string& pfad, const Gesendet& g);

struct Abgleichplan {
    std::vector<std::string> hochladen;  // the start page last
    std::vector<std::string> entfernen;  // ours, no longer made
};

// zuletzt for another address counts as nothing sent.
Abgleichplan abgleich_planen(const Webdateien& dateien, const Gesendet& zuletzt, const std::string& adresse);

struct Abgleichlauf {
    bool ok = false;
    int dateien = 0;       // files sent
    long long bytes = 0;   // their size
    int entfernt = 0;
    std::string fehler;    // German, when not ok
    std::optional<Unbekannterschluessel> unbekannt;
};

// One run against an open connection; liste: the path of the list beside the file.
Abgleichlauf abgleichen(Uebertragung& u, const Webdateien& dateien, const std::string& liste, const std::string& adresse);

}  // namespace vemdo
