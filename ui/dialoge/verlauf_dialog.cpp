// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/verlauf_dialog.h"

#include "text/faltung.h"
#include "ui/bausteine/tabellenzelle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace vemdo {

namespace {

// Shows the steps of a tournament's history, newest first, filtered by round, table, player and
// source, and lets one be chosen for taking back. Each change of a filter runs filtern, which
// rebuilds the table together with nummern_, the step number behind each row. gewaehlt uses
// nummern_ to turn the selected row into a step. The button only emits that number; the dialog
// shows a new state once aktualisieren is called with it.
constexpr QSize groesse{900, 600};
const QString alle_quellen = QStringLiteral("Alle Quellen");

QString q(const std::string& s) { return QString::fromStdString(s); }

QString zahl_oder_leer(int n) { return n > 0 ? QString::number(n) : QString(); }

}  // namespace

VerlaufDialog::VerlaufDialog(const Turnierleitung& tl, QWidget* eltern, int r, int t)
    : QDialog(eltern), zuruecknehmen(QStringLiteral("Schritt &zurücknehmen…")), knoepfe(QDialogButtonBox::Close), tl_(tl) {
    setWindowTitle(QStringLiteral("Verlauf"));
    setObjectName(QStringLiteral("VerlaufDialog"));
    // 0 lies below the first round and is shown as "alle"; passt takes it as no filter. The table
    // field works the same way.
    runde.setRange(0, max_runden);
    runde.setSpecialValueText(QStringLiteral("alle"));
    runde.setValue(r);
    tisch.setRange(0, max_tische);
    tisch.setSpecialValueText(QStringLiteral("alle"));
    tisch.setValue(t);
    spieler.setPlaceholderText(QStringLiteral("Nummer oder Name"));
    spieler.setClearButtonEnabled(true);
    // "Alle Quellen" has to stay first, because passt takes index 0 as no filter and compares the
    // other entries by their text.
    quelle.addItems({alle_quellen, q(quelle_turnierleitung), q(quelle_telefon), q(quelle_kommandozeile)});
    tabelle_einrichten(tabelle, {QStringLiteral("Zeit"), QStringLiteral("Quelle"), QStringLiteral("Schritt"), QStringLiteral("Runde"),
                                 QStringLiteral("Tisch"), QStringLiteral("vorher"), QStringLiteral("nachher")});
    tabelle.setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle.setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle.setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle.horizontalHeader()->setStretchLastSection(true);

    auto* filter = new QHBoxLayout;
    // The buddy lets the label's Alt letter jump to its field, so Alt+R reaches the round. The
    // labels get their parent, and so their owner, when filter joins the dialog's layout below.
    const auto beschriftet = [filter](const QString& text, QWidget& w) {
        auto* l = new QLabel(text);
        l->setBuddy(&w);
        filter->addWidget(l);
        filter->addWidget(&w);
    };
    beschriftet(QStringLiteral("&Runde:"), runde);
    beschriftet(QStringLiteral("&Tisch:"), tisch);
    beschriftet(QStringLiteral("&Spieler:"), spieler);
    beschriftet(QStringLiteral("&Quelle:"), quelle);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(&titel);
    spalte->addLayout(filter);
    spalte->addWidget(&tabelle);
    // Beside the box, not in it: the box would own and delete it.
    auto* unten = new QHBoxLayout;
    unten->addWidget(&zuruecknehmen);
    unten->addWidget(&knoepfe);
    spalte->addLayout(unten);
    resize(groesse);

    // Connected only after the fields have their starting values, so that setting these does not
    // run filtern. The single call at the end fills the table.
    connect(&runde, &QSpinBox::valueChanged, this, &VerlaufDialog::filtern);
    connect(&tisch, &QSpinBox::valueChanged, this, &VerlaufDialog::filtern);
    connect(&spieler, &QLineEdit::textChanged, this, &VerlaufDialog::filtern);
    connect(&quelle, &QComboBox::currentIndexChanged, this, &VerlaufDialog::filtern);
    // The button is on only while a step is selected that holds a way back.
    connect(&tabelle, &QTableWidget::itemSelectionChanged, this, [this] {
        const int nr = gewaehlt();
        zuruecknehmen.setEnabled(nr > 0 && !ohne_rueckweg(nr));
    });
    connect(&zuruecknehmen, &QPushButton::clicked, this, [this] {
        if (const int nr = gewaehlt(); nr > 0) emit zuruecknehmenGewaehlt(nr);
    });
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    filtern();
}

void VerlaufDialog::aktualisieren(const Turnierleitung& tl) {
    tl_ = tl;
    filtern();
}

// A number without an entry counts as having no way back, so the caller needs no test of its own.
bool VerlaufDialog::ohne_rueckweg(int nr) const {
    const Verlaufseintrag* e = verlaufseintrag(tl_.verlauf(), nr);
    return !e || e->zurueck.empty();
}

