// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pult/pult_rangliste.h"

#include "ui/bausteine/spielersuche.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace vemdo {

namespace {

// Serves one snapshot of the standings to a table view, one row for each line of the ranking. A
// new snapshot replaces the old one through a model reset, while a new highlight only announces
// changed colours and fonts. The highlight is kept as player numbers, not rows, so it still marks
// the right players after a snapshot in which they changed places.
const QColor farbe_am_tisch(0xff, 0xf1, 0xb8);

}  // namespace

void Ranglistenmodell::setzen(Rangliste stand) {
    beginResetModel();
    stand_ = std::move(stand);
    endResetModel();
}

void Ranglistenmodell::hervorheben(std::set<int> nummern) {
    // An unchanged set sends no signal, so the view isn't repainted for nothing.
    if (nummern == hervorgehoben_) return;
    hervorgehoben_ = std::move(nummern);
    // Without rows there is no valid index to announce; the set is still kept and applies to the
    // next snapshot.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, spalten - 1), {Qt::BackgroundRole, Qt::FontRole});
}

bool Ranglistenmodell::hervorgehoben(int zeile) const {
    // The row must exist: it is used unchecked, and data() tests it before calling.
    return hervorgehoben_.contains(stand_.zeilen[static_cast<std::size_t>(zeile)].nr);
}

int Ranglistenmodell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(stand_.zeilen.size());
}

int Ranglistenmodell::columnCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : spalten; }

QVariant Ranglistenmodell::data(const QModelIndex& i, int rolle) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const Ranglistenzeile& z = stand_.zeilen[static_cast<std::size_t>(i.row())];
    // An empty variant leaves the view its own background.
    if (rolle == Qt::BackgroundRole) return hervorgehoben(i.row()) ? QVariant(QBrush(farbe_am_tisch)) : QVariant();
    if (rolle == Qt::FontRole && hervorgehoben(i.row())) {
        QFont f;
        f.setBold(true);
        return f;
    }
    if (rolle == Qt::TextAlignmentRole)
        return i.column() == spalte_name || i.column() == spalte_verein ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (rolle != Qt::DisplayRole) return {};
    switch (i.column()) {
    case spalte_platz: return QString::fromStdString(wertung::platz_text(z));
    case spalte_nr: return z.nr;
    case spalte_name: return QString::fromStdString(wertung::name_mit_vermerk(z));
    case spalte_verein: return QString::fromStdString(z.verein);
    case spalte_siegpunkte: return z.siegpunkte;
    case spalte_spielpunkte: return z.spielpunkte;
    case spalte_siege: return z.siege;
    default: return {};
    }
}

QVariant Ranglistenmodell::headerData(int abschnitt, Qt::Orientation o, int rolle) const {
    if (o != Qt::Horizontal || rolle != Qt::DisplayRole) return {};
    static const char* const koepfe[spalten] = {"Platz", "Nr", "Name", "Verein", "Siegp.", "Spielp.", "Siege"};
    // The range is tested before the array is read, so an unknown section yields an empty variant.
    return abschnitt >= 0 && abschnitt < spalten ? QString::fromUtf8(koepfe[abschnitt]) : QVariant();
}

bool Ranglistenmodell::passt(int zeile, const QString& suche) const {
    const Ranglistenzeile& z = stand_.zeilen[static_cast<std::size_t>(zeile)];
    return Spielersuche(suche).passt(z.nr, z.name, z.verein);
}

}  // namespace vemdo
