// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/laufzettel.h"

#include "unterlagen/qr_hinweis.h"

#include <QPainter>

#include <algorithm>

namespace vemdo {

namespace {

// Turns round plans into player slips in two stages that share their geometry. The constructor
// looks up who sits where in the chosen rounds, measures a slip for each player it keeps and cuts
// the list of slips into pages. Painting measures nothing anew: it walks a page's range of slips
// and places rows by the stored heights. Measuring and painting therefore have to use the same
// fonts, column shares and margins, or wrapped names would run out of their rows.
constexpr double rand_mm = 4.0;
constexpr double kopf_schrift = 14.0, klein_schrift = 8.0, zeilen_schrift = 9.0;
constexpr double zeile_mm = 5.0, luecke_mm = 2.0, dicke_linie_mm = 0.4;
// Runde, Tisch, Platz, Team, Partner, Gegner, Gegner, Punkte
const std::vector<double> spalten{11, 11, 11, 11, 42, 38, 38, 24};
// The order has to match spalten and spaltentitel, because these values index the cells built from
// them.
enum Spalte : std::size_t { s_runde, s_tisch, s_platz, s_team, s_partner, s_gegner1, s_gegner2, s_punkte };
const char* const spaltentitel[] = {"Runde", "Tisch", "Platz", "Team", "Partner", "Gegner", "Gegner", "Punkte"};
constexpr std::size_t schmale_spalten = 4;   // Runde to Team: as wide as their heads at least
constexpr double kopf_luft_mm = 1.0;

QFont kopf_font(const Satz& satz) { return satz.schrift(klein_schrift, true); }

// The table's columns in a row: the narrow ones never narrower than their heads, so that a
// row shortened by the address's code splits no head; the names share the rest.
std::vector<QRectF> tabellenspalten(const Satz& satz, const QRectF& zeile) {
    // The narrow columns share one width, the largest any of them needs. With shares adding up to
    // 186, a row 186 mm wide gives them 11 mm each if no head is wider; the 142 mm left split into
    // 42, 38, 38 and 24.
    double gesamt = 0, schmal = 0;
    for (const double a : spalten) gesamt += a;
    for (std::size_t i = 0; i < schmale_spalten; ++i) schmal = std::max(schmal, zeile.width() * spalten[i] / gesamt);
    for (std::size_t i = 0; i < schmale_spalten; ++i)
        schmal = std::max(schmal, satz.einzeilig_breite(kopf_font(satz), QString::fromLatin1(spaltentitel[i])) + satz.mm(kopf_luft_mm));
    double breit = 0;
    for (std::size_t i = schmale_spalten; i < spalten.size(); ++i) breit += spalten[i];
    // When the heads alone fill a very short row the rest would be negative; zero keeps the shares
    // valid.
    const double rest = std::max(0.0, zeile.width() - schmale_spalten * schmal);
    std::vector<double> anteile(schmale_spalten, schmal);
    for (std::size_t i = schmale_spalten; i < spalten.size(); ++i) anteile.push_back(rest * spalten[i] / breit);
    return zellen(zeile, anteile);
}

}  // namespace

Laufzettel::Laufzettel(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz)
    : Dokument(u, satz), runden_(runden) {
    // One map per chosen round, at the same index as in runden_. The maps hold pointers to the
    // plans' tables, so the plans have to outlive this object.
    for (const Rundenplan* r : runden_) {
        auto& m = plaetze_.emplace_back();
        for (const Tischdaten& t : r->tische)
            for (int s = 1; s <= sitze_am_tisch; ++s) m[t.sitz[static_cast<std::size_t>(s - 1)]] = {&t, s};
        // An entry without a table marks the bye; a player with no entry at all was not drawn.
        // Coming after the seats, it replaces a seat of the same number.
        for (const int f : r->freilose) m[f] = {};
    }
    // With no round chosen there is nothing to filter by, so every player gets a slip, which then
    // has just the table's head.
    const auto sitzt = [this](const Spielerdaten& t) {
        return plaetze_.empty() || std::any_of(plaetze_.begin(), plaetze_.end(), [&t](const auto& m) { return m.contains(t.nummer); });
    };
    for (const Spielerdaten& t : u.spieler)
        if (sitzt(t)) spieler_.push_back(&t);
    std::vector<double> hoehen;
    // masse_ and spieler_ run in parallel: the same index means the same slip.
    for (const Spielerdaten* t : spieler_) {
        masse_.push_back(messen(*t));
        hoehen.push_back(masse_.back().hoehe);
    }
    const double seite = satz.flaeche().height();
    // Pages are half-open ranges that join without gaps. With one column, the last end returned is
    // the page's end; it has to lie beyond von, even for a slip taller than the page, or the loop
    // would not advance.
    for (std::size_t von = 0; von < hoehen.size();) {
        const std::size_t bis = abschnitte(hoehen, von, hoehen.size(), seite, 1).back();
        seiten_.emplace_back(von, bis);
        von = bis;
    }
}

// At least one page, so that a document without slips can still show its notice.
int Laufzettel::seitenzahl() const { return std::max(1, static_cast<int>(seiten_.size())); }

QString Laufzettel::kopftext(const Spielerdaten& t) const {
    const QString verein = t.verein.empty() ? QString() : QStringLiteral(" (") + als_qstring(t.verein) + u')';
    return name(t.nummer) + verein;
}

// Three outcomes: nothing if the player is not in this round, a null tisch for a bye, otherwise
// table and seat.
std::optional<Laufzettel::Sitzplatz> Laufzettel::platz(std::size_t runde, int spieler) const {
    const auto it = plaetze_[runde].find(spieler);
    if (it == plaetze_[runde].end()) return std::nullopt;
    return it->second;
}

// With an address set, the row ends early to leave the right side to the code. Measuring and
// painting both come through here, so names wrap at the same width in both.
QRectF Laufzettel::tabellenzeile(const QRectF& feld, double oben) const {
    QRectF z(feld.left(), oben, feld.width(), satz().mm(zeile_mm));
    if (!u().netzadresse.empty()) z.setRight(z.right() - satz().mm(wo_sitze_ich_breite_mm) - satz().mm(luecke_mm));
    return z;
}

// Repeats the geometry of zettel_malen without painting. Only widths count here, so the top edge
// is simply 0; the side margins are those seite_malen takes off.
Laufzettel::Masse Laufzettel::messen(const Spielerdaten& t) const {
    const double rand = satz().mm(rand_mm), zh = satz().mm(zeile_mm);
    const QRectF feld = satz().flaeche().adjusted(rand, 0, -rand, 0);
    Masse m;
    const QFont kopf = satz().schrift(kopf_schrift, true);
    const double kh = satz().zeilenhoehe(kopf);
    const auto oben = zellen(QRectF(feld.left(), 0, feld.width(), kh), {12, 118, 56});
    m.kopf = satz().hoehe(kopftext(t), satz().schrift(kopf_schrift), oben[1].width(), kh);
    const auto z = tabellenspalten(satz(), tabellenzeile(feld, 0));
    const QFont f = satz().schrift(zeilen_schrift);
    // Starts with the head row. A player with byes in all of three rounds gets a table of 4 × 5 =
    // 20 mm.
    double tabelle = zh;
    for (std::size_t r = 0; r < runden_.size(); ++r) {
        // A bye or an undrawn round keeps one line; a seated round grows to the tallest of its
        // three name cells.
        double h = zh;
        if (const auto sp = platz(r, t.nummer); sp && sp->tisch) {
            // Seats count from 1, the table's array from 0.
            const auto auf = [&](int sitz) { return sp->tisch->sitz[static_cast<std::size_t>(sitz - 1)]; };
            const auto gegner = gegner_sitze(sp->sitz);
            h = std::max({satz().hoehe(spieler_text(auf(partner_sitz(sp->sitz))), f, z[s_partner].width(), zh),
                          satz().hoehe(spieler_text(auf(gegner[0])), f, z[s_gegner1].width(), zh),
                          satz().hoehe(spieler_text(auf(gegner[1])), f, z[s_gegner2].width(), zh)});
        }
        m.zeilen.push_back(h);
        tabelle += h;
    }
    if (!u().netzadresse.empty()) tabelle = std::max(tabelle, satz().mm(kleiner_code_mm));  // room for the address's code
    // The margins are part of the height, so slips can be stacked without a gap between them.
    m.hoehe = m.kopf + satz().mm(luecke_mm) + tabelle + 2 * rand;
    return m;
}

// The check for no slips has to come first: seiten_ is empty then and must not be indexed.
void Laufzettel::seite_malen(QPainter& p, int seite) const {
    if (spieler_.empty()) return hinweis_malen(p, QStringLiteral("Keine Spieler."));
    const QRectF f = satz().flaeche();
    const double rand = satz().mm(rand_mm);
    double y = f.top();
    const auto [von, bis] = seiten_[static_cast<std::size_t>(seite)];
    for (std::size_t i = von; i < bis; ++i) {
        const QRectF feld(f.left(), y, f.width(), masse_[i].hoehe);
        y += masse_[i].hoehe;
        // The line lies on the border shared by two slips; the first slip has the page's edge
        // above it and needs none.
        if (i > von) schnittlinie(p, feld.topLeft(), feld.topRight());
        zettel_malen(p, feld.adjusted(rand, rand, -rand, -rand), *spieler_[i], masse_[i]);
    }
}

void Laufzettel::zettel_malen(QPainter& p, const QRectF& feld, const Spielerdaten& t, const Masse& m) const {
    const QFont kopf = satz().schrift(kopf_schrift, true);
    const double kh = satz().zeilenhoehe(kopf);
    const auto oben = zellen(QRectF(feld.left(), feld.top(), feld.width(), m.kopf), {12, 118, 56});
    // Number and tournament name get a box of one line's height, so they stay beside the first
    // line when the player's name wraps; the name gets the full m.kopf.
    satz().schreiben(p, QRectF(oben[0].topLeft(), QSizeF(oben[0].width(), kh)), QString::number(t.nummer), kopf);
    satz().schreiben(p, oben[1], kopftext(t), satz().schrift(kopf_schrift));
    satz().schreiben(p, QRectF(oben[2].topLeft(), QSizeF(oben[2].width(), kh)), als_qstring(u().turniername), satz().schrift(klein_schrift),
                     Qt::AlignRight | Qt::AlignVCenter);
    QRectF kopfzeile = tabellenzeile(feld, feld.top() + m.kopf + satz().mm(luecke_mm));
    if (!u().netzadresse.empty()) {
        const double breite = satz().mm(wo_sitze_ich_breite_mm);
        // From the table's top to the slip's inner bottom is just the table height that messen
        // reserved, which is at least the code's size.
        wo_sitze_ich_malen(p, satz(), QRectF(feld.right() - breite, kopfzeile.top(), breite, feld.bottom() - kopfzeile.top()), u().netzadresse);
    }
    const auto k = tabellenspalten(satz(), kopfzeile);
    for (std::size_t i = 0; i < k.size(); ++i) satz().schreiben(p, k[i], QString::fromLatin1(spaltentitel[i]), kopf_font(satz()));
    p.drawLine(kopfzeile.bottomLeft(), kopfzeile.bottomRight());
    double y = kopfzeile.bottom();
    for (std::size_t r = 0; r < runden_.size(); ++r) {
        zeile_malen(p, QRectF(kopfzeile.left(), y, kopfzeile.width(), m.zeilen[r]), r, t.nummer);
        y += m.zeilen[r];
    }
}

// The round's number and the rule below are drawn before the seat is looked up, so a round without
// this player still shows as an empty row.
void Laufzettel::zeile_malen(QPainter& p, const QRectF& zeile, std::size_t runde, int spieler) const {
    const auto z = tabellenspalten(satz(), zeile);
    const QFont f = satz().schrift(zeilen_schrift);
    satz().schreiben(p, z[s_runde], QString::number(runden_[runde]->nummer), satz().schrift(zeilen_schrift, true));
    p.drawLine(zeile.bottomLeft(), zeile.bottomRight());
    const auto gefunden = platz(runde, spieler);
    if (!gefunden) return;  // not drawn in this round
    const Sitzplatz& sp = *gefunden;
    if (!sp.tisch) {
        // The word spans the cells from table to second opponent; returning here leaves a bye
        // without a points box.
        satz().schreiben(p, z[s_tisch].united(z[s_gegner2]), QStringLiteral("Freilos"), satz().schrift(zeilen_schrift, true));
        return;
    }
    const auto auf = [&](int sitz) { return sp.tisch->sitz[static_cast<std::size_t>(sitz - 1)]; };
    satz().schreiben(p, z[s_tisch], QString::number(sp.tisch->nummer), f);
    satz().schreiben(p, z[s_platz], QString::number(sp.sitz), f);
    satz().schreiben(p, z[s_team], QString(QChar(team_von(sp.sitz))), f);
    satz().schreiben(p, z[s_partner], spieler_text(auf(partner_sitz(sp.sitz))), f);
    const auto gegner = gegner_sitze(sp.sitz);
    satz().schreiben(p, z[s_gegner1], spieler_text(auf(gegner[0])), f);
    satz().schreiben(p, z[s_gegner2], spieler_text(auf(gegner[1])), f);
    const double innen = satz().mm(luecke_mm) / 2;
    // The box takes the fixed line height, not the row's, so it keeps its size at the top of a row
    // that has grown. With 1 mm taken off each side it is 5 − 2 = 3 mm high.
    const QRectF punkte(z[s_punkte].left(), zeile.top(), z[s_punkte].width(), satz().mm(zeile_mm));
    rahmen(p, punkte.adjusted(innen, innen, -innen, -innen), dicke_linie_mm);
}

}  // namespace vemdo
