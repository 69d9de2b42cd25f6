// SPDX-License-Identifier: GPL-3.0-or-later
// The history at the desk: taking steps back and doing them again through the tournament
// layer's one runner, which writes each of them into the history as well.
#include "ui/steuerung/turniersteuerung.h"

#include "leitung/datei/verlaufsbuch.h"
#include "ui/dialoge/verlauf_dialog.h"
#include "ui/pult/pult.h"

namespace vemdo {

namespace {

QString titel_von(const Turnierleitung& tl, int nr) {
    const Verlaufseintrag* e = verlaufseintrag(tl.verlauf(), nr);
    return e ? QString::fromStdString(schritt_titel(tl.verlauf(), *e)) : QString();
}

}  // namespace

void Turniersteuerung::rueckgaengig() {
    if (!turnier()) return;
    if (const auto a = schritt(rueckgaengig_schritt(), 0)) status(QString::fromStdString(a->meldung));
}

void Turniersteuerung::wiederherstellen() {
    if (!turnier()) return;
    if (const auto a = schritt(wiederholen_schritt(), 0)) status(QString::fromStdString(a->meldung));
}

void Turniersteuerung::verlauf() { verlauf_zeigen(0, 0); }

void Turniersteuerung::tischverlauf() {
    if (!turnier()) return;
    const int zeile = pult_.tafel().aktuell();
    verlauf_zeigen(ansicht_runde_, zeile >= 0 ? zeile + 1 : 0);
}

void Turniersteuerung::verlauf_zeigen(int r, int t) {
    if (!turnier()) return;
    VerlaufDialog d(*turnier(), &form_.fenster(), r, t);
    connect(&d, &VerlaufDialog::zuruecknehmenGewaehlt, this, [this, &d](int nr) { schritte_zuruecknehmen(d, nr); });
    d.exec();
}

// A step that later steps depend on goes only with them, and the question names them.
void Turniersteuerung::schritte_zuruecknehmen(VerlaufDialog& d, int nr) {
    if (!turnier()) return;
    const Turnierleitung& tl = *turnier();
    const std::vector<int> mit = mit_abhaengigen(tl.verlauf(), nr);
    if (mit.empty()) {
        ablehnen("Dieser Schritt lässt sich nicht mehr zurücknehmen.");
        return;
    }
    QString frage = QStringLiteral("„%1“ zurücknehmen?").arg(titel_von(tl, nr));
    if (mit.size() > 1) {
        QStringList spaeter;
        for (std::size_t i = 1; i < mit.size(); ++i) spaeter << titel_von(tl, mit[i]);
        frage = QStringLiteral("„%1“ lässt sich nur mit den %2 späteren Schritten zurücknehmen, die darauf aufbauen:\n\n%3\n\n"
                               "Alle zurücknehmen?")
                    .arg(titel_von(tl, nr))
                    .arg(mit.size() - 1)
                    .arg(spaeter.join(QStringLiteral("\n")));
    }
    if (!nachfrage().bestaetigen(QStringLiteral("Schritt zurücknehmen"), frage)) return;
    if (const auto a = schritt(zuruecknehmen_schritt(mit), 0)) status(QString::fromStdString(a->meldung));
    if (turnier()) d.aktualisieren(*turnier());
}

}  // namespace vemdo
