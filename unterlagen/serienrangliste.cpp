// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/serienrangliste.h"

#include "leitung/export/ranglisten_export.h"
#include "leitung/turnier/turnierangaben.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace vemdo {

namespace {

// Lays out the season's standings on pages and paints them to a device or a PDF. The constructor
// does the measuring once: evenings per line, column heads, row heights and page breaks. Painting
// a page then only reads these results, so both sides must use the same fonts, column widths and
// heights. Rows, one blank line and the notes share one running item index, from which the pages
// are cut. The standings are held by reference and must outlive the pages.
constexpr double kopf_schrift = 16.0, unter_schrift = 9.0, zeilen_schrift = 9.0, abend_schrift = 7.5;
constexpr double zeilenabstand = 1.35;
constexpr double abend_spalte_mm = 10.0;  // room for "(17,25)" at 7.5 points
constexpr int jahr_stellen = 4;           // "2026" in "1.10.2026"
// Platz ("118.–120."), Name, Verein, Wertung; the evenings take the rest of the width.
const std::vector<double> feste_spalten{17, 41, 34, 16};
// The sum of feste_spalten written out again, 108, which leaves 78 of 186 for the evenings; change
// both together.
constexpr double feste_mm = 17 + 41 + 34 + 16;
constexpr double breite_bezug_mm = 186.0;

}  // namespace

// Only name and date are filled; the other fields keep their defaults. A season without a name is
// headed "Serie".
Unterlagen serienkopf(const Serienstand& s, const std::string& datum) {
    Unterlagen u;
    u.turniername = s.name.empty() ? std::string("Serie") : s.name;
    u.datum = datum;
    return u;
}

Serienranglistenseiten::Serienranglistenseiten(const Unterlagen& kopf, const Serienstand& s, const Satz& satz)
    : Dokument(kopf, satz), s_(s), regel_(serien_regelzeile(s)), hinweise_(serien_anmerkungen(s)) {
    const double block = satz.flaeche().width() * (1 - feste_mm / breite_bezug_mm);
    // At least 1 even without evenings: std::clamp needs an upper bound not below 1, and the
    // results serve as divisors.
    const int abende = std::max<int>(1, static_cast<int>(s.abende.size()));
    // A few evenings share the width, so that their heads have room for a title.
    abende_je_zeile_ = std::clamp(static_cast<int>(block / satz.mm(abend_spalte_mm)), 1, abende);
    // Rounds up: 17 evenings at 7 to a line give (17 + 6) / 7 = 3 lines.
    zeilen_je_spieler_ = (abende + abende_je_zeile_ - 1) / abende_je_zeile_;
    const QFont schrift = satz.schrift(zeilen_schrift);
    zeilen_hoehe_ = satz.zeilenhoehe(schrift) * zeilenabstand;
    // Needs zeilen_hoehe_ and sets kopfzeile_, which kopf_hoehe() reads below, so it stands
    // between the two.
    koepfe_setzen(satz, block / abende_je_zeile_);
    // A wrapped name or club makes its row taller, by whole lines with the rows' spacing kept.
    const auto z = spalten(QRectF(0, 0, satz.flaeche().width(), zeilen_hoehe_));
    const double luft = zeilen_hoehe_ - satz.zeilenhoehe(schrift);
    for (const Serienzeile& r : s.zeilen) {
        const double text = std::max(satz.hoehe(als_qstring(r.name), schrift, z[1].width(), 0), satz.hoehe(als_qstring(r.verein), schrift, z[2].width(), 0));
        // The evenings' lines and the wrapped text stand side by side, so the taller of them
        // decides.
        spieler_hoehen_.push_back(std::max(zeilen_hoehe_ * zeilen_je_spieler_, text + luft));
    }
    // The heading, the rule's line and the column heads stand on every page.
    const QRectF f = unter_ueberschrift(kopf_schrift);
    // What the items may fill; seite_malen takes off the same rule line and heads before the first
    // row.
    const double frei = f.height() - zeilen_hoehe_ - kopf_hoehe();
    // Already over the limit, so item 0 opens the first page. posten() is at least 1, so there is
    // a page even without players.
    double belegt = frei + 1;  // starts a page
    for (std::size_t i = 0; i < posten(); ++i) {
        // Rows are moved whole, not split: with 100 free and 90 taken, a row of 12 opens the next
        // page and counts there as 12.
        if (belegt + hoehe(i) > frei) {
            seitenanfang_.push_back(i);
            belegt = 0;
        }
        belegt += hoehe(i);
    }
}

