// SPDX-License-Identifier: GPL-3.0-or-later
// The tables' own page, /tisch/LINK: GET shows the round, the table, the four names by team and
// the state of its reports (and /tisch/LINK/stand that state alone, for the page to follow it); POST with the form fields a and b reports Team A's and Team B's sums.
// Everything from the request is read here; the tournament is changed only through the callback,
// which applies the report through the tournament layer's one step runner and save before the
// phone hears of it, and never waits for another program: a busy file is answered 503 at once.
#pragma once

#include "leitung/tischmeldung/meldegrenze.h"
#include "leitung/turnier/turnierleitung.h"

#include <functional>
#include <variant>
#include <memory>
#include <string>

namespace vemdo {

inline constexpr std::string_view tisch_pfad = "/tisch/";
inline constexpr std::size_t max_meldung_bytes = 256;  // "a=…&b=…" takes some 20

struct Tischanfrage {
    std::string methode;     // "GET", "POST", ...
    std::string link;        // the path after /tisch/
    std::string inhalt;      // the body
    std::string inhaltstyp;  // Content-Type
    std::string adresse;     // the client's address
    std::string etag_wunsch{};  // If-None-Match: the state answer the page already has
};

struct Tischantwort {
    int status = 200;
    std::string html;
    std::string typ = "text/html; charset=utf-8";
    std::string etag{};  // empty: none
    int erneut_nach = 0;  // seconds for Retry-After; 0: none
};

inline constexpr int meldung_erneut_nach = 2;  // seconds: another program's step on the file is over by then

class Tischmeldestelle {
public:
    // The tournament as it stands (nullptr: none), and the one way to hand in a report.
    using Lesen = std::function<const Turnierleitung*()>;
    using Melden = std::function<Meldeeingang(int r, int t, Team team, std::int32_t a, std::int32_t b)>;
    // The same with the phone's address first, which the tournament's history names as the report's source.
    using MeldenVon = std::function<Meldeeingang(const std::string& adresse, int r, int t, Team team, std::int32_t a, std::int32_t b)>;

    // je_adresse: the reports one client address may send a minute (a benchmark's phones share one).
    Tischmeldestelle(Lesen lesen, Melden melden, Meldegrenze::Uhr uhr = [] { return std::chrono::steady_clock::now(); },
                     int je_adresse = meldungen_je_adresse);
    Tischmeldestelle(Lesen lesen, MeldenVon melden, Meldegrenze::Uhr uhr = [] { return std::chrono::steady_clock::now(); },
                     int je_adresse = meldungen_je_adresse);

    // Off, the links show their table but take no report.
    void annehmen_setzen(bool an) { annehmen_ = an; }
    bool annehmen() const { return annehmen_; }

    Tischantwort beantworten(const Tischanfrage& anfrage);
    // /tisch/LINK/stand, which an open page polls: a GET, never counted as a report.
    Tischantwort stand(const Tischanfrage& anfrage) const;

private:
    Tischantwort melden(const Tischanfrage& anfrage);
    // The table a link names in the tournament, or the answer for a link that names none.
    static std::variant<Tischlink, Tischantwort> tisch_von(const Turnierleitung* tl, const std::string& link);

    Lesen lesen_;
    MeldenVon melden_;
    Meldegrenze grenze_;
    bool annehmen_ = false;
};

}  // namespace vemdo
