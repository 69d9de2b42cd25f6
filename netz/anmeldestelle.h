// SPDX-License-Identifier: GPL-3.0-or-later
// The door's page, /anmeldung: GET searches the registered players who are not here yet (?q=…)
// and asks "… – das bin ich?" (?nr=N); POST with nr=N checks that player in, POST with name and
// verein asks the desk to take somebody new. Everything from the request is read here; the
// tournament is changed only through the callback, which saves the check-in before the phone
// hears "angemeldet". Nothing here touches a result or a round.
#pragma once

#include "leitung/tischmeldung/meldegrenze.h"
#include "leitung/turnier/turnierleitung.h"
#include "netz/tischmeldestelle.h"

#include <functional>
#include <string>

namespace vemdo {

inline constexpr std::string_view anmeldung_pfad = "/anmeldung";
inline constexpr std::size_t max_anmeldung_bytes = 1024;  // name and club of 60 characters, percent-encoded
inline constexpr int anmeldungen_je_adresse = 12;  // a phone checks in a family, with a few slips

struct Anmeldeanfrage {
    std::string methode;     // "GET", "HEAD", "POST", ...
    std::string abfrage;     // the query after "?"
    std::string inhalt;      // the body
    std::string inhaltstyp;  // Content-Type
    std::string adresse;     // the client's address
};

class Anmeldestelle {
public:
    using Lesen = std::function<const Turnierleitung*()>;
    using Anmelden = std::function<Anmeldeeingang(const Anmeldewunsch&)>;

    Anmeldestelle(Lesen lesen, Anmelden anmelden, Meldegrenze::Uhr uhr = [] { return std::chrono::steady_clock::now(); },
                  int je_adresse = anmeldungen_je_adresse);

    Tischantwort beantworten(const Anmeldeanfrage& anfrage);

private:
    Tischantwort suchen(const Turnierleitung& tl, const Anmeldeanfrage& anfrage) const;
    Tischantwort eintragen(const Anmeldeanfrage& anfrage);

    Lesen lesen_;
    Anmelden anmelden_;
    Meldegrenze grenze_;
};

}  // namespace vemdo