// Beyond the rows come the blank line and the notes, each one line high.
double Serienranglistenseiten::hoehe(std::size_t i) const { return i < s_.zeilen.size() ? spieler_hoehen_[i] : zeilen_hoehe_; }

void Serienranglistenseiten::koepfe_setzen(const Satz& satz, double spalte) {
    const QFont fett = satz.schrift(abend_schrift, true);
    const auto passt = [&](const QString& t) { return satz.einzeilig_breite(fett, t) <= spalte; };
    // One form of the date for every column, the longest all of them hold: "1.10.2026",
    // "1.10.26" or "1.10."; an evening without a date is named "Abend 3".
    std::vector<std::array<QString, 3>> formen(s_.abende.size());
    // Shared by all columns and only ever raised: once one date needs a shorter form, every
    // evening gets it. The last form is kept even where it is too wide.
    std::size_t form = 0;
    for (std::size_t k = 0; k < s_.abende.size(); ++k) {
        // Its three forms stay empty, by which the loop below knows to show the evening's own
        // name.
        if (!datum_lesen(s_.abende[k].datum)) continue;
        // "1.10.2026" less four characters is "1.10.", and with the last two digits put back
        // "1.10.26".
        const QString voll = als_qstring(datum_deutsch(s_.abende[k].datum)), ohne_jahr = voll.left(voll.size() - jahr_stellen);
        formen[k] = {voll, ohne_jahr + voll.right(2), ohne_jahr};
        while (form + 1 < formen[k].size() && !passt(formen[k][form])) ++form;
    }
    bool titel = false;
    for (std::size_t k = 0; k < s_.abende.size(); ++k) {
        const Abendkopf& a = s_.abende[k];
        Abendkopfzeilen z;
        z.datum = formen[k][form].isEmpty() ? als_qstring(a.titel) : formen[k][form];
        // A title too wide for its column is left out, not wrapped or cut.
        if (!a.turniertitel.empty() && passt(als_qstring(a.turniertitel))) z.titel = als_qstring(a.turniertitel);
        titel = titel || !z.titel.isEmpty();
        abendkoepfe_.push_back(z);
    }
    // One title that fits is enough to give every line of heads a second line of text.
    kopfzeile_ = zeilen_hoehe_ * (titel ? 2 : 1);
}

// Four fixed columns, then the evenings' block as the last one. Measuring and painting both come
// here, so names wrap at the same width in each.
std::vector<QRectF> Serienranglistenseiten::spalten(const QRectF& zeile) const {
    std::vector<double> anteile = feste_spalten;
    anteile.push_back(breite_bezug_mm - feste_mm);
    return zellen(zeile, anteile);
}

QRectF Serienranglistenseiten::abendzelle(const QRectF& block, int k, double zeile) const {
    const double w = block.width() / abende_je_zeile_;
    return QRectF(block.left() + (k % abende_je_zeile_) * w, block.top() + (k / abende_je_zeile_) * zeile, w, zeile);
}

QRectF Serienranglistenseiten::textkasten(const QRectF& zelle) const {
    // The first line's text where the other cells centre theirs, further lines below it.
    const double luft = (zeilen_hoehe_ - satz().zeilenhoehe(satz().schrift(zeilen_schrift))) / 2;
    // Takes off the whole spacing, half above and half below, which the constructor had added to
    // the text's height; a wrapped name thus has just the height it was measured at.
    return zelle.adjusted(0, luft, 0, -luft);
}

// seite counts from 0 and must be below seitenzahl(), since it indexes seitenanfang_ directly.
void Serienranglistenseiten::seite_malen(QPainter& p, int seite) const {
    ueberschrift(p, QStringLiteral("Serienrangliste ") + als_qstring(u().turniername), kopf_schrift);
    QRectF f = unter_ueberschrift(kopf_schrift);
    satz().schreiben(p, QRectF(f.left(), f.top(), f.width(), zeilen_hoehe_), als_qstring(regel_),
                     satz().schrift(unter_schrift));
    f.adjust(0, zeilen_hoehe_, 0, 0);
    const double kopf_h = kopf_hoehe();
    kopf_malen(p, QRectF(f.left(), f.top(), f.width(), kopf_h));
    double y = f.top() + kopf_h;
    const std::size_t von = seitenanfang_[static_cast<std::size_t>(seite)];
    const std::size_t bis = static_cast<std::size_t>(seite) + 1 < seitenanfang_.size() ? seitenanfang_[static_cast<std::size_t>(seite) + 1] : posten();
    for (std::size_t i = von; i < bis; ++i) {
        const QRectF r(f.left(), y, f.width(), hoehe(i));
        // The item right after the rows matches neither branch and stays blank: with 40 rows, item
        // 40 is the gap and item 41 is hinweise_[0].
        if (i < s_.zeilen.size()) zeile_malen(p, r, s_.zeilen[i]);
        else if (i > s_.zeilen.size()) satz().schreiben(p, r, als_qstring(hinweise_[i - s_.zeilen.size() - 1]), satz().schrift(unter_schrift));
        y += hoehe(i);
    }
}

