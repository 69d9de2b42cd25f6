// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/serie/serienwertung_dialog.h"

#include <QPushButton>

namespace vemdo {

namespace {

// Edits a scoring rule in form fields and hands it back through regel(). The constructor fills the
// fields from the given rule; after that pruefen runs on changes, greys out fields that do not
// matter and enables OK only while regel() yields a value. The caller gets its result by calling
// regel() once the dialog is accepted.
constexpr int zaehlweise_summe = 0, zaehlweise_beste = 1, zaehlweise_schnitt = 2;
// Like the constants above, these are combo box indices and must follow the order of the addItems
// calls in the constructor.
constexpr int punkte_sieg = 0, punkte_spiel = 1, punkte_platz = 2;
const QString platz_vorschlag = QStringLiteral("20, 18, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1");

}  // namespace

SerienwertungDialog::SerienwertungDialog(const Serienregel& r, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setWindowTitle(QStringLiteral("Wertung der Serie"));
    zaehlweise.addItems({QStringLiteral("alle Abende zusammen"), QStringLiteral("die besten N Abende"),
                         QStringLiteral("Schnitt, gewertet ab N Abenden")});
    punkte.addItems({QStringLiteral("Siegpunkte"), QStringLiteral("Spielpunkte"), QStringLiteral("Punkte nach Platz")});
    anzahl.setRange(1, max_beste);
    zaehlweise.setCurrentIndex(r.zaehlweise == Zaehlweise::summe ? zaehlweise_summe
                               : r.zaehlweise == Zaehlweise::beste ? zaehlweise_beste
                                                                    : zaehlweise_schnitt);
    // A rule of the kind summe made by regel() carries 0, which is below the spin box's range, so
    // it shows as 1.
    anzahl.setValue(std::max(1, r.anzahl));
    punkte.setCurrentIndex(r.punkte == Abendpunkte::sieg ? punkte_sieg : r.punkte == Abendpunkte::spiel ? punkte_spiel : punkte_platz);
    QString liste;
    for (const int p : r.platzpunkte) liste += (liste.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(p);
    // {10, 5, 1} shows as "10, 5, 1". A rule without place points gets the suggestion, so
    // switching to them does not start from an empty field.
    platzpunkte.setText(liste.isEmpty() ? platz_vorschlag : liste);
    platzpunkte.setToolTip(QStringLiteral("Punkte für Platz 1, 2, 3, …; geteilte Plätze teilen sich ihre Punkte gleichmäßig"));
    fehler.setStyleSheet(QStringLiteral("color: #b00000"));
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    form_.addRow(QStringLiteral("Es zählen:"), &zaehlweise);
    form_.addRow(QStringLiteral("N:"), &anzahl);
    form_.addRow(QStringLiteral("Ein Abend bringt:"), &punkte);
    form_.addRow(QStringLiteral("Punkte je Platz:"), &platzpunkte);
    form_.addRow(&fehler);
    form_.addRow(&knoepfe);
    setLayout(&form_);
    // Connected after the fields are filled, so pruefen runs once at the end and not for each
    // value set. anzahl needs no connection, as its range already bounds it.
    connect(&zaehlweise, &QComboBox::currentIndexChanged, this, &SerienwertungDialog::pruefen);
    connect(&punkte, &QComboBox::currentIndexChanged, this, &SerienwertungDialog::pruefen);
    connect(&platzpunkte, &QLineEdit::textChanged, this, &SerienwertungDialog::pruefen);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pruefen();
}

std::optional<Serienregel> SerienwertungDialog::regel() const {
    Serienregel r;
    const int z = zaehlweise.currentIndex();
    r.zaehlweise = z == zaehlweise_summe ? Zaehlweise::summe : z == zaehlweise_beste ? Zaehlweise::beste : Zaehlweise::schnitt;
    r.anzahl = r.zaehlweise == Zaehlweise::summe ? 0 : anzahl.value();
    // punkte is left as constructed here, so this relies on a default Serienregel meaning
    // Abendpunkte::sieg.
    if (punkte.currentIndex() == punkte_sieg) return r;
    if (punkte.currentIndex() == punkte_spiel) {
        r.punkte = Abendpunkte::spiel;
        return r;
    }
    QString liste = platzpunkte.text();
    // "20, 18" is handed on as "platz:20,18". The text is read only for place points, so a bad
    // list does not block OK while another kind is chosen.
    liste.remove(QLatin1Char(' '));
    if (!punkte_lesen(QStringLiteral("platz:%1").arg(liste).toStdString(), r, "Punkte je Platz").ok()) return std::nullopt;
    return r;
}

void SerienwertungDialog::pruefen() {
    anzahl.setEnabled(zaehlweise.currentIndex() != zaehlweise_summe);
    platzpunkte.setEnabled(punkte.currentIndex() == punkte_platz);
    const bool gut = regel().has_value();
    fehler.setText(gut ? QString() : QStringLiteral("Punkte je Platz: ganze Zahlen von 0 bis %1, durch Kommas getrennt").arg(max_platzpunkte));
    knoepfe.button(QDialogButtonBox::Ok)->setEnabled(gut);
}

}  // namespace vemdo
