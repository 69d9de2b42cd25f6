// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterlagen/satz.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vemdo {

namespace {

constexpr double mm_je_zoll = 25.4;
constexpr double schritt = 0.25;  // points per step when searching a size that fits
constexpr double spiel = 0.5;     // device pixels of rounding in a measured width
constexpr double innen_mm = 0.8;  // text keeps this far from the sides of its box
constexpr double groessen_je_punkt = 100;  // sizes are told apart to a hundredth of a point
constexpr double bezug = 12.0;    // points at which the pieces of a text are measured
constexpr int nachmessungen = 3;  // rounds of narrowing when a measured line is wider than its sum
const QString trennstrich = QStringLiteral("-");

bool trennt_danach(QChar c) { return c == u' ' || c == u'-' || c == QChar(0x2010); }

// The text cut after every blank and hyphen.
QStringList teilen(const QString& text) {
    QStringList teile;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool ende = trennt_danach(text[i]) && (i + 1 == text.size() || text[i + 1] != u' ');
        if (!ende) continue;
        teile << text.mid(anfang, i + 1 - anfang);
        anfang = i + 1;
    }
    if (anfang < text.size()) teile << text.mid(anfang);
    return teile;
}

QString ohne_leer_am_ende(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

// The places between the characters a person sees: a mark stays with its letter.
std::vector<qsizetype> zeichengrenzen(const QString& s) {
    std::vector<qsizetype> grenzen;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, s);
    for (qsizetype g = f.toNextBoundary(); g > 0; g = f.toNextBoundary()) grenzen.push_back(g);
    return grenzen;
}

}  // namespace

Satz::Satz(const QPaintDevice& geraet, const QString& familie)
    : geraet_(geraet), familie_(familie), px_je_mm_(geraet.logicalDpiX() / mm_je_zoll) {
    const QRectF seite(0, 0, geraet.width(), geraet.height());
    const double fuss = mm(fuss_hoehe_mm);
    flaeche_ = seite.adjusted(0, 0, 0, -fuss);
    fuss_ = QRectF(seite.left(), seite.bottom() - fuss, seite.width(), fuss);
}

const Satz::Schnitt& Satz::schnitt(double punkte, bool fett) const {
    auto& s = schnitte_[{std::lround(punkte * groessen_je_punkt), fett}];
    if (!s) {
        QFont f(familie_);
        f.setPointSizeF(punkte);
        f.setBold(fett);
        // Exact advances: the same widths on the screen, in the preview and in the PDF.
        f.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF m(f, &geraet_);
        s = std::make_unique<Schnitt>(Schnitt{f, m, m.ascent(), m.descent(), m.height(), {}, {}});
    }
    return *s;
}

double Satz::breite(const QFont& f, const QString& text) const {
    const Schnitt& s = schnitt(f);
    const auto it = s.breiten.constFind(text);
    if (it != s.breiten.constEnd()) return *it;
    const double w = s.metrik.horizontalAdvance(text);
    s.breiten.insert(text, w);
    return w;
}

double Satz::zeilenhoehe(const QFont& f) const { return schnitt(f).hoehe; }

double Satz::einzeilig_breite(const QFont& f, const QString& text) const { return breite(f, text) + 2 * mm(innen_mm) + spiel; }

const Satz::Stuecke& Satz::stuecke(const QString& text, bool fett) const {
    auto& alle = stuecke_[fett];
    if (const auto it = alle.find(text); it != alle.end()) return it->second;
    const QFont b = schrift(bezug, fett);
    Stuecke s;
    s.teile = teilen(text);
    for (const QString& t : s.teile) {
        s.breiten.push_back(breite(b, t));
        s.ohne_leer.push_back(breite(b, ohne_leer_am_ende(t)));
    }
    return alle.emplace(text, std::move(s)).first->second;
}

