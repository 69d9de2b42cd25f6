// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/druck.h"

#include "unterlagen/aushang.h"
#include "unterlagen/laufzettel.h"
#include "unterlagen/pdf_zusammenfuegen.h"
#include "unterlagen/platzliste.h"
#include "unterlagen/preislisten_seiten.h"
#include "unterlagen/ranglisten_seiten.h"
#include "unterlagen/schriften.h"
#include "unterlagen/tabellenseiten.h"
#include "unterlagen/tischkarten.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace vemdo {

namespace {

constexpr double rand_mm = 12.0;
constexpr int pdf_aufloesung = 600;  // dots per inch of the PDF's coordinates
constexpr double strich_mm = 0.2;
// The event on the left takes most of the footer, the document's name the middle, the page the right.
const std::vector<double> fuss_anteile{11, 5, 4};
constexpr qsizetype pdf_vorrat = qsizetype{16} << 20;  // bytes; the largest documents take about 3 MB

constexpr int seiten_je_teil = 24;  // fewer pages per thread cost more in starting and joining than they save

using Setzer = std::function<Dokumente(const Satz&)>;
// One document, laid out by whichever thread paints its pages.
using Dokumentbau = std::function<std::unique_ptr<Dokument>(const Satz&)>;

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
    case Unterlage::preisliste: return std::make_unique<Preislistenseiten>(u, s);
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

// Paints pages with their footers, one after the other, onto one device.
class Seitenmaler {
public:
    Seitenmaler(QPagedPaintDevice& geraet, const Unterlagen& u) : geraet_(geraet), u_(u) {}
    Seitenmaler(const Seitenmaler&) = delete;
    Seitenmaler& operator=(const Seitenmaler&) = delete;
    ~Seitenmaler() {
        if (p_.isActive()) p_.end();
    }

    bool beginnen() {
        const QString familie = dokument_schrift();
        if (!p_.begin(&geraet_)) return false;
        satz_.emplace(geraet_, familie);
        stift_ = QPen(Qt::black);
        stift_.setWidthF(satz_->mm(strich_mm));
        return true;
    }
    const Satz& satz() const { return *satz_; }
    int gemalt() const { return gemalt_; }

