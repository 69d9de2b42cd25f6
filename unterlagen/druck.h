// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the chosen documents onto any paged device: a PDF writer or a printer, one painting
// code for both. The page size is the device's; every page gets the footer with the tournament's
// name, the document and "Seite x von y" (counted within the document).
#pragma once

#include "unterlagen/unterlage.h"
#include "unterlagen/unterlagen_daten.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPdfWriter;

namespace vemdo {

struct Druckauswahl {
    std::vector<Unterlage> arten;  // in this order
    std::vector<int> runden;       // empty: every drawn round; unknown numbers are left out
};

// The pages painted, or 0 when painting could not start on the device.
int unterlagen_malen(QPagedPaintDevice& geraet, const Unterlagen& u, const Druckauswahl& auswahl);
// The plain table's lines as pages; the tournament's name and date come from kopf.
int tabelle_malen(QPagedPaintDevice& geraet, const Unterlagen& kopf, const std::vector<std::string>& zeilen);

class Dokument;
class Satz;
using Dokumente = std::vector<std::unique_ptr<Dokument>>;
// Documents of any kind laid out for the device: with the footer, each counting its own pages.
int dokumente_malen(QPagedPaintDevice& geraet, const Unterlagen& kopf, const std::function<Dokumente(const Satz&)>& setzen);

// Page size, margins, resolution and document title of a PDF.
void pdf_einrichten(QPdfWriter& pdf, Papier papier, const QString& titel);

struct Pdf {
    QByteArray daten;
    int seiten = 0;  // 0: nothing could be painted
    int faeden = 1;  // threads that painted it
};
// Larger documents are painted in parts on all cores and joined into one file; faeden > 0 sets
// the number of parts (at most one per page), 1 paints them in one go.
Pdf unterlagen_pdf(const Unterlagen& u, const Druckauswahl& auswahl, Papier papier, int faeden = 0);
// Whatever malen_auf paints, as a PDF.
Pdf dokumente_pdf(Papier papier, const QString& titel, const std::function<int(QPagedPaintDevice&)>& malen_auf);
Pdf tabelle_pdf(const Unterlagen& kopf, const std::vector<std::string>& zeilen, Papier papier);

}  // namespace vemdo
