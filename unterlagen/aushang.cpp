// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/aushang.h"

#include "unterlagen/qr_hinweis.h"

#include <QPainter>

#include <algorithm>

namespace vemdo {

namespace {

constexpr double kopf_schrift = 22.0, tisch_schrift = 18.0, name_schrift = 13.0, team_schrift = 9.0;
constexpr double luecke_mm = 2.0, linie_mm = 0.3;
// Tisch, Team A, Team B
const std::vector<double> spalten{26, 80, 80};

QString kopf(int runde, int teil, int teile) {
    QString t = runde_text(runde) + QStringLiteral(" – Tischplan");
    if (teile > 1) t += QStringLiteral(" (%1/%2)").arg(teil + 1).arg(teile);
    return t;
}

}  // namespace

Aushang::Aushang(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz)
    : Dokument(u, satz) {
    const double team = satz.zeilenhoehe(satz.schrift(team_schrift, true));
    zeilen_hoehe_ = team + 2 * satz.zeilenhoehe(satz.schrift(name_schrift)) + satz.mm(luecke_mm);
    je_seite_ = std::max(1, static_cast<int>(ohne_adressleiste(satz, unter_ueberschrift(kopf_schrift), u.netzadresse).height() / zeilen_hoehe_));
    const std::size_t je = static_cast<std::size_t>(je_seite_);
    for (const Rundenplan* r : runden) {
        const int teile = std::max(1, static_cast<int>((zeilen(*r) + je - 1) / je));
        for (int t = 0; t < teile; ++t) seiten_.push_back({r, static_cast<std::size_t>(t) * je, t, teile});
    }
}

void Aushang::seite_malen(QPainter& p, int seite) const {
    if (seiten_.empty()) return hinweis_malen(p, QStringLiteral("Keine Runde ausgelost."));
    const Seite& s = seiten_[static_cast<std::size_t>(seite)];
    ueberschrift(p, kopf(s.runde->nummer, s.teil, s.teile), kopf_schrift);
    adressleiste_malen(p, satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
    const QRectF f = ohne_adressleiste(satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
    QPen stift(Qt::black);
    stift.setWidthF(satz().mm(linie_mm));
    p.setPen(stift);
    for (int k = 0; k < je_seite_; ++k) {
        const std::size_t i = s.erster + static_cast<std::size_t>(k);
        if (i >= zeilen(*s.runde)) break;
        const QRectF zeile(f.left(), f.top() + k * zeilen_hoehe_, f.width(), zeilen_hoehe_);
        p.drawLine(zeile.topLeft(), zeile.topRight());
        if (i < s.runde->tische.size()) tisch_malen(p, zeile, s.runde->tische[i]);
        else freilose_malen(p, zeile, *s.runde);
    }
}

void Aushang::tisch_malen(QPainter& p, const QRectF& zeile, const Tischdaten& t) const {
    const auto z = zellen(zeile, spalten);
    satz().schreiben(p, z[0], QStringLiteral("Tisch %1").arg(t.nummer), satz().schrift(tisch_schrift, true));
    const QFont team = satz().schrift(team_schrift, true), name_f = satz().schrift(name_schrift);
    const double th = satz().zeilenhoehe(team), nh = satz().zeilenhoehe(name_f);
    for (int seite = 0; seite < 2; ++seite) {
        const QRectF c = z[static_cast<std::size_t>(1 + seite)];
        const int erster = 1 + 2 * seite;
        satz().schreiben(p, QRectF(c.left(), c.top(), c.width(), th),
                         QStringLiteral("Team %1 (Platz %2 + %3)").arg(QChar(team_von(erster))).arg(erster).arg(erster + 1), team);
        for (int s = 0; s < 2; ++s)
            satz().schreiben(p, QRectF(c.left(), c.top() + th + s * nh, c.width(), nh),
                             spieler_text(t.sitz[static_cast<std::size_t>(erster - 1 + s)]), name_f);
    }
}

void Aushang::freilose_malen(QPainter& p, const QRectF& zeile, const Rundenplan& r) const {
    const auto z = zellen(zeile, {spalten[0], spalten[1] + spalten[2]});
    satz().schreiben(p, z[0], QStringLiteral("Freilos"), satz().schrift(tisch_schrift, true));
    QStringList namen;
    for (const int f : r.freilose) namen << spieler_text(f);
    satz().schreiben(p, z[1], namen.join(QStringLiteral(", ")), satz().schrift(name_schrift));
}

}  // namespace vemdo
