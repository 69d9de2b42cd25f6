// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialoge/turnierdaten_dialog.h"

#include <QPushButton>

namespace vemdo {

namespace {

// Edits a tournament's event data and its prize rule. The constructor copies the present state
// into the fields and leaves the tournament as it is; the entries are read back with
// angaben.werte() and preisregel(). OK only closes the dialog, and reading errors come to light
// when preisregel() is called. The art_ numbers are positions in the preisart box, so its entries
// must keep this order.
constexpr int art_keine = 0, art_anteile = 1, art_fest = 2;
constexpr Cent cent_je_euro = 100;

// Fixed prizes are held in cents and listed in euros: 3000 and 2000 give 30,20. Values of another
// kind are written as they are.
QString liste_text(const Preisregel& r) {
    QStringList teile;
    for (const std::int64_t w : r.werte) teile << QString::number(r.art == Preisart::fest ? w / cent_je_euro : w);
    return teile.join(u',');
}

}  // namespace

TurnierdatenDialog::TurnierdatenDialog(const Turnierleitung& tl, QWidget* eltern)
    : QDialog(eltern), knoepfe(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) {
    setWindowTitle(QStringLiteral("Turnierdaten"));
    setObjectName(QStringLiteral("TurnierdatenDialog"));
    angaben.setzen(tl.angaben());
    knoepfe.button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    spalte_.addWidget(&angaben);
    preisgeld.setTitle(QStringLiteral("Preisgeld"));
    preisart.addItems({QStringLiteral("kein Preisgeld"), QStringLiteral("Anteile des Topfs in Prozent"), QStringLiteral("feste Preise in Euro")});
    const Preisregel& r = tl.preisregel();
    preisart.setCurrentIndex(r.art == Preisart::anteile ? art_anteile : r.art == Preisart::fest ? art_fest : art_keine);
    preise.setText(liste_text(r));
    preise.setPlaceholderText(QStringLiteral("für Platz 1, 2, 3, …: etwa 30,20,15"));
    // No pot in the rule leaves the field empty, and preisregel() reads an empty field as no pot
    // again.
    topf.setText(r.topf ? QString::fromStdString(betrag_text(*r.topf)) : QString());
    topf.setPlaceholderText(QStringLiteral("leer: die bezahlten Startgelder"));
    preis_felder_.addRow(QStringLiteral("Art:"), &preisart);
    preis_felder_.addRow(QStringLiteral("Preise:"), &preise);
    preis_felder_.addRow(QStringLiteral("Topf (€):"), &topf);
    preisgeld.setLayout(&preis_felder_);
    spalte_.addWidget(&preisgeld);
    spalte_.addWidget(&knoepfe);
    setLayout(&spalte_);
    connect(&knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(&knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Returns the rule or the first problem met, the list being read before the pot. With no prize
// money chosen the other two fields are ignored, whatever they hold.
Resultat<Preisregel> TurnierdatenDialog::preisregel() const {
    const int art = preisart.currentIndex();
    if (art == art_keine) return Preisregel{};
    const std::string liste = preise.text().trimmed().toStdString();
    auto werte = art == art_anteile ? anteile_lesen(liste) : feste_preise_lesen(liste);
    if (!werte.ok()) return fehlschlag("Preisgeld: " + werte.meldung());
    // The list is moved out of werte, which must not be used after this line. The pot starts out
    // empty and is set only from a field that is not blank.
    Preisregel r{art == art_anteile ? Preisart::anteile : Preisart::fest, std::move(werte).wert(), {}};
    if (const QString t = topf.text().trimmed(); !t.isEmpty()) {
        // With fixed prizes, a filled pot is refused before its amount is read, so the user learns
        // that it would have no effect.
        if (art == art_fest) return fehlschlag("Preisgeld: feste Preise brauchen keinen Topf.");
        const Resultat<Cent> c = betrag_lesen(t.toStdString());
        if (!c.ok()) return fehlschlag("Preisgeld, Topf: " + c.meldung());
        r.topf = c.wert();
    }
    return r;
}

}  // namespace vemdo
