// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's PDF: the chosen documents, or the plain table when none is chosen. Needs no
// display: without an application object it starts Qt on the offscreen platform for the call.
#pragma once

#include "cli/optionen.h"
#include "cli/qt_teil.h"
#include "leitung/serie/serienwertung.h"
#include "unterlagen/unterlagen_daten.h"

#include <string>
#include <vector>

namespace vemdo {

// The PDF's bytes, or why the data cannot answer the request.
Resultat<std::string> pdf_ausgabe(const Aufruf& a, const Unterlagen& u, const std::vector<std::string>& tabelle);

// The PDF into a.ausgabedatei, replaced as a whole.
PdfGeschrieben pdf_schreiben(const Aufruf& a, const Unterlagen& u, const std::vector<std::string>& tabelle);

// The season's standings into a.ausgabedatei.
PdfGeschrieben serien_pdf_schreiben(const Aufruf& a, const Serienstand& s);

// Name and date of the documents of a table run: the program's name and today.
std::string heutiges_datum();

}  // namespace vemdo
