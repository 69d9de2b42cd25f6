// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/dokument.h"

#include <QPainter>
#include <QPen>
#include <QStringList>

#include <algorithm>

namespace vemdo {

namespace {

// Holds what the concrete documents share: texts built from the event's data, player names by
// number, painting helpers, and the arithmetic that divides rows into parts and a row into cells.
// Dokument keeps only references to the data and the Satz, so both must outlive it, while the
// names are converted once on construction. ausgeglichen searches by calling abschnitte
// repeatedly, and the zellen with least widths works out widths that it hands to the plain one as
// proportions.
constexpr double abstand_unter_ueberschrift_mm = 3.0;
constexpr double hinweis_schrift = 14.0;
constexpr double schnitt_staerke_mm = 0.2;
constexpr double strich_mm = 2.0;

}  // namespace

QString als_qstring(const std::string& utf8) { return QString::fromStdString(utf8).normalized(QString::NormalizationForm_C); }

QString termin_text(const Unterlagen& u) {
    QStringList teile;
    if (!u.datum.empty()) teile << als_qstring(u.datum);
    if (!u.beginn.empty()) teile << als_qstring(u.beginn) + QStringLiteral(" Uhr");
    return teile.join(QStringLiteral(", "));
}

QString veranstaltung_text(const Unterlagen& u) {
    QStringList teile;
    for (const std::string* s : {&u.turniername, &u.ort})
        if (!s->empty()) teile << als_qstring(*s);
    if (const QString t = termin_text(u); !t.isEmpty()) teile << t;
    return teile.join(QStringLiteral(", "));
}

QString runde_text(int r) { return QStringLiteral("Runde %1").arg(r); }

QString titel_von(Unterlage a) {
    const std::string_view t = unterlage_titel(a);
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

Dokument::Dokument(const Unterlagen& u, const Satz& satz) : u_(u), satz_(satz) {
    for (const Spielerdaten& t : u.spieler) {
        if (t.nummer < 0) continue;
        // The number is the index, so player 17 needs 18 entries. Numbers skipped in between hold
        // empty strings, which spieler_text treats like unknown players; if a number occurs twice,
        // the later name stays.
        if (static_cast<std::size_t>(t.nummer) >= namen_.size()) namen_.resize(static_cast<std::size_t>(t.nummer) + 1);
        namen_[static_cast<std::size_t>(t.nummer)] = als_qstring(t.name);
    }
}

QString Dokument::name(int nummer) const {
    return nummer >= 0 && static_cast<std::size_t>(nummer) < namen_.size() ? namen_[static_cast<std::size_t>(nummer)] : QString();
}

QString Dokument::spieler_text(int nummer) const {
    const QString n = name(nummer);
    return n.isEmpty() ? QString::number(nummer) : QString::number(nummer) + u' ' + n;
}

void Dokument::ueberschrift(QPainter& p, const QString& text, double punkte) const {
    const QFont f = satz_.schrift(punkte, true);
    const QRectF flaeche = satz_.flaeche();
    satz_.schreiben(p, QRectF(flaeche.left(), flaeche.top(), flaeche.width(), satz_.zeilenhoehe(f)), text, f);
}

QRectF Dokument::unter_ueberschrift(double punkte) const {
    // Measures the same bold font that ueberschrift draws with; if the two differed, the content
    // could run into the heading.
    const double h = satz_.zeilenhoehe(satz_.schrift(punkte, true)) + satz_.mm(abstand_unter_ueberschrift_mm);
    return satz_.flaeche().adjusted(0, h, 0, 0);
}

void Dokument::hinweis_malen(QPainter& p, const QString& text) const {
    satz_.schreiben(p, satz_.flaeche(), text, satz_.schrift(hinweis_schrift), Qt::AlignCenter);
}

void Dokument::schnittlinie(QPainter& p, QPointF von, QPointF bis) const {
    QPen stift(Qt::gray);
    stift.setWidthF(satz_.mm(schnitt_staerke_mm));
    // Qt counts dash lengths in pen widths, not in millimetres: 2.0 / 0.2 makes 10 widths, which
    // is 2 mm on paper.
    stift.setDashPattern({strich_mm / schnitt_staerke_mm, strich_mm / schnitt_staerke_mm});
    p.save();
    p.setPen(stift);
    p.drawLine(von, bis);
    p.restore();
}

void Dokument::rahmen(QPainter& p, const QRectF& r, double staerke_mm) const {
    QPen stift(Qt::black);
    stift.setWidthF(satz_.mm(staerke_mm));
    // The caller's pen and brush come back afterwards, so a page can draw a frame in the middle of
    // its own painting.
    p.save();
    p.setPen(stift);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.restore();
}

std::vector<std::size_t> abschnitte(const std::vector<double>& hoehen, std::size_t von, std::size_t bis, double grenze, int teile) {
    std::vector<std::size_t> enden;
    // Stops after teile parts even if rows remain, so the last end tells how far the rows got. An
    // empty range gives an empty result, on which back() must not be called.
    for (std::size_t i = von; static_cast<int>(enden.size()) < teile && i < bis;) {
        double belegt = 0;
        // The first row of a part is taken without checking it against grenze; otherwise a row
        // that is too tall would never be passed.
        std::size_t ende = i;
        while (ende < bis && (ende == i || belegt + hoehen[ende] <= grenze)) belegt += hoehen[ende++];
        enden.push_back(ende);
        i = ende;
    }
    return enden;
}

double ausgeglichen(const std::vector<double>& hoehen, std::size_t von, std::size_t bis, double grenze, int teile) {
    if (von >= bis) return grenze;
    // The rows need not all fit into teile parts; what counts is that a lower limit gets as far as
    // grenze does.
    const std::size_t erreicht = abschnitte(hoehen, von, bis, grenze, teile).back();
    // No limit below the tallest row is tried. If that row is taller than grenze, the loop does
    // not run and grenze is returned.
    double unten = *std::max_element(hoehen.begin() + static_cast<std::ptrdiff_t>(von), hoehen.begin() + static_cast<std::ptrdiff_t>(bis));
    double oben = grenze;
    constexpr int schritte = 30;  // halvings: far below a device pixel
    for (int k = 0; k < schritte && unten < oben; ++k) {
        const double mitte = (unten + oben) / 2;
        // oben is lowered only to heights that were tested and reach far enough, so returning it,
        // and not unten, keeps the number of parts.
        if (abschnitte(hoehen, von, bis, mitte, teile).back() >= erreicht) oben = mitte;
        else unten = mitte;
    }
    return oben;
}

std::vector<QRectF> zellen(const QRectF& zeile, const std::vector<double>& anteile) {
    double summe = 0;
    for (const double a : anteile) summe += a;
    std::vector<QRectF> z;
    double x = zeile.left();
    for (const double a : anteile) {
        const double w = zeile.width() * a / summe;
        z.emplace_back(x, zeile.top(), w, zeile.height());
        x += w;
    }
    return z;
}

std::vector<QRectF> zellen(const QRectF& zeile, const std::vector<double>& anteile, const std::vector<double>& mindestens) {
    const std::size_t n = anteile.size();
    std::vector<bool> fest(n, false);
    std::vector<double> breiten(n, 0);
    // Cells held at their least width leave the rest to the others; that may push another below its own.
    for (bool geaendert = true; geaendert;) {
        geaendert = false;
        // With width 100, shares 1:1:2 and a least width of 40 for the first cell, the first pass
        // gives 25, 25 and 50. The first cell is then held at 40, and the next pass shares the
        // remaining 60 as 20 and 40.
        double rest = zeile.width(), summe = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (fest[i]) rest -= mindestens[i];
            else summe += anteile[i];
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (fest[i]) continue;
            breiten[i] = summe > 0 ? std::max(0.0, rest) * anteile[i] / summe : 0;
            // A held cell is never released, so the passes come to an end. Cells beyond the end of
            // mindestens have no least width.
            if (i < mindestens.size() && breiten[i] < mindestens[i]) fest[i] = geaendert = true;
        }
    }
    // Least widths of 80 and 40 in a row of 100 add up to 120; used as proportions they become
    // about 66.7 and 33.3.
    double gesamt = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (fest[i]) breiten[i] = mindestens[i];
        gesamt += breiten[i];
    }
    // Least widths beyond the row: all shrink alike.
    return gesamt > 0 ? zellen(zeile, breiten) : zellen(zeile, anteile);
}

}  // namespace vemdo
