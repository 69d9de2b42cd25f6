// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the tables' reports: a report from the window's server goes in like a
// result typed at the desk, and the panel "Tischmeldungen" shows the round's tables.
#include "ui/steuerung/turniersteuerung.h"

#include "ui/pult/pult.h"
#include "ui/steuerung/turniermenue.h"


namespace vemdo {

namespace {

Meldeeingang nicht_gespeichert(Meldeeingang e, std::string warum) {
    e.gespeichert = false;
    e.fehler = std::move(warum);
    return e;
}

}  // namespace

void Turniersteuerung::tischmeldungen_verbinden() {
    tischmeldungen_ = std::make_unique<TischmeldungenPanel>(&form_.fenster());
    tischmeldungen_zeigen_.setText(QStringLiteral("&Tischmeldungen…"));
    tischmeldungen_zeigen_.setParent(this);
    menue_.turnier()->addAction(&tischmeldungen_zeigen_);
    connect(&tischmeldungen_zeigen_, &QAction::triggered, this, [this] {
        tischmeldungen_->zeigen(turnier());
        tischmeldungen_->show();
        tischmeldungen_->raise();
    });
    connect(tischmeldungen_.get(), &TischmeldungenPanel::tischGewaehlt, this, &Turniersteuerung::tisch_oeffnen);
    connect(tischmeldungen_.get(), &TischmeldungenPanel::uebernehmenGewuenscht, this, &Turniersteuerung::bestaetigte_uebernehmen);
    connect(tischmeldungen_.get(), &TischmeldungenPanel::sofortGesetzt, this, &Turniersteuerung::tischmeldung_sofort_setzen);
}

Meldeeingang Turniersteuerung::tisch_melden(int r, int t, Team team, std::int32_t a, std::int32_t b, const std::string& adresse) {
    Meldeeingang e;
    if (!turnier()) {
        e.ergebnis = {Meldeantwort::unbekannt, "Es ist kein Turnier geöffnet.", {}, false};
        return e;
    }
    // The same runner and save as the desk's steps, by a phone's rule: no question, no dialog.
    Telefonregel telefon(adresse);
    const Schrittausgang x = akte_.aendern(
        [&](Turnierleitung& k) {
            e.ergebnis = k.tisch_melden(r, t, team, a, b);
            return e.ergebnis.geaendert ? Antwort::ok() : Antwort::abgelehnt(e.ergebnis.meldung);
        },
        telefon, false);
    if (!e.ergebnis.geaendert) return e;
    if (akte_.nur_lesen()) return nicht_gespeichert(e, "Die Turnierleitung hat die Datei nur zum Lesen geöffnet.");
    if (!x) return nicht_gespeichert(e, x.antwort.meldung);
    if (x.sicherung.art != Gesichert::gespeichert) return nicht_gespeichert(e, x.sicherung.fehler);
    anzeigen();
    status(QStringLiteral("Tisch %1 meldet: %2").arg(t).arg(QString::fromStdString(e.ergebnis.meldung)));
    return e;
}

// The desk's entry of table t in the round being played, with the teams' reports beside it.
void Turniersteuerung::tisch_oeffnen(int t, const QString& meldungen) {
    if (!turnier() || turnier()->gezogene_runden() == 0) return;
    if (ansicht_runde_ != turnier()->gezogene_runden()) {
        ansicht_runde_ = turnier()->gezogene_runden();
        anzeigen();
    }
    form_.fenster().activateWindow();
    pult_.tafel().gehe_zu(t - 1);
    pult_.tafel().meldung().setText(meldungen);
    pult_.status_setzen(QStringLiteral("Tisch %1: %2").arg(t).arg(meldungen));
}

void Turniersteuerung::bestaetigte_uebernehmen() {
    if (!turnier()) return;
    schritt([](Turnierleitung& k) { return k.bestaetigte_uebernehmen(); }, turnier()->gezogene_runden());
}

void Turniersteuerung::tischmeldung_sofort_setzen(bool sofort) {
    if (!turnier() || turnier()->tischmeldedaten().sofort == sofort) return;
    schritt([sofort](Turnierleitung& k) { return k.tischmeldung_sofort_setzen(sofort); }, ansicht_runde_);
}

}  // namespace vemdo
