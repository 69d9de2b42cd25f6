// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/platzliste.h"

#include "text/faltung.h"

#include "unterlagen/qr_hinweis.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace vemdo {

namespace {

// Turns each round into a sorted seat list and paints it. The layout is settled in the
// constructor: platzliste_eintraege sorts the entries, setzen picks type size and columns and
// measures the rows, and umbrechen cuts them into pages. listen_ and bilder_ share the index of
// runden_, while seiten_ holds the pages of all rounds one after another. Painting reuses the
// measured sizes, so both have to work with the same fonts, widths and listenflaeche.
constexpr double kopf_schrift = 22.0;
constexpr double zeilenabstand = 1.3;  // row height per line height
constexpr double spalten_luecke_mm = 6.0;
constexpr double schritt = 1.0;
constexpr double kopf_anteil = 0.7;  // the column heads' size per the entries' size
constexpr double zahl_luft_mm = 2.5;
constexpr int zahl_spalten = 3;  // Nr., Tisch, Platz
constexpr qsizetype einheitliche_namen = 30;  // names up to this length share the list's size; longer ones wrap
constexpr double buchstabengrenze = 0.75;  // a page ends where a letter ends once it is this full

// Name, Nr., Tisch, Platz across one column.
std::vector<QRectF> spalten(const QRectF& zeile, double zahl_breite) {
    // The name gets what three equal number cells leave over: in a row 90 wide with cells of 15 it
    // is 45 wide, and the cells start at 45, 60 and 75. namen_breite subtracts the same three
    // cells and has to change along with this.
    const double name = zeile.width() - zahl_spalten * zahl_breite;
    std::vector<QRectF> z{QRectF(zeile.left(), zeile.top(), name, zeile.height())};
    for (int i = 0; i < zahl_spalten; ++i)
        z.emplace_back(zeile.left() + name + i * zahl_breite, zeile.top(), zahl_breite, zeile.height());
    return z;
}

}  // namespace

std::vector<Platzeintrag> platzliste_eintraege(const Unterlagen& u, const Rundenplan& r) {
    std::vector<Platzeintrag> liste;
    for (const Tischdaten& t : r.tische)
        for (int s = 1; s <= sitze_am_tisch; ++s) liste.push_back({t.sitz[static_cast<std::size_t>(s - 1)], {}, t.nummer, s, {}});
    // Table 0 marks the bye; seite_malen tests for it to write "Freilos" in place of table and
    // seat.
    for (const int f : r.freilose) liste.push_back({f, {}, 0, 0, {}});
    std::vector<std::string> schluessel;
    for (Platzeintrag& e : liste) {
        const Spielerdaten* t = u.spieler_nr(e.nummer);
        // A number without player data keeps an empty name but still gets a key, so schluessel
        // stays parallel to liste.
        if (t) e.name = als_qstring(t->name);
        schluessel.push_back(sortierschluessel(t ? t->name : std::string(), u.namensfolge == Namensfolge::nachname));
        e.buchstabe = QString::fromStdString(anfangsbuchstabe(schluessel.back()));
    }
    // Indices are sorted rather than entries, because the keys lie in a vector of their own that
    // has to keep matching liste. Equal keys fall back to the player's number, which keeps the
    // order of namesakes fixed.
    std::vector<std::size_t> folge(liste.size());
    std::iota(folge.begin(), folge.end(), std::size_t{0});
    std::sort(folge.begin(), folge.end(), [&](std::size_t a, std::size_t b) {
        return schluessel[a] != schluessel[b] ? schluessel[a] < schluessel[b] : liste[a].nummer < liste[b].nummer;
    });
    std::vector<Platzeintrag> geordnet;
    for (const std::size_t i : folge) geordnet.push_back(liste[i]);
    return geordnet;
}

Platzliste::Platzliste(const Unterlagen& u, const std::vector<const Rundenplan*>& runden, const Satz& satz)
    : Dokument(u, satz), runden_(runden) {
    // setzen needs the sorted list, and umbrechen reads listen_ and bilder_ at i, so both must be
    // filled first. The plans are held as pointers that kopf still reads while painting: they must
    // not be null and must outlive this object.
    for (std::size_t i = 0; i < runden_.size(); ++i) {
        listen_.push_back(platzliste_eintraege(u, *runden_[i]));
        bilder_.push_back(setzen(listen_.back()));
        umbrechen(i);
    }
}

