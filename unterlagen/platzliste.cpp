// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/platzliste.h"

#include <QCollator>
#include <QLocale>
#include "unterlagen/qr_hinweis.h"

#include <QPainter>

#include <algorithm>

namespace vemdo {

namespace {

constexpr double kopf_schrift = 22.0;
constexpr double zeilenabstand = 1.3;  // row height per line height
constexpr double spalten_luecke_mm = 6.0;
constexpr double schritt = 1.0;
constexpr double kopf_anteil = 0.7;  // the column heads' size per the entries' size
constexpr double zahl_luft_mm = 2.5;
constexpr int zahl_spalten = 3;  // Nr., Tisch, Platz
constexpr qsizetype einheitliche_namen = 30;  // names up to this length share the list's size; longer ones shrink alone

// Name, Nr., Tisch, Platz across one column.
std::vector<QRectF> spalten(const QRectF& zeile, double zahl_breite) {
    const double name = zeile.width() - zahl_spalten * zahl_breite;
    std::vector<QRectF> z{QRectF(zeile.left(), zeile.top(), name, zeile.height())};
    for (int i = 0; i < zahl_spalten; ++i)
        z.emplace_back(zeile.left() + name + i * zahl_breite, zeile.top(), zahl_breite, zeile.height());
    return z;
}

QString kopf(int runde, int teil, int teile) {
    QString t = runde_text(runde) + QStringLiteral(" – Wer sitzt wo?");
    if (teile > 1) t += QStringLiteral(" (%1/%2)").arg(teil + 1).arg(teile);
    return t;
}

}  // namespace

std::vector<Platzeintrag> platzliste_eintraege(const Unterlagen& u, const Rundenplan& r) {
    std::vector<Platzeintrag> liste;
    for (const Tischdaten& t : r.tische)
        for (int s = 1; s <= sitze_am_tisch; ++s) liste.push_back({t.sitz[static_cast<std::size_t>(s - 1)], {}, t.nummer, s});
    for (const int f : r.freilose) liste.push_back({f, {}, 0, 0});
    for (Platzeintrag& e : liste)
        if (const Spielerdaten* t = u.spieler_nr(e.nummer)) e.name = als_qstring(t->name);
    // German order: umlauts beside their base letters, case second.
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    std::sort(liste.begin(), liste.end(), [&c](const Platzeintrag& a, const Platzeintrag& b) {
        const int v = c.compare(a.name, b.name);
        return v != 0 ? v < 0 : a.nummer < b.nummer;
    });
    return liste;
}

Platzliste::Platzliste(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz)
    : Dokument(u, satz), runden_(runden) {
    for (std::size_t i = 0; i < runden_.size(); ++i) {
        listen_.push_back(platzliste_eintraege(u, *runden_[i]));
        bilder_.push_back(setzen(listen_.back()));
        const std::size_t je_seite = static_cast<std::size_t>(bilder_.back().spalten * bilder_.back().zeilen);
        const int teile = std::max(1, static_cast<int>((listen_.back().size() + je_seite - 1) / je_seite));
        for (int t = 0; t < teile; ++t) seiten_.push_back({i, static_cast<std::size_t>(t) * je_seite, t, teile});
    }
}

// The largest type at which the round fits one page, in two or three columns, with every name of
// ordinary length on one line; at the smallest readable size the round takes more pages.
double Platzliste::zahl_breite(double punkte) const {
    const double zahl = satz().breite(satz().schrift(punkte, true), QStringLiteral("000"));
    const double kopf = satz().breite(satz().schrift(punkte * kopf_anteil, true), QStringLiteral("Platz"));
    return std::max(zahl, kopf) + satz().mm(zahl_luft_mm);
}

Platzliste::Satzbild Platzliste::setzen(const std::vector<Platzeintrag>& liste) const {
    const QRectF f = ohne_adressleiste(satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
    const double luecke = satz().mm(spalten_luecke_mm);
    const auto zeilen = [&](double pt) {
        return std::max(1, static_cast<int>(f.height() / (satz().zeilenhoehe(satz().schrift(pt)) * zeilenabstand)) - 1);
    };
    // Names too wide even for two columns at the smallest size shrink alone.
    Satzbild b{kleinste_lesbare_schrift, 2, zeilen(kleinste_lesbare_schrift), zahl_breite(kleinste_lesbare_schrift)};
    // Unhinted widths grow in proportion to the size: measured once, at the largest.
    double laengster_groesst = 0;
    for (const Platzeintrag& e : liste)
        if (e.name.size() <= einheitliche_namen)
            laengster_groesst = std::max(laengster_groesst, satz().breite(satz().schrift(groesste_schrift), e.name));
    for (double pt = groesste_schrift; pt >= kleinste_lesbare_schrift; pt -= schritt) {
        const double laengster = laengster_groesst * pt / groesste_schrift;
        const double zahlen = zahl_breite(pt);
        for (const int spalten_zahl : {2, 3}) {
            const double namen_breite = (f.width() - (spalten_zahl - 1) * luecke) / spalten_zahl - zahl_spalten * zahlen;
            if (laengster > namen_breite) continue;
            b = {pt, spalten_zahl, zeilen(pt), zahlen};
            if (liste.size() <= static_cast<std::size_t>(spalten_zahl * b.zeilen)) return b;
        }
    }
    return b;
}

void Platzliste::seite_malen(QPainter& p, int seite) const {
    if (seiten_.empty()) return hinweis_malen(p, QStringLiteral("Keine Runde ausgelost."));
    const Seite& s = seiten_[static_cast<std::size_t>(seite)];
    const Satzbild& b = bilder_[s.runde];
    const auto& liste = listen_[s.runde];
    ueberschrift(p, kopf(runden_[s.runde]->nummer, s.teil, s.teile), kopf_schrift);
    adressleiste_malen(p, satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
    const QRectF f = ohne_adressleiste(satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
    const double luecke = satz().mm(spalten_luecke_mm);
    const double sw = (f.width() - (b.spalten - 1) * luecke) / b.spalten;
    const QFont font = satz().schrift(b.punkte), fett = satz().schrift(b.punkte, true);
    const QFont klein = satz().schrift(b.punkte * kopf_anteil, true);
    const double zh = satz().zeilenhoehe(font) * zeilenabstand;
    // Columns fill top to bottom, then left to right, as one reads a list; a page not full
    // shares its entries evenly among the columns.
    const int auf_seite = static_cast<int>(std::min(liste.size() - s.erster, static_cast<std::size_t>(b.spalten * b.zeilen)));
    const int zeilen = (auf_seite + b.spalten - 1) / b.spalten;
    for (int sp = 0; sp < b.spalten; ++sp) {
        const QRectF kopfzeile(f.left() + sp * (sw + luecke), f.top(), sw, zh);
        const auto k = spalten(kopfzeile, b.zahl_breite);
        satz().schreiben(p, k[0], QStringLiteral("Name"), klein, Qt::AlignLeft | Qt::AlignBottom);
        satz().schreiben(p, k[1], QStringLiteral("Nr."), klein, Qt::AlignRight | Qt::AlignBottom);
        satz().schreiben(p, k[2], QStringLiteral("Tisch"), klein, Qt::AlignRight | Qt::AlignBottom);
        satz().schreiben(p, k[3], QStringLiteral("Platz"), klein, Qt::AlignRight | Qt::AlignBottom);
        p.drawLine(kopfzeile.bottomLeft(), kopfzeile.bottomRight());
        for (int z = 0; z < zeilen; ++z) {
            const std::size_t i = s.erster + static_cast<std::size_t>(sp * zeilen + z);
            if (i >= liste.size()) return;
            const Platzeintrag& e = liste[i];
            const auto c = spalten(kopfzeile.translated(0, (z + 1) * zh), b.zahl_breite);
            satz().schreiben(p, c[0], e.name, font);
            satz().schreiben(p, c[1], QString::number(e.nummer), font, Qt::AlignRight | Qt::AlignVCenter);
            if (e.tisch == 0) {
                satz().schreiben(p, c[2].united(c[3]), QStringLiteral("Freilos"), fett, Qt::AlignRight | Qt::AlignVCenter);
                continue;
            }
            satz().schreiben(p, c[2], QString::number(e.tisch), fett, Qt::AlignRight | Qt::AlignVCenter);
            satz().schreiben(p, c[3], QString::number(e.sitz), fett, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

}  // namespace vemdo
