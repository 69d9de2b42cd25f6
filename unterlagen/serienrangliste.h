// SPDX-License-Identifier: GPL-3.0-or-later
// The season's standings ("Serienrangliste"): place, name, club, total and one column per
// evening, headed by its date (and its title where the column has room), the evenings that count
// in bold, the others in parentheses; with many evenings each row takes as many lines as its
// evenings need, and as many as its wrapped name or club need. The rule and the notes (missing
// evenings, shared places) follow the table.
#pragma once

#include "leitung/serie/serienwertung.h"
#include "unterlagen/dokument.h"
#include "unterlagen/druck.h"

class QPagedPaintDevice;

namespace vemdo {

class Serienranglistenseiten final : public Dokument {
public:
    Serienranglistenseiten(const Unterlagen& kopf, const Serienstand& s, const Satz& satz);
    QString titel() const override { return QStringLiteral("Serienrangliste"); }
    int seitenzahl() const override { return static_cast<int>(seitenanfang_.size()); }
    void seite_malen(QPainter& p, int seite) const override;

private:
    // An evening's column head: its date as far as the column holds it, and its title if it fits.
    struct Abendkopfzeilen {
        QString datum, titel;
    };

    const Serienstand& s_;
    int abende_je_zeile_ = 1;
    int zeilen_je_spieler_ = 1;
    double zeilen_hoehe_ = 0;  // of one line
    double kopfzeile_ = 0;     // of one line of evening heads: one or two lines of text
    std::vector<double> spieler_hoehen_;  // each player's row, grown for its wrapped name or club
    std::vector<Abendkopfzeilen> abendkoepfe_;
    std::string regel_;                      // under the heading of every page
    std::vector<std::string> hinweise_;      // below the table, after a blank line
    std::vector<std::size_t> seitenanfang_;  // first item of each page: rows, then the notes

    std::size_t posten() const { return s_.zeilen.size() + 1 + hinweise_.size(); }
    double hoehe(std::size_t posten) const;
    void kopf_malen(QPainter& p, const QRectF& zeile) const;
    void zeile_malen(QPainter& p, const QRectF& zeile, const Serienzeile& z) const;
    std::vector<QRectF> spalten(const QRectF& zeile) const;
    QRectF abendzelle(const QRectF& block, int k, double zeile) const;
    double kopf_hoehe() const { return kopfzeile_ * zeilen_je_spieler_; }
    void koepfe_setzen(const Satz& satz, double spalte);
    QRectF textkasten(const QRectF& zelle) const;  // a cell's text from its first line down
};

// The season's name and today's date for the footer.
Unterlagen serienkopf(const Serienstand& s, const std::string& datum);
int serienrangliste_malen(QPagedPaintDevice& geraet, const Serienstand& s, const std::string& datum);
Pdf serienrangliste_pdf(const Serienstand& s, const std::string& datum, Papier papier);

}  // namespace vemdo