// Greedy lines of at most breite at the font's size; a piece wider than a line alone is split
// between two characters with a hyphen.
QStringList Satz::umbrechen(const QString& text, const QFont& f, double w) const {
    const Stuecke& s = stuecke(text, f.bold());
    const double k = f.pointSizeF() / bezug;
    QStringList zeilen;
    QString zeile;
    double belegt = 0;
    for (std::size_t i = 0; i < s.teile.size(); ++i) {
        if (!zeile.isEmpty() && belegt + s.ohne_leer[i] * k <= w) {
            zeile += s.teile[static_cast<qsizetype>(i)];
            belegt += s.breiten[i] * k;
            continue;
        }
        if (!zeile.isEmpty()) zeilen << ohne_leer_am_ende(zeile);
        zeile = s.teile[static_cast<qsizetype>(i)];
        belegt = s.breiten[i] * k;
        // Too wide alone: as many characters as fit with the hyphen, the rest on the next line.
        while (s.ohne_leer[i] * k > w && breite(f, ohne_leer_am_ende(zeile)) > w) {
            const std::vector<qsizetype> grenzen = zeichengrenzen(zeile);
            const double strich = breite(f, trennstrich);
            qsizetype schnitt_bei = grenzen.front();
            for (const qsizetype g : grenzen)
                if (g < zeile.size() && breite(f, zeile.left(g)) + strich <= w) schnitt_bei = g;
            if (schnitt_bei >= zeile.size()) break;
            zeilen << zeile.left(schnitt_bei) + trennstrich;
            zeile = zeile.mid(schnitt_bei);
            belegt = breite(f, zeile);
        }
    }
    if (!zeile.isEmpty()) zeilen << ohne_leer_am_ende(zeile);
    return zeilen;
}

const Textbild& Satz::setzen(const QString& text, const QFont& f, double breite, double hoehe, double mindestens) const {
    const auto stufe = [](double x) { return std::lround(x * groessen_je_punkt); };
    auto& je_text = gesetzt_je_kasten_[{stufe(f.pointSizeF()), f.bold(), stufe(breite), stufe(hoehe), stufe(mindestens)}];
    if (const auto it = je_text.find(text); it != je_text.end()) return it->second;
    return je_text.emplace(text, neu_setzen(text, f, breite, hoehe, mindestens)).first->second;
}

Textbild Satz::neu_setzen(const QString& text, const QFont& f, double kastenbreite, double kastenhoehe, double mindestens) const {
    const double w = kastenbreite - 2 * mm(innen_mm);
    const double untergrenze = std::min(mindestens, f.pointSizeF());
    const double ganz = breite(f, text);
    if (ganz <= w) return {f, {text}, zeilenhoehe(f)};
    // One line, smaller: start just below the size at which the width would fit.
    for (double pt = std::floor(f.pointSizeF() * w / ganz / schritt) * schritt; pt >= untergrenze; pt -= schritt) {
        const QFont g = schrift(pt, f.bold());
        if (breite(g, text) <= w) return {g, {text}, zeilenhoehe(g)};
    }
    // Wrapped: the largest size whose lines the box holds, counted from the pieces' widths.
    const Stuecke& s = stuecke(text, f.bold());
    const double bezug_hoehe = zeilenhoehe(schrift(bezug, f.bold()));
    const double laengstes = *std::max_element(s.ohne_leer.begin(), s.ohne_leer.end());
    double gewaehlt = untergrenze;
    for (double pt = f.pointSizeF(); pt >= untergrenze; pt -= schritt) {
        const double k = pt / bezug;
        if (laengstes * k > w) continue;  // a word would be split
        int zeilen = 1;
        double belegt = 0;
        for (std::size_t i = 0; i < s.teile.size(); ++i) {
            if (belegt > 0 && belegt + s.ohne_leer[i] * k > w) {
                ++zeilen;
                belegt = 0;
            }
            belegt += s.breiten[i] * k;
        }
        if (zeilen * bezug_hoehe * k <= kastenhoehe) {
            gewaehlt = pt;
            break;
        }
    }
    const QFont g = schrift(gewaehlt, f.bold());
    // The sum of the pieces may miss kerning between them: measured, and narrowed where a line is wider.
    double ziel = w;
    QStringList zeilen = umbrechen(text, g, ziel);
    for (int n = 0; n < nachmessungen; ++n) {
        double breiteste = 0;
        for (const QString& z : zeilen) breiteste = std::max(breiteste, breite(g, z));
        if (breiteste <= w + spiel) break;
        ziel -= breiteste - w;
        zeilen = umbrechen(text, g, ziel);
    }
    return {g, zeilen, zeilenhoehe(g) * static_cast<double>(zeilen.size())};
}

