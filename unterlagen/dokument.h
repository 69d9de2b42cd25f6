// SPDX-License-Identifier: GPL-3.0-or-later
// One kind of document laid out for one page size: how many pages it takes and how each looks.
// The layout is fixed when it is built, so that the footer can count the pages before painting.
#pragma once

#include "unterlagen/satz.h"
#include "unterlagen/unterlage.h"
#include "unterlagen/unterlagen_daten.h"

#include <QString>

#include <vector>

class QPainter;

namespace vemdo {

class Dokument {
public:
    Dokument(const Unterlagen& u, const Satz& satz);
    virtual ~Dokument() = default;
    Dokument(const Dokument&) = delete;
    Dokument& operator=(const Dokument&) = delete;

    virtual QString titel() const = 0;
    virtual int seitenzahl() const = 0;
    // seite counts from 0; paints inside satz().flaeche(), the footer is not its business.
    virtual void seite_malen(QPainter& p, int seite) const = 0;

protected:
    const Unterlagen& u() const { return u_; }
    const Satz& satz() const { return satz_; }
    // "17 Name" of a player; the number alone when the player is unknown.
    QString spieler_text(int nummer) const;
    QString name(int nummer) const;
    // A heading across the top of the page, and the area left below it.
    void ueberschrift(QPainter& p, const QString& text, double punkte) const;
    QRectF unter_ueberschrift(double punkte) const;
    // The one page of a document that has nothing to show says why.
    void hinweis_malen(QPainter& p, const QString& text) const;
    // A dashed line to cut along.
    void schnittlinie(QPainter& p, QPointF von, QPointF bis) const;
    void rahmen(QPainter& p, const QRectF& r, double staerke_mm) const;

private:
    const Unterlagen& u_;
    const Satz& satz_;
    std::vector<QString> namen_;  // by number, converted once
};

// Rows von to bis laid into parts (columns, pages) of at most grenze each, at most teile parts (a
// row taller than grenze takes a part alone): where each part ends.
std::vector<std::size_t> abschnitte(const std::vector<double>& hoehen, std::size_t von, std::size_t bis, double grenze, int teile);
// The least height up to grenze at which these rows still take no more parts than at grenze:
// parts filled to it come out even.
double ausgeglichen(const std::vector<double>& hoehen, std::size_t von, std::size_t bis, double grenze, int teile);

// A row split into cells whose widths keep the given proportions.
std::vector<QRectF> zellen(const QRectF& zeile, const std::vector<double>& anteile);
// The same, but no cell narrower than its least width (0: any), as far as the row allows; the
// other cells share what is left in their proportions.
std::vector<QRectF> zellen(const QRectF& zeile, const std::vector<double>& anteile, const std::vector<double>& mindestens);

// Composed where Unicode has one character for a letter and its marks: one glyph to draw, not two.
QString als_qstring(const std::string& utf8);
// "3.10.2027, 19:30 Uhr" as far as known.
QString termin_text(const Unterlagen& u);
// "Herbstturnier, Gasthaus Krone, 3.10.2027, 19:30 Uhr" as far as known.
QString veranstaltung_text(const Unterlagen& u);
QString runde_text(int r);  // "Runde 3"
QString titel_von(Unterlage a);

}  // namespace vemdo
