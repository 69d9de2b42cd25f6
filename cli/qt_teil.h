// SPDX-License-Identifier: GPL-3.0-or-later
// What only the program with Qt can do. vemdo-tabelle itself links no Qt, so that a table or a
// tournament step starts at once; a call that needs Qt (braucht_qt) is handed, as it was given,
// to the Qt program (qt_programm.h), which runs the same command line with a QtTeil.
//
// A new command that needs Qt: its option is read in optionen.cpp as every other, braucht_qt
// names it, and QtBefehle::befehl (cli/qt/qt_befehle.cpp) runs it; a step that needs Qt only at
// its end (a PDF) gets a function here, called where the lean step has its data ready.
#pragma once

#include "cli/optionen.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vemdo {

struct Turnier;
class Turnierleitung;
struct Serienstand;

struct PdfGeschrieben {
    int status = 0;       // exit_ok, exit_aufruffehler (a request the data cannot answer), exit_schreibfehler
    std::string meldung;  // the one line of a failure, without the program's name
};

class QtTeil {
public:
    virtual ~QtTeil() = default;
    // A whole command that needs nothing of the lean steps (a server, an export): its exit
    // status, or nothing when the call is none of them.
    virtual std::optional<int> befehl(const Aufruf& a, std::ostream& out, std::ostream& err) = 0;
    // The documents of the table run in tu, or its plain table, into a.ausgabedatei.
    virtual PdfGeschrieben lauf_pdf(const Aufruf& a, const Turnier& tu, const std::vector<std::string>& tabelle) = 0;
    // The documents of the tournament kept in the file pfad, into a.ausgabedatei.
    virtual PdfGeschrieben turnier_pdf(const Aufruf& a, const Turnierleitung& tl, const std::string& pfad,
                                       const std::vector<std::string>& tabelle) = 0;
    // The season's standings (--unterlagen serienrangliste), into a.ausgabedatei.
    virtual PdfGeschrieben serie_pdf(const Aufruf& a, const Serienstand& s) = 0;
};

// Whether the call needs the Qt program; decided from the options alone, before anything is done.
bool braucht_qt(const Aufruf& a);

}  // namespace vemdo
