// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/neues_turnier_dialog.h"

#include "generator/eingabebereiche.h"
#include "ui/bausteine/dateiwahl.h"
#include "ui/dialoge/mitglieder_dialog.h"

#include "ui/bausteine/tabellenzelle.h"
#include "ui/dialoge/wertungsvorlagen.h"
#include "leitung/turnier/wertungsvorlage.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>

#include <limits>

namespace vemdo {

namespace {

// Collects what a new tournament needs and turns the draw, the scoring and the event's details
// into Turniervorgaben through vorgaben. Players come as a number or as names from a file or the
// members dialog; both sources end in namen_ and the preview, and felder_freigeben then decides
// whether OK is open. For the scoring the fields of wertung count: a chosen preset fills them, and
// wertung_geaendert brings the preset box and the text into line with their values. The
// constructor sets values first and connects signals last.
constexpr int vorschau_hoehe = 160;
// Entry 0 of the preset box, standing for values that match no preset. Code that needs a real
// preset therefore tests for an index above 0.
const QString eigene_wertung = QStringLiteral("Eigene Wertung");
const QString ohne_siegpunkte_stil = QStringLiteral("color: #a00000; font-weight: bold;");

QString text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

NeuesTurnierDialog::NeuesTurnierDialog(Dateiwahl& dateiwahl, int spielerzahl, int rundenzahl, std::uint32_t start,
                                       QWidget* eltern)
    : QDialog(eltern),
      knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
      dateiwahl_(dateiwahl) {
    setWindowTitle(QStringLiteral("Neues Turnier"));
    setObjectName(QStringLiteral("NeuesTurnierDialog"));

    angaben.datum.setText(QDate::currentDate().toString(Qt::ISODate));
    veranstaltung_rahmen_.setTitle(QStringLiteral("Veranstaltung"));
    veranstaltung_spalte_.addWidget(&angaben);
    veranstaltung_rahmen_.setLayout(&veranstaltung_spalte_);

    anzahl_waehlen.setText(QStringLiteral("Anzahl Spieler:"));
    anzahl_waehlen.setChecked(true);
    spieler.setRange(bereich_spieler.min, bereich_spieler.max);
    spieler.setValue(bereich_spieler.begrenzt(spielerzahl));
    namen_waehlen.setText(QStringLiteral("Namensliste:"));
    liste_waehlen.setText(QStringLiteral("Datei wählen…"));
    mitglieder_waehlen.setText(QStringLiteral("Mitglieder…"));
    mitgliederdatei = standard_mitgliederdatei();
    liste_info.setText(QStringLiteral("keine Liste gelesen"));
    liste_info.setWordWrap(true);
    tabelle_einrichten(vorschau, {QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Verein")});
    vorschau.setEditTriggers(QAbstractItemView::NoEditTriggers);
    vorschau.setMinimumHeight(vorschau_hoehe);

    schweizer.setText(QStringLiteral("Schweizer System (jede Runde nach dem Stand ausgelost)"));
    schweizer.setChecked(true);
    plan.setText(QStringLiteral("fester Plan (alle Runden im Voraus)"));
    gruendlich.setText(QStringLiteral("gründlich auslosen"));
    runden.setRange(1, bereich_runden.max);
    // std::max lifts a 0 to 1, the least the field for a fixed plan takes.
    runden.setValue(std::max(1, bereich_runden.begrenzt(rundenzahl)));
    geplante.setRange(0, bereich_runden.max);
    // Qt shows this text in place of the minimum, so "offen" is the value 0.
    geplante.setSpecialValueText(QStringLiteral("offen"));
    geplante.setToolTip(QStringLiteral("Nur angezeigt („Runde 3 von 5“); weitere Runden lassen sich trotzdem auslosen."));
    vereine_trennen.setText(QStringLiteral("Vereinskameraden nicht an einen Tisch"));
    seed.setText(QString::number(start));
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));

    spieler_rahmen_.setTitle(QStringLiteral("Spieler"));
    anzahl_zeile_.addWidget(&anzahl_waehlen);
    anzahl_zeile_.addWidget(&spieler);
    anzahl_zeile_.addStretch();
    namen_zeile_.addWidget(&namen_waehlen);
    namen_zeile_.addWidget(&liste_waehlen);
    namen_zeile_.addWidget(&mitglieder_waehlen);
    namen_zeile_.addStretch();
    spieler_spalte_.addLayout(&anzahl_zeile_);
    spieler_spalte_.addLayout(&namen_zeile_);
    spieler_spalte_.addWidget(&liste_info);
    spieler_spalte_.addWidget(&vorschau);
    spieler_rahmen_.setLayout(&spieler_spalte_);

    auslosung_rahmen_.setTitle(QStringLiteral("Auslosung"));
    auslosung_form_.addRow(&schweizer);
    auslosung_form_.addRow(&plan);
    auslosung_form_.addRow(QString(), &gruendlich);
    auslosung_form_.addRow(QStringLiteral("Runden des Plans:"), &runden);
    auslosung_form_.addRow(QStringLiteral("Geplante Runden:"), &geplante);
    auslosung_form_.addRow(&vereine_trennen);
    auslosung_form_.addRow(QStringLiteral("Startwert der Auslosung:"), &seed);
    auslosung_rahmen_.setLayout(&auslosung_form_);

    wertung_rahmen_.setTitle(QStringLiteral("Wertung"));
    vorlage.setObjectName(QStringLiteral("Wertungsvorlage"));
    vorlage_speichern.setText(QStringLiteral("Speichern…"));
    vorlage_loeschen.setText(QStringLiteral("Löschen"));
    vorlage_zeile_.addWidget(&vorlage, 1);
    vorlage_zeile_.addWidget(&vorlage_speichern);
    vorlage_zeile_.addWidget(&vorlage_loeschen);
    wertung_spalte_.addLayout(&vorlage_zeile_);
    wertung_spalte_.addWidget(&wertung);
    wertung_info.setObjectName(QStringLiteral("Wertungstext"));
    wertung_info.setWordWrap(true);
    // Preset names are typed by the user; as plain text, a name with angle brackets appears as
    // typed.
    wertung_info.setTextFormat(Qt::PlainText);
    wertung_spalte_.addWidget(&wertung_info);
    // The scoring of the last tournament is the likeliest for the next one; the first ever starts
    // from the first preset, never from a scoring that gives nobody a victory point unasked.
    const Wertungsvorlagen vorlagen;
    // The preset list is asked for its first name when no last scoring is stored, so alle_namen
    // must not be empty.
    const auto zuletzt = vorlagen.zuletzt();
    wertung.setzen(zuletzt ? *zuletzt : vorlagen.vorlage(vorlagen.alle_namen().front()).value_or(FesteEinstellungen{}));
    // Has to follow wertung.setzen, as it picks the preset shown by comparing the values in the
    // fields.
    vorlagen_fuellen({});
    wertung_rahmen_.setLayout(&wertung_spalte_);

    rechts_.addWidget(&auslosung_rahmen_);
    rechts_.addWidget(&wertung_rahmen_);
    rechts_.addStretch();
    links_.addWidget(&veranstaltung_rahmen_);
    links_.addWidget(&spieler_rahmen_, 1);
    oben_.addLayout(&links_, 1);
    oben_.addLayout(&rechts_);
    ganz_.addLayout(&oben_);
    ganz_.addWidget(&knoepfe);
    setLayout(&ganz_);

    // A switch between two buttons can call this more than once. That does no harm, since
    // felder_freigeben works everything out from the current state.
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(&anzahl_waehlen), static_cast<QAbstractButton*>(&namen_waehlen),
                               static_cast<QAbstractButton*>(&schweizer), static_cast<QAbstractButton*>(&plan)})
        connect(b, &QAbstractButton::toggled, this, &NeuesTurnierDialog::felder_freigeben);
    connect(&liste_waehlen, &QPushButton::clicked, this, &NeuesTurnierDialog::liste_suchen);
    connect(&mitglieder_waehlen, &QPushButton::clicked, this, &NeuesTurnierDialog::mitglieder_oeffnen);
    // activated comes from a choice by the user and not from setCurrentIndex. With
    // currentIndexChanged, the corrections made in wertung_geaendert would come back here as
    // choices.
    connect(&vorlage, &QComboBox::activated, this, &NeuesTurnierDialog::vorlage_gewaehlt);
    for (QSpinBox* f : {&wertung.sieg, &wertung.sieg_1000, &wertung.unentschieden, &wertung.freilos, &wertung.spielp_freilos, &wertung.siegpdiff})
        connect(f, &QSpinBox::valueChanged, this, &NeuesTurnierDialog::wertung_geaendert);
    connect(&wertung.tausch_summenoptimiert, &QCheckBox::toggled, this, &NeuesTurnierDialog::wertung_geaendert);
    connect(&vorlage_speichern, &QPushButton::clicked, this, &NeuesTurnierDialog::vorlage_benennen);
    connect(&vorlage_loeschen, &QPushButton::clicked, this, &NeuesTurnierDialog::vorlage_entfernen);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Sets the first state by hand, because the buttons were checked before their signals were
    // connected.
    felder_freigeben();
    angaben.titel.setFocus(Qt::OtherFocusReason);  // the tournament's name is typed first
}

