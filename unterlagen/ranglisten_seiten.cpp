// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/ranglisten_seiten.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vemdo {

namespace {

constexpr double kopf_schrift = 18.0, zeilen_schrift = 9.0, runden_schrift = 8.0;
constexpr double zeilenabstand = 1.35;
constexpr double runden_spalte_mm = 7.5;  // room for "-900" or "1234" at 8 points
// Platz ("278.–280."), Nr., Name, Verein, Siegp., Spielp., Siege; the rounds take the rest.
const std::vector<double> spalten{17, 8, 41, 28, 12, 14, 10};
// Must stay the sum of spalten, 130, which leaves 56 of the 186 mm for the rounds.
constexpr double feste_mm = 17 + 8 + 41 + 28 + 12 + 14 + 10;
constexpr std::size_t erste_zahl_spalte = 4;  // the columns from here on are right-aligned numbers
constexpr double breite_bezug_mm = 186.0;  // the widths above are for this width

}  // namespace

// The steps build on each other: rounds per line, lines per row, line height, wrapping, and last
// the rows per page. Painting only reads the results, so every page uses the same grid.
Ranglistenseiten::Ranglistenseiten(const Unterlagen& u, int nach_runde, const Satz& satz)
    : Dokument(u, satz), stand_(u.rangliste_nach(nach_runde)) {
    const double block = satz.flaeche().width() * (1 - feste_mm / breite_bezug_mm);
    // At 186 mm the block is 56 mm and holds 7 rounds. At least 1, since the next step divides by
    // it.
    runden_je_zeile_ = std::max(1, static_cast<int>(block / satz.mm(runden_spalte_mm)));
    const int runden = stand_.nach_runde;
    // Rounded up: 9 rounds at 7 a line need 2 lines; no rounds still give 1.
    zeilen_je_spieler_ = std::max(1, (runden + runden_je_zeile_ - 1) / runden_je_zeile_);
    zeilen_hoehe_ = satz.zeilenhoehe(satz.schrift(zeilen_schrift)) * zeilenabstand;
    // A name or club that wraps makes every row as tall: the rows of all pages, the last too, stay alike.
    std::vector<double> anteile = spalten;
    anteile.push_back(breite_bezug_mm - feste_mm);
    const auto z = zellen(QRectF(0, 0, satz.flaeche().width(), zeilen_hoehe_), anteile);
    const QFont f = satz.schrift(zeilen_schrift);
    // At 9 points the text already has the least size hoehe() allows, so a long name wraps instead
    // of shrinking. Two text lines are 2 / 1.35 = 1.48 row lines, so the row takes 2. The 0.01
    // keeps a rounding error just above a whole number from adding a line.
    for (const wertung::Zeile& r : stand_.zeilen)
        for (const auto& [text, breite] : {std::pair{als_qstring(wertung::name_mit_vermerk(r)), z[2].width()}, std::pair{als_qstring(r.verein), z[3].width()}})
            zeilen_je_spieler_ = std::max(zeilen_je_spieler_, static_cast<int>(std::ceil(satz.hoehe(text, f, breite, zeilen_hoehe_) / zeilen_hoehe_ - 0.01)));
    const double zeile = zeilen_hoehe_ * zeilen_je_spieler_;
    // One row's height is given up to the column titles; a page holds at least one player, so
    // seitenzahl() never divides by zero.
    je_seite_ = std::max(1, static_cast<int>(unter_ueberschrift(kopf_schrift).height() / zeile) - 1);
}

// Rounded up: 45 players at 20 a page make 3 pages. An empty list still has one page, for the line
// saying there are no results.
int Ranglistenseiten::seitenzahl() const {
    const int n = static_cast<int>(stand_.zeilen.size());
    return std::max(1, (n + je_seite_ - 1) / je_seite_);
}

// block is the rounds' cell over the whole row; linie counts from 0 and picks one line of it. The
// cells share the width evenly, so 56 mm for 7 rounds gives 8 mm each.
std::vector<QRectF> Ranglistenseiten::rundenzellen(const QRectF& block, int linie) const {
    std::vector<QRectF> z;
    const double w = block.width() / runden_je_zeile_;
    for (int k = 0; k < runden_je_zeile_; ++k)
        z.emplace_back(block.left() + k * w, block.top() + linie * zeilen_hoehe_, w, zeilen_hoehe_);
    return z;
}

