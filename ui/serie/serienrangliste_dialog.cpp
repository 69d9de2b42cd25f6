// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/serienrangliste_dialog.h"

#include "generator/datei_ersetzen.h"
#include "leitung/export/ranglisten_export.h"
#include "ui/bausteine/tabellenzelle.h"
#include "unterlagen/serienrangliste.h"

#include <QDate>
#include <QFile>
#include <QFont>
#include <QPrintDialog>
#include <QPrinter>

#include <set>

namespace vemdo {

namespace {

// Shows a season's standings, exports or prints them, and lets rows be joined or split. zeigen
// stores a copy of the Serienstand in stand_, which the exports and the row selection read later,
// so table row i must stay row i of stand_.zeilen. Joining and splitting do not touch stand_: they
// edit the Seriendaten through aendern_, and new standings arrive by another call of zeigen,
// possibly before aendern_ has returned.
constexpr int breite = 900, hoehe = 600;
// Columns 0 to 3 come before the evenings, so column 6 is abende[2]. The number must match the
// column layout that serien_exporttabelle produces.
constexpr int feste_spalten = 4;

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString(); }

}  // namespace

// zuordnungen is declared before aendern_ and so is constructed first. Its lambda therefore
// captures this and reads aendern_ only when called; copying aendern_ here would read a member
// that does not exist yet.
SerienranglisteDialog::SerienranglisteDialog(Speicherfrage frage, Aenderung aendern, QWidget* eltern)
    : QDialog(eltern), zuordnungen([this](const Serienaenderung& a) { return aendern_(a); }), frage_(std::move(frage)),
      aendern_(std::move(aendern)) {
    setWindowTitle(QStringLiteral("Serienrangliste"));
    resize(breite, hoehe);
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // gewaehlt() asks for selectedRows(), which reports only rows selected in full, so a click has
    // to take the whole row.
    tabelle.setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle.setSelectionMode(QAbstractItemView::ExtendedSelection);
    hinweise.setWordWrap(true);
    meldung.setWordWrap(true);
    csv.setText(QStringLiteral("Als CSV…"));
    html.setText(QStringLiteral("Als HTML…"));
    pdf.setText(QStringLiteral("Als PDF…"));
    druck.setText(QStringLiteral("Drucken…"));
    verbinden.setText(QStringLiteral("Zusammenführen"));
    verbinden.setToolTip(QStringLiteral("Die gewählten Zeilen sind ein Spieler"));
    getrennt.setText(QStringLiteral("Trennen"));
    getrennt.setToolTip(QStringLiteral("Jeder Abend der gewählten Zeile ist ein Spieler für sich"));
    for (QPushButton* k : {&csv, &html, &pdf, &druck, &verbinden, &getrennt}) knopfzeile_.addWidget(k);
    knopfzeile_.addStretch();
    ganz_.addWidget(&tabelle);
    ganz_.addWidget(&hinweise);
    ganz_.addWidget(&zuordnungen);
    ganz_.addWidget(&meldung);
    ganz_.addLayout(&knopfzeile_);
    setLayout(&ganz_);
    connect(&csv, &QPushButton::clicked, this, &SerienranglisteDialog::als_csv);
    connect(&html, &QPushButton::clicked, this, &SerienranglisteDialog::als_html);
    connect(&pdf, &QPushButton::clicked, this, &SerienranglisteDialog::als_pdf);
    connect(&druck, &QPushButton::clicked, this, &SerienranglisteDialog::drucken);
    connect(&verbinden, &QPushButton::clicked, this, &SerienranglisteDialog::zusammenfuehren);
    connect(&getrennt, &QPushButton::clicked, this, &SerienranglisteDialog::trennen);
}

void SerienranglisteDialog::zeigen(const Serienstand& s) {
    // Kept as a copy because callers may pass a temporary. The assignment also invalidates
    // pointers that gewaehlt() handed out earlier.
    stand_ = s;
    const Exporttabelle t = serien_exporttabelle(s, Exportziel::anzeige);
    QStringList koepfe;
    for (const std::string& k : t.kopf) koepfe << q(k);
    tabelle.clear();
    tabelle_einrichten(tabelle, koepfe);
    tabelle.setRowCount(static_cast<int>(t.zeilen.size()));
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        for (std::size_t k = 0; k < t.zeilen[i].size(); ++k) {
            zelle_setzen(tabelle, static_cast<int>(i), static_cast<int>(k), q(t.zeilen[i][k]));
            // Counting evenings are shown in bold. The test of k must come first: for k = 5 the
            // index is 1, but for k = 2 the unsigned subtraction would wrap around. It also needs
            // t.zeilen in the same order as s.zeilen.
            const bool zaehlt = k >= feste_spalten && s.zeilen[i].abende[k - feste_spalten].zaehlt;
            if (QTableWidgetItem* z = tabelle.item(static_cast<int>(i), static_cast<int>(k)); z && zaehlt) {
                QFont f = z->font();
                f.setBold(true);
                z->setFont(f);
            }
        }
    }
    spalten_anpassen(tabelle);
    QStringList h;
    for (const std::string& x : t.hinweise) h << q(x);
    hinweise.setText(h.join(QLatin1Char('\n')));
    zuordnungen.zeigen(s.zuordnungen);
}

