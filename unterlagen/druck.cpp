// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/druck.h"

#include "unterlagen/aushang.h"
#include "unterlagen/laufzettel.h"
#include "unterlagen/platzliste.h"
#include "unterlagen/ranglisten_seiten.h"
#include "unterlagen/schriften.h"
#include "unterlagen/tabellenseiten.h"
#include "unterlagen/tischkarten.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <memory>

namespace vemdo {

namespace {

constexpr double rand_mm = 12.0;
constexpr int pdf_aufloesung = 600;  // dots per inch of the PDF's coordinates
constexpr double strich_mm = 0.2;
// The event on the left takes most of the footer, the document's name the middle, the page the right.
const std::vector<double> fuss_anteile{11, 5, 4};
constexpr qsizetype pdf_vorrat = qsizetype{16} << 20;  // bytes; the largest documents take about 3 MB

using Setzer = std::function<Dokumente(const Satz&)>;

std::vector<const Rundenplan*> runden_waehlen(const Unterlagen& u, const std::vector<int>& nummern) {
    std::vector<const Rundenplan*> gewaehlt;
    if (nummern.empty()) {
        for (const Rundenplan& r : u.runden) gewaehlt.push_back(&r);
        return gewaehlt;
    }
    for (const int n : nummern)
        if (const Rundenplan* r = u.runde(n)) gewaehlt.push_back(r);
    return gewaehlt;
}

std::unique_ptr<Dokument> dokument(Unterlage art, const Unterlagen& u, const std::vector<const Rundenplan*>& runden,
                                   const Satz& s) {
    switch (art) {
    case Unterlage::tischkarten: return std::make_unique<Tischkarten>(u, runden, s);
    case Unterlage::laufzettel: return std::make_unique<Laufzettel>(u, runden, s);
    case Unterlage::platzliste: return std::make_unique<Platzliste>(u, runden, s);
    case Unterlage::aushang: return std::make_unique<Aushang>(u, runden, s);
    case Unterlage::rangliste: break;
    }
    // One round chosen: the standings after it.
    return std::make_unique<Ranglistenseiten>(u, runden.size() == 1 ? runden.front()->nummer : 0, s);
}

void fuss_malen(QPainter& p, const Satz& s, const Unterlagen& u, const QString& titel, int seite, int seiten) {
    const QRectF f = s.fuss();
    const double oben = f.top() + s.mm(fuss_hoehe_mm) / 3;
    p.drawLine(QPointF(f.left(), oben), QPointF(f.right(), oben));
    const QRectF text(f.left(), oben, f.width(), f.bottom() - oben);
    const QFont font = s.schrift(fuss_schrift);
    const auto teile = zellen(text, fuss_anteile);
    s.schreiben(p, teile[0], veranstaltung_text(u), font);
    s.schreiben(p, teile[1], titel, font, Qt::AlignCenter);
    s.schreiben(p, teile[2], QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten), font, Qt::AlignRight | Qt::AlignVCenter);
}

int malen(QPagedPaintDevice& geraet, const Unterlagen& u, const Setzer& setzen) {
    const QString familie = dokument_schrift();
    QPainter p;
    if (!p.begin(&geraet)) return 0;
    const Satz satz(geraet, familie);
    const Dokumente dokumente = setzen(satz);
    QPen stift(Qt::black);
    stift.setWidthF(satz.mm(strich_mm));
    int gemalt = 0;
    const auto seite = [&](const Dokument& d, int i, int seiten) {
        if (gemalt > 0 && !geraet.newPage()) return false;
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        d.seite_malen(p, i);
        p.setPen(stift);
        fuss_malen(p, satz, u, d.titel(), i + 1, seiten);
        ++gemalt;
        return true;
    };
    for (const auto& d : dokumente) {
        const int seiten = d->seitenzahl();
        for (int i = 0; i < seiten; ++i)
            if (!seite(*d, i, seiten)) {
                p.end();
                return gemalt;
            }
    }
    p.end();
    return gemalt;
}

Pdf als_pdf(Papier papier, const QString& titel, const std::function<int(QPagedPaintDevice&)>& malen_auf) {
    Pdf pdf;
    // The buffer grows in small steps otherwise, copying the pages written so far each time;
    // untouched reserved memory costs nothing.
    pdf.daten.reserve(pdf_vorrat);
    QBuffer puffer(&pdf.daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter schreiber(&puffer);
        pdf_einrichten(schreiber, papier, titel);
        pdf.seiten = malen_auf(schreiber);
    }  // the writer finishes the file when it goes
    if (pdf.seiten == 0) pdf.daten.clear();
    return pdf;
}

}  // namespace

int dokumente_malen(QPagedPaintDevice& geraet, const Unterlagen& kopf, const std::function<Dokumente(const Satz&)>& setzen) {
    return malen(geraet, kopf, setzen);
}

Pdf dokumente_pdf(Papier papier, const QString& titel, const std::function<int(QPagedPaintDevice&)>& malen_auf) {
    return als_pdf(papier, titel, malen_auf);
}

int unterlagen_malen(QPagedPaintDevice& geraet, const Unterlagen& u, const Druckauswahl& auswahl) {
    return malen(geraet, u, [&](const Satz& s) {
        const auto runden = runden_waehlen(u, auswahl.runden);
        Dokumente d;
        for (const Unterlage art : auswahl.arten) d.push_back(dokument(art, u, runden, s));
        return d;
    });
}

int tabelle_malen(QPagedPaintDevice& geraet, const Unterlagen& kopf, const std::vector<std::string>& zeilen) {
    return malen(geraet, kopf, [&](const Satz& s) {
        Dokumente d;
        d.push_back(std::make_unique<Tabellenseiten>(kopf, zeilen, s));
        return d;
    });
}

void pdf_einrichten(QPdfWriter& pdf, Papier papier, const QString& titel) {
    pdf.setResolution(pdf_aufloesung);
    const QPageSize groesse(papier == Papier::letter ? QPageSize::Letter : QPageSize::A4);
    pdf.setPageLayout(QPageLayout(groesse, QPageLayout::Portrait, QMarginsF(rand_mm, rand_mm, rand_mm, rand_mm),
                                  QPageLayout::Millimeter));
    pdf.setTitle(titel);
    pdf.setCreator(QStringLiteral("Vemdo Turnier"));
}

Pdf unterlagen_pdf(const Unterlagen& u, const Druckauswahl& auswahl, Papier papier) {
    return als_pdf(papier, als_qstring(u.turniername),
                   [&](QPagedPaintDevice& g) { return unterlagen_malen(g, u, auswahl); });
}

Pdf tabelle_pdf(const Unterlagen& kopf, const std::vector<std::string>& zeilen, Papier papier) {
    return als_pdf(papier, als_qstring(kopf.turniername),
                   [&](QPagedPaintDevice& g) { return tabelle_malen(g, kopf, zeilen); });
}

}  // namespace vemdo
