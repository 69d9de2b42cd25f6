// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/mitglieder_dialog.h"

#include "generator/datei_einlesen.h"
#include "leitung/datei/dateisperre.h"
#include "ui/bausteine/tabellenzelle.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

#include <filesystem>

namespace vemdo {

namespace {

// Shows the members from the file with a tick for today, followed by the guests, and gives the
// chosen names back through anwesende. mitglieder_ and heute_ run in parallel by index, and zeigen
// rebuilds the rows from them and from gaeste_ after a change. A new member or an imported list
// goes through speichern, and the earlier list is put back when that fails. Ticks and guests live
// in this dialog and are not written to the file.
constexpr int spalte_heute = 0, spalte_nr = 1, spalte_name = 2, spalte_verein = 3;
constexpr int breite = 560, hoehe = 520;
// 4 shifted by 20 bits is 4,194,304, the size limit handed to datei_einlesen.
constexpr std::size_t max_csv = 4u << 20;

QString q(const std::string& s) { return QString::fromStdString(s); }
// Gives the path in the encoding the system uses for file names, so that umlauts in a folder name
// still lead to the file.
std::string lokal(const QString& p) { return QFile::encodeName(p).toStdString(); }

}  // namespace

QString standard_mitgliederdatei() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // writableLocation names the folder without creating it, so it is made here before anything is
    // saved there.
    QDir().mkpath(ordner);
    return ordner + QStringLiteral("/mitglieder.json");
}

