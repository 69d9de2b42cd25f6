// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/turnierangabenfelder.h"

#include "leitung/turnier/teilnehmer.h"

namespace vemdo {

namespace {

// Carries a tournament's event data and document settings between a Turnierangaben value and form
// fields. setzen fills the fields and werte reads them back into a new value; both rely on the
// limits and list entries the constructor sets up. Only text lengths and the number range are
// limited here, so a date or time of the wrong form passes through.
constexpr int datum_laenge = 10, beginn_laenge = 5;

}  // namespace

Turnierangabenfelder::Turnierangabenfelder(QWidget* eltern) : QWidget(eltern) {
    titel.setMaxLength(max_feldlaenge);
    ort.setMaxLength(max_feldlaenge);
    titel.setPlaceholderText(QStringLiteral("z. B. Herbstturnier 2027"));
    datum.setPlaceholderText(QStringLiteral("JJJJ-MM-TT"));
    datum.setMaxLength(datum_laenge);
    beginn.setPlaceholderText(QStringLiteral("HH:MM"));
    beginn.setMaxLength(beginn_laenge);
    spielzeilen.setRange(min_spielzeilen, max_spielzeilen);
    spielzeilen.setValue(standard_spielzeilen);
    // The enum value travels as the entry's data, so the order of the entries is free. A further
    // Namensfolge needs an entry here, or findData in setzen gives -1 and nothing is selected.
    namensfolge.addItem(QStringLiteral("Nachname"), static_cast<int>(Namensfolge::nachname));
    namensfolge.addItem(QStringLiteral("wie eingegeben"), static_cast<int>(Namensfolge::wie_eingegeben));
    form_.setContentsMargins(0, 0, 0, 0);
    form_.addRow(QStringLiteral("Titel:"), &titel);
    form_.addRow(QStringLiteral("Datum:"), &datum);
    form_.addRow(QStringLiteral("Ort:"), &ort);
    form_.addRow(QStringLiteral("Beginn:"), &beginn);
    form_.addRow(QStringLiteral("Spielzeilen der Tischkarte:"), &spielzeilen);
    form_.addRow(QStringLiteral("Namenslisten ordnen nach:"), &namensfolge);
    setLayout(&form_);
}

// Values beyond the limits do not come back unchanged from werte: setText cuts at the maximum
// length, setValue moves a number to the nearer bound.
void Turnierangabenfelder::setzen(const Turnierangaben& a) {
    titel.setText(QString::fromStdString(a.titel));
    datum.setText(QString::fromStdString(a.datum));
    ort.setText(QString::fromStdString(a.ort));
    beginn.setText(QString::fromStdString(a.beginn));
    spielzeilen.setValue(a.spielzeilen);
    namensfolge.setCurrentIndex(namensfolge.findData(static_cast<int>(a.namensfolge)));
}

Turnierangaben Turnierangabenfelder::werte() const {
    Turnierangaben a;
    a.titel = titel.text().toStdString();
    // Date and start lose blanks at both ends, title and venue are passed on as typed.
    a.datum = datum.text().trimmed().toStdString();
    a.ort = ort.text().toStdString();
    a.beginn = beginn.text().trimmed().toStdString();
    a.spielzeilen = spielzeilen.value();
    a.namensfolge = static_cast<Namensfolge>(namensfolge.currentData().toInt());
    return a;
}

}  // namespace vemdo
