// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/ergebnisse_dialog.h"

#include "core/zahl_lesen.h"
#include "leitung/turnier/schrittpruefung.h"
#include "ui/bausteine/tabellenzelle.h"

#include <QPushButton>

namespace vemdo {

namespace {

// Lets the user type or correct the points of a drawn round's tables and gives the changed pairs
// back through aenderungen; the tournament itself is held const and stays as it was. runde_zeigen
// fills the table and first puts the texts of the round being left into eingaben_, so several
// rounds can be edited in one go. accept runs these texts through pruefen, which turns them into
// entries, and then has schritt_pruefen try the entries on a copy. A refused table is shown again
// by ablehnen, with the dialog left open.
constexpr QSize groesse{640, 520};
// Fills both sides of an entry whose two fields are empty. Clearing a recorded 12:5 therefore
// gives the change -1:-1.
constexpr std::int32_t kein_ergebnis = -1;

// The dialog's one question for all the unusual scores of what it takes; it saves nothing itself.
class Dialogfrage final : public Rueckfrage {
public:
    Dialogfrage(Nachfrage& nachfrage, QString titel) : nachfrage_(nachfrage), titel_(std::move(titel)) {}
    bool ungewoehnliche_eintragen(const std::vector<std::string>& warum) override {
        QStringList zeilen;
        for (const std::string& w : warum) zeilen << QString::fromStdString(w);
        return nachfrage_.bestaetigen_sonst_nein(titel_, zeilen.join(u'\n') + QStringLiteral("\nTrotzdem eintragen?"));
    }
    Dateikonflikt datei_geaendert(const std::string&) override { return Dateikonflikt::abbrechen; }

private:
    Nachfrage& nachfrage_;
    QString titel_;
};

// An unknown number leaves the name empty instead of failing: "7 Anna" for a known player, "7 "
// otherwise.
QString spieler_text(const Turnierleitung& tl, int nr) {
    const Teilnehmer* t = tl.teilnehmer_nr(nr);
    return QStringLiteral("%1 %2").arg(nr).arg(t ? QString::fromStdString(t->name) : QString());
}

QString punkte_text(const std::optional<Ergebnis>& e, bool a) {
    if (!e) return {};
    return QString::number(a ? e->a : e->b);
}

}  // namespace

ErgebnisseDialog::ErgebnisseDialog(const Turnierleitung& tl, int r, Nachfrage& nachfrage, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), tl_(tl), nachfrage_(nachfrage) {
    setWindowTitle(QStringLiteral("Ergebnisse"));
    setObjectName(QStringLiteral("ErgebnisseDialog"));
    runde.setRange(1, std::max(1, tl.gezogene_runden()));
    tabelle_einrichten(tabelle, {QStringLiteral("Tisch"), QStringLiteral("Team A"), QStringLiteral("Team B"),
                                 QStringLiteral("Punkte A"), QStringLiteral("Punkte B")});
    fehler.setStyleSheet(QStringLiteral("color: #c00000"));
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    kopf_.addRow(QStringLiteral("Runde:"), &runde);
    spalte_.addLayout(&kopf_);
    spalte_.addWidget(&tabelle);
    spalte_.addWidget(&fehler);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    resize(groesse);
    runde.setValue(r);
    // Called by hand because valueChanged is connected further down, and setValue would not emit
    // it for an unchanged value anyway. It takes runde.value() and not r, as the spin box limits r
    // to its range.
    runde_zeigen(runde.value());
    tabelle.setFocus(Qt::OtherFocusReason);  // the first open table's field takes the digits at once
    connect(&runde, &QSpinBox::valueChanged, this, &ErgebnisseDialog::runde_zeigen);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &ErgebnisseDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ErgebnisseDialog::runde_zeigen(int r) {
    // Must come before the rows are refilled, since eingaben reads the cells. A gezeigt_ of 0
    // means that no round has been shown yet.
    if (gezeigt_ != 0) eingaben_[gezeigt_] = eingaben();
    gezeigt_ = r;
    const Rundenbelegung& rb = tl_.runde(r);
    // Remembered texts win over the recorded result, even where the user has emptied a field.
    const auto gemerkt = eingaben_.find(r);
    tabelle.setRowCount(static_cast<int>(rb.tische.size()));
    for (int i = 0; i < tabelle.rowCount(); ++i) {
        const Tischbelegung& t = rb.tische[static_cast<std::size_t>(i)];
        zahl_setzen(tabelle, i, spalte_tisch, i + 1);
        zelle_setzen(tabelle, i, spalte_a, spieler_text(tl_, t.sitze[0]) + " + " + spieler_text(tl_, t.sitze[1]));
        zelle_setzen(tabelle, i, spalte_b, spieler_text(tl_, t.sitze[2]) + " + " + spieler_text(tl_, t.sitze[3]));
        const bool getippt = gemerkt != eingaben_.end();
        // The conditional gives a temporary pair, which the const reference keeps alive to the end
        // of the loop body.
        const auto& texte = getippt ? gemerkt->second[static_cast<std::size_t>(i)] : std::pair<QString, QString>{};
        zelle_setzen(tabelle, i, spalte_punkte_a, getippt ? texte.first : punkte_text(t.ergebnis, true), true);
        zelle_setzen(tabelle, i, spalte_punkte_b, getippt ? texte.second : punkte_text(t.ergebnis, false), true);
    }
    spalten_anpassen(tabelle);
    // Counts the leading tables with a recorded result; typed texts play no part. With results at
    // tables 1 and 2 it stops at row 2, which is table 3; if no table is open, input begins at row
    // 0.
    int offen = 0;
    while (offen < tabelle.rowCount() && rb.tische[static_cast<std::size_t>(offen)].ergebnis) ++offen;
    tabelle.beginnen(offen < tabelle.rowCount() ? offen : 0);
}

ErgebnisseDialog::Texte ErgebnisseDialog::eingaben() const {
    Texte t;
    for (int i = 0; i < tabelle.rowCount(); ++i)
        t.emplace_back(zelle(tabelle, i, spalte_punkte_a), zelle(tabelle, i, spalte_punkte_b));
    return t;
}

// Appends to neu, so accept can collect several rounds in one vector. Typing 12 and 7 over a
// recorded 12:5 adds {r, t, 12, 7}; on an error, entries of earlier tables stay in neu.
std::optional<ErgebnisseDialog::Fehler> ErgebnisseDialog::pruefen(int r, const Texte& texte, std::vector<Eintrag>& neu) const {
    const Rundenbelegung& rb = tl_.runde(r);
    for (std::size_t i = 0; i < texte.size() && i < rb.tische.size(); ++i) {
        const int t = static_cast<int>(i) + 1;
        const QString a_text = texte[i].first.trimmed();
        const QString b_text = texte[i].second.trimmed();
        Eintrag e{r, t, kein_ergebnis, kein_ergebnis};
        // One filled field is enough to have both read as numbers; two empty ones keep
        // kein_ergebnis.
        if (!a_text.isEmpty() || !b_text.isEmpty()) {
            const auto a = zahl_lesen(a_text.toStdString());
            const auto b = zahl_lesen(b_text.toStdString());
            if (!a || !b)
                return Fehler{QStringLiteral("Runde %1, Tisch %2: beide Punktzahlen als ganze Zahlen eintragen.").arg(r).arg(t), t};
            e.a = *a;
            e.b = *b;
        }
        const std::optional<Ergebnis>& alt = rb.tische[i].ergebnis;
        // Without a recorded result, two empty fields count as unchanged, so untouched open tables
        // give no entry.
        const bool gleich = alt ? (alt->a == e.a && alt->b == e.b) : e.a == kein_ergebnis && e.b == kein_ergebnis;
        if (!gleich) neu.push_back(e);
    }
    return std::nullopt;
}

void ErgebnisseDialog::accept() {
    // The shown round's texts are still in the cells alone and would be missing from the loop. The
    // map runs by ascending round, which gives aenderungen its order.
    eingaben_[gezeigt_] = eingaben();
    std::vector<Eintrag> neu;
    for (const auto& [r, texte] : eingaben_) {
        if (const auto f = pruefen(r, texte, neu)) return ablehnen(f->text, r, f->tisch);
    }
    // The tournament layer's checks in their one order, on a copy: a refused pair keeps the dialog
    // and all that was typed, and so does "Nein" to the one question about unusual scores.
    std::size_t stelle = 0;
    Dialogfrage frage(nachfrage_, windowTitle());
    // stelle receives the index in neu of the refused entry, from which round and table are taken
    // below.
    const Schrittpruefung p = schritt_pruefen(tl_, [&](Turnierleitung& k) { return k.ergebnisse_eintragen(neu, &stelle); }, frage);
    // This message belongs to no single table, so the view stays where it is.
    if (!p.kopie && p.antwort.meldung == nicht_eingetragen_text) return fehler.setText(QString::fromStdString(p.antwort.meldung));
    if (!p.kopie) return ablehnen(QString::fromStdString(p.antwort.meldung), neu[stelle].runde, neu[stelle].tisch);
    aenderungen_ = std::move(neu);
    QDialog::accept();
}

void ErgebnisseDialog::ablehnen(const QString& text, int r, int tisch) {
    fehler.setText(text);
    // The change of value runs runde_zeigen, which rebuilds the rows; so it has to happen before
    // the table is pointed to. Table 3 is row 2.
    if (runde.value() != r) runde.setValue(r);
    tabelle.zeigen_auf(tisch - 1);
}

}  // namespace vemdo
