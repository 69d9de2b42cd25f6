// SPDX-License-Identifier: GPL-3.0-or-later
// The measures of one page on one device: millimetres in device pixels, the area above the
// footer, the fonts, and text that always fits its box.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <utility>

class QPainter;
class QPaintDevice;

namespace vemdo {

inline constexpr double kleinste_schrift = 6.0;  // points; below that, text wraps instead of shrinking
inline constexpr double fuss_hoehe_mm = 8.0;
inline constexpr double fuss_schrift = 8.0;

class Satz {
public:
    Satz(const QPaintDevice& geraet, const QString& familie);

    double mm(double millimeter) const { return millimeter * px_je_mm_; }
    QFont schrift(double punkte, bool fett = false) const { return schnitt(punkte, fett).font; }
    double breite(const QFont& f, const QString& text) const;
    double zeilenhoehe(const QFont& f) const;
    QRectF flaeche() const { return flaeche_; }  // above the footer
    QRectF fuss() const { return fuss_; }

    // Writes text into r: on one line at the font's size when it fits, else on one line as much
    // smaller as needed down to kleinste_schrift, else wrapped onto as many lines as r holds at
    // the largest size that fits. Nothing is clipped.
    void schreiben(QPainter& p, const QRectF& r, const QString& text, const QFont& f,
                   int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter) const;

private:
    // A size and weight with its metrics and the widths measured in it: pages repeat their texts.
    struct Schnitt {
        QFont font;
        QFontMetricsF metrik;
        mutable QHash<QString, double> breiten;
    };
    const Schnitt& schnitt(double punkte, bool fett) const;
    const Schnitt& schnitt(const QFont& f) const { return schnitt(f.pointSizeF(), f.bold()); }
    void schrift_setzen(QPainter& p, const QFont& f) const;
    void einzeilig(QPainter& p, const QRectF& r, const QString& text, const QFont& f, double breite, int ausrichtung) const;

    const QPaintDevice& geraet_;
    QString familie_;
    double px_je_mm_;
    QRectF flaeche_;
    QRectF fuss_;
    mutable std::map<std::pair<long, bool>, std::unique_ptr<Schnitt>> schnitte_;
    // The font last set, and on which painter; text is only ever drawn through this class, and
    // never between a save() and its restore().
    mutable const QPainter* maler_ = nullptr;
    mutable std::optional<QFont> gesetzt_;
};

}  // namespace vemdo
