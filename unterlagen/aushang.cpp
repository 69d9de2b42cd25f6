// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/aushang.h"

#include "unterlagen/qr_hinweis.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace vemdo {

namespace {

// Lays out and paints a table plan for each chosen round. The constructor does the measuring: it
// picks a name size per round, keeps the row heights in a Satzbild and has umbrechen turn them
// into page entries. seite_malen then looks up its entry and walks the stored heights, so setzen
// has to measure with the same fonts, widths and gaps that tisch_malen and freilose_malen paint
// with. The rounds are held as pointers and must outlive the document.
constexpr double kopf_schrift = 22.0, tisch_schrift = 20.0, team_schrift = 9.0;
constexpr double luecke_mm = 2.0, linie_mm = 0.3;
constexpr double schritt = 1.0;
// Tisch, Team A, Team B
const std::vector<double> spalten{34, 76, 76};

// teil counts from 0 but is printed from 1: teil 0 of 2 gives "(1/2)". A round on a single page
// gets no suffix.
QString kopf(int runde, int teil, int teile) {
    QString t = runde_text(runde) + QStringLiteral(" – Tischplan");
    if (teile > 1) t += QStringLiteral(" (%1/%2)").arg(teil + 1).arg(teile);
    return t;
}

}  // namespace

Aushang::Aushang(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz)
    : Dokument(u, satz), runden_(runden) {
    const double platz = listenflaeche().height();
    for (std::size_t i = 0; i < runden_.size(); ++i) {
        // The largest names at which the round fits one page; at the least size it takes more.
        Satzbild b = setzen(*runden_[i], kleinste_namen);
        // Tries 24, 23, 22 and 21 points and stops at the first that fits. The least size, 20, was
        // set beforehand as the fallback and is kept whether or not it fits, since umbrechen can
        // split the round.
        for (double pt = groesste_namen; pt > kleinste_namen; pt -= schritt) {
            Satzbild g = setzen(*runden_[i], pt);
            if (std::accumulate(g.hoehen.begin(), g.hoehen.end(), 0.0) <= platz) {
                b = std::move(g);
                break;
            }
        }
        // umbrechen reads bilder_[i], so the layout has to be stored first.
        bilder_.push_back(std::move(b));
        umbrechen(i);
    }
}

// Each row as high as its table's label, the team line and the two names of the taller team.
Aushang::Satzbild Aushang::setzen(const Rundenplan& r, double punkte) const {
    Satzbild b{punkte, {}};
    const QFont name_f = satz().schrift(punkte);
    const double th = satz().zeilenhoehe(satz().schrift(team_schrift, true)), nh = satz().zeilenhoehe(name_f);
    // Only the widths of these cells matter here. Both teams are measured against z[1], which
    // works because the two team columns have equal shares in spalten; unequal shares would need
    // one width per team.
    const auto z = zellen(QRectF(0, 0, listenflaeche().width(), nh), spalten);
    const double luecke = satz().mm(luecke_mm);
    for (const Tischdaten& t : r.tische) {
        double teams = 0;
        for (int seite = 0; seite < 2; ++seite) {
            double h = 0;
            for (int s = 0; s < 2; ++s)
                h += satz().hoehe(spieler_text(t.sitz[static_cast<std::size_t>(2 * seite + s)]), name_f, z[1].width(), nh, kleinste_namen);
            teams = std::max(teams, h);
        }
        b.hoehen.push_back(th + teams + luecke);
    }
    // The byes make one more row after the tables, so in hoehen the index r.tische.size() stands
    // for them; seite_malen relies on that. Their width is that of both team columns together, as
    // in freilose_malen.
    if (!r.freilose.empty())
        b.hoehen.push_back(satz().hoehe(freilos_text(r), name_f, z[1].width() + z[2].width(), nh, kleinste_namen) + luecke);
    return b;
}

void Aushang::umbrechen(std::size_t runde) {
    const std::vector<double>& h = bilder_[runde].hoehen;
    const std::size_t n = h.size();
    const double platz = listenflaeche().height();
    // A round with neither tables nor byes still gets one page, with an empty row range.
    if (n == 0) {
        seiten_.push_back({runde, 0, 0, 0, 1});
        return;
    }
    // As few pages as take the rows, filled evenly: no page left with one table.
    int teile = 0;
    // Each call fills one page and returns where it ends, which is where the next begins.
    // abschnitte takes at least one row per part, so the loop ends even if a row is taller than
    // the page.
    for (std::size_t von = 0; von < n; ++teile) von = abschnitte(h, von, n, platz, 1).back();
    // Four rows of 30 on a page of 100 would fall into 3 and 1. The least height that still needs
    // only two pages is about 60, and with that limit they fall into 2 and 2.
    const double gleich = ausgeglichen(h, 0, n, platz, teile);
    std::size_t von = 0;
    int teil = 0;
    for (const std::size_t ende : abschnitte(h, 0, n, gleich, teile)) {
        seiten_.push_back({runde, von, ende, teil++, teile});
        von = ende;
    }
}

