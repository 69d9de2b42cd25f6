// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/preislisten_seiten.h"

#include <QPainter>

#include <algorithm>

namespace vemdo {

namespace {

// Paints the prize list as a table, with the totals under the last page's rows. The constructor
// derives the row height and from it the number of prizes per page; seitenzahl and seite_malen
// both count with je_seite_, so page count and page contents agree. Each table row goes through
// zeile_malen, which places its texts in the cells given by spalten.
constexpr double kopf_schrift = 18.0, zeilen_schrift = 11.0, summen_schrift = 10.0;
constexpr double zeilenabstand = 1.6;
constexpr int summenzeilen = 3;  // the pot, what is paid out and what stays, below the list
// Platz ("278.–280."), Name, Verein, Preis.
const std::vector<double> spalten{18, 70, 60, 28};
// Index of the prize in spalten, the one column set flush right; it has to follow any reordering
// there.
constexpr std::size_t preis_spalte = 3;

QString euro(Cent c) { return QString::fromStdString(betrag_text(c)) + QStringLiteral(" €"); }

}  // namespace

Preislistenseiten::Preislistenseiten(const Unterlagen& u, const Satz& satz) : Dokument(u, satz) {
    zeilen_hoehe_ = satz.zeilenhoehe(satz.schrift(zeilen_schrift)) * zeilenabstand;
    // The head row and the rows for the totals come off on every page, not just the last: 28 rows
    // of height leave 28 - 1 - 3 = 24 prizes. At least 1 remains, since seitenzahl divides by it.
    je_seite_ = std::max(1, static_cast<int>(unter_ueberschrift(kopf_schrift).height() / zeilen_hoehe_) - 1 - summenzeilen);
}

int Preislistenseiten::seitenzahl() const {
    const int n = u().preise ? static_cast<int>(u().preise->zeilen.size()) : 0;
    // Rounds up: 50 prizes at 24 a page give (50 + 23) / 24 = 3 pages. With no prizes one page is
    // left for the hint or the totals.
    return std::max(1, (n + je_seite_ - 1) / je_seite_);
}

void Preislistenseiten::zeile_malen(QPainter& p, const QRectF& zeile, const QStringList& texte, bool fett) const {
    const auto z = zellen(zeile, spalten);
    const QFont f = satz().schrift(zeilen_schrift, fett);
    for (std::size_t i = 0; i < z.size() && i < static_cast<std::size_t>(texte.size()); ++i)
        satz().schreiben(p, z[i], texte[static_cast<qsizetype>(i)], f,
                         (i == preis_spalte ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    QPen duenn(fett ? Qt::black : Qt::lightGray);
    // Saved and restored so that the line's colour does not carry over to the texts drawn next.
    p.save();
    p.setPen(duenn);
    p.drawLine(zeile.bottomLeft(), zeile.bottomRight());
    p.restore();
}

void Preislistenseiten::seite_malen(QPainter& p, int seite) const {
    ueberschrift(p, u().endstand ? QStringLiteral("Preisliste") : QStringLiteral("Preisliste (vorläufig)"), kopf_schrift);
    if (!u().preise) {
        hinweis_malen(p, QStringLiteral("Für dieses Turnier ist kein Preisgeld festgelegt."));
        return;
    }
    const Preisliste& liste = *u().preise;
    const QRectF f = unter_ueberschrift(kopf_schrift);
    const auto zeile = [&](int k) { return QRectF(f.left(), f.top() + k * zeilen_hoehe_, f.width(), zeilen_hoehe_); };
    zeile_malen(p, zeile(0), {QStringLiteral("Platz"), QStringLiteral("Name"), QStringLiteral("Verein"), QStringLiteral("Preis")}, true);
    // Row 0 is the head, so k counts rows on this page from 1 while i counts through the whole
    // list.
    int k = 1;
    for (int i = seite * je_seite_; i < (seite + 1) * je_seite_ && i < static_cast<int>(liste.zeilen.size()); ++i, ++k) {
        const Preiszeile& z = liste.zeilen[static_cast<std::size_t>(i)];
        zeile_malen(p, zeile(k),
                    {als_qstring(wertung::platz_text(z.platz, z.platz_bis)), als_qstring(z.name), als_qstring(z.verein), euro(z.preis)}, false);
    }
    if (seite + 1 != seitenzahl()) return;
    const QFont sf = satz().schrift(summen_schrift);
    QStringList summen{QStringLiteral("Topf: ") + euro(liste.topf), QStringLiteral("Ausgezahlt: ") + euro(liste.ausgezahlt)};
    if (liste.rest > 0) summen << QStringLiteral("Nicht ausgezahlt: ") + euro(liste.rest);
    if (liste.zeilen.empty()) summen.prepend(QStringLiteral("Noch kein Preis vergeben."));
    for (const QString& text : summen) satz().schreiben(p, zeile(++k), text, sf, Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace vemdo