// The content is finished before the user is asked for a path. The suggested name is the season's
// name plus the suffix, or "Serie.csv" for a season without a name. On cancel nothing is written
// and the message stays as it was.
void SerienranglisteDialog::speichern(const QString& endung, const QString& filter, const std::string& inhalt) {
    const QString name = q(stand_.name.empty() ? std::string("Serie") : stand_.name) + endung;
    const auto pfad = frage_(name, filter);
    if (!pfad) return;
    const bool gut = datei_ersetzen(QFile::encodeName(*pfad).toStdString(), inhalt) == Schreibergebnis::geschrieben;
    meldung.setText(gut ? QStringLiteral("Gespeichert: %1").arg(*pfad) : QStringLiteral("%1 kann nicht geschrieben werden.").arg(*pfad));
}

void SerienranglisteDialog::als_csv() { speichern(QStringLiteral(".csv"), QStringLiteral("CSV (*.csv)"), serienstand_csv_datei(stand_)); }

void SerienranglisteDialog::als_html() {
    // The qualification is needed, since the member als_html hides the free function of that name.
    speichern(QStringLiteral(".html"), QStringLiteral("Webseite (*.html)"), vemdo::als_html(serien_exporttabelle(stand_, Exportziel::anzeige)));
}

void SerienranglisteDialog::als_pdf() {
    const Pdf p = serienrangliste_pdf(stand_, heute(), Papier::a4);
    // No pages means failure, reported before the user is asked for a file.
    if (p.seiten == 0) {
        meldung.setText(QStringLiteral("Die Seiten lassen sich nicht erzeugen."));
        return;
    }
    speichern(QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"), p.daten.toStdString());
}

void SerienranglisteDialog::drucken() {
    QPrinter drucker;
    QPrintDialog wahl(&drucker, this);
    if (wahl.exec() != QDialog::Accepted) return;
    if (serienrangliste_malen(drucker, stand_, heute()) == 0) meldung.setText(QStringLiteral("Drucken ist mißlungen."));
}

// Returns pointers into stand_, valid only until the next zeigen. The set puts the rows in table
// order whatever the order of clicking: choosing row 5 and then row 2 yields 2, 5.
std::vector<const Serienzeile*> SerienranglisteDialog::gewaehlt() const {
    std::set<int> zeilen;
    for (const QModelIndex& i : tabelle.selectionModel()->selectedRows()) zeilen.insert(i.row());
    std::vector<const Serienzeile*> z;
    for (const int r : zeilen)
        if (r >= 0 && static_cast<std::size_t>(r) < stand_.zeilen.size()) z.push_back(&stand_.zeilen[static_cast<std::size_t>(r)]);
    return z;
}

void SerienranglisteDialog::zusammenfuehren() {
    const auto z = gewaehlt();
    if (z.size() < 2) {
        meldung.setText(QStringLiteral("Zum Zusammenführen mindestens zwei Zeilen wählen."));
        return;
    }
    // Holds copies, because aendern_ may refill stand_ and leave the pointers in z dangling. One
    // entry stands for each row, so three rows give a group of three; eintraege must not be empty.
    std::vector<Eintragsbezug> gruppe;
    for (const Serienzeile* s : z) gruppe.push_back(s->eintraege.front());
    const auto f = aendern_([&gruppe](Seriendaten& s) -> Resultat<void> {
        // A joined entry no longer stands apart.
        for (const Eintragsbezug& b : gruppe) std::erase(s.getrennt, b);
        s.verbunden.push_back(gruppe);
        return {};
    });
    meldung.setText(f.ok() ? QStringLiteral("Zusammengeführt.") : QString::fromStdString(f.meldung()));
}

void SerienranglisteDialog::trennen() {
    const auto z = gewaehlt();
    if (z.size() != 1 || z.front()->eintraege.size() < 2) {
        meldung.setText(QStringLiteral("Zum Trennen eine Zeile mit mehreren Abenden wählen."));
        return;
    }
    // A copy for the same reason as in zusammenfuehren: the row may be gone once aendern_ has
    // refreshed the standings.
    const std::vector<Eintragsbezug> eintraege = z.front()->eintraege;
    const auto f = aendern_([&eintraege](Seriendaten& s) -> Resultat<void> {
        // The entries leave whichever groups hold them. Splitting A and B out of {A, B, C} leaves
        // {C}, and the next step drops it, since a group needs at least two entries.
        for (auto& gruppe : s.verbunden)
            std::erase_if(gruppe, [&](const Eintragsbezug& b) { return std::find(eintraege.begin(), eintraege.end(), b) != eintraege.end(); });
        std::erase_if(s.verbunden, [](const auto& g) { return g.size() < 2; });
        // Starts at 1: of A, B and C only B and C are marked as apart, and A needs no mark against
        // them. Entries already marked are not added twice.
        for (std::size_t i = 1; i < eintraege.size(); ++i)
            if (std::find(s.getrennt.begin(), s.getrennt.end(), eintraege[i]) == s.getrennt.end()) s.getrennt.push_back(eintraege[i]);
        return {};
    });
    meldung.setText(f.ok() ? QStringLiteral("Getrennt.") : QString::fromStdString(f.meldung()));
}

}  // namespace vemdo