void Serienranglistenseiten::kopf_malen(QPainter& p, const QRectF& zeile) const {
    const auto z = spalten(zeile);
    const QFont fett = satz().schrift(abend_schrift, true);
    const char* titel[] = {"Platz", "Name", "Verein", "Wertung"};
    for (std::size_t i = 0; i < feste_spalten.size(); ++i) {
        const int a = i == 0 || i == 3 ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
        satz().schreiben(p, QRectF(z[i].left(), z[i].top(), z[i].width(), zeilen_hoehe_), QString::fromLatin1(titel[i]), fett, a);
    }
    const QFont duenn = satz().schrift(abend_schrift);
    for (std::size_t k = 0; k < abendkoepfe_.size(); ++k) {
        const QRectF c = abendzelle(z.back(), static_cast<int>(k), kopfzeile_);
        satz().schreiben(p, QRectF(c.left(), c.top(), c.width(), zeilen_hoehe_), abendkoepfe_[k].datum, fett, Qt::AlignRight | Qt::AlignTop);
        // Without any title kopfzeile_ is a single line and this box lies below it, but the text
        // is then empty.
        satz().schreiben(p, QRectF(c.left(), c.top() + zeilen_hoehe_, c.width(), zeilen_hoehe_), abendkoepfe_[k].titel, duenn,
                         Qt::AlignRight | Qt::AlignTop);
    }
    p.drawLine(zeile.bottomLeft(), zeile.bottomRight());
}

void Serienranglistenseiten::zeile_malen(QPainter& p, const QRectF& zeile, const Serienzeile& r) const {
    const auto z = spalten(zeile);
    const QFont f = satz().schrift(zeilen_schrift), fett = satz().schrift(zeilen_schrift, true);
    // Place and total are centred in the first line, not in the whole row, which may be several
    // lines high.
    const auto oben = [&](std::size_t k) { return QRectF(z[k].left(), z[k].top(), z[k].width(), zeilen_hoehe_); };
    satz().schreiben(p, oben(0), als_qstring(serienplatz_text(r)), fett, Qt::AlignRight | Qt::AlignVCenter);
    for (const auto& [k, text] : {std::pair<std::size_t, const std::string&>{1, r.name}, {2, r.verein}})
        satz().schreiben(p, textkasten(z[k]), als_qstring(text), f, Qt::AlignLeft | Qt::AlignTop);
    satz().schreiben(p, oben(3), als_qstring(wertung_text(s_, r)), fett, Qt::AlignRight | Qt::AlignVCenter);
    const QFont zaehlt = satz().schrift(abend_schrift, true), zaehlt_nicht = satz().schrift(abend_schrift);
    for (std::size_t k = 0; k < r.abende.size(); ++k) {
        const Abendzelle& c = r.abende[k];
        // The cell stays empty but keeps its place, so later evenings remain under their own
        // heads.
        if (!c.gespielt) continue;
        satz().schreiben(p, abendzelle(z.back(), static_cast<int>(k), zeilen_hoehe_), als_qstring(abendzelle_text(c)), c.zaehlt ? zaehlt : zaehlt_nicht,
                         Qt::AlignRight | Qt::AlignVCenter);
    }
    // Keeps the grey pen from colouring the text and lines painted after this row.
    p.save();
    p.setPen(QPen(Qt::lightGray));
    p.drawLine(zeile.bottomLeft(), zeile.bottomRight());
    p.restore();
}

int serienrangliste_malen(QPagedPaintDevice& geraet, const Serienstand& s, const std::string& datum) {
    const Unterlagen kopf = serienkopf(s, datum);
    // The pages are built inside the callback because their layout depends on the Satz handed in
    // there.
    return dokumente_malen(geraet, kopf, [&](const Satz& satz) {
        std::vector<std::unique_ptr<Dokument>> d;
        d.push_back(std::make_unique<Serienranglistenseiten>(kopf, s, satz));
        return d;
    });
}

Pdf serienrangliste_pdf(const Serienstand& s, const std::string& datum, Papier papier) {
    return dokumente_pdf(papier, als_qstring(serienkopf(s, datum).turniername),
                         [&](QPagedPaintDevice& g) { return serienrangliste_malen(g, s, datum); });
}

}  // namespace vemdo