// Rebuilds the box after the presets have changed. An empty gewaehlt leaves it at entry 0, and
// wertung_geaendert then looks for a preset by value.
void NeuesTurnierDialog::vorlagen_fuellen(const QString& gewaehlt) {
    vorlage.clear();
    vorlage.addItem(eigene_wertung);
    for (const QString& n : Wertungsvorlagen().alle_namen()) vorlage.addItem(n);
    // findText gives -1 for a name that is not there, which becomes entry 0.
    if (!gewaehlt.isEmpty()) vorlage.setCurrentIndex(std::max(0, vorlage.findText(gewaehlt)));
    wertung_geaendert();
}

// Entry 0 leaves the fields as they are. If they still hold a preset's values, the call below sets
// the box back to that preset's name.
void NeuesTurnierDialog::vorlage_gewaehlt(int i) {
    if (i > 0)
        if (const auto w = Wertungsvorlagen().vorlage(vorlage.itemText(i))) wertung.setzen(*w);
    // Needed even after setzen, since fields that already held the same values emit no
    // valueChanged.
    wertung_geaendert();
}

void NeuesTurnierDialog::wertung_geaendert() {
    const FesteEinstellungen w = wertung.werte();
    const Wertungsvorlagen vorlagen;
    // The preset chosen stays shown while it holds the values (two presets may hold the same).
    const bool passt = vorlage.currentIndex() > 0 && [&] {
        // Runs just for an index above 0. An empty result, for a preset that no longer exists,
        // counts as no match.
        const auto v = vorlagen.vorlage(vorlage.currentText());
        return v && gleiche_wertung(*v, w);
    }();
    // Looks for another preset with these values and falls back to "Eigene Wertung". Raising one
    // field of a chosen preset thus moves the box off it, and lowering it again finds a preset
    // with the old values.
    if (!passt) vorlage.setCurrentIndex(std::max(0, vorlage.findText(vorlagen.name_von(w).value_or(eigene_wertung))));
    // The presets that are not the user's own cannot be deleted, nor can entry 0.
    vorlage_loeschen.setEnabled(vorlage.currentIndex() > 0 && vorlagen.eigene(vorlage.currentText()));
    // True when wins, draws and byes all give 0 victory points; a single 1 among the four values
    // is enough to avoid the warning style.
    const bool ohne = w.v_sieg == 0 && w.v_sieg_1000 == 0 && w.v_unentschieden == 0 && w.v_freilos == 0;
    // Both arguments go in with one call, so a "%2" inside a preset's name is not taken for a
    // placeholder.
    wertung_info.setText(QStringLiteral("%1: %2").arg(vorlage.currentText(), QString::fromStdString(wertung_text(w))));
    wertung_info.setStyleSheet(ohne ? ohne_siegpunkte_stil : QString());
}

