// SPDX-License-Identifier: GPL-3.0-or-later
// The tab "Tabelle": the generator run into the box and the saving of the box as RTF.
#include "ui/formular/turnierform.h"

#include "generator/datei_ersetzen.h"
#include "generator/rtf_schreiber.h"
#include "generator/tabellenlauf.h"
#include "ui/formular/dateispeicherdialog.h"
#include "ui/formular/fenster_eingaben.h"
#include "ui/formular/gruendlich_lauf.h"
#include "ui/formular/tabellen_rtf.h"
#include "ui/formular/tabellenbox.h"

#include <QDir>
#include <QFile>

#include <initializer_list>

namespace vemdo {

namespace {

const QString programmname = QStringLiteral("Vemdo Turnier");

}  // namespace

void TTurnierform::LosClick() {
    if (gruendlich_lauf->laeuft()) return;
    if (vor_neuer_tabelle_ && !vor_neuer_tabelle_()) return;  // unsaved changes: kept when the user cancels
    if (gruendlich.isChecked()) {
        gruendlich_starten();
        return;
    }
    gruendlich_hinweis.hide();  // it spoke of the search's table, which this one replaces
    tabelle_schreiben({});
}

void TTurnierform::tabelle_schreiben(const Rundenpaarung& paarung) {
    FensterEingaben ein(*this);
    TabellenBox aus(Tabelle_Edit);
    tabelle_erzeugen(*turnier_, Umgebung{*einstellungen_, *ansicht_, zufall_}, ein, aus, {}, paarung);
    aus.einfuegen();
    emit tabelleErzeugt();
}

void TTurnierform::gruendlich_starten() {
    gruendlich_hinweis.hide();
    eingaben_sperren(true);
    // From the window's generator, so that every click draws anew, as the engine's clicks do.
    gruendlich_lauf->starten(S_Anzahl_Spieler.value(), Anzahl_Runden.value(), zufall_.roh(), *einstellungen_);
}

void TTurnierform::gruendlich_fertig(const Auslosungsplan& plan, bool zeitgrenze_erreicht) {
    eingaben_sperren(false);
    gruendlich_hinweis.setVisible(zeitgrenze_erreicht);
    tabelle_schreiben([&plan](Turnier& tu, const Umgebung& u) { plan_paaren(tu, u, plan); });
}

// While the search runs, the fields it drew for and the run will read stay as they are, and the
// box cannot be saved until the drawn table is in it.
void TTurnierform::eingaben_sperren(bool gesperrt) {
    for (QWidget* w : std::initializer_list<QWidget*>{&Los, &Speichern, &Anzahl_Runden, &S_Anzahl_Spieler, &nachtischen,
                                                      &leerzeilen, &Anzahl_Wiederbeg, &gruendlich})
        w->setEnabled(!gesperrt);
    emit tabelleSpeicherbar(!gesperrt);
}

void TTurnierform::SpeichernClick() {
    const QString vorschlag = QStringLiteral("Ve_%1_%2.rtf")
                                  .arg(QString::fromStdString(zahl(S_Anzahl_Spieler.value())),
                                       QString::fromStdString(zahl(Anzahl_Runden.value())));
    if (!SaveDialog1) SaveDialog1 = std::make_unique<DateiSpeicherDialog>(this);
    const auto pfad = SaveDialog1->ausfuehren(vorschlag);
    if (!pfad) return;
    const std::string rtf = rtf_erzeugen(rtf_dokument(*Tabelle_Edit.document()));
    const Schreibergebnis e = datei_ersetzen(QFile::encodeName(*pfad).toStdString(), rtf);
    if (e == Schreibergebnis::geschrieben) {
        Tabelle_Edit.document()->setModified(false);
        return;
    }
    if (!fehlermeldung_) fehlermeldung_ = std::make_unique<FehlerBox>(this);
    fehlermeldung_->zeigen(programmname, e == Schreibergebnis::nicht_erstellt
                                             ? QStringLiteral("Datei %1 kann nicht erstellt werden.")
                                                   .arg(QDir::toNativeSeparators(*pfad))
                                             : QStringLiteral("Speichern des Streams ist mißlungen."));
}

void TTurnierform::setFehlermeldung(std::unique_ptr<Fehlermeldung> m) { fehlermeldung_ = std::move(m); }

}  // namespace vemdo