// Steps may carry 0 for round or table, or a round that is no longer drawn, so both are checked
// before they serve as an index. The seats compared are those of the present state, not those at
// the time of the step.
bool VerlaufDialog::sitzt_an(int nr, int r, int t) const {
    if (r < 1 || r > tl_.gezogene_runden() || t < 1) return false;
    const auto& tische = tl_.runde(r).tische;
    if (t > static_cast<int>(tische.size())) return false;
    const auto& sitze = tische[static_cast<std::size_t>(t - 1)].sitze;
    return std::find(sitze.begin(), sitze.end(), nr) != sitze.end();
}

// A whole number is taken as a player's number without looking whether it exists: "12" gives just
// 12. Other text gives the numbers of all participants whose name matches. The result is empty
// both for an empty field and for a name nobody bears, so passt has to look at the field itself.
std::vector<int> VerlaufDialog::gesuchte_spieler() const {
    const std::string text = spieler.text().trimmed().toStdString();
    std::vector<int> nummern;
    if (text.empty()) return nummern;
    bool zahl = false;
    const int nr = spieler.text().trimmed().toInt(&zahl);
    if (zahl) return {nr};
    for (const Teilnehmer& t : tl_.teilnehmer())
        if (gefunden(text, t.name)) nummern.push_back(t.nr);
    return nummern;
}

// A step must pass all filters that are set. For the player it is enough that one of the numbers
// sits at the step's table or is named in its texts before or after.
bool VerlaufDialog::passt(const Verlaufseintrag& e, const std::vector<int>& spieler_nummern) const {
    if (runde.value() > 0 && e.runde != runde.value()) return false;
    if (tisch.value() > 0 && e.tisch != tisch.value()) return false;
    // Only the beginning is compared, so a source with more text after the chosen name still
    // matches.
    if (quelle.currentIndex() > 0 && !e.quelle.starts_with(quelle.currentText().toStdString())) return false;
    // Without this test an empty field would hide every step, as the empty number list falls
    // through to false. For a name nobody bears that is the wanted result.
    if (spieler.text().trimmed().isEmpty()) return true;
    for (const int nr : spieler_nummern) {
        if (sitzt_an(nr, e.runde, e.tisch)) return true;
        // The blank at the end closes the number, so that "Spieler 1 " is not found in "Spieler 12
        // ".
        const std::string name = "Spieler " + std::to_string(nr) + " ";
        if (e.vorher.find(name) != std::string::npos || e.nachher.find(name) != std::string::npos) return true;
    }
    return false;
}

void VerlaufDialog::filtern() {
    const auto& v = tl_.verlauf();
    const std::vector<int> gesucht = gesuchte_spieler();
    nummern_.clear();
    // The history is walked from its end, which puts the newest step in row 0.
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if (passt(*it, gesucht)) nummern_.push_back(it->nr);
    tabelle.setRowCount(static_cast<int>(nummern_.size()));
    for (int i = 0; i < tabelle.rowCount(); ++i) {
        // Dereferenced without a test because the numbers were taken from this same history just
        // above.
        const Verlaufseintrag& e = *verlaufseintrag(v, nummern_[static_cast<std::size_t>(i)]);
        zelle_setzen(tabelle, i, spalte_zeit, q(verlauf_zeitpunkt(e.zeit)));
        zelle_setzen(tabelle, i, spalte_quelle, q(e.quelle));
        // "Undone" or "repeated" alone would not say which step was meant, so the title is added
        // after a colon.
        zelle_setzen(tabelle, i, spalte_schritt, q(e.schritt == schritt_rueckgaengig || e.schritt == schritt_wiederholt
                                                       ? e.schritt + ": " + schritt_titel(v, e) : e.schritt));
        zelle_setzen(tabelle, i, spalte_runde, zahl_oder_leer(e.runde));
        zelle_setzen(tabelle, i, spalte_tisch, zahl_oder_leer(e.tisch));
        zelle_setzen(tabelle, i, spalte_vorher, q(e.vorher));
        zelle_setzen(tabelle, i, spalte_nachher, q(e.nachher));
    }
    tabelle.resizeColumnsToContents();
    titel.setText(QStringLiteral("%1 von %2 Schritten, die neuesten zuerst").arg(nummern_.size()).arg(v.size()));
    // The rows may now stand for other steps, so the button goes off; the next change of the
    // selection decides anew.
    zuruecknehmen.setEnabled(false);
}

// 0 means no step, hence the callers' test for nr > 0. filtern refills nummern_ before it resizes
// the table, so a selected row can lie past the end of the list for a moment; the range check
// catches that.
int VerlaufDialog::gewaehlt() const {
    const auto zeilen = tabelle.selectionModel()->selectedRows();
    if (zeilen.isEmpty()) return 0;
    const int z = zeilen.front().row();
    return z >= 0 && z < static_cast<int>(nummern_.size()) ? nummern_[static_cast<std::size_t>(z)] : 0;
}

}  // namespace vemdo