void NeuesTurnierDialog::als_vorlage_speichern(const QString& name) {
    const QString n = name.trimmed();
    // A name of blanks alone is dropped without a message.
    if (n.isEmpty()) return;
    Wertungsvorlagen().speichern(n, wertung.werte());
    // Passing the name keeps the new preset selected even if another one holds the same values.
    vorlagen_fuellen(n);
}

void NeuesTurnierDialog::vorlage_benennen() {
    bool ok = false;
    // Proposes the name of the preset shown, or nothing for "Eigene Wertung". ok tells a cancel
    // from an empty input.
    const QString name = QInputDialog::getText(this, QStringLiteral("Wertung als Vorlage speichern"), QStringLiteral("Name der Vorlage:"),
                                               QLineEdit::Normal, vorlage.currentIndex() > 0 ? vorlage.currentText() : QString(), &ok);
    if (ok) als_vorlage_speichern(name);
}

void NeuesTurnierDialog::vorlage_entfernen() {
    if (vorlage.currentIndex() <= 0) return;
    Wertungsvorlagen().entfernen(vorlage.currentText());
    // The fields keep the values of the removed preset, so the box moves to another preset with
    // the same values or to "Eigene Wertung".
    vorlagen_fuellen({});
}

// Depends on the buttons and on namen_. The buttons call it through their signals, but code that
// changes namen_ has to call it afterwards, or OK keeps its old state.
void NeuesTurnierDialog::felder_freigeben() {
    spieler.setEnabled(anzahl_waehlen.isChecked());
    liste_waehlen.setEnabled(namen_waehlen.isChecked());
    vorschau.setEnabled(namen_waehlen.isChecked());
    gruendlich.setEnabled(plan.isChecked());
    runden.setEnabled(plan.isChecked());
    geplante.setEnabled(schweizer.isChecked());
    // A names list that was not read cannot make a tournament.
    knoepfe.button(QDialogButtonBox::Ok)->setEnabled(anzahl_waehlen.isChecked() || !namen_.empty());
}

