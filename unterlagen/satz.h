// SPDX-License-Identifier: GPL-3.0-or-later
// The measures of one page on one device: millimetres in device pixels, the area above the
// footer, the fonts, and text that always fits its box: made smaller down to a readable size,
// then wrapped at blanks and hyphens (a word too long for a line alone is split with a hyphen).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

namespace vemdo {

inline constexpr double handzettel_mindestschrift = 9.0;  // points; handouts wrap below it
inline constexpr double aushang_mindestschrift = 12.0;    // points; lists on the wall wrap below it
inline constexpr double fuss_hoehe_mm = 8.0;
inline constexpr double fuss_schrift = 8.0;

// Text set for a box: the size and the lines, and the height they take.
struct Textbild {
    QFont font;
    QStringList zeilen;
    double hoehe = 0;
};

class Satz {
public:
    Satz(const QPaintDevice& geraet, const QString& familie);

    double mm(double millimeter) const { return millimeter * px_je_mm_; }
    QFont schrift(double punkte, bool fett = false) const { return schnitt(punkte, fett).font; }
    double breite(const QFont& f, const QString& text) const;
    double zeilenhoehe(const QFont& f) const;
    QRectF flaeche() const { return flaeche_; }  // above the footer
    QRectF fuss() const { return fuss_; }

    // How text goes into a box of this width and height: on one line at the font's size when it
    // fits, else on one line as much smaller as needed down to mindestens, else wrapped at the
    // largest size from the font's down to mindestens whose lines the height holds, else wrapped
    // at mindestens (taller than the box: the caller lets the row grow by hoehe()).
    // A font already smaller than mindestens keeps its size.
    const Textbild& setzen(const QString& text, const QFont& f, double breite, double hoehe, double mindestens) const;
    // The height text needs in a box of this width: at least the given one.
    double hoehe(const QString& text, const QFont& f, double breite, double hoehe, double mindestens = handzettel_mindestschrift) const;
    // The width a box needs so that text fits on one line at the font's size.
    double einzeilig_breite(const QFont& f, const QString& text) const;

    // Writes text into r as setzen() sets it. Nothing is clipped.
    void schreiben(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                   int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter, double mindestens = handzettel_mindestschrift) const;

private:
    // A size and weight with its metrics and the widths measured in it: pages repeat their texts.
    struct Schnitt {
        QFont font;
        QFontMetricsF metrik;
        // Asked once: every question to the metrics takes a lock that all painting threads share.
        double ascent = 0, descent = 0, hoehe = 0;
        mutable QHash<QString, double> breiten;
        // Each text shaped once: names recur on many pages.
        struct Geformt {
            QList<QGlyphRun> laeufe;
            double ascent = 0;
        };
        mutable std::unordered_map<QString, Geformt> geformt;
    };
    // A text cut into pieces that each end where a line may break, with their widths at the
    // reference size; unhinted widths grow in proportion to the size.
    struct Stuecke {
        QStringList teile;
        std::vector<double> breiten;   // each piece
        std::vector<double> ohne_leer;  // each piece without its trailing blank
    };
    const Schnitt& schnitt(double punkte, bool fett) const;
    const Schnitt& schnitt(const QFont& f) const { return schnitt(f.pointSizeF(), f.bold()); }
    const Stuecke& stuecke(const QString& text, bool fett) const;
    const Schnitt::Geformt& geformt(const QFont& f, const QString& text) const;
    Textbild neu_setzen(const QString& text, const QFont& f, double breite, double hoehe, double mindestens) const;
    QStringList umbrechen(const QString& text, const QFont& f, double breite) const;
    void schrift_setzen(QPainter& p, const QFont& f) const;
    void einzeilig(QPainter& p, const QRectF& r, const QString& text, const QFont& f, double breite, int ausrichtung) const;
    const QPaintDevice& geraet_;
    QString familie_;
    double px_je_mm_;
    QRectF flaeche_;
    QRectF fuss_;
    mutable std::map<std::pair<long, bool>, std::unique_ptr<Schnitt>> schnitte_;
    mutable std::map<bool, std::unordered_map<QString, Stuecke>> stuecke_;
    // Every text set once per size, weight, box and least size: the same boxes recur on every page.
    using Kastenschluessel = std::tuple<long, bool, long, long, long>;
    mutable std::map<Kastenschluessel, std::unordered_map<QString, Textbild>> gesetzt_je_kasten_;  // nodes stay where they are
    // The font last set, and on which painter; text is only ever drawn through this class, and
    // never between a save() and its restore().
    mutable const QPainter* maler_ = nullptr;
    mutable std::optional<QFont> gesetzt_;
};

}  // namespace vemdo
