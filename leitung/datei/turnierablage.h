// SPDX-License-Identifier: GPL-3.0-or-later
// The one way to change a tournament kept in a file, for the window, its phones, the command line
// and its server alike: the step runs on a copy with the one order of checks (schritt_pruefen),
// and the copy is saved atomically by the one save, which notices a file changed behind the
// program's back and lets whoever asked decide (Rueckfrage). The caller holds the file's lock
// while it changes the file.
#pragma once

#include "leitung/datei/dateistand.h"
#include "leitung/turnier/schrittpruefung.h"

#include <optional>
#include <string>
#include <vector>

namespace vemdo {

// Where a program keeps its tournament.
struct Turnierablage {
    std::string pfad;         // the file; empty: none (see Rueckfrage::ohne_datei_behalten)
    Dateistand stand;         // the file as this program last read or wrote it
    std::string sperrgrund;   // why the program only reads it; empty: it may write
    bool bewacht = true;      // false: a file of the program's own (its recovery file) that nobody else writes
};

// The file read anew, its state kept in the place: the tournament, or why not.
struct Neugelesen {
    std::optional<Turnierleitung> turnier;
    std::string fehler;
};
Neugelesen ablage_lesen(Turnierablage& ablage);

enum class Gesichert {
    gespeichert,   // in the file (or, without one, kept as the caller wished)
    abgebrochen,   // the file changed behind the program's back, and whoever asked keeps it as it is
    abgelehnt,     // not written: no file, only read, or the changed file does not read (fehler)
    schreibfehler, // the file took nothing (fehler)
    neu_geladen,   // the file as it is now in place of the change
};

struct Sicherung {
    Gesichert art = Gesichert::gespeichert;
    std::string fehler;
    std::optional<Turnierleitung> neu;  // neu_geladen: the file's tournament
};

// The one save: tl into the file of ablage, atomically; afterwards ablage knows the file as written.
Sicherung turnier_sichern(Turnierablage& ablage, const Turnierleitung& tl, Rueckfrage& wer);

struct Schrittausgang {
    Antwort antwort;                       // the step's note; refused: why (nothing changed, nothing saved)
    Sicherung sicherung;                   // only when the step was taken
    std::optional<Turnierleitung> turnier; // the step's copy; none: refused
    std::vector<std::string> ungewoehnlich;  // results far beyond the usual ones, entered after the question
    explicit operator bool() const { return turnier.has_value(); }
};

// The one step runner: the step on a copy of tl, checked, and the copy saved.
Schrittausgang turnier_aendern(Turnierablage& ablage, const Turnierleitung& tl, const Schritt& schritt, Rueckfrage& wer);

}  // namespace vemdo