double Satz::hoehe(const QString& text, const QFont& f, double kastenbreite, double kastenhoehe, double mindestens) const {
    if (text.isEmpty()) return kastenhoehe;
    return std::max(kastenhoehe, setzen(text, f, kastenbreite, kastenhoehe, mindestens).hoehe);
}

const Satz::Schnitt::Geformt& Satz::geformt(const QFont& f, const QString& text) const {
    const Schnitt& s = schnitt(f);
    if (const auto it = s.geformt.find(text); it != s.geformt.end()) return it->second;
    QTextLayout layout(text, s.font, &geraet_);
    layout.beginLayout();
    QTextLine zeile = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> laeufe = layout.glyphRuns();
    // Blanks show nothing: each glyph less is a glyph less in the page's content.
    for (QGlyphRun& lauf : laeufe) {
        const QList<quint32> leer = lauf.rawFont().glyphIndexesForString(QStringLiteral(" "));
        if (leer.isEmpty()) continue;
        QList<quint32> glyphen;
        QList<QPointF> orte;
        for (qsizetype i = 0; i < lauf.glyphIndexes().size(); ++i) {
            if (lauf.glyphIndexes()[i] == leer.front()) continue;
            glyphen << lauf.glyphIndexes()[i];
            orte << lauf.positions()[i];
        }
        lauf.setGlyphIndexes(glyphen);
        lauf.setPositions(orte);
    }
    return s.geformt.emplace(text, Schnitt::Geformt{laeufe, zeile.isValid() ? zeile.ascent() : s.ascent}).first->second;
}

// The painter builds a new font for the device at every setFont; the same face twice in a row
// (the common case) keeps the one it has.
void Satz::schrift_setzen(QPainter& p, const QFont& f) const {
    if (gesetzt_ && &p == maler_ && f == *gesetzt_) return;
    p.setFont(f);
    maler_ = &p;
    gesetzt_ = f;
}

// One line placed by hand: the text layout behind drawText(QRectF, ...) costs several times more.
void Satz::einzeilig(QPainter& p, const QRectF& r, const QString& text, const QFont& f, double w, int ausrichtung) const {
    const Schnitt& m = schnitt(f);
    double x = r.left();
    if (ausrichtung & Qt::AlignRight) x = r.right() - w;
    else if (ausrichtung & Qt::AlignHCenter) x = r.left() + (r.width() - w) / 2;
    double y = r.top() + (r.height() - m.ascent - m.descent) / 2 + m.ascent;
    if (ausrichtung & Qt::AlignTop) y = r.top() + m.ascent;
    else if (ausrichtung & Qt::AlignBottom) y = r.bottom() - m.descent;
    schrift_setzen(p, f);
    const Schnitt::Geformt& g = geformt(f, text);
    for (const QGlyphRun& lauf : g.laeufe) p.drawGlyphRun(QPointF(x, y - g.ascent), lauf);
}

void Satz::schreiben(QPainter& p, const QRectF& kasten, const QString& text, const QFont& f, int ausrichtung, double mindestens) const {
    if (text.isEmpty()) return;
    const QRectF r = kasten.adjusted(mm(innen_mm), 0, -mm(innen_mm), 0);
    const Textbild& b = setzen(text, f, kasten.width(), kasten.height(), mindestens);
    if (b.zeilen.size() == 1) return einzeilig(p, r, b.zeilen.front(), b.font, breite(b.font, b.zeilen.front()), ausrichtung);
    const double zh = zeilenhoehe(b.font);
    double oben = r.top() + (r.height() - b.hoehe) / 2;
    if (ausrichtung & Qt::AlignTop) oben = r.top();
    else if (ausrichtung & Qt::AlignBottom) oben = r.bottom() - b.hoehe;
    if (b.hoehe > r.height()) oben = r.top();  // a row not grown for it: downwards, never over the row above
    const int waagrecht = ausrichtung & Qt::AlignHorizontal_Mask;
    for (qsizetype i = 0; i < b.zeilen.size(); ++i) {
        const QRectF zeile(r.left(), oben + static_cast<double>(i) * zh, r.width(), zh);
        einzeilig(p, zeile, b.zeilen[i], b.font, breite(b.font, b.zeilen[i]), waagrecht | Qt::AlignVCenter);
    }
}

}  // namespace vemdo
