// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the tables' reports: a report from the window's server goes in like a
// result typed at the desk, and the panel "Tischmeldungen" shows the round's tables.
#include "ui/turniersteuerung.h"

#include "leitung/turnierdatei.h"
#include "ui/pult.h"
#include "ui/turniermenue.h"

#include <QDir>
#include <QFile>

namespace vemdo {

namespace {

// Each change to the tournament is made on a copy, and the open one is replaced only once the copy
// has been accepted. tisch_melden checks and saves its copy itself and reports every failure in
// the Meldeeingang it returns, while the panel's two changes hand theirs to ausfuehren.
// tischmeldungen_verbinden has to run first, since it creates the panel and connects its signals
// to the other methods. tisch_oeffnen changes only what the desk shows.
Meldeeingang nicht_gespeichert(Meldeeingang e, std::string warum) {
    e.gespeichert = false;
    e.fehler = std::move(warum);
    return e;
}

std::string pfad_von(const QString& p) { return QDir::toNativeSeparators(p).toStdString(); }
// The name for file access, in the encoding Qt uses for file names; pfad_von gives the readable
// form for messages.
std::string datei_name(const QString& p) { return QFile::encodeName(p).toStdString(); }

}  // namespace

void Turniersteuerung::tischmeldungen_verbinden() {
    tischmeldungen_ = std::make_unique<TischmeldungenPanel>(&form_);
    tischmeldungen_zeigen_.setText(QStringLiteral("Tischmeldungen…"));
    // The action is a member and is destroyed before the QObject base deletes its children, so the
    // parent finds no child left to delete twice.
    tischmeldungen_zeigen_.setParent(this);
    form_.menue().turnier()->addAction(&tischmeldungen_zeigen_);
    connect(&tischmeldungen_zeigen_, &QAction::triggered, this, [this] {
        // Filled anew at each opening; turnier() is null when no tournament is open.
        tischmeldungen_->zeigen(turnier());
        tischmeldungen_->show();
        tischmeldungen_->raise();
    });
    connect(tischmeldungen_.get(), &TischmeldungenPanel::tischGewaehlt, this, &Turniersteuerung::tisch_oeffnen);
    connect(tischmeldungen_.get(), &TischmeldungenPanel::uebernehmenGewuenscht, this, &Turniersteuerung::bestaetigte_uebernehmen);
    connect(tischmeldungen_.get(), &TischmeldungenPanel::sofortGesetzt, this, &Turniersteuerung::tischmeldung_sofort_setzen);
}

Meldeeingang Turniersteuerung::tisch_melden(int r, int t, Team team, std::int32_t a, std::int32_t b) {
    Meldeeingang e;
    if (!tl_) {
        e.ergebnis = {Meldeantwort::unbekannt, "Es ist kein Turnier geöffnet.", {}, false};
        return e;
    }
    Turnierleitung kopie = *tl_;
    e.ergebnis = kopie.tisch_melden(r, t, team, a, b);
    // Refused or without effect: the answer goes back as it is, and file and views stay untouched.
    if (!e.ergebnis.geaendert) return e;
    if (nur_lesen()) return nicht_gespeichert(e, "Die Turnierleitung hat die Datei nur zum Lesen geöffnet.");
    // A tournament without a name is saved into its recovery file, which must be held by this
    // window; the next line turns the report away otherwise.
    const QString pfad = pfad_.isEmpty() ? sicherung_.datei() : pfad_;
    if (pfad_.isEmpty() && !sicherung_.gehalten()) return nicht_gespeichert(e, "Das Turnier hat noch keine Datei.");
    // The desk decides about a file changed behind its back, not a phone.
    if (!pfad_.isEmpty() && anders_als(datei_name(pfad_), stand_))
        return nicht_gespeichert(e, "Die Turnierdatei wurde von einem anderen Programm geändert.");
    if (turnier_speichern(kopie, datei_name(pfad)) != Schreibergebnis::geschrieben)
        return nicht_gespeichert(e, "Die Datei " + pfad_von(pfad) + " nimmt nichts an.");
    // Only after the write has succeeded: a report that could not be saved does not appear in the
    // window either.
    tl_ = std::move(kopie);
    // The write above changed the file, so its state is read again; with the old one the next
    // report would be refused as another program's change.
    if (!pfad_.isEmpty()) stand_ = dateistand(datei_name(pfad_));
    ungesichert_ = false;
    anzeigen();
    status(QStringLiteral("Tisch %1 meldet: %2").arg(t).arg(QString::fromStdString(e.ergebnis.meldung)));
    return e;
}

// The desk's entry of table t in the round being played, with the teams' reports beside it.
void Turniersteuerung::tisch_oeffnen(int t, const QString& meldungen) {
    if (!tl_ || tl_->gezogene_runden() == 0) return;
    // The round is switched before the jump, so that table and reports land in the round being
    // played and not in an earlier one on view.
    if (ansicht_runde_ != tl_->gezogene_runden()) {
        ansicht_runde_ = tl_->gezogene_runden();
        anzeigen();
    }
    form_.activateWindow();
    // Tables count from 1, gehe_zu from 0: table 5 is passed as 4.
    form_.pult().tafel().gehe_zu(t - 1);
    form_.pult().tafel().meldung().setText(meldungen);
    form_.pult().status_setzen(QStringLiteral("Tisch %1: %2").arg(t).arg(meldungen));
}

void Turniersteuerung::bestaetigte_uebernehmen() {
    if (!tl_) return;
    Turnierleitung kopie = *tl_;
    const Antwort a = kopie.bestaetigte_uebernehmen();
    // Moves the view to the round being played, whereas the switch below leaves the shown round as
    // it is.
    ausfuehren(kopie, a, tl_->gezogene_runden());
}

void Turniersteuerung::tischmeldung_sofort_setzen(bool sofort) {
    // A value that is already stored ends here and causes no step.
    if (!tl_ || tl_->tischmeldedaten().sofort == sofort) return;
    Turnierleitung kopie = *tl_;
    const Antwort a = kopie.tischmeldung_sofort_setzen(sofort);
    ausfuehren(kopie, a, ansicht_runde_);
}

}  // namespace vemdo