double Platzliste::zahl_breite(double punkte) const {
    const double zahl = satz().breite(satz().schrift(punkte, true), QStringLiteral("000"));
    const double kopf = satz().breite(satz().schrift(punkte * kopf_anteil, true), QStringLiteral("Platz"));
    return std::max(zahl, kopf) + satz().mm(zahl_luft_mm);
}

double Platzliste::spaltenbreite(int n) const {
    // n columns have n - 1 gaps: two columns on 186 mm get (186 - 6) / 2 = 90 mm each.
    return (listenflaeche().width() - (n - 1) * satz().mm(spalten_luecke_mm)) / n;
}

// The largest type from 24 points down to 20 at which every name of ordinary length stands on one
// line, in two columns where they fit, else in one; longer names wrap and their rows grow.
Platzliste::Satzbild Platzliste::setzen(const std::vector<Platzeintrag>& liste) const {
    // Unhinted widths grow in proportion to the size: measured once, at the largest.
    double laengster_groesst = 0;
    for (const Platzeintrag& e : liste)
        if (e.name.size() <= einheitliche_namen)
            laengster_groesst = std::max(laengster_groesst, satz().breite(satz().schrift(groesste_schrift), e.name));
    Satzbild b{kleinste_lesbare_schrift, 1, zahl_breite(kleinste_lesbare_schrift), 0, {}};
    bool gefunden = false;
    // Every size is tried with two columns before one column gets its turn, so two columns at 20
    // points win over one at 24.
    for (const int n : {2, 1}) {
        for (double pt = groesste_schrift; pt >= kleinste_lesbare_schrift && !gefunden; pt -= schritt) {
            b = {pt, n, zahl_breite(pt), 0, {}};
            // namen_breite reads the columns and number width from b, so b is filled before the
            // test. A name 120 wide at 24 points counts as 100 at 20, and 2 mm must remain beside
            // it.
            gefunden = laengster_groesst * pt / groesste_schrift <= namen_breite(b) - 2 * satz().mm(1);
        }
        if (gefunden) break;
    }
    if (!gefunden) b = {kleinste_lesbare_schrift, 1, zahl_breite(kleinste_lesbare_schrift), 0, {}};
    const QFont font = satz().schrift(b.punkte);
    const double zeile = satz().zeilenhoehe(font);
    b.zeile = zeile * zeilenabstand;
    // Each row adds the same air to its text: with a line height of 10, b.zeile is 13, and a name
    // whose text is 20 high gets a row of 23.
    for (const Platzeintrag& e : liste)
        b.hoehen.push_back(satz().hoehe(e.name, font, namen_breite(b), zeile, kleinste_lesbare_schrift) + b.zeile - zeile);
    return b;
}

// Pages of full columns; a page ends where a letter ends once it is well filled, and the last
// page of a round shares its rows evenly among its columns.
void Platzliste::umbrechen(std::size_t runde) {
    const Satzbild& b = bilder_[runde];
    const std::size_t n = listen_[runde].size();
    const auto& liste = listen_[runde];
    const double platz = listenflaeche().height() - b.zeile;  // below the column heads
    const std::size_t erste_seite = seiten_.size();
    for (std::size_t von = 0; von < n;) {
        std::size_t bis = abschnitte(b.hoehen, von, n, platz, b.spalten).back();
        if (bis < n && liste[bis - 1].buchstabe == liste[bis].buchstabe) {
            // Goes back to the first entry of the letter that the page end would split. If the
            // page holds entries 0 to 39 and the letter starts at 32, 32 of 40 reaches 0.75 and
            // the page ends there; if it starts at 28, the page stays full and the letter is
            // split. A letter that fills the page from von on is split too, as the page would
            // otherwise be empty.
            std::size_t grenze = bis - 1;
            while (grenze > von && liste[grenze - 1].buchstabe == liste[grenze].buchstabe) --grenze;
            if (grenze > von && static_cast<double>(grenze - von) >= buchstabengrenze * static_cast<double>(bis - von)) bis = grenze;
        }
        Seite s{runde, {}, 0, 0};
        std::size_t anfang = von;
        // bis may have moved back, so the columns are cut anew for the final range, with the
        // height that ausgeglichen gives.
        const double gleich = ausgeglichen(b.hoehen, von, bis, platz, b.spalten);
        for (const std::size_t ende : abschnitte(b.hoehen, von, bis, gleich, b.spalten)) {
            s.spalten.emplace_back(anfang, ende);
            anfang = ende;
        }
        seiten_.push_back(std::move(s));
        von = bis;
    }
    // The number of pages is known only once the whole round is cut; erste_seite keeps earlier
    // rounds' pages out of the count.
    const int teile = static_cast<int>(seiten_.size() - erste_seite);
    for (std::size_t i = erste_seite; i < seiten_.size(); ++i) {
        seiten_[i].teil = static_cast<int>(i - erste_seite);
        seiten_[i].teile = teile;
    }
}

