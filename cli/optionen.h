// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of vemdo-tabelle: one table of options, each with its value's range and its
// line of help; reading it answers every bad argument with one German line.
#pragma once

#include "core/resultat.h"

#include "core/schnittstellen.h"
#include "generator/lauf_schnittstellen.h"
#include "leitung/serie/serienregel.h"
#include "leitung/turnier/preisgeld.h"
#include "leitung/turnier/turnierangaben.h"
#include "unterlagen/unterlage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vemdo {

enum class Ausgabeart { text, rtf, csv, pdf, html };

// A tournament kept in a file, one step per call.
struct Turnieraufruf {
    std::optional<std::string> datei;
    bool neu = false;
    std::optional<std::string> namensliste;
    bool plan = false;
    bool vereine_trennen = false;
    bool anmeldung = false;  // of --neu: every player registered, none here yet, the door open
    Turnierangaben angaben;  // of --neu: title, date, venue, start, document settings
    bool naechste_runde = false;
    bool offene_null = false;         // --naechste-runde counts the last round's open tables 0 : 0 first
    std::vector<std::int32_t> abmelden;  // numbers, each once, in the order given
    std::optional<std::string> nachmelden;
    std::optional<std::string> verein;  // of the player entered late
    std::optional<std::int32_t> zurueckholen;  // a struck or withdrawn player plays again with his number
    bool runde_zuruecknehmen = false;
    bool rangliste = false;
    bool verlauf = false;       // the history as CSV (with --runde K: of round K)
    bool rueckgaengig = false;  // take back the last step
    bool abschliessen = false;   // finish the tournament: its standings are final
    bool wieder_oeffnen = false;  // open a finished one again
    bool preisliste = false;      // the prize list as CSV
    std::optional<std::vector<std::int64_t>> anteile;  // --preise: per cent of the pot
    std::optional<std::vector<std::int64_t>> feste_preise;  // --preise-fest: cents
    std::optional<Cent> startgeld;             // --startgeld: the entry fee
    std::optional<Cent> startgeld_mitglieder;  // --startgeld-mitglieder: the members' reduced fee
    std::vector<std::int32_t> bezahlt;         // --bezahlt: the numbers who paid
    bool kasse = false;                        // --kasse: the cash box as CSV
    std::optional<Cent> topf;                          // --topf: the pot in place of the fees paid
    std::optional<std::string> netz;      // --netz [[ADRESSE:]PORT]: serve the phone pages; empty: where the file says
    bool tischmeldung = false;            // with --netz: take the results the tables report
    std::optional<std::string> webseite;  // --webseite ORDNER: the pages as files
    std::optional<std::string> veroeffentlichen;  // --veroeffentlichen URL: the pages to a club's web space
    bool host_schluessel_annehmen = false;        // with it: an unknown server key or certificate is trusted
};

// A season kept in a file (--serie): created, evenings added, its rule set, its standings shown.
struct Serienaufruf {
    std::optional<std::string> datei;
    std::vector<std::string> abende;  // --abend, in their order
    Serienregel regel;                // as --wertung and --punkte set it
    bool wertung = false;             // --wertung given
    bool punkte = false;              // --punkte given
    bool serienrangliste = false;     // --unterlagen serienrangliste
};

struct Aufruf {
    FesteEingaben eingaben;
    FesteEinstellungen einstellungen;
    std::optional<std::uint32_t> seed;  // none: from the clock, as the window seeds
    std::optional<std::string> ergebnisdatei;
    std::optional<std::string> ausgabedatei;
    Ausgabeart ausgabeart = Ausgabeart::text;
    std::vector<Unterlage> unterlagen;  // none: a .pdf holds the plain table
    std::int32_t runde = 0;             // the one round of the documents; 0: every drawn round
    std::optional<Papier> papier;       // of a PDF; none: A4
    bool statistik = false;
    bool gruendlich = false;  // the whole-tournament search in place of the engine's pairing
    bool hilfe = false;
    bool version = false;
    Turnieraufruf turnier;
    Serienaufruf serie;
    std::vector<std::string> angegeben;  // the options given, in their order
};

// The call, or its usage error without the program's name.
Resultat<Aufruf> aufruf_lesen(const std::vector<std::string>& argumente);
std::string hilfetext();

}  // namespace vemdo