QString Aushang::freilos_text(const Rundenplan& r) const {
    QStringList namen;
    for (const int f : r.freilose) namen << spieler_text(f);
    return namen.join(QStringLiteral(", "));
}

void Aushang::seite_malen(QPainter& p, int seite) const {
    // Without rounds seitenzahl still reports one page, so this is reached with seiten_ empty and
    // must return before indexing it.
    if (seiten_.empty()) return hinweis_malen(p, QStringLiteral("Keine Runde ausgelost."));
    const Seite& s = seiten_[static_cast<std::size_t>(seite)];
    const Rundenplan& r = *runden_[s.runde];
    const Satzbild& b = bilder_[s.runde];
    ueberschrift(p, kopf(r.nummer, s.teil, s.teile), kopf_schrift);
    adressleiste_malen(p, satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
    const QRectF f = listenflaeche();
    QPen stift(Qt::black);
    stift.setWidthF(satz().mm(linie_mm));
    p.setPen(stift);
    double y = f.top();
    // i runs on through the whole round while y starts at the top of each page, so a later part
    // picks up at its own first row.
    for (std::size_t i = s.erster; i < s.ende; ++i) {
        const QRectF zeile(f.left(), y, f.width(), b.hoehen[i]);
        y += b.hoehen[i];
        p.drawLine(zeile.topLeft(), zeile.topRight());
        if (i < r.tische.size()) tisch_malen(p, zeile, r.tische[i], b.punkte);
        else freilose_malen(p, zeile, r, b.punkte);
    }
}

void Aushang::tisch_malen(QPainter& p, const QRectF& zeile, const Tischdaten& t, double punkte) const {
    const auto z = zellen(zeile, spalten);
    const QFont team = satz().schrift(team_schrift, true), name_f = satz().schrift(punkte);
    const double th = satz().zeilenhoehe(team), nh = satz().zeilenhoehe(name_f);
    // The label starts one team line lower, so that it stands beside the first name and not beside
    // the team heading.
    satz().schreiben(p, QRectF(z[0].left(), z[0].top() + th, z[0].width(), nh), QStringLiteral("Tisch %1").arg(t.nummer),
                     satz().schrift(tisch_schrift, true), Qt::AlignLeft | Qt::AlignVCenter, aushang_mindestschrift);
    for (int seite = 0; seite < 2; ++seite) {
        const QRectF c = z[static_cast<std::size_t>(1 + seite)];
        // Places count from 1: team A has 1 and 2, team B 3 and 4. The index into t.sitz is
        // therefore one less, 0 to 3.
        const int erster = 1 + 2 * seite;
        satz().schreiben(p, QRectF(c.left(), c.top(), c.width(), th),
                         QStringLiteral("Team %1 (Platz %2 + %3)").arg(QChar(team_von(erster))).arg(erster).arg(erster + 1), team);
        double y = c.top() + th;
        for (int s = 0; s < 2; ++s) {
            const QString text = spieler_text(t.sitz[static_cast<std::size_t>(erster - 1 + s)]);
            // The same measurement as in setzen, so both names together fit the row height stored
            // there; a taller first name pushes the second down.
            const double h = satz().hoehe(text, name_f, c.width(), nh, kleinste_namen);
            satz().schreiben(p, QRectF(c.left(), y, c.width(), h), text, name_f, Qt::AlignLeft | Qt::AlignVCenter, kleinste_namen);
            y += h;
        }
    }
}

void Aushang::freilose_malen(QPainter& p, const QRectF& zeile, const Rundenplan& r, double punkte) const {
    const auto z = zellen(zeile, {spalten[0], spalten[1] + spalten[2]});
    const QFont name_f = satz().schrift(punkte);
    const double luecke = satz().mm(luecke_mm);
    // setzen added one gap to the height of this row; half of it is left above the text and half
    // below.
    const QRectF text(z[1].left(), z[1].top() + luecke / 2, z[1].width(), z[1].height() - luecke);
    satz().schreiben(p, QRectF(z[0].left(), text.top(), z[0].width(), satz().zeilenhoehe(name_f)), QStringLiteral("Freilos"),
                     satz().schrift(tisch_schrift, true), Qt::AlignLeft | Qt::AlignVCenter, aushang_mindestschrift);
    satz().schreiben(p, text, freilos_text(r), name_f, Qt::AlignLeft | Qt::AlignTop, kleinste_namen);
}

QRectF Aushang::listenflaeche() const {
    return ohne_adressleiste(satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
}

}  // namespace vemdo