MitgliederDialog::MitgliederDialog(QString datei, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), datei_(std::move(datei)) {
    setWindowTitle(QStringLiteral("Mitglieder"));
    resize(breite, hoehe);
    tabelle_einrichten(liste, {QStringLiteral("Heute"), QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Verein")});
    liste.setEditTriggers(QAbstractItemView::NoEditTriggers);
    gast_name.setPlaceholderText(QStringLiteral("Name des Gastes"));
    gast_verein.setPlaceholderText(QStringLiteral("Verein"));
    gast_aufnehmen.setText(QStringLiteral("in die Mitgliederliste"));
    gast.setText(QStringLiteral("Gast hinzufügen"));
    import_csv.setText(QStringLiteral("Aus CSV lesen…"));
    export_csv.setText(QStringLiteral("Als CSV speichern…"));
    meldung.setWordWrap(true);
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    for (QWidget* w : {static_cast<QWidget*>(&gast_name), static_cast<QWidget*>(&gast_verein), static_cast<QWidget*>(&gast_aufnehmen),
                       static_cast<QWidget*>(&gast)})
        gast_zeile_.addWidget(w);
    datei_zeile_.addWidget(&import_csv);
    datei_zeile_.addWidget(&export_csv);
    datei_zeile_.addStretch();
    ganz_.addWidget(&liste);
    ganz_.addLayout(&gast_zeile_);
    ganz_.addLayout(&datei_zeile_);
    ganz_.addWidget(&meldung);
    ganz_.addWidget(&knoepfe);
    setLayout(&ganz_);
    // The default way to ask for a file, which setDateifrage replaces. The Qt dialogs return an
    // empty path on cancel, which becomes nullopt here.
    frage_ = [this](bool lesen) -> std::optional<QString> {
        const QString filter = QStringLiteral("Tabelle (*.csv *.txt)");
        const QString p = lesen ? QFileDialog::getOpenFileName(this, QStringLiteral("Mitglieder lesen"), {}, filter)
                                : QFileDialog::getSaveFileName(this, QStringLiteral("Mitglieder speichern"), QStringLiteral("Mitglieder.csv"), filter);
        return p.isEmpty() ? std::nullopt : std::optional<QString>(p);
    };
    connect(&gast, &QPushButton::clicked, this, &MitgliederDialog::gast_eintragen);
    connect(&import_csv, &QPushButton::clicked, this, &MitgliederDialog::importieren);
    connect(&export_csv, &QPushButton::clicked, this, &MitgliederDialog::exportieren);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(&liste, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        // Guest rows lie beyond the end of heute_ and are passed over: with 10 members and 2
        // guests, rows 10 and 11 change nothing.
        if (i->column() == spalte_heute && static_cast<std::size_t>(i->row()) < heute_.size())
            heute_[static_cast<std::size_t>(i->row())] = i->checkState() == Qt::Checked;
    });
    std::error_code e;
    // A missing file is no error: the list starts empty and the first save creates it. The
    // error_code form reports trouble without throwing.
    if (std::filesystem::exists(lokal(datei_), e)) {
        const GeleseneMitglieder g = mitglieder_oeffnen(lokal(datei_));
        // If the file cannot be read, mitglieder_ stays empty and unlesbar_ holds the reason,
        // which later makes speichern refuse.
        if (g.mitglieder) mitglieder_ = *g.mitglieder;
        else unlesbar_ = QStringLiteral("Mitgliederliste %1: %2").arg(datei_, q(g.fehler));
        meldung.setText(unlesbar_);
    }
    // heute_ needs one entry for each member before zeigen, which indexes it by row.
    for (const Mitglied& m : mitglieder_) heute_.push_back(m.aktiv);
    zeigen();
}

void MitgliederDialog::zeigen() {
    // Keeps the refill from reaching the itemChanged handler, which would take it for ticks by the
    // user and write to heute_.
    const QSignalBlocker still(liste);
    liste.setRowCount(static_cast<int>(mitglieder_.size() + gaeste_.size()));
    for (std::size_t i = 0; i < mitglieder_.size() + gaeste_.size(); ++i) {
        const bool mitglied = i < mitglieder_.size();
        // Rows after the members count from the start of gaeste_: with 10 members, row 12 is
        // gaeste_[2].
        const Namenseintrag e = mitglied ? als_namenseintrag(mitglieder_[i]) : gaeste_[i - mitglieder_.size()];
        auto* haken = new QTableWidgetItem;
        // A guest's box is shown ticked but cannot be changed, since there is no entry in heute_
        // to hold the answer.
        haken->setFlags(mitglied ? Qt::ItemIsUserCheckable | Qt::ItemIsEnabled : Qt::ItemIsEnabled);
        haken->setCheckState(!mitglied || heute_[i] ? Qt::Checked : Qt::Unchecked);
        // The table takes ownership of the item and deletes the one it replaces.
        liste.setItem(static_cast<int>(i), spalte_heute, haken);
        zelle_setzen(liste, static_cast<int>(i), spalte_nr, mitglied ? q(e.mitglied) : QStringLiteral("Gast"));
        zelle_setzen(liste, static_cast<int>(i), spalte_name, q(e.name));
        zelle_setzen(liste, static_cast<int>(i), spalte_verein, q(e.verein));
    }
    spalten_anpassen(liste);
}

// Reads heute_ and not the cells. Members A, B, C with B unticked and a guest D give A, C, D.
std::vector<Namenseintrag> MitgliederDialog::anwesende() const {
    std::vector<Namenseintrag> n;
    for (std::size_t i = 0; i < mitglieder_.size(); ++i)
        if (heute_[i]) n.push_back(als_namenseintrag(mitglieder_[i]));
    n.insert(n.end(), gaeste_.begin(), gaeste_.end());
    return n;
}

// Writes the whole of mitglieder_, so callers change the list first and undo the change on false.
// Each failure leaves its reason in meldung, which callers should not overwrite.
bool MitgliederDialog::speichern() {
    if (!unlesbar_.isEmpty()) {
        meldung.setText(unlesbar_ + QStringLiteral("; nicht gespeichert."));
        return false;
    }
    // The lock object lives until the function returns and so spans the write below.
    Dateisperre sperre(lokal(datei_), "vemdo-turnier");
    if (sperre.versuchen() != Sperrstand::gehalten) {
        meldung.setText(QStringLiteral("Mitgliederliste ist %1; nicht gespeichert.").arg(q(sperre.inhaber_text())));
        return false;
    }
    if (mitglieder_speichern(mitglieder_, lokal(datei_)) != Schreibergebnis::geschrieben) {
        meldung.setText(QStringLiteral("%1 kann nicht geschrieben werden.").arg(datei_));
        return false;
    }
    return true;
}

void MitgliederDialog::gast_eintragen() {
    const Mitglied neu{{}, gast_name.text().trimmed().toStdString(), gast_verein.text().trimmed().toStdString(), true};
    // A guest who is a member under another spelling plays as the member.
    if (const auto i = mitglied_finden(mitglieder_, neu.name, neu.verein)) {
        // Ticking is enough here: nothing on the list changes, so nothing is saved.
        heute_[*i] = true;
        gast_name.clear();
        gast_verein.clear();
        zeigen();
        meldung.setText(QStringLiteral("%1 steht schon in der Mitgliederliste und spielt heute mit.").arg(q(mitglieder_[*i].name)));
        return;
    }
    // The check runs on a copy with the new entry at its end, so a refusal leaves mitglieder_
    // untouched. It applies equally to a guest who stays off the list.
    std::vector<Mitglied> probe = mitglieder_;
    probe.push_back(neu);
    if (const auto f = mitglieder_pruefen(probe); !f.ok()) {
        // Cuts off what stands before the first ": ", so a text of the form "place: reason" shows
        // just the reason.
        meldung.setText(q(f.meldung().substr(f.meldung().find(": ") + 2)));
        return;
    }
    if (gast_aufnehmen.isChecked()) {
        // Both vectors grow and shrink together. On a failed save the typed name stays in its
        // field for another try.
        mitglieder_.push_back(neu);
        heute_.push_back(true);
        if (!speichern()) {
            mitglieder_.pop_back();
            heute_.pop_back();
            return;
        }
    } else {
        gaeste_.push_back(als_namenseintrag(neu));
    }
    gast_name.clear();
    gast_verein.clear();
    meldung.clear();
    zeigen();
}

void MitgliederDialog::importieren() {
    const auto p = frage_(true);
    if (!p) return;
    const EingeleseneDatei e = datei_einlesen(lokal(*p), max_csv);
    // A file that cannot be read takes the same form as one with bad content, so the one check
    // below covers both.
    const GeleseneMitglieder g = e.art == EingeleseneDatei::Art::gelesen ? mitglieder_aus_csv(e.inhalt)
                                                                          : GeleseneMitglieder{std::nullopt, "die Datei lässt sich nicht lesen"};
    if (!g.mitglieder) {
        meldung.setText(QStringLiteral("%1: %2").arg(*p, q(g.fehler)));
        return;
    }
    // The import replaces the list instead of adding to it. heute_ still belongs to the old list
    // and is left alone until the save has worked.
    const auto vorher = mitglieder_;
    mitglieder_ = *g.mitglieder;
    if (!speichern()) {
        mitglieder_ = vorher;
        return;
    }
    // Today's ticks start afresh from the active flag of the new members; the guests stay.
    heute_.clear();
    for (const Mitglied& m : mitglieder_) heute_.push_back(m.aktiv);
    meldung.setText(QStringLiteral("%1 Mitglieder gelesen.").arg(mitglieder_.size()));
    zeigen();
}

// Writes the member list as it stands, without today's ticks or guests.
void MitgliederDialog::exportieren() {
    const auto p = frage_(false);
    if (!p) return;
    const bool gut = datei_ersetzen(lokal(*p), mitglieder_als_csv(mitglieder_)) == Schreibergebnis::geschrieben;
    meldung.setText(gut ? QStringLiteral("Gespeichert: %1").arg(*p) : QStringLiteral("%1 kann nicht geschrieben werden.").arg(*p));
}

}  // namespace vemdo