QString Platzliste::kopf(const Seite& s) const {
    QString t = runde_text(runden_[s.runde]->nummer) + QStringLiteral(" – Wer sitzt wo?");
    if (s.teile <= 1) return t;
    const auto& liste = listen_[s.runde];
    // Column ranges exclude their end, hence the - 1 below. A page without entries would break
    // front() and back(); umbrechen makes none.
    const QString& von = liste[s.spalten.front().first].buchstabe;
    const QString& bis = liste[s.spalten.back().second - 1].buchstabe;
    t += QStringLiteral("  ") + (von == bis ? von : von + QStringLiteral(" – ") + bis);
    return t + QStringLiteral(" (%1/%2)").arg(s.teil + 1).arg(s.teile);
}

void Platzliste::seite_malen(QPainter& p, int seite) const {
    // seitenzahl reports one page even when there are none, and that page carries this hint.
    if (seiten_.empty()) return hinweis_malen(p, QStringLiteral("Keine Runde ausgelost."));
    const Seite& s = seiten_[static_cast<std::size_t>(seite)];
    const Satzbild& b = bilder_[s.runde];
    const auto& liste = listen_[s.runde];
    ueberschrift(p, kopf(s), kopf_schrift);
    adressleiste_malen(p, satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
    const QRectF f = listenflaeche();
    const double luecke = satz().mm(spalten_luecke_mm);
    const double sw = spaltenbreite(b.spalten);
    const QFont font = satz().schrift(b.punkte), fett = satz().schrift(b.punkte, true);
    const QFont klein = satz().schrift(b.punkte * kopf_anteil, true);
    constexpr int rechts = Qt::AlignRight | Qt::AlignVCenter;
    for (std::size_t sp = 0; sp < s.spalten.size(); ++sp) {
        const QRectF kopfzeile(f.left() + static_cast<double>(sp) * (sw + luecke), f.top(), sw, b.zeile);
        const auto k = spalten(kopfzeile, b.zahl_breite);
        satz().schreiben(p, k[0], QStringLiteral("Name"), klein, Qt::AlignLeft | Qt::AlignBottom);
        satz().schreiben(p, k[1], QStringLiteral("Nr."), klein, Qt::AlignRight | Qt::AlignBottom);
        satz().schreiben(p, k[2], QStringLiteral("Tisch"), klein, Qt::AlignRight | Qt::AlignBottom);
        satz().schreiben(p, k[3], QStringLiteral("Platz"), klein, Qt::AlignRight | Qt::AlignBottom);
        p.drawLine(kopfzeile.bottomLeft(), kopfzeile.bottomRight());
        double y = kopfzeile.bottom();
        for (std::size_t i = s.spalten[sp].first; i < s.spalten[sp].second; ++i) {
            const Platzeintrag& e = liste[i];
            const auto c = spalten(QRectF(kopfzeile.left(), y, sw, b.hoehen[i]), b.zahl_breite);
            y += b.hoehen[i];
            satz().schreiben(p, c[0], e.name, font, Qt::AlignLeft | Qt::AlignVCenter, kleinste_lesbare_schrift);
            satz().schreiben(p, c[1], QString::number(e.nummer), font, rechts);
            if (e.tisch == 0) {
                // The word spans the table and seat cells together, being too long for a cell
                // measured for three digits.
                satz().schreiben(p, c[2].united(c[3]), QStringLiteral("Freilos"), fett, rechts, kleinste_lesbare_schrift);
                continue;
            }
            satz().schreiben(p, c[2], QString::number(e.tisch), fett, rechts);
            satz().schreiben(p, c[3], QString::number(e.sitz), fett, rechts);
        }
    }
}

// Layout and painting both take their area from here. Without an address the strip has no height
// and the list gains its room.
QRectF Platzliste::listenflaeche() const {
    return ohne_adressleiste(satz(), unter_ueberschrift(kopf_schrift), u().netzadresse);
}

}  // namespace vemdo