void NeuesTurnierDialog::liste_suchen() {
    if (const auto pfad = dateiwahl_.namensliste_oeffnen()) namensliste_laden(*pfad);
}

// A cancel keeps the names chosen earlier, but what the members dialog has already saved to its
// file stays saved. With nobody ticked and no guest the list is empty and OK is locked.
void NeuesTurnierDialog::mitglieder_oeffnen() {
    MitgliederDialog d(mitgliederdatei, this);
    if (d.exec() != QDialog::Accepted) return;
    const auto namen = d.anwesende();
    namen_setzen(namen, QStringLiteral("Mitgliederliste: %1 Spieler heute").arg(namen.size()));
}

void NeuesTurnierDialog::namen_setzen(std::vector<Namenseintrag> namen, const QString& info) {
    // Checking the button can run felder_freigeben while namen_ still holds the old list, hence
    // the second call at the end.
    namen_waehlen.setChecked(true);
    namen_ = std::move(namen);
    namen_zeigen();
    liste_info.setText(info);
    felder_freigeben();
}

void NeuesTurnierDialog::namen_zeigen() {
    vorschau.setRowCount(static_cast<int>(namen_.size()));
    for (int i = 0; i < vorschau.rowCount(); ++i) {
        const Namenseintrag& n = namen_[static_cast<std::size_t>(i)];
        zelle_setzen(vorschau, i, 0, QString::number(i + 1));
        zelle_setzen(vorschau, i, 1, text(n.name));
        zelle_setzen(vorschau, i, 2, text(n.verein));
    }
    spalten_anpassen(vorschau);
}

void NeuesTurnierDialog::namensliste_laden(const QString& pfad) {
    namen_waehlen.setChecked(true);
    const GeleseneNamen gelesen = namensliste_oeffnen(QFile::encodeName(pfad).toStdString());
    // Replaced even after an error, so that an earlier list does not stay behind the error text.
    namen_ = gelesen.namen;
    namen_zeigen();
    const QString datei = QFileInfo(pfad).fileName();
    if (gelesen.fehler) {
        const Namensfehler& f = *gelesen.fehler;
        // A line number of 0 means the error belongs to no particular line, so the text leaves it
        // out.
        liste_info.setText(f.zeile > 0 ? QStringLiteral("%1, Zeile %2: %3").arg(datei).arg(f.zeile).arg(text(f.grund))
                                       : QStringLiteral("%1: %2").arg(datei, text(f.grund)));
    } else {
        liste_info.setText(QStringLiteral("%1: %2 Namen gelesen%3")
                               .arg(datei)
                               .arg(namen_.size())
                               .arg(gelesen.windows_1252 ? QStringLiteral(" (Zeichensatz Windows-1252)") : QString()));
    }
    felder_freigeben();
}

// Returns nothing if the start value is not a usable number; the caller has to handle that case,
// as OK does not check it.
std::optional<Turniervorgaben> NeuesTurnierDialog::vorgaben() const {
    bool zahl = false;
    // Read with 64 bits so that too large a number can be told apart before the cast: 4294967295
    // passes, 4294967296 does not.
    const qulonglong s = seed.text().trimmed().toULongLong(&zahl);
    if (!zahl || s > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    Turniervorgaben v;
    // The Swiss system is tested first, because the box for the thorough draw may still be ticked
    // while it is disabled.
    v.auslosung = schweizer.isChecked() ? Auslosungsart::schweizer
                  : gruendlich.isChecked() ? Auslosungsart::plan_gruendlich
                                           : Auslosungsart::plan;
    // Just the field of the chosen kind counts. A plan of 5 rounds gives runden 5 and
    // schweizer_runden 0; the Swiss system with 5 planned gives 0 and 5, and with "offen" both are
    // 0.
    v.runden = plan.isChecked() ? runden.value() : 0;
    v.schweizer_runden = schweizer.isChecked() ? geplante.value() : 0;
    v.seed = static_cast<std::uint32_t>(s);
    v.wertung = wertung.werte();
    v.vereine_trennen = vereine_trennen.isChecked();
    v.angaben = angaben.werte();
    return v;
}

}  // namespace vemdo
