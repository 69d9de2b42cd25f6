// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/rangliste_dialog.h"

#include "ui/bausteine/tabellenzelle.h"
#include "generator/datei_ersetzen.h"
#include "leitung/export/ranglisten_export.h"

#include <QFile>
#include <QFileDialog>

#include <QPushButton>

namespace vemdo {

namespace {

// Shows standings as a read-only table and writes the same standings to a CSV or HTML file on
// request. The constructor fills the table and keeps a copy of the standings, from which als_csv
// and als_html build their text. Both hand it to speichern, which asks frage_ for a path and
// passes path and text to datei_ersetzen. frage_ starts out as the usual file dialog and can be
// exchanged through setSpeicherfrage.
constexpr QSize groesse{720, 560};

}  // namespace

RanglisteDialog::RanglisteDialog(const Rangliste& r, QWidget* eltern, std::string turniername)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Close), stand_(r), name_(std::move(turniername)) {
    setWindowTitle(QStringLiteral("Rangliste"));
    setObjectName(QStringLiteral("RanglisteDialog"));
    titel.setText(r.nach_runde > 0 ? QString::fromStdString(wertung::ranglisten_ueberschrift(r))
                                   : QStringLiteral("Rangliste: noch keine Runde ausgewertet"));
    // Has to follow the general window title, which it replaces. The heading is chosen apart from
    // it, by whether a round has been evaluated.
    if (r.endstand) setWindowTitle(QStringLiteral("Endstand"));
    tabelle_einrichten(tabelle, {QStringLiteral("Platz"), QStringLiteral("Nr"), QStringLiteral("Name"),
                                 QStringLiteral("Verein"), QStringLiteral("Siegpunkte"), QStringLiteral("Spielpunkte"),
                                 QStringLiteral("Siege"), QStringLiteral("Runden"), QStringLiteral("Freilose")});
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle.setRowCount(static_cast<int>(r.zeilen.size()));
    for (int i = 0; i < tabelle.rowCount(); ++i) {
        const Ranglistenzeile& z = r.zeilen[static_cast<std::size_t>(i)];
        // The place is written as text, since players who share one show a span such as 3.–5.
        zelle_setzen(tabelle, i, spalte_platz, QString::fromStdString(wertung::platz_text(z)));
        zahl_setzen(tabelle, i, spalte_nr, z.nr);
        zelle_setzen(tabelle, i, spalte_name, QString::fromStdString(wertung::name_mit_vermerk(z)));
        zelle_setzen(tabelle, i, spalte_verein, QString::fromStdString(z.verein));
        zahl_setzen(tabelle, i, spalte_siegpunkte, z.siegpunkte);
        zahl_setzen(tabelle, i, spalte_spielpunkte, z.spielpunkte);
        zahl_setzen(tabelle, i, spalte_siege, z.siege);
        zahl_setzen(tabelle, i, spalte_runden, z.runden);
        zahl_setzen(tabelle, i, spalte_freilose, z.freilose);
    }
    spalten_anpassen(tabelle);
    knoepfe.button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    spalte_.addWidget(&titel);
    spalte_.addWidget(&tabelle);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    resize(groesse);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The box makes and owns both buttons. The action role neither accepts nor rejects the dialog,
    // so it stays open and both files can be saved one after the other.
    csv = knoepfe.addButton(QStringLiteral("Als CSV…"), QDialogButtonBox::ActionRole);
    html = knoepfe.addButton(QStringLiteral("Als HTML…"), QDialogButtonBox::ActionRole);
    connect(csv, &QPushButton::clicked, this, &RanglisteDialog::als_csv);
    connect(html, &QPushButton::clicked, this, &RanglisteDialog::als_html);
    // The file dialog answers a cancel with an empty path, which becomes nullopt here, so
    // speichern has a single test for every kind of Speicherfrage.
    frage_ = [this](const QString& vorschlag, const QString& filter) -> std::optional<QString> {
        const QString p = QFileDialog::getSaveFileName(this, QStringLiteral("Rangliste speichern"), vorschlag, filter);
        return p.isEmpty() ? std::nullopt : std::optional<QString>(p);
    };
}

// The suggested file name is name_ with the ending added: the default name and .csv give
// Rangliste.csv. The content is already built when the question is asked, so a cancel just drops
// it.
void RanglisteDialog::speichern(const QString& endung, const QString& filter, const std::string& inhalt) {
    const auto pfad = frage_(QString::fromStdString(name_) + endung, filter);
    if (!pfad) return;
    // encodeName turns the path into the bytes the system's file functions expect. Any result
    // other than geschrieben is reported in place of the heading; success is silent.
    if (datei_ersetzen(QFile::encodeName(*pfad).toStdString(), inhalt) != Schreibergebnis::geschrieben)
        titel.setText(QStringLiteral("%1 kann nicht geschrieben werden.").arg(*pfad));
}

// The vemdo:: is needed: inside the class, plain als_csv means the member, which takes no argument
// and hides the free function.
void RanglisteDialog::als_csv() { speichern(QStringLiteral(".csv"), QStringLiteral("CSV (*.csv)"), vemdo::als_csv(abend_exporttabelle(stand_, name_, Exportziel::tabellenkalkulation))); }

// The export table is built for display here, not for a spreadsheet, so the two exports cannot
// share one table.
void RanglisteDialog::als_html() {
    speichern(QStringLiteral(".html"), QStringLiteral("Webseite (*.html)"), vemdo::als_html(abend_exporttabelle(stand_, name_, Exportziel::anzeige)));
}

}  // namespace vemdo
