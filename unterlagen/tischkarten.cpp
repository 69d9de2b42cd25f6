// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/tischkarten.h"

#include "unterlagen/qr_hinweis.h"

#include "core/turnier.h"

#include <QPainter>

#include <algorithm>

namespace vemdo {

namespace {

constexpr double rand_mm = 5.0;  // inside each card, from the cut lines
constexpr double kopf_schrift = 9.0, gross_schrift = 20.0, team_schrift = 9.0;
constexpr double name_schrift = 11.0, raster_schrift = 9.0;
// A long name shrinks this far, in two lines, before its seat's row grows: the score rows below
// keep their height beside the report codes.
constexpr double name_mindestschrift = 7.0;
constexpr double sitz_zeile_mm = 6.0, team_zeile_mm = 5.0, raster_zeile_mm = 7.0;
// A team's report code beside its rows: large enough for any phone, and no wider, since the names
// beside it need the room.
constexpr double team_code_mm = 14.0;
constexpr double unterschrift_kopf_mm = 5.0, unterschrift_zeile_mm = 7.5, luecke_mm = 2.5;
constexpr double linie_mm = 0.2, dicke_linie_mm = 0.5;
constexpr double zellen_luft_mm = 1.0;  // beside a text that must stay on one line
constexpr int unterschrift_zeilen = 2;
const std::vector<double> sitz_spalten{14, 10, 62};
const std::vector<double> raster_spalten{1, 2, 2};

}  // namespace

Tischkarten::Tischkarten(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz)
    : Dokument(u, satz) {
    for (const Rundenplan* r : runden) {
        for (const Tischdaten& t : r->tische) karten_.push_back({r, &t});
        if (!r->freilose.empty()) karten_.push_back({r, nullptr});
    }
}

int Tischkarten::seitenzahl() const {
    // Rounds up to whole pages, and gives at least one, so that the notice for an empty list has a
    // page to stand on.
    return std::max<int>(1, static_cast<int>((karten_.size() + je_seite - 1) / je_seite));
}

void Tischkarten::seite_malen(QPainter& p, int seite) const {
    const QRectF f = satz().flaeche();
    if (karten_.empty()) return hinweis_malen(p, QStringLiteral("Keine Runde ausgelost."));
    const double w = f.width() / spalten, h = f.height() / zeilen;
    // Counting from 1 draws the lines between the cards only, not the outer edges of the area.
    for (int i = 1; i < spalten; ++i) schnittlinie(p, {f.left() + i * w, f.top()}, {f.left() + i * w, f.bottom()});
    for (int i = 1; i < zeilen; ++i) schnittlinie(p, {f.left(), f.top() + i * h}, {f.right(), f.top() + i * h});
    // Reading order: left to right, then down.
    for (int k = 0; k < je_seite; ++k) {
        const std::size_t i = static_cast<std::size_t>(seite) * je_seite + static_cast<std::size_t>(k);
        // The last page may be only partly filled.
        if (i >= karten_.size()) break;
        const QRectF feld(f.left() + (k % spalten) * w, f.top() + (k / spalten) * h, w, h);
        const double rand = satz().mm(rand_mm);
        karte_malen(p, feld.adjusted(rand, rand, -rand, -rand), karten_[i]);
    }
}

void Tischkarten::karte_malen(QPainter& p, const QRectF& feld, const Karte& k) const {
    const double kopf = kopf_malen(p, feld, k);
    QRectF rest = feld.adjusted(0, kopf, 0, 0);
    if (!k.tisch) return freilose_malen(p, rest, *k.runde);
    const double luecke = satz().mm(luecke_mm);
    // Each team's report code beside its rows, both drawn together once the rows stand.
    const auto& links = k.tisch->meldelink;
    const bool codes = !links[0].empty() && !links[1].empty() && code_moeglich(links[0]) && code_moeglich(links[1]);
    const QRectF code_a = team_code_feld(rest);
    rest.setTop(rest.top() + team_malen(p, rest, *k.tisch, 1, codes) + luecke);
    const QRectF code_b = team_code_feld(rest);
    rest.setTop(rest.top() + team_malen(p, rest, *k.tisch, 3, codes) + luecke);
    if (codes) codepaar_malen(p, code_a, code_b, links[0], links[1]);
    const double unten = satz().mm(unterschrift_kopf_mm) + satz().mm(unterschrift_zeile_mm) * unterschrift_zeilen;
    spielraster_malen(p, QRectF(rest.left(), rest.top(), rest.width(), rest.height() - unten - luecke), *k.tisch);
    QRectF unterschriften(rest.left(), rest.bottom() - unten, rest.width(), unten);
    if (!u().netzadresse.empty()) {
        const double breite = satz().mm(wo_sitze_ich_breite_mm);
        wo_sitze_ich_malen(p, satz(), unterschriften.adjusted(unterschriften.width() - breite, 0, 0, 0), u().netzadresse);
        unterschriften.setRight(unterschriften.right() - breite - luecke);
    }
    unterschriften_malen(p, unterschriften);
}

// Tournament and date small, round and table large; the height it took.
double Tischkarten::kopf_malen(QPainter& p, const QRectF& feld, const Karte& k) const {
    const QFont klein = satz().schrift(kopf_schrift, true), gross = satz().schrift(gross_schrift, true);
    // Date and start time on one line; the title wraps in what is left and its line grows.
    const QString termin = termin_text(u()), titel = als_qstring(u().turniername);
    const QFont termin_f = satz().schrift(kopf_schrift);
    // At most half the card, so that a long date still leaves room for the title.
    const double termin_breite = std::min(satz().einzeilig_breite(termin_f, termin), feld.width() / 2);
    const double titel_breite = feld.width() - termin_breite - satz().mm(luecke_mm);
    // The title's font is already at the least size of 9 points, so a long title wraps instead of
    // shrinking. h1 is then several lines high, and the date is centred in the same height beside
    // it.
    const double h1 = satz().hoehe(titel, klein, titel_breite, satz().zeilenhoehe(klein)), h2 = satz().zeilenhoehe(gross);
    satz().schreiben(p, QRectF(feld.left(), feld.top(), titel_breite, h1), titel, klein);
    satz().schreiben(p, QRectF(feld.right() - termin_breite, feld.top(), termin_breite, h1), termin, termin_f,
                     Qt::AlignRight | Qt::AlignVCenter);
    const auto zeile = zellen(QRectF(feld.left(), feld.top() + h1, feld.width(), h2), {1, 1});
    satz().schreiben(p, zeile[0], runde_text(k.runde->nummer), gross);
    const QString rechts = k.tisch ? QStringLiteral("Tisch %1").arg(k.tisch->nummer) : QStringLiteral("Freilos");
    satz().schreiben(p, zeile[1], rechts, gross, Qt::AlignRight | Qt::AlignVCenter);
    return h1 + h2 + satz().mm(luecke_mm);
}

// Seat, number and name: beside a report code the row is shorter, and "Platz 4" and "280" must
// still stand on one line.
std::vector<QRectF> Tischkarten::sitzzellen(const QRectF& zeile, const QFont& nummer_f) const {
    // Measured for max_spieler rather than for the number in the row, so that the columns of rows
    // of equal width do not shift from one player to the next.
    const double luft = satz().mm(zellen_luft_mm);
    return zellen(zeile, sitz_spalten,
                  {satz().einzeilig_breite(satz().schrift(team_schrift), QStringLiteral("Platz 4")) + luft,
                   satz().einzeilig_breite(nummer_f, QString::number(max_spieler)) + luft, 0});
}

// The square of a team's report code at the right of the team's first rows, which start at zeile's top.
QRectF Tischkarten::team_code_feld(const QRectF& zeile) const {
    const double hoehe = satz().mm(team_zeile_mm) + 2 * satz().mm(sitz_zeile_mm);
    const double seite = std::min(satz().mm(team_code_mm), hoehe);
    return QRectF(zeile.right() - seite, zeile.top() + (hoehe - seite) / 2, seite, seite);
}

// "Team A (Platz 1 + 2)" and the two seats with number and name, left of the team's code when it
// has one; the height it took.
double Tischkarten::team_malen(QPainter& p, QRectF zeile, const Tischdaten& t, int erster_sitz, bool mit_code) const {
    const double th = satz().mm(team_zeile_mm), sh = satz().mm(sitz_zeile_mm);
    const QString team = QStringLiteral("Team %1 (Platz %2 + %3)").arg(QChar(team_von(erster_sitz))).arg(erster_sitz).arg(erster_sitz + 1);
    if (mit_code) zeile.setRight(team_code_feld(zeile).left() - satz().mm(luecke_mm));
    satz().schreiben(p, QRectF(zeile.left(), zeile.top(), zeile.width(), th), team, satz().schrift(team_schrift, true));
    const QFont name_f = satz().schrift(name_schrift), nummer_f = satz().schrift(name_schrift, true);
    double y = zeile.top() + th;
    for (int s = erster_sitz; s <= erster_sitz + 1; ++s) {
        const int nummer = t.sitz[static_cast<std::size_t>(s - 1)];
        // A long name wraps and its row grows: the line below never runs through it.
        const double breite = sitzzellen(QRectF(zeile.left(), y, zeile.width(), sh), nummer_f)[2].width();
        const QRectF r(zeile.left(), y, zeile.width(), satz().hoehe(name(nummer), name_f, breite, sh, name_mindestschrift));
        const auto z = sitzzellen(r, nummer_f);
        satz().schreiben(p, z[0], QStringLiteral("Platz %1").arg(s), satz().schrift(team_schrift));
        satz().schreiben(p, z[1], QString::number(nummer), nummer_f);
        satz().schreiben(p, z[2], name(nummer), name_f, Qt::AlignLeft | Qt::AlignVCenter, name_mindestschrift);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        y = r.bottom();
    }
    return y - zeile.top();
}

// One line per game, as many as the tournament sets (the same on every paper and printer), then
// the sums; rows lower where the card has less room; a known result stands in the sums.
void Tischkarten::spielraster_malen(QPainter& p, const QRectF& feld, const Tischdaten& t) const {
    const int spiele = u().spielzeilen;
    // The 2 stands for the head and the sum row. With 12 games, 70 mm give 70 / 14 = 5 mm a row;
    // from 98 mm on, rows keep their full 7 mm.
    const double zh = std::min(satz().mm(raster_zeile_mm), feld.height() / (spiele + 2));
    const QFont f = satz().schrift(raster_schrift), fett = satz().schrift(raster_schrift, true);
    QPen duenn(Qt::black);
    duenn.setWidthF(satz().mm(linie_mm));
    p.setPen(duenn);
    const auto zeile = [&](int i) { return QRectF(feld.left(), feld.top() + i * zh, feld.width(), zh); };
    const auto kopf = zellen(zeile(0), raster_spalten);
    satz().schreiben(p, kopf[0], QStringLiteral("Spiel"), fett, Qt::AlignCenter);
    satz().schreiben(p, kopf[1], QStringLiteral("Team A"), fett, Qt::AlignCenter);
    satz().schreiben(p, kopf[2], QStringLiteral("Team B"), fett, Qt::AlignCenter);
    for (int i = 1; i <= spiele; ++i)
        satz().schreiben(p, zellen(zeile(i), raster_spalten)[0], QString::number(i), f, Qt::AlignCenter);
    // The grid as lines: one per row and column rather than four per cell.
    const double oben = zeile(1).top(), unten = zeile(spiele + 1).top();
    // spiele + 1 lines, from the top of game 1 to the top of the sum row. The uprights below span
    // the same stretch, so the head row has no lines of its own.
    for (int i = 1; i <= spiele + 1; ++i) p.drawLine(QPointF(feld.left(), zeile(i).top()), QPointF(feld.right(), zeile(i).top()));
    for (const QRectF& c : kopf) p.drawLine(QPointF(c.left(), oben), QPointF(c.left(), unten));
    p.drawLine(QPointF(feld.right(), oben), QPointF(feld.right(), unten));
    const auto summe = zellen(zeile(spiele + 1), raster_spalten);
    satz().schreiben(p, summe[0], QStringLiteral("Summe"), fett, Qt::AlignCenter);
    // Without a result both sum cells stay blank.
    if (t.ergebnis) {
        satz().schreiben(p, summe[1], QString::number(t.ergebnis->a), fett, Qt::AlignCenter);
        satz().schreiben(p, summe[2], QString::number(t.ergebnis->b), fett, Qt::AlignCenter);
    }
    // Drawn after the grid, so the 0.5 mm frames lie over the 0.2 mm line they share with it.
    for (const QRectF& c : summe) rahmen(p, c, dicke_linie_mm);
}

void Tischkarten::unterschriften_malen(QPainter& p, const QRectF& feld) const {
    const double kh = satz().mm(unterschrift_kopf_mm), zh = satz().mm(unterschrift_zeile_mm);
    const QFont f = satz().schrift(team_schrift);
    satz().schreiben(p, QRectF(feld.left(), feld.top(), feld.width(), kh), QStringLiteral("Unterschriften:"),
                     satz().schrift(team_schrift, true), Qt::AlignLeft | Qt::AlignBottom);
    for (int i = 0; i < unterschrift_zeilen * 2; ++i) {
        const QRectF zeile(feld.left(), feld.top() + kh + (i / 2) * zh, feld.width(), zh);
        // i / 2 is the line and i % 2 the half: seats 1 and 2 share the first line, 3 and 4 the
        // second. Each half gives up 2.5 mm on its right, so that the two strokes do not run into
        // one.
        const QRectF r = zellen(zeile, {1, 1})[static_cast<std::size_t>(i % 2)].adjusted(0, 0, -satz().mm(luecke_mm), 0);
        satz().schreiben(p, r, QStringLiteral("Platz %1").arg(i + 1), f, Qt::AlignLeft | Qt::AlignBottom);
        // The stroke starts a third of the way in, which leaves the first third to the label.
        p.drawLine(QPointF(r.left() + r.width() / 3, r.bottom()), r.bottomRight());
    }
}

void Tischkarten::freilose_malen(QPainter& p, QRectF feld, const Rundenplan& r) const {
    const double sh = satz().mm(sitz_zeile_mm);
    satz().schreiben(p, QRectF(feld.left(), feld.top(), feld.width(), sh), QStringLiteral("Spieler mit Freilos:"),
                     satz().schrift(team_schrift, true));
    const QFont name_f = satz().schrift(name_schrift), nummer_f = satz().schrift(name_schrift, true);
    for (std::size_t i = 0; i < r.freilose.size(); ++i) {
        // The heading takes the first line, so the player at index i stands i + 1 lines down: the
        // first 6 mm below the top, the second 12 mm.
        const auto z = zellen(QRectF(feld.left(), feld.top() + (static_cast<double>(i) + 1) * sh, feld.width(), sh), {10, 76});
        satz().schreiben(p, z[0], QString::number(r.freilose[i]), nummer_f);
        satz().schreiben(p, z[1], name(r.freilose[i]), name_f);
    }
}

}  // namespace vemdo