void Ranglistenseiten::seite_malen(QPainter& p, int seite) const {
    const auto& zeilen = stand_.zeilen;
    const QString nach = stand_.nach_runde == 0 ? QString() : QStringLiteral(" nach ") + runde_text(stand_.nach_runde);
    // The + binds before the ?:, so the round is named only after "Rangliste", never after
    // "Endstand".
    ueberschrift(p, stand_.endstand ? QStringLiteral("Endstand") : QStringLiteral("Rangliste") + nach, kopf_schrift);
    if (zeilen.empty()) {
        satz().schreiben(p, unter_ueberschrift(kopf_schrift), QStringLiteral("Noch keine Ergebnisse."), satz().schrift(zeilen_schrift * 2),
                         Qt::AlignHCenter | Qt::AlignTop);
        return;
    }
    const QRectF f = unter_ueberschrift(kopf_schrift);
    // Must match the row height the constructor used for je_seite_, or the last rows would run off
    // the page.
    const double h = zeilen_hoehe_ * zeilen_je_spieler_;
    kopf_malen(p, QRectF(f.left(), f.top(), f.width(), h));
    for (int k = 0; k < je_seite_; ++k) {
        // seite counts from 0: with 20 a page, k = 3 on page 1 is player 23, also counted from 0.
        // The titles take the first row, hence k + 1 below.
        const std::size_t i = static_cast<std::size_t>(seite * je_seite_ + k);
        if (i >= zeilen.size()) break;
        zeile_malen(p, QRectF(f.left(), f.top() + (k + 1) * h, f.width(), h), i);
    }
}

void Ranglistenseiten::kopf_malen(QPainter& p, const QRectF& zeile) const {
    std::vector<double> anteile = spalten;
    anteile.push_back(breite_bezug_mm - feste_mm);
    const auto z = zellen(zeile, anteile);
    const QFont fett = satz().schrift(runden_schrift, true);
    // One title for each entry of spalten, in the same order; the loop's bound comes from spalten.
    const char* titel[] = {"Platz", "Nr.", "Name", "Verein", "Siegp.", "Spielp.", "Siege"};
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const int a = i >= erste_zahl_spalte ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
        satz().schreiben(p, QRectF(z[i].left(), z[i].top(), z[i].width(), zeilen_hoehe_), QString::fromLatin1(titel[i]), fett, a);
    }
    for (int r = 1; r <= stand_.nach_runde; ++r) {
        const int linie = (r - 1) / runden_je_zeile_;
        const QRectF c = rundenzellen(z.back(), linie)[static_cast<std::size_t>((r - 1) % runden_je_zeile_)];
        satz().schreiben(p, c, QStringLiteral("R%1").arg(r), fett, Qt::AlignRight | Qt::AlignTop);
    }
    p.drawLine(zeile.bottomLeft(), zeile.bottomRight());
}

void Ranglistenseiten::zeile_malen(QPainter& p, const QRectF& zeile, std::size_t i) const {
    const wertung::Zeile& r = stand_.zeilen[i];
    std::vector<double> anteile = spalten;
    anteile.push_back(breite_bezug_mm - feste_mm);
    const auto z = zellen(zeile, anteile);
    const QFont f = satz().schrift(zeilen_schrift), fett = satz().schrift(zeilen_schrift, true);
    // Place, number and points keep to the row's first line, level with the first line of rounds,
    // while name and club get the full height to wrap in.
    const auto oben = [&](std::size_t k) { return QRectF(z[k].left(), z[k].top(), z[k].width(), zeilen_hoehe_); };
    satz().schreiben(p, oben(0), als_qstring(wertung::platz_text(r)), fett);
    satz().schreiben(p, oben(1), QString::number(r.nr), f);
    // A row of one line centres its texts; a taller row starts them at the top, where they may wrap.
    const int oben_links = zeilen_je_spieler_ == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignTop;
    satz().schreiben(p, z[2], als_qstring(wertung::name_mit_vermerk(r)), f, oben_links);
    satz().schreiben(p, z[3], als_qstring(r.verein), f, oben_links);
    const int rechts = Qt::AlignRight | Qt::AlignVCenter;
    satz().schreiben(p, oben(4), QString::number(r.siegpunkte), fett, rechts);
    satz().schreiben(p, oben(5), QString::number(r.spielpunkte), f, rechts);
    satz().schreiben(p, oben(6), QString::number(r.siege), f, rechts);
    const QFont rf = satz().schrift(runden_schrift);
    // k counts from 0, so entry k stands under the title R(k+1). The row's lines were counted from
    // nach_runde, so more entries than that could fall below the row.
    for (std::size_t k = 0; k < r.je_runde.size(); ++k) {
        const int linie = static_cast<int>(k) / runden_je_zeile_;
        const QRectF c = rundenzellen(z.back(), linie)[k % static_cast<std::size_t>(runden_je_zeile_)];
        satz().schreiben(p, c, als_qstring(wertung::eintrag_text(r.je_runde[k])), rf, rechts);
    }
    QPen duenn(Qt::lightGray);
    // Text is drawn with the pen as well, so without the restore the next row would come out grey.
    // No text may be written before it, since Satz remembers the font it last set.
    p.save();
    p.setPen(duenn);
    p.drawLine(zeile.bottomLeft(), zeile.bottomRight());
    p.restore();
}

}  // namespace vemdo
