// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/tabellen_rtf.h"

#include "generator/zeilenformat.h"

#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

namespace vemdo {

namespace {

// A size given in pixels is laid out for 96 dots per inch: 11 pixels are 8 points.
constexpr double punkte_je_pixel = 72.0 / 96.0;

Textlauf lauf(const QString& text, const QTextCharFormat& fmt, const QFont& standard) {
    const QFont f = fmt.font().resolve(standard);
    const double punkte = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * punkte_je_pixel;
    Textlauf l;
    l.text = text.toStdString();
    l.schrift = (f.families().isEmpty() ? f.family() : f.families().constFirst()).toStdString();
    l.halbpunkte = static_cast<int>(std::floor(punkte * 2 + 1e-9));
    l.fett = f.bold();
    l.kursiv = f.italic();
    l.unterstrichen = f.underline();
    return l;
}

Absatz absatz(const QTextBlock& b, const QFont& standard) {
    Absatz a;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (frag.isValid()) a.laeufe.push_back(lauf(frag.text(), frag.charFormat(), standard));
    }
    // An empty line keeps the font of its line break.
    if (a.laeufe.empty()) a.laeufe.push_back(lauf(QString(), b.charFormat(), standard));
    return a;
}

}  // namespace

RtfDokument rtf_dokument(const QTextDocument& doc) {
    RtfDokument dok;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The break after the last line opens an empty block that is no line of its own.
        if (b == doc.lastBlock() && b.length() <= 1 && b != doc.firstBlock()) break;
        dok.absaetze.push_back(absatz(b, doc.defaultFont()));
    }
    // The stops that the box gives the table's lines (tabstopps_setzen).
    dok.tabstopps.assign(auslosung_tabstopps.begin(), auslosung_tabstopps.end());
    return dok;
}

}  // namespace vemdo
