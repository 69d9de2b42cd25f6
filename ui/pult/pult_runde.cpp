// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pult/pult_runde.h"

#include "ui/bausteine/spielersuche.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include <utility>

namespace vemdo {

namespace {

// Dark text on light grounds, readable on any screen and projector.
const QColor farbe_eingetragen(0xe3, 0xf1, 0xdf);
// The same value as farbe_am_tisch in the standings, so that the row being entered and its players
// there show one colour; change both together.
const QColor farbe_aktuell(0xff, 0xf1, 0xb8);
const QColor farbe_widerspruch(0xf6, 0xc6, 0xc6), farbe_wartet(0xcf, 0xe2, 0xf7);
// Signs that read without their colour, ahead of the table's number.
const QString zeichen_widerspruch = QStringLiteral("⚠ "), zeichen_wartet = QStringLiteral("☎ ");

// A report of 12 and 8 reads "12 : 8"; a team that has not reported shows as a dash.
QString teammeldung(const std::optional<Teammeldung>& m) { return m ? QStringLiteral("%1 : %2").arg(m->a).arg(m->b) : QStringLiteral("–"); }

// A number the tournament doesn't know keeps its number and gets an empty name and club.
Rundenmodell::Spieler spieler(const Turnierleitung& tl, int nr) {
    const Teilnehmer* t = tl.teilnehmer_nr(nr);
    return {nr, t ? QString::fromStdString(t->name) : QString(), t ? QString::fromStdString(t->verein) : QString()};
}

}  // namespace

// Number 7 with a club reads "7  Name (Club)"; without one the brackets are left out.
QString Rundenmodell::spieler_text(const Spieler& s) {
    QString text = QStringLiteral("%1  %2").arg(s.nr).arg(s.name);
    if (!s.verein.isEmpty()) text += QStringLiteral(" (%1)").arg(s.verein);
    return text;
}

bool spieler_passt(const Rundenmodell::Spieler& s, const QString& suche) {
    return Spielersuche(suche).passt(s.nr, s.name, s.verein);
}

// A round outside 1 to the drawn rounds leaves the model empty, which is how "none drawn yet" (0)
// is shown. aktuell_ is not touched here, so the caller has to fit it to the new number of rows.
void Rundenmodell::setzen(const Turnierleitung& tl, int r) {
    beginResetModel();
    oben_ = -1;
    zeilen_.clear();
    freilose_.clear();
    if (r >= 1 && r <= tl.gezogene_runden()) {
        const Rundenbelegung& rb = tl.runde(r);
        for (const Tischbelegung& t : rb.tische) {
            Zeile z;
            for (std::size_t s = 0; s < plaetze; ++s) z.sitze[s] = spieler(tl, t.sitze[s]);
            z.ergebnis = t.ergebnis;
            // The table's number is its position plus one, taken before the row is appended: with
            // two rows stored, the third asks for table 3. After push_back it would be one too
            // high.
            z.meldung = tl.tischstand(r, static_cast<int>(zeilen_.size()) + 1);
            zeilen_.push_back(std::move(z));
        }
        for (const int nr : rb.freilose) freilose_.push_back(spieler(tl, nr));
    }
    endResetModel();
}

Rundenmodell::Meldezeichen Rundenmodell::meldezeichen(const Zeile& z) {
    switch (z.meldung.stand) {
    case Meldestand::widerspruch: return Meldezeichen::widerspruch;
    case Meldestand::bestaetigt: return Meldezeichen::wartet;
    // Every other state of the reports asks nothing of the desk.
    default: return Meldezeichen::keins;
    }
}

void Rundenmodell::aktuell_setzen(int zeile) {
    if (zeile == aktuell_) return;
    const int vorher = aktuell_;
    aktuell_ = zeile;
    // Only the row left and the row entered are repainted. Going from row 2 to -1 announces row 2
    // alone, and an old row beyond the present end is skipped.
    for (const int z : {vorher, zeile})
        if (z >= 0 && z < rowCount()) emit dataChanged(index(z, 0), index(z, spalten - 1), {Qt::BackgroundRole});
}

void Rundenmodell::oben_setzen(int zeile) {
    if (zeile == oben_) return;
    const int vorher = std::exchange(oben_, zeile);
    // The display role goes along because the points of a grown row disappear from its cells and
    // come back when it shrinks.
    for (const int z : {vorher, zeile})
        if (z >= 0 && z < rowCount()) emit dataChanged(index(z, 0), index(z, spalten - 1), {Qt::TextAlignmentRole, Qt::DisplayRole});
}

int Rundenmodell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size()); }