    // Page i of d, which has seiten pages; false when the device takes no further page.
    bool seite(const Dokument& d, int i, int seiten) {
        if (gemalt_ > 0 && !geraet_.newPage()) return false;
        p_.setPen(stift_);
        p_.setBrush(Qt::NoBrush);
        d.seite_malen(p_, i);
        p_.setPen(stift_);
        fuss_malen(p_, *satz_, u_, d.titel(), i + 1, seiten);
        ++gemalt_;
        return true;
    }

private:
    QPagedPaintDevice& geraet_;
    const Unterlagen& u_;
    QPainter p_;
    std::optional<Satz> satz_;
    QPen stift_;
    int gemalt_ = 0;
};

int malen(QPagedPaintDevice& geraet, const Unterlagen& u, const Setzer& setzen) {
    Seitenmaler m(geraet, u);
    if (!m.beginnen()) return 0;
    const Dokumente dokumente = setzen(m.satz());
    for (const auto& d : dokumente) {
        const int seiten = d->seitenzahl();
        for (int i = 0; i < seiten; ++i)
            if (!m.seite(*d, i, seiten)) return m.gemalt();
    }
    return m.gemalt();
}

Pdf als_pdf(Papier papier, const QString& titel, const std::function<int(QPagedPaintDevice&)>& malen_auf,
           qsizetype vorrat = pdf_vorrat) {
    Pdf pdf;
    // The buffer grows in small steps otherwise, copying the pages written so far each time;
    // untouched reserved memory costs nothing.
    pdf.daten.reserve(vorrat);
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

// The pages of each document, laid out once for a device like the PDF's.
std::vector<int> seitenzahlen(Papier papier, const QString& titel, const std::vector<Dokumentbau>& baue) {
    QBuffer nirgends;
    QPdfWriter messgeraet(&nirgends);
    pdf_einrichten(messgeraet, papier, titel);
    const Satz satz(messgeraet, dokument_schrift());
    std::vector<int> seiten;
    for (const Dokumentbau& bau : baue) seiten.push_back(bau(satz)->seitenzahl());
    return seiten;
}

// Pages von to bis counted through all documents, each document laid out where its first page here is.
int bereich_malen(QPagedPaintDevice& geraet, const Unterlagen& u, const std::vector<Dokumentbau>& baue,
                  const std::vector<int>& seiten, int von, int bis) {
    Seitenmaler m(geraet, u);
    if (!m.beginnen()) return 0;
    int anfang = 0;  // the first page of document d, counted through all
    for (std::size_t d = 0; d < baue.size() && anfang < bis; anfang += seiten[d], ++d) {
        const int erste = std::max(von, anfang) - anfang, ende = std::min(bis, anfang + seiten[d]) - anfang;
        if (erste >= ende) continue;
        const std::unique_ptr<Dokument> dok = baue[d](m.satz());
        for (int i = erste; i < ende; ++i)
            if (!m.seite(*dok, i, seiten[d])) return m.gemalt();
    }
    return m.gemalt();
}

// What one thread paints of the pages von to bis.
struct Teilauftrag {
    Papier papier;
    const QString& titel;
    const Unterlagen& u;
    const std::vector<Dokumentbau>& baue;
    const std::vector<int>& seiten;
    qsizetype puffer;
};

Pdf teil_pdf(const Teilauftrag& a, int von, int bis) {
    try {
        return als_pdf(a.papier, a.titel,
                       [&](QPagedPaintDevice& g) { return bereich_malen(g, a.u, a.baue, a.seiten, von, bis); }, a.puffer);
    } catch (const std::exception&) {
        return {};  // out of memory in a thread: the part is missing and the whole is refused
    }
}

int faeden_fuer(int seiten, int gewuenscht) {
    if (gewuenscht > 0) return std::clamp(gewuenscht, 1, std::max(1, seiten));
    // The cores this process may use (its affinity), not all the machine has.
    return std::clamp(seiten / seiten_je_teil, 1, std::max(1, QThread::idealThreadCount()));
}

// The pages split into even ranges, each painted into a PDF of its own on a thread of its own,
// and the parts joined: the layout of each document is repeated by each thread that paints it,
// the painting and compressing (most of the time) is shared out.
Pdf parallel_pdf(Papier papier, const QString& titel, const Unterlagen& u, const std::vector<Dokumentbau>& baue, int faeden) {
    const auto alle = [&](const Satz& s) {
        Dokumente d;
        for (const Dokumentbau& bau : baue) d.push_back(bau(s));
        return d;
    };
    const auto seriell = [&] { return als_pdf(papier, titel, [&](QPagedPaintDevice& g) { return malen(g, u, alle); }); };
    dokument_schrift();  // the fonts are registered by this thread before any other uses them
    const std::vector<int> seiten = seitenzahlen(papier, titel, baue);
    int summe = 0;
    for (const int s : seiten) summe += s;
    const int n = faeden_fuer(summe, faeden);
    if (n == 1) return seriell();
    std::vector<Pdf> teile(static_cast<std::size_t>(n));
    const auto grenze = [&](int k) { return static_cast<int>(static_cast<long long>(summe) * k / n); };
    const Teilauftrag auftrag{papier, titel, u, baue, seiten, pdf_vorrat / n};
    const auto teil = [&](int k) { teile[static_cast<std::size_t>(k)] = teil_pdf(auftrag, grenze(k), grenze(k + 1)); };
    std::vector<std::thread> arbeiter;
    for (int k = 1; k < n; ++k) arbeiter.emplace_back(teil, k);
    teil(0);
    for (std::thread& f : arbeiter) f.join();
    std::vector<QByteArray> daten;
    for (int k = 0; k < n; ++k) {
        if (teile[static_cast<std::size_t>(k)].seiten != grenze(k + 1) - grenze(k)) return {};
        daten.push_back(std::move(teile[static_cast<std::size_t>(k)].daten));
    }
    // A part that cannot be joined costs time, never the file: then it is painted in one go.
    Zusammengefuegt ganz = pdf_zusammenfuegen(daten);
    if (!ganz) return seriell();
    return Pdf{std::move(ganz.daten), summe, n};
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

Pdf unterlagen_pdf(const Unterlagen& u, const Druckauswahl& auswahl, Papier papier, int faeden) {
    const auto runden = runden_waehlen(u, auswahl.runden);
    std::vector<Dokumentbau> baue;
    for (const Unterlage art : auswahl.arten)
        baue.emplace_back([&u, &runden, art](const Satz& s) { return dokument(art, u, runden, s); });
    return parallel_pdf(papier, als_qstring(u.turniername), u, baue, faeden);
}

Pdf tabelle_pdf(const Unterlagen& kopf, const std::vector<std::string>& zeilen, Papier papier) {
    return parallel_pdf(papier, als_qstring(kopf.turniername), kopf,
                        {[&](const Satz& s) { return std::make_unique<Tabellenseiten>(kopf, zeilen, s); }}, 0);
}

}  // namespace vemdo
