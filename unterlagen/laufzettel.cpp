// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/laufzettel.h"

#include "unterlagen/qr_hinweis.h"

#include <QPainter>

#include <algorithm>

namespace vemdo {

namespace {

constexpr double rand_mm = 4.0;
constexpr double kopf_schrift = 14.0, klein_schrift = 8.0, zeilen_schrift = 9.0;
constexpr double zeile_mm = 5.0, luecke_mm = 2.0, dicke_linie_mm = 0.4;
// Runde, Tisch, Platz, Team, Partner, Gegner, Gegner, Punkte
const std::vector<double> spalten{11, 11, 11, 11, 42, 38, 38, 24};
enum Spalte : std::size_t { s_runde, s_tisch, s_platz, s_team, s_partner, s_gegner1, s_gegner2, s_punkte };

}  // namespace

Laufzettel::Laufzettel(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz)
    : Dokument(u, satz), runden_(runden) {
    for (const Rundenplan* r : runden_) {
        auto& m = plaetze_.emplace_back();
        for (const Tischdaten& t : r->tische)
            for (int s = 1; s <= sitze_am_tisch; ++s) m[t.sitz[static_cast<std::size_t>(s - 1)]] = {&t, s};
        for (const int f : r->freilose) m[f] = {};
    }
    const auto sitzt = [this](const Spielerdaten& t) {
        return plaetze_.empty() || std::any_of(plaetze_.begin(), plaetze_.end(), [&t](const auto& m) { return m.contains(t.nummer); });
    };
    for (const Spielerdaten& t : u.spieler)
        if (sitzt(t)) spieler_.push_back(&t);
    const double kopf = satz.zeilenhoehe(satz.schrift(kopf_schrift, true)) + satz.mm(luecke_mm);
    double tabelle = satz.mm(zeile_mm) * static_cast<double>(runden_.size() + 1);
    if (!u.netzadresse.empty()) tabelle = std::max(tabelle, satz.mm(kleiner_code_mm));  // room for the address's code
    zettel_hoehe_ = kopf + tabelle + 2 * satz.mm(rand_mm);
    je_seite_ = std::max(1, static_cast<int>(satz.flaeche().height() / zettel_hoehe_));
}

int Laufzettel::seitenzahl() const {
    const int n = static_cast<int>(spieler_.size());
    return std::max(1, (n + je_seite_ - 1) / je_seite_);
}

void Laufzettel::seite_malen(QPainter& p, int seite) const {
    if (spieler_.empty()) return hinweis_malen(p, QStringLiteral("Keine Spieler."));
    const QRectF f = satz().flaeche();
    const double rand = satz().mm(rand_mm);
    for (int k = 0; k < je_seite_; ++k) {
        const std::size_t i = static_cast<std::size_t>(seite) * static_cast<std::size_t>(je_seite_) + static_cast<std::size_t>(k);
        if (i >= spieler_.size()) break;
        const QRectF feld(f.left(), f.top() + k * zettel_hoehe_, f.width(), zettel_hoehe_);
        if (k > 0) schnittlinie(p, feld.topLeft(), feld.topRight());
        zettel_malen(p, feld.adjusted(rand, rand, -rand, -rand), *spieler_[i]);
    }
}

void Laufzettel::zettel_malen(QPainter& p, const QRectF& feld, const Spielerdaten& t) const {
    const QFont kopf = satz().schrift(kopf_schrift, true);
    const double kh = satz().zeilenhoehe(kopf);
    const auto oben = zellen(QRectF(feld.left(), feld.top(), feld.width(), kh), {12, 118, 56});
    satz().schreiben(p, oben[0], QString::number(t.nummer), kopf);
    const QString verein = t.verein.empty() ? QString() : QStringLiteral(" (") + als_qstring(t.verein) + u')';
    satz().schreiben(p, oben[1], als_qstring(t.name) + verein, satz().schrift(kopf_schrift));
    satz().schreiben(p, oben[2], als_qstring(u().turniername), satz().schrift(klein_schrift), Qt::AlignRight | Qt::AlignVCenter);
    const double zh = satz().mm(zeile_mm);
    QRectF kopfzeile(feld.left(), feld.top() + kh + satz().mm(luecke_mm), feld.width(), zh);
    if (!u().netzadresse.empty()) {
        const double breite = satz().mm(wo_sitze_ich_breite_mm);
        wo_sitze_ich_malen(p, satz(), QRectF(feld.right() - breite, kopfzeile.top(), breite, feld.bottom() - kopfzeile.top()), u().netzadresse);
        kopfzeile.setRight(kopfzeile.right() - breite - satz().mm(luecke_mm));
    }
    const QFont fett = satz().schrift(klein_schrift, true);
    const auto k = zellen(kopfzeile, spalten);
    const char* titel[] = {"Runde", "Tisch", "Platz", "Team", "Partner", "Gegner", "Gegner", "Punkte"};
    for (std::size_t i = 0; i < k.size(); ++i) satz().schreiben(p, k[i], QString::fromLatin1(titel[i]), fett);
    p.drawLine(kopfzeile.bottomLeft(), kopfzeile.bottomRight());
    for (std::size_t r = 0; r < runden_.size(); ++r)
        zeile_malen(p, kopfzeile.translated(0, static_cast<double>(r + 1) * zh), r, t.nummer);
}

void Laufzettel::zeile_malen(QPainter& p, const QRectF& zeile, std::size_t runde, int spieler) const {
    const auto z = zellen(zeile, spalten);
    const QFont f = satz().schrift(zeilen_schrift);
    satz().schreiben(p, z[s_runde], QString::number(runden_[runde]->nummer), satz().schrift(zeilen_schrift, true));
    p.drawLine(zeile.bottomLeft(), zeile.bottomRight());
    const auto it = plaetze_[runde].find(spieler);
    if (it == plaetze_[runde].end()) return;  // not drawn in this round
    const Sitzplatz& sp = it->second;
    if (!sp.tisch) {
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
    rahmen(p, z[s_punkte].adjusted(innen, innen, -innen, -innen), dicke_linie_mm);
}

}  // namespace vemdo