int Rundenmodell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : spalten; }

QVariant Rundenmodell::data(const QModelIndex& i, int rolle) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const Zeile& z = zeile(i.row());
    const Meldezeichen zeichen = meldezeichen(z);
    if (rolle == Qt::BackgroundRole) {
        // The table's own cell keeps the phones' colour while the row is being entered.
        if (zeichen == Meldezeichen::widerspruch && (i.column() == spalte_tisch || i.row() != aktuell_)) return QBrush(farbe_widerspruch);
        // With a confirmed report on the row being entered, the table's cell is blue and the rest
        // of the row falls through to the yellow below.
        if (zeichen == Meldezeichen::wartet && (i.column() == spalte_tisch || i.row() != aktuell_)) return QBrush(farbe_wartet);
        if (i.row() == aktuell_) return QBrush(farbe_aktuell);
        // The result's green comes last, so a sign from the phones or the current entry hides it.
        return z.ergebnis ? QVariant(QBrush(farbe_eingetragen)) : QVariant();
    }
    if (rolle == Qt::ToolTipRole && zeichen == Meldezeichen::widerspruch)
        return QStringLiteral("Widerspruch: Team A meldet %1, Team B meldet %2").arg(teammeldung(z.meldung.von_a), teammeldung(z.meldung.von_b));
    if (rolle == Qt::ToolTipRole && zeichen == Meldezeichen::wartet)
        return QStringLiteral("Bestätigt (%1), wartet auf „Übernehmen“").arg(teammeldung(z.meldung.von_a));
    if (rolle == Qt::TextAlignmentRole) {
        // A centred text would slide down as the row grows, away from the fields, which stay at
        // the height of a normal row.
        const Qt::Alignment hoehe = i.row() == oben_ ? Qt::AlignTop : Qt::AlignVCenter;
        return static_cast<int>((i.column() == spalte_team_a || i.column() == spalte_team_b ? Qt::AlignLeft : Qt::AlignRight) | hoehe);
    }
    if (rolle == Qt::FontRole && i.column() == spalte_tisch) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (rolle != Qt::DisplayRole) return {};
    switch (i.column()) {
    case spalte_tisch:
        // One sign at most, the most urgent first: a table with a result whose phones disagree
        // shows the warning, not the tick. Row 0 is table 1.
        return QStringLiteral("%1%2")
            .arg(zeichen == Meldezeichen::widerspruch ? zeichen_widerspruch
                 : zeichen == Meldezeichen::wartet    ? zeichen_wartet
                 : z.ergebnis                         ? QStringLiteral("✓ ")
                                                      : QString())
            .arg(i.row() + 1);
    case spalte_team_a:
        // Seats 0 and 1 are team A, 2 and 3 team B. Each team takes two lines, the height
        // Rundentafel::masse_setzen allows for a row.
        return spieler_text(z.sitze[0]) + u'\n' + spieler_text(z.sitze[1]);
    case spalte_team_b:
        return spieler_text(z.sitze[2]) + u'\n' + spieler_text(z.sitze[3]);
    // In a grown row the entry's fields alone show the points: the cells' would peek out above them.
    case spalte_a:
        return z.ergebnis && i.row() != oben_ ? QVariant(z.ergebnis->a) : QVariant();
    case spalte_b:
        return z.ergebnis && i.row() != oben_ ? QVariant(z.ergebnis->b) : QVariant();
    default:
        return {};
    }
}

QVariant Rundenmodell::headerData(int abschnitt, Qt::Orientation o, int rolle) const {
    if (o != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
    static const char* const koepfe[spalten] = {"Tisch", "Team A", "Team B", "A", "B"};
    return abschnitt >= 0 && abschnitt < spalten ? QString::fromUtf8(koepfe[abschnitt]) : QVariant();
}

bool Rundenmodell::passt(int i, const QString& suche) const {
    // Built once for the row's players; an empty search matches every row, so clearing the text
    // brings all tables back.
    const Spielersuche gesucht(suche);
    if (gesucht.leer()) return true;
    for (const Spieler& s : zeile(i).sitze)
        if (gesucht.passt(s.nr, s.name, s.verein)) return true;
    return false;
}

}  // namespace vemdo
