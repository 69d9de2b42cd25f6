// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/turniersteuerung.h"

#include "generator/eingabebereiche.h"
#include "generator/uhrzeit.h"
#include "generator/zeilensammler.h"
#include "leitung/rundenzeilen.h"
#include "leitung/turnier_rangliste.h"
#include "leitung/turnierdatei.h"
#include "ui/abmelden_dialog.h"
#include "ui/anwesenheit_dialog.h"
#include "ui/ergebnisse_dialog.h"
#include "ui/fenster_eingaben.h"
#include "ui/fensterplatz.h"
#include "ui/nachmelden_dialog.h"
#include "ui/neues_turnier_dialog.h"
#include "ui/pult.h"
#include "ui/rangliste_dialog.h"
#include "ui/rundenansicht.h"
#include "ui/tabellenbox.h"
#include "ui/turnierdaten_dialog.h"
#include "ui/turniermenue.h"
#include "ui/unterlagen_menue.h"
#include "ui/wertung_dialog.h"
#include "ui/wertungsvorlagen.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
#include <utility>

namespace vemdo {

namespace {

// Steers the one tournament of the window: opening, saving, recovering and closing it, and each
// step that changes it. A step works on a copy of tl_; ausfuehren or ergebnisse_melden passes an
// accepted copy to uebertragen, which puts it in tl_, has sichern write it and uebernehmen redraw
// the window. A refused step leaves tl_ as it was. The path, its lock, the reason for reading only
// and the file's state on disk belong together and are set by datei_halten. Whatever replaces the
// tournament on the user's command asks aenderungen_sichern first and then calls beenden.
const QString programmname = QStringLiteral("Vemdo Turnier");
const QString defekt_name = QStringLiteral("wiederherstellung-unlesbar.vdt");
const QString vorschlag_name = QStringLiteral("Turnier.vdt");

const std::string ungesichert_text = "Die Änderung ist nicht gespeichert.";
const std::string sperrprogramm = "vemdo-turnier";
// A command-line step holds the file for a moment; the window waits that long before it reads only.
constexpr std::chrono::seconds oeffnen_frist{2};


QString text(const std::string& s) { return QString::fromStdString(s); }
// Paths handed to the file functions take the encoding of the file system; the texts shown to the
// user are made with toStdString instead, which gives UTF-8. The two must not be mixed up where a
// name has umlauts.
std::string pfad_text(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

QString tische_text(const std::vector<int>& tische) {
    QStringList t;
    for (int n : tische) t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

// Only when both values are kein_resultat was the result deleted. Round 2, table 5 with 300 and
// 200 gives "Runde 2, Tisch 5: 300 : 200 eingetragen."
QString eingetragen_text(int r, int t, std::int32_t a, std::int32_t b) {
    return a == kein_resultat && b == kein_resultat
               ? QStringLiteral("Runde %1, Tisch %2: Ergebnis gelöscht.").arg(r).arg(t)
               : QStringLiteral("Runde %1, Tisch %2: %3 : %4 eingetragen.").arg(r).arg(t).arg(a).arg(b);
}

// While a slow step runs (a thorough plan), the window shows that it is busy.
class Wartezeiger {
public:
    Wartezeiger() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartezeiger() { QApplication::restoreOverrideCursor(); }
    // Qt keeps the override cursors on a stack, so each set needs exactly one restore; a copy
    // would restore once too often.
    Wartezeiger(const Wartezeiger&) = delete;
    Wartezeiger& operator=(const Wartezeiger&) = delete;
};

}  // namespace

Turniersteuerung::Turniersteuerung(TTurnierform& form)
    : form_(form),
      ansicht_(form),
      zuletzt_(*form.menue().zuletzt()),
      nachfrage_(std::make_unique<NachfrageBox>(&form)),
      dateiwahl_(std::make_unique<DateiwahlDialoge>(&form)) {
    connect(&zuletzt_, &ZuletztGeoeffnet::gewaehlt, this, [this](const QString& pfad) {
        // datei_oeffnen does not ask about unsaved work itself, so its callers have to, here as in
        // oeffnen.
        if (aenderungen_sichern()) datei_oeffnen(pfad);
    });
    connect(&form.pult(), &Pult::ergebnisGemeldet, this, &Turniersteuerung::ergebnis_gemeldet);
    connect(&form.pult(), &Pult::rundeGewaehlt, this, [this](int r) {
        if (!tl_ || r < 1 || r > tl_->gezogene_runden()) return;
        ansicht_runde_ = r;
        anzeigen();
        form_.pult().erste_offene();
    });
    connect(&form.menue().tabellenformular, &QAction::toggled, this, &Turniersteuerung::ansicht_waehlen);
    tischmeldungen_verbinden();
    form.installEventFilter(this);
    status(QStringLiteral("Ein Turnier beginnen: Datei → Neues Turnier (Strg+N)"));
    // The box as laid out holds nothing that could be lost.
    form.Tabelle_Edit.document()->setModified(false);
    menue_aktualisieren();
}

Turniersteuerung::~Turniersteuerung() = default;

// Watches the form for two events. A close is swallowed when the user cancels or saving fails, and
// the window stays open with its tournament. Otherwise the tournament is ended here and the event
// goes on to the form as usual.
bool Turniersteuerung::eventFilter(QObject* o, QEvent* e) {
    if (o != &form_) return QObject::eventFilter(o, e);
    if (e->type() == QEvent::Close && !aenderungen_sichern()) {
        e->ignore();
        return true;
    }
    if (e->type() == QEvent::Close) beenden();
    // The window's first activation resets the engine's state: the view is built after it.
    if (e->type() == QEvent::WindowActivate && !aktiviert_) {
        aktiviert_ = true;
        // Queued, so that it runs from the event loop after the activation has been handled;
        // aktiviert_ keeps later activations from doing it again.
        QMetaObject::invokeMethod(this, &Turniersteuerung::nach_aktivierung, Qt::QueuedConnection);
    }
    return QObject::eventFilter(o, e);
}

// A tournament that was opened before the first activation is drawn again here. The recovery comes
// after it and is skipped when a tournament is open, so that it cannot replace one.
void Turniersteuerung::nach_aktivierung() {
    if (tl_) {
        anzeigen();
        form_.pult().erste_offene();
    }
    if (wiederherstellung_offen_) {
        wiederherstellung_offen_ = false;
        wiederherstellung_anbieten();
    }
}

void Turniersteuerung::wiederherstellung_anbieten() {
    if (tl_) return;
    // The file of a window still running is neither offered nor touched.
    for (int platz = 1; platz <= Wiederherstellung::plaetze; ++platz)
        if (sicherung_.verlassene_nehmen(platz) && verlassene_anbieten()) return;
}

// Asks about the abandoned tournament in the slot just taken. The slot stays taken only when the
// tournament is restored, because sichern then goes on writing to it; the other ways out give it
// up with freigeben or verwerfen.
bool Turniersteuerung::verlassene_anbieten() {
    const QString pfad = sicherung_.datei();
    const QFileInfo info(pfad);
    const QString zeit = info.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const QString frage = QStringLiteral("Ein nicht gespeichertes Turnier vom %1 wurde gefunden. Wiederherstellen?").arg(zeit);
    switch (nachfrage_->waehlen(programmname, frage)) {
    case Nachfrage::Wahl::ja: break;
    case Nachfrage::Wahl::spaeter:
        sicherung_.freigeben();  // offered again at the next start
        return false;
    case Nachfrage::Wahl::nein:
        // Discarding takes a second yes. Whoever declines here ends up as with "later": the slot
        // is released and the file left where it is.
        if (nachfrage_->bestaetigen(programmname, QStringLiteral("Das Turnier vom %1 wirklich verwerfen? Es wird im Ordner "
                                                                 "„%2“ aufbewahrt.")
                                                      .arg(zeit, QDir::toNativeSeparators(Wiederherstellung::beiseite_ordner()))))
            sicherung_.verwerfen();
        else
            sicherung_.freigeben();
        return false;
    }
    GelesenesTurnier g = turnier_oeffnen(pfad_text(pfad));
    if (!g.turnier) {
        // Kept aside, so that it is neither lost nor offered at every start.
        const QString beiseite = QDir(info.absolutePath()).filePath(defekt_name);
        // QFile::rename does not overwrite an existing file, so one set aside earlier has to go
        // first. Only the latest unreadable file is therefore kept.
        QFile::remove(beiseite);
        QFile::rename(pfad, beiseite);
        sicherung_.freigeben();
        ablehnen("Das Turnier lässt sich nicht wiederherstellen: " + g.fehler);
        return true;
    }
    tl_ = std::move(*g.turnier);
    // Without a path the tournament counts as not saved: aenderungen_sichern asks about it, and
    // speichern asks for a file name.
    pfad_.clear();
    uebernehmen("Das nicht gespeicherte Turnier ist wiederhergestellt.");
    return true;
}

// --- the questions before work is lost ---

void Turniersteuerung::tabelle_erzeugt() { erzeugt_stand_ = form_.Tabelle_Edit.document()->revision(); }

// Returns true when what the window holds may be given up: nothing was open, the user discarded
// it, or all of it was saved. False means that the user cancelled or that saving failed, and the
// caller must stop. A tournament without a file counts as open even when its recovery copy is up
// to date.
bool Turniersteuerung::aenderungen_sichern(bool nur_von_hand) {
    const QTextDocument& box = *form_.Tabelle_Edit.document();
    const bool turnier_offen = tl_ && (pfad_.isEmpty() || ungesichert_);
    // "Los" after "Los" draws anew without asking; a table changed by hand is not lost unasked.
    const bool tabelle_offen = box.isModified() && (!nur_von_hand || box.revision() != erzeugt_stand_);
    if (!turnier_offen && !tabelle_offen) return true;
    QStringList was;
    if (turnier_offen) was << QStringLiteral("Das Turnier ist in keiner Datei gespeichert.");
    if (tabelle_offen) was << QStringLiteral("Die Tabelle wurde seit dem letzten Speichern geändert.");
    switch (nachfrage_->aenderungen_speichern(was.join(u'\n'))) {
    case Nachfrage::Antwort::abbrechen:
        return false;
    case Nachfrage::Antwort::verwerfen:
        // Only the table is marked as unchanged. The tournament stays in tl_ until the caller ends
        // it.
        form_.Tabelle_Edit.document()->setModified(false);
        return true;
    case Nachfrage::Antwort::speichern:
        break;
    }
    // The tournament goes first; when it cannot be saved, the table is not written either and
    // everything stays open.
    if (turnier_offen && !speichern()) return false;
    if (tabelle_offen) {
        form_.SpeichernClick();
        if (form_.Tabelle_Edit.document()->isModified()) return false;  // cancelled or not written
    }
    return true;
}

// True means that the window is free for a new table, since beenden has already run. The first
// question covers work that would be lost, the second a tournament that is complete in its file. A
// tournament saved through the first question now meets that condition too, so the second one
// follows.
bool Turniersteuerung::vor_neuer_tabelle() {
    if (!aenderungen_sichern(true)) return false;
    // A tournament kept in its file is not lost, but it leaves the window: only when the user says so.
    if (tl_ && !pfad_.isEmpty() && !ungesichert_ &&
        !nachfrage_->bestaetigen_sonst_nein(
            QStringLiteral("Los"), QStringLiteral("Das Turnier „%1“ schließen und eine Tabelle auslosen? Es bleibt in "
                                                  "seiner Datei gespeichert und lässt sich mit „Öffnen…“ wieder laden.")
                                       .arg(QFileInfo(pfad_).fileName())))
        return false;
    beenden();
    return true;
}

// Closes the tournament without asking, so the questions must have been answered before. The
// recovery copy is given up here as well. Without a tournament nothing happens and no signal is
// sent.
void Turniersteuerung::beenden() {
    if (!tl_) return;
    sicherung_.verwerfen();
    tl_.reset();
    tischmeldungen_->zeigen(nullptr);
    pfad_.clear();
    // An empty path makes datei_halten drop the lock, the reason for reading only and the
    // remembered state of the file.
    datei_halten(QString(), std::nullopt, Sperrstand::gehalten);
    ungesichert_ = false;
    ansicht_runde_ = 0;
    ansicht_.leeren();
    status(QString());
    menue_aktualisieren();
    ansicht_waehlen();
    titel_aktualisieren();
    // Sent last, when the path, the round and tl_ are cleared, so that receivers who now ask for
    // the tournament meet the finished state.
    emit turnier_gezeigt();
}

// --- the file ---

void Turniersteuerung::oeffnen() {
    if (!aenderungen_sichern()) return;
    const auto pfad = dateiwahl_->turnier_oeffnen();
    if (pfad) datei_oeffnen(*pfad);
}

// The new file is read completely before the old tournament is ended. When it cannot be read, the
// window keeps what it had, with its path and its lock.
void Turniersteuerung::datei_oeffnen(const QString& pfad) {
    // Locked before it is read, so that what the window shows is what it later saves over; the
    // file this window has open again keeps the window's own lock.
    std::optional<Dateisperre> sperre;
    Sperrstand gesperrt = Sperrstand::gehalten;
    // Without a held lock the same path is treated like a foreign file, so that opening a file
    // again that was read-only makes a new try for the lock.
    const bool dieselbe = pfad == pfad_ && sperre_;
    // The lock is moved out of sperre_, because beenden resets that member and would release the
    // lock between reading and taking over. datei_halten puts it back afterwards; after a failed
    // read the second swap does.
    if (dieselbe) std::swap(sperre, sperre_);
    else gesperrt = sperre.emplace(pfad_text(pfad), sperrprogramm).warten(oeffnen_frist);
    GelesenesTurnier g = turnier_oeffnen(pfad_text(pfad));
    if (!g.turnier) {
        if (dieselbe) std::swap(sperre, sperre_);
        ablehnen("Datei " + QDir::toNativeSeparators(pfad).toStdString() + " kann nicht geöffnet werden: " + g.fehler);
        return;
    }
    beenden();
    tl_ = std::move(*g.turnier);
    // A lock that was not obtained does not stop the opening: datei_halten turns gesperrt into the
    // reason why the file is open for reading only.
    datei_halten(pfad, std::move(sperre), gesperrt);
    zuletzt_.hinzufuegen(pfad);
    uebernehmen("Geöffnet: " + QDir::toNativeSeparators(pfad).toStdString() + (nur_lesen() ? " (nur zum Lesen)" : ""));
    form_.pult().erste_offene();
    // Reported last, when the tournament can already be seen behind the message.
    if (nur_lesen()) nachfrage_->melden(programmname, text(sperrgrund_));
}

// True means that the window and the file agree. That includes the case where the user had the
// changed file loaded again and so gave up the state of the window.
bool Turniersteuerung::speichern() {
    if (!tl_) return false;
    if (pfad_.isEmpty()) return speichern_unter();
    if (!schreiben_erlaubt()) return false;
    // Only in this case has sichern exchanged tl_, so everything shown has to be rebuilt through
    // uebernehmen.
    if (sichern() == Gesichert::neu_geladen) {
        uebernehmen("Die Datei ist neu geladen.");
        return true;
    }
    if (!ungesichert_) status(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(pfad_)));
    return !ungesichert_;
}

// Writes first and only then changes over to the new file. When the lock or the writing fails, the
// tournament stays with its old path and old lock.
bool Turniersteuerung::speichern_unter() {
    if (!tl_) return false;
    const auto pfad = dateiwahl_->turnier_speichern(pfad_.isEmpty() ? vorschlag_name : pfad_);
    if (!pfad) return false;
    const std::string gezeigt = QDir::toNativeSeparators(*pfad).toStdString();
    std::optional<Dateisperre> sperre;
    // Saving under the current path with the lock held needs no second one; a new one is taken for
    // another path, or when the window holds none.
    if (*pfad != pfad_ || !sperre_) {
        sperre.emplace(pfad_text(*pfad), sperrprogramm);
        // Only a lock held by someone else stops the saving. Where a lock cannot be made at all
        // the file is still written, but datei_halten then keeps it as read-only.
        if (sperre->versuchen() == Sperrstand::besetzt) {
            ablehnen("Datei " + gezeigt + " ist " + sperre->inhaber_text() + "; nicht gespeichert.");
            return false;
        }
    }
    if (turnier_speichern(*tl_, pfad_text(*pfad)) != Schreibergebnis::geschrieben) {
        ablehnen("Datei " + gezeigt + " kann nicht geschrieben werden.");
        return false;
    }
    sicherung_.erledigt();
    if (sperre) {
        const Sperrstand stand = sperre->gehalten() ? Sperrstand::gehalten : Sperrstand::unmoeglich;
        datei_halten(*pfad, std::move(sperre), stand);
    }
    // The window's own writing has changed the file. Without the new state the next sichern would
    // take it for a change by another program; datei_halten does not run when the path stays the
    // same.
    stand_ = dateistand(pfad_text(pfad_));
    ungesichert_ = false;
    zuletzt_.hinzufuegen(pfad_);
    titel_aktualisieren();
    status(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(pfad_)));
    return true;
}

// Writes tl_ to its file or, while it has none, to the recovery slot. With neither, nothing is
// written and ungesichert_ stays as it is. neu_geladen tells the caller that tl_ now holds the
// state from the disk and no longer the change just made.
Turniersteuerung::Gesichert Turniersteuerung::sichern() {
    if (pfad_.isEmpty() && !sicherung_.gehalten()) return Gesichert::gespeichert;  // the status line says so
    if (!pfad_.isEmpty()) {
        switch (auf_platte_unveraendert()) {
        case Nachfrage::Dateikonflikt::ueberschreiben: break;
        case Nachfrage::Dateikonflikt::neu_laden: return neu_laden() ? Gesichert::neu_geladen : Gesichert::nicht_gespeichert;
        case Nachfrage::Dateikonflikt::abbrechen: ungesichert_ = true; return Gesichert::nicht_gespeichert;
        }
    }
    const QString pfad = pfad_.isEmpty() ? sicherung_.datei() : pfad_;
    ungesichert_ = turnier_speichern(*tl_, pfad_text(pfad)) != Schreibergebnis::geschrieben;
    // Taken after a failed attempt too, since that may have touched the file.
    if (!pfad_.isEmpty()) stand_ = dateistand(pfad_text(pfad_));
    if (!ungesichert_) return Gesichert::gespeichert;
    ablehnen("Das Turnier konnte nicht in " + QDir::toNativeSeparators(pfad).toStdString() +
             " gesichert werden. Bitte mit „Speichern unter…“ an einem anderen Ort speichern.");
    return Gesichert::nicht_gespeichert;
}

// --- the open file's lock and its state on disk ---

void Turniersteuerung::datei_halten(const QString& pfad, std::optional<Dateisperre> sperre, Sperrstand stand) {
    // For a path that is not empty either sperre_ holds the lock or sperrgrund_ says why not. The
    // old lock is released here, when the new one has already been obtained by the caller.
    pfad_ = pfad;
    sperre_.reset();
    sperrgrund_.clear();
    stand_ = pfad.isEmpty() ? Dateistand{} : dateistand(pfad_text(pfad));
    if (pfad.isEmpty()) return;
    if (stand == Sperrstand::gehalten && sperre && sperre->gehalten()) {
        sperre_ = std::move(sperre);
        return;
    }
    // Put into words now, because sperre knows the holder and ends with this call. A busy file
    // names its holder; every other case gets the text about the lock file.
    const std::string wer = stand == Sperrstand::besetzt && sperre ? sperre->inhaber_text()
                                                                 : "nicht zu sperren (die Sperrdatei lässt sich nicht anlegen)";
    sperrgrund_ = "Die Datei " + QDir::toNativeSeparators(pfad).toStdString() + " ist " + wer +
                  ". Sie ist nur zum Lesen geöffnet; Änderungen werden nicht gespeichert.";
}

bool Turniersteuerung::schreiben_erlaubt() {
    if (!nur_lesen()) return true;
    ablehnen(sperrgrund_);
    return false;
}

// The answer says what sichern is to do. An unchanged file gives ueberschreiben without a
// question; otherwise the user decides.
Nachfrage::Dateikonflikt Turniersteuerung::auf_platte_unveraendert() {
    if (!anders_als(pfad_text(pfad_), stand_)) return Nachfrage::Dateikonflikt::ueberschreiben;
    const QString frage = QStringLiteral("%1 wurde seit dem letzten Öffnen oder Speichern von einem anderen Programm "
                                         "geändert. Überschreiben, die Datei neu laden (die letzte Änderung geht "
                                         "verloren) oder abbrechen (nichts wird gespeichert)?")
                              .arg(QDir::toNativeSeparators(pfad_));
    return nachfrage_->datei_geaendert(frage);
}

// tl_ is replaced only after the file was read. When that fails the window keeps its own state,
// and ungesichert_ makes the next closing ask about it. The caller has to redraw after a success.
bool Turniersteuerung::neu_laden() {
    GelesenesTurnier g = turnier_oeffnen(pfad_text(pfad_));
    if (!g.turnier) {
        ungesichert_ = true;
        ablehnen("Die geänderte Datei lässt sich nicht lesen: " + g.fehler + ". Nichts gespeichert.");
        return false;
    }
    tl_ = std::move(*g.turnier);
    stand_ = dateistand(pfad_text(pfad_));
    ungesichert_ = false;
    return true;
}

// --- the steps ---

void Turniersteuerung::neues_turnier() {
    if (!aenderungen_sichern()) return;
    NeuesTurnierDialog d(*dateiwahl_, form_.S_Anzahl_Spieler.value(), form_.Anzahl_Runden.value(),
                         millisekunden_seit_mitternacht_utc(), &form_);
    // A rejected seed or a failed draw opens the same dialog again with what was entered. The
    // current tournament is ended only once the new one exists, so cancelling at any point before
    // costs nothing.
    while (d.exec() == QDialog::Accepted) {
        const auto v = d.vorgaben();
        if (!v) {
            ablehnen("Der Startwert der Auslosung ist keine ganze Zahl von 0 bis 4294967295.");
            continue;
        }
        Neuanlage n;
        {
            // The block ends the busy cursor before a refusal opens its message box.
            const Wartezeiger warten;
            n = d.mit_namen() ? Turnierleitung::anlegen(d.namen(), *v) : Turnierleitung::anlegen(d.spielerzahl(), *v);
        }
        if (!n.turnier) {
            ablehnen(n.fehler);
            continue;
        }
        Wertungsvorlagen().zuletzt_merken(v->wertung);
        beenden();
        tl_ = std::move(*n.turnier);
        pfad_.clear();
        // The slot has to be taken before sichern: without a path and without a slot sichern
        // writes nothing. When none is free the tournament is created all the same, and the hint
        // says that it has no recovery copy.
        const bool gesichert = sicherung_.freie_nehmen();
        sichern();
        uebernehmen("Neues Turnier mit " + std::to_string(tl_->teilnehmer().size()) + " Spielern angelegt." +
                    (gesichert ? "" : " " + ohne_sicherung));
        form_.pult().erste_offene();
        return;
    }
}

void Turniersteuerung::naechste_runde() {
    if (!tl_) return;
    // Counting the open tables and drawing the round both happen on this copy. When the draw is
    // refused, the tables are still open in tl_ and not counted 0 : 0.
    Turnierleitung kopie = *tl_;
    const std::vector<int> offen = kopie.offene_tische();
    if (!offen.empty()) {
        const QString frage = QStringLiteral("In Runde %1 fehlt noch das Ergebnis von Tisch %2. Diese Tische mit 0 : 0 "
                                             "werten und die nächste Runde auslosen?")
                                  .arg(kopie.gezogene_runden())
                                  .arg(tische_text(offen));
        // Enter must not count the tables 0 : 0 unasked.
        if (!nachfrage_->bestaetigen_sonst_nein(QStringLiteral("Nächste Runde auslosen"), frage)) return;
        if (const Antwort a = kopie.offene_tische_unentschieden(); !a) return ablehnen(a.meldung);
    }
    const Antwort a = kopie.naechste_runde_auslosen();
    if (!ausfuehren(kopie, a)) return;
    form_.anzeigen1Click();
    form_.pult().erste_offene();
    // An accepted answer can carry a message, which uebernehmen has already shown; the standard
    // text must not cover it.
    if (a.meldung.empty()) status(QStringLiteral("Runde %1 ist ausgelost.").arg(tl_->gezogene_runden()));
}

void Turniersteuerung::ergebnisse() {
    if (!tl_ || tl_->gezogene_runden() == 0) return;
    ErgebnisseDialog d(*tl_, std::max(1, ansicht_runde_), *nachfrage_, &form_);
    if (d.exec() != QDialog::Accepted) return;
    // All changed results go in as one step, on one copy and with one save. When they are refused,
    // none of them is recorded.
    if (const Antwort a = ergebnisse_melden(d.aenderungen(), ansicht_runde_); !a) ablehnen(a.meldung);
}

void Turniersteuerung::anwesenheit() {
    if (!tl_) return;
    AnwesenheitDialog d(*tl_, &form_);
    if (d.exec() != QDialog::Accepted) return;
    // Names, clubs and attendance are collected on one copy, so that a refusal halfway drops the
    // earlier changes as well.
    Turnierleitung kopie = *tl_;
    for (const AnwesenheitDialog::Aenderung& a : d.aenderungen())
        if (const Antwort x = kopie.spieler_aendern(a.nr, a.name, a.verein); !x) return ablehnen(x.meldung);
    Antwort a = Antwort::ok();
    // Attendance is set only when the dialog allowed it and the list differs; otherwise the answer
    // stays ok and only names and clubs are saved.
    if (d.anwesenheit_aenderbar() && d.abwesend() != kopie.abwesend_in_runde_1()) a = kopie.anwesenheit_setzen(d.abwesend());
    ausfuehren(kopie, a, ansicht_runde_);
}

void Turniersteuerung::abmelden() {
    if (!tl_) return;
    AbmeldenDialog d(*tl_, &form_);
    if (d.exec() != QDialog::Accepted || d.nummer() == 0) return;
    if (!neu_auslosen_erlaubt(QStringLiteral("Spieler abmelden"))) return;
    Turnierleitung kopie = *tl_;
    const Antwort a = kopie.abmelden(d.nummer());
    // The player is out from the round after the last one drawn: with 3 rounds drawn the message
    // says round 4.
    if (ausfuehren(kopie, a, ansicht_runde_) && a.meldung.empty())
        status(QStringLiteral("Spieler %1 ist ab Runde %2 abgemeldet.").arg(d.nummer()).arg(tl_->gezogene_runden() + 1));
}

void Turniersteuerung::nachmelden() {
    if (!tl_) return;
    NachmeldenDialog d(*tl_, &form_);
    if (d.exec() != QDialog::Accepted) return;
    const std::string name = d.name.text().trimmed().toStdString();
    const QString titel = QStringLiteral("Spieler nachmelden");
    // Namesakes come first. One struck from the attendance can return under the old number; after
    // a no, the loop ends without offering another and the question about a second player of that
    // name follows.
    const std::vector<int> gleich = tl_->gleichnamige(name);
    for (const int nr : gleich) {
        const Teilnehmer& t = *tl_->teilnehmer_nr(nr);
        if (t.nimmt_teil()) continue;
        if (!nachfrage_->bestaetigen(titel, QStringLiteral("%1 (Nummer %2) ist in der Anwesenheit gestrichen. Mit "
                                                           "seiner Nummer zurückholen, statt ihn neu anzulegen?")
                                                .arg(text(t.name))
                                                .arg(nr)))
            break;
        if (!neu_auslosen_erlaubt(titel)) return;
        Turnierleitung kopie = *tl_;
        ausfuehren(kopie, kopie.zurueckholen(nr), ansicht_runde_);
        return;
    }
    if (!gleich.empty() &&
        !nachfrage_->bestaetigen_sonst_nein(titel, QStringLiteral("Ein Spieler namens %1 steht schon in der Liste "
                                                                  "(Nummer %2). Trotzdem einen weiteren nachmelden?")
                                                       .arg(text(name))
                                                       .arg(gleich.front())))
        return;
    if (!neu_auslosen_erlaubt(titel)) return;
    Turnierleitung kopie = *tl_;
    const Antwort a = kopie.nachmelden(name, d.verein.text().trimmed().toStdString());
    if (ausfuehren(kopie, a, ansicht_runde_) && a.meldung.empty()) {
        // ausfuehren returned true, so tl_ is the copy with the new player, who stands at the end
        // of the list.
        const Teilnehmer& neu = tl_->teilnehmer().back();
        status(QStringLiteral("%1 spielt mit Nummer %2 ab Runde %3 mit.").arg(text(neu.name)).arg(neu.nr).arg(neu.ab_runde));
    }
}

void Turniersteuerung::zuruecknehmen() {
    if (!tl_ || tl_->gezogene_runden() == 0) return;
    // Noted beforehand, because after the step the tournament counts one round fewer and the
    // message is to name the one taken back.
    const int r = tl_->gezogene_runden();
    if (!nachfrage_->bestaetigen(QStringLiteral("Letzte Runde zurücknehmen"),
                                 QStringLiteral("Runde %1 mit ihren Ergebnissen zurücknehmen?").arg(r)))
        return;
    Turnierleitung kopie = *tl_;
    const Antwort a = kopie.letzte_runde_zuruecknehmen();
    if (ausfuehren(kopie, a) && a.meldung.empty()) status(QStringLiteral("Runde %1 ist zurückgenommen.").arg(r));
}

void Turniersteuerung::wertung() {
    if (!tl_) return;
    WertungDialog d(*tl_, &form_);
    if (d.exec() != QDialog::Accepted) return;
    Turnierleitung kopie = *tl_;
    // Both settings change the same copy and are saved once; if the scoring is refused, the
    // separation of clubs is not changed either.
    if (const Antwort a = kopie.wertung_aendern(d.wertung.werte()); !a) return ablehnen(a.meldung);
    ausfuehren(kopie, kopie.vereine_trennen_setzen(d.vereine_trennen.isChecked()), ansicht_runde_);
}

void Turniersteuerung::turnierdaten() {
    if (!tl_) return;
    TurnierdatenDialog d(*tl_, &form_);
    // The dialog comes back with its entries until the step succeeds or the user cancels, also
    // after a refusal because the file is read-only.
    while (d.exec() == QDialog::Accepted) {
        Turnierleitung kopie = *tl_;
        if (ausfuehren(kopie, kopie.angaben_setzen(d.angaben.werte()), ansicht_runde_)) return;
    }
}

void Turniersteuerung::rangliste() {
    if (!tl_) return;
    const std::string name = tl_->angaben().titel.empty() ? std::string("Rangliste") : tl_->angaben().titel;
    RanglisteDialog d(turnier_rangliste(*tl_), &form_, name);
    d.exec();
}

void Turniersteuerung::netzadresse_merken(const std::string& adresse) {
    // A file from before the tables' reports has the address but not yet the links' secret.
    const bool hat_geheimnis = tl_ && tischgeheimnis_gueltig(tl_->tischmeldedaten().geheimnis);
    // An unchanged address with a valid secret causes no save. A read-only file ends the step
    // silently, since the user gave no command here that a message could answer.
    if (!tl_ || (tl_->netzadresse() == adresse && hat_geheimnis) || nur_lesen()) return;
    Turnierleitung kopie = *tl_;
    ausfuehren(kopie, kopie.netzadresse_setzen(adresse), ansicht_runde_);
}

void Turniersteuerung::vorige_runde() { blaettern(-1); }

void Turniersteuerung::naechste_ansicht() { blaettern(+1); }

// Changes only the round shown, without saving. A step past the ends is ignored: with 4 rounds
// drawn, +1 from round 4 would give 5 and nothing happens.
void Turniersteuerung::blaettern(int schritt) {
    if (!tl_) return;
    const int r = ansicht_runde_ + schritt;
    if (r < 1 || r > tl_->gezogene_runden()) return;
    ansicht_runde_ = r;
    anzeigen();
    form_.anzeigen1Click();
}

// Asks only when the change really makes the planned rounds be drawn again; otherwise it is
// allowed at once. Needs an open tournament, which the callers check.
bool Turniersteuerung::neu_auslosen_erlaubt(const QString& titel) {
    return !tl_->aenderung_lost_neu() ||
           nachfrage_->bestaetigen(titel, QStringLiteral("Die noch nicht gespielten Runden des Plans werden neu "
                                                         "ausgelost; die gespielten bleiben. Fortfahren?"));
}

// --- the round view's result entry ---

void Turniersteuerung::ergebnis_gespeichert(int r, int t, std::int32_t a, std::int32_t b) {
    if (!tl_) return;
    if (const auto warum = tl_->ergebnis_ungewoehnlich(r, t, a, b);
        warum && !nachfrage_->bestaetigen_sonst_nein(QStringLiteral("Ergebnis eintragen"),
                                                     text(*warum) + QStringLiteral(" Trotzdem eintragen?"))) {
        anzeigen();  // the view shows what is recorded, the entry open again to type it anew
        form_.ergebnis_oeffnen(t);
        status(QStringLiteral("Runde %1, Tisch %2: nicht eingetragen.").arg(r).arg(t));
        return;
    }
    if (const Antwort x = ergebnisse_melden({{r, t, a, b}}, r); !x) {
        status(text(x.meldung));
        anzeigen();  // the view shows what is recorded
        return;
    }
    status(eingetragen_text(r, t, a, b));
}

// Takes the same way as ergebnis_gespeichert, but a refusal goes back to the desk, where the
// result was typed.
void Turniersteuerung::ergebnis_gemeldet(int r, int t, std::int32_t a, std::int32_t b) {
    if (!tl_) return;
    if (const auto warum = tl_->ergebnis_ungewoehnlich(r, t, a, b);
        warum && !nachfrage_->bestaetigen_sonst_nein(QStringLiteral("Ergebnis eintragen"),
                                                     text(*warum) + QStringLiteral(" Trotzdem eintragen?"))) {
        form_.pult().ablehnen(QStringLiteral("Nicht eingetragen: bitte die Punktzahlen prüfen."));
        return;
    }
    if (const Antwort x = ergebnisse_melden({{r, t, a, b}}, r); !x) {
        form_.pult().ablehnen(text(x.meldung));
        status(text(x.meldung));
        return;
    }
    QString s = eingetragen_text(r, t, a, b);
    // tl_ already contains the new result, so the list is empty after the last missing table. The
    // hint about F5 comes only for the latest round: correcting round 2 when 3 are drawn does not
    // bring it.
    const std::vector<int> offen = tl_->offene_tische();
    if (r == tl_->gezogene_runden() && offen.empty()) s += QStringLiteral(" Alle Tische sind eingetragen – F5 lost die nächste Runde aus.");
    status(s);
}

// Hands a refusal back instead of showing it, so that each caller can put it in the right place:
// the desk, the status line or a message box. Needs an open tournament.
Antwort Turniersteuerung::ergebnisse_melden(const std::vector<Ergebniseintrag>& eintraege, int r) {
    Turnierleitung kopie = *tl_;
    Antwort a = kopie.ergebnisse_eintragen(eintraege);
    // Returned in words, because schreiben_erlaubt would open a message box of its own.
    if (a && nur_lesen()) a = Antwort::abgelehnt(sperrgrund_);
    if (!a) return a;
    // False here means only that the file was loaded again. A failed write counts as recorded: the
    // result is in the window, and ungesichert_ remembers the rest.
    if (!uebertragen(kopie, a, r)) return Antwort::abgelehnt("Die Datei ist neu geladen; die letzte Änderung ist nicht übernommen.");
    return a;
}

void Turniersteuerung::ergebnis_abgelehnt(int t, TTurnierform::Ablehnung grund) {
    if (!tl_) return;
    const Turnier& tu = form_.turnier();
    const QString ort = QStringLiteral("Runde %1, Tisch %2: ").arg(tu.runde).arg(t);
    switch (grund) {
    case TTurnierform::Ablehnung::keine_zahl_a:
        status(ort + QStringLiteral("„%1“ ist keine Zahl (Punkte von Team A).").arg(form_.Edit1.text()));
        break;
    case TTurnierform::Ablehnung::keine_zahl_b:
        status(ort + QStringLiteral("„%1“ ist keine Zahl (Punkte von Team B).").arg(form_.Edit2.text()));
        break;
    case TTurnierform::Ablehnung::paar_passt_nicht:
        // Team A's number is the one already taken over, Team B's is still the typed text. 300 :
        // 150 makes 450 and is refused; 300 : 200 makes 500 and fits.
        status(ort + QStringLiteral("%1 : %2 passt nicht zusammen: die Summe muss ein Vielfaches von 100 sein.")
                         .arg(tu.tisch(tu.runde, t).resultat_a)
                         .arg(form_.Edit2.text().trimmed()));
        break;
    }
}

// --- after every change ---

bool Turniersteuerung::ausfuehren(const Turnierleitung& kopie, const Antwort& a, int r) {
    // A refusal comes before the question of the lock, so the user learns the reason that lies in
    // the step itself. In both cases tl_ has not been touched.
    if (!a) {
        ablehnen(a.meldung);
        return false;
    }
    if (!schreiben_erlaubt()) {
        anzeigen();  // the view shows what is recorded
        return false;
    }
    return uebertragen(kopie, a, r);
}

bool Turniersteuerung::uebertragen(const Turnierleitung& kopie, const Antwort& a, int r) {
    // Replaced before saving, because sichern writes tl_ and not the copy.
    tl_ = kopie;
    switch (sichern()) {
    case Gesichert::gespeichert: break;
    case Gesichert::neu_geladen:
        uebernehmen("Die Datei ist neu geladen; die letzte Änderung ist nicht übernommen.", r);
        return false;
    case Gesichert::nicht_gespeichert:
        uebernehmen(ungesichert_text, r);
        // The change is kept in the window although the file could not be written, so the step
        // counts as done and the status line warns.
        return true;
    }
    uebernehmen(a.meldung, r);
    return true;
}

void Turniersteuerung::uebernehmen(const std::string& hinweis, int r) {
    const int gezogen = tl_->gezogene_runden();
    // A round outside the drawn ones falls back to the latest. With 5 drawn, 3 shows round 3,
    // while 0 or 6 shows round 5; before the first draw the value is 0.
    ansicht_runde_ = r >= 1 && r <= gezogen ? r : gezogen;
    anzeigen();
    tabelle_aktualisieren();
    menue_aktualisieren();
    ansicht_waehlen();
    titel_aktualisieren();
    status(hinweis.empty() ? stand_text() : text(hinweis));
}

// Needs an open tournament, since *tl_ is used unchecked. The signal at the end also makes
// Telefonfreigabe hand the tournament to its server again.
void Turniersteuerung::anzeigen() {
    ansicht_.zeigen(ansichtsstand());
    tischmeldungen_->zeigen(&*tl_);
    menue_aktualisieren();
    emit turnier_gezeigt();
}

Ansichtsstand Turniersteuerung::ansichtsstand() const {
    // Holds a pointer into tl_, so it is made anew for each use and must not be kept beyond the
    // next change of the tournament.
    return {tl_ ? &*tl_ : nullptr, ansicht_runde_, pfad_, sicherung_.gehalten()};
}

void Turniersteuerung::ansicht_waehlen() {
    const bool pult_neu = ansicht_.ansicht_waehlen(tl_.has_value());
    menue_aktualisieren();
    if (pult_neu) form_.pult().erste_offene();
}

void Turniersteuerung::tabelle_aktualisieren() { ansicht_.tabelle(*tl_); }

void Turniersteuerung::menue_aktualisieren() { ansicht_.menue(ansichtsstand()); }

void Turniersteuerung::unterlagen_verbinden(UnterlagenMenue& u) {
    // Only the address is kept, so the menu must live as long as it is used here. Until this call
    // runde_drucken does nothing.
    unterlagen_ = &u;
    ansicht_.unterlagen_setzen(u);
    form_.menue().turnier()->addSeparator();
    form_.menue().turnier()->addAction(&u.runde_drucken);
    connect(&u.runde_drucken, &QAction::triggered, this, &Turniersteuerung::runde_drucken);
    menue_aktualisieren();
}

void Turniersteuerung::runde_drucken() {
    if (!tl_ || !unterlagen_ || ansicht_runde_ < 1) return;
    const std::vector<Unterlage> arten = UnterlagenDruck::schnelldruck_arten();
    QStringList namen;
    for (const Unterlage a : arten) namen << text(std::string(unterlage_titel(a)));
    const int seiten = unterlagen_->druck().runde_drucken(ansicht_runde_, arten);
    // Without printed pages the status line stays as it is.
    if (seiten > 0)
        status(QStringLiteral("Runde %1: %2 gedruckt (%3 Seiten).").arg(ansicht_runde_).arg(namen.join(QStringLiteral(" und "))).arg(seiten));
}

void Turniersteuerung::titel_aktualisieren() { ansicht_.titel(ansichtsstand()); }

QString Turniersteuerung::stand_text() const { return ansicht_.stand_text(ansichtsstand()); }

void Turniersteuerung::status(const QString& t) { ansicht_.status(t); }

void Turniersteuerung::ablehnen(const std::string& grund) {
    // The status line keeps the reason after the message box has been closed.
    status(text(grund));
    nachfrage_->melden(programmname, text(grund));
}

// --- the round clock ---

std::optional<Rundenuhr> Turniersteuerung::rundenuhr() const {
    if (!tl_) return std::nullopt;
    return tl_->rundenuhr();
}

std::optional<std::int64_t> Turniersteuerung::uhr_restsekunden() const {
    return tl_ ? tl_->uhr_restsekunden(uhr_jetzt()) : std::nullopt;
}

void Turniersteuerung::uhr_bedienen(Uhrbefehl b) {
    if (!tl_) return;
    Turnierleitung kopie = *tl_;
    const Antwort a = kopie.uhr_bedienen(b, uhr_jetzt());
    // A clock command is a step like any other: it is saved with the tournament, and a read-only
    // file refuses it.
    ausfuehren(kopie, a, ansicht_runde_);
}

void Turniersteuerung::uhr_dauer_setzen(int minuten) {
    // The tournament keeps the duration in seconds: 45 minutes are compared as 2700. An unchanged
    // value ends here, without a save or a redraw.
    if (!tl_ || tl_->rundenuhr().dauer_sekunden == minuten * 60) return;
    Turnierleitung kopie = *tl_;
    const Antwort a = kopie.uhr_dauer_setzen(minuten);
    ausfuehren(kopie, a, ansicht_runde_);
}

}  // namespace vemdo
