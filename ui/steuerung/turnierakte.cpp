// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/turnierakte.h"

#include "leitung/datei/turnierdatei.h"
#include "ui/formular/formular.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <chrono>
#include <utility>

namespace vemdo {

namespace {

const QString programmname = QStringLiteral("Vemdo Turnier");
const QString defekt_name = QStringLiteral("wiederherstellung-unlesbar.vdt");
const QString vorschlag_name = QStringLiteral("Turnier.vdt");
const std::string sperrprogramm = "vemdo-turnier";
// A command-line step holds the file for a moment; the window waits that long before it reads only.
constexpr std::chrono::seconds oeffnen_frist{2};

QString text(const std::string& s) { return QString::fromStdString(s); }
std::string pfad_text(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }
std::string gezeigt(const QString& pfad) { return QDir::toNativeSeparators(pfad).toStdString(); }

}  // namespace

// frage_ is declared before nachfrage_ and so is built first. It gets a lambda instead of a
// reference, which looks up the current object at each question and so follows a later
// setNachfrage.
Turnierakte::Turnierakte(Formular& form, QMenu& zuletzt)
    : form_(form),
      zuletzt_(zuletzt),
      nachfrage_(std::make_unique<NachfrageBox>(&form.fenster())),
      dateiwahl_(std::make_unique<DateiwahlDialoge>(&form.fenster())),
      frage_([this]() -> Nachfrage& { return *nachfrage_; }) {
    // datei_oeffnen does not ask about unsaved work itself, so the question has to come first
    // here, as it does in oeffnen.
    connect(&zuletzt_, &ZuletztGeoeffnet::gewaehlt, this, [this](const QString& pfad) {
        if (aenderungen_sichern()) datei_oeffnen(pfad);
    });
    form.fenster().installEventFilter(this);
}

Turnierakte::~Turnierakte() = default;

// Closing the window asks before work is lost; the tournament leaves with it.
bool Turnierakte::eventFilter(QObject* o, QEvent* e) {
    if (o != &form_.fenster() || e->type() != QEvent::Close) return QObject::eventFilter(o, e);
    if (!aenderungen_sichern()) {
        // Both are needed: the ignored event keeps the window open, and returning true keeps the
        // event from reaching the window's own handler, which could accept it.
        e->ignore();
        return true;
    }
    beenden();
    return QObject::eventFilter(o, e);
}

// --- the recovery files ---

void Turnierakte::wiederherstellung_anbieten() {
    // Restoring would overwrite tl_, so nothing is offered while a tournament is open, for
    // instance one already opened from a file.
    if (tl_) return;
    // The file of a window still running is neither offered nor touched.
    for (int platz = 1; platz <= Wiederherstellung::plaetze; ++platz)
        if (sicherung_.verlassene_nehmen(platz) && verlassene_anbieten()) return;
}

bool Turnierakte::verlassene_anbieten() {
    const QString pfad = sicherung_.datei();
    const QString zeit = QFileInfo(pfad).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const QString frage = QStringLiteral("Ein nicht gespeichertes Turnier vom %1 wurde gefunden. Wiederherstellen?").arg(zeit);
    switch (nachfrage_->waehlen(programmname, frage)) {
    case Nachfrage::Wahl::ja: return verlassene_einlesen(pfad);
    case Nachfrage::Wahl::spaeter:
        sicherung_.freigeben();  // offered again at the next start
        return false;
    case Nachfrage::Wahl::nein:
        // Discarding takes a second confirmation. Declining that one has the same effect as
        // choosing "später": the slot is released and its file stays.
        if (nachfrage_->bestaetigen(programmname, QStringLiteral("Das Turnier vom %1 wirklich verwerfen? Es wird im Ordner "
                                                                 "„%2“ aufbewahrt.")
                                                      .arg(zeit, QDir::toNativeSeparators(Wiederherstellung::beiseite_ordner()))))
            sicherung_.verwerfen();
        else
            sicherung_.freigeben();
        return false;
    }
    return false;
}

// Returns true whether or not the file could be read: in both cases the user chose to restore, and
// the search through the slots ends.
bool Turnierakte::verlassene_einlesen(const QString& pfad) {
    GelesenesTurnier g = turnier_oeffnen(pfad_text(pfad));
    if (!g.turnier) {
        // Kept aside, so that it is neither lost nor offered at every start.
        const QString beiseite = QDir(QFileInfo(pfad).absolutePath()).filePath(defekt_name);
        // QFile::rename does not overwrite an existing file, so an earlier unreadable file has to
        // go first. Only the latest one is kept in that folder.
        QFile::remove(beiseite);
        QFile::rename(pfad, beiseite);
        sicherung_.freigeben();
        ablehnen("Das Turnier lässt sich nicht wiederherstellen: " + g.fehler);
        return true;
    }
    tl_ = std::move(*g.turnier);
    // The restored tournament has no name yet. sicherung_ still holds the slot, so ablage()
    // directs the following saves into the same recovery file.
    pfad_.clear();
    emit eingelegt(QStringLiteral("Das nicht gespeicherte Turnier ist wiederhergestellt."));
    return true;
}

// --- the questions before work is lost ---

void Turnierakte::tabelle_erzeugt() { erzeugt_stand_ = form_.tabelle_stand(); }

// Works out separately whether the tournament and the table are unsaved, then asks one question
// for both. With nur_von_hand a changed table counts only if its revision has moved since the
// draw: drawn at revision 7 and still at 7, it is passed over; at 8 it is asked about.
bool Turnierakte::aenderungen_sichern(bool nur_von_hand) {
    // A tournament without a name counts as unsaved even while a recovery file holds it; a named
    // one only counts after a save that did not take.
    const bool turnier_offen = tl_ && (pfad_.isEmpty() || ungesichert_);
    // "Los" after "Los" draws anew without asking; a table changed by hand is not lost unasked.
    const bool tabelle_offen = form_.tabelle_geaendert() && (!nur_von_hand || form_.tabelle_stand() != erzeugt_stand_);
    if (!turnier_offen && !tabelle_offen) return true;
    QStringList was;
    if (turnier_offen) was << QStringLiteral("Das Turnier ist in keiner Datei gespeichert.");
    if (tabelle_offen) was << QStringLiteral("Die Tabelle wurde seit dem letzten Speichern geändert.");
    switch (nachfrage_->aenderungen_speichern(was.join(u'\n'))) {
    case Nachfrage::Antwort::abbrechen:
        return false;
    case Nachfrage::Antwort::verwerfen:
        // Only the table is marked as saved here. The tournament stays in the window until the
        // caller goes on to beenden, so a caller that stops after this still has it.
        form_.tabelle_gesichert();
        return true;
    case Nachfrage::Antwort::speichern:
        break;
    }
    // The tournament goes first; if its save fails or is cancelled, the table is not tried and the
    // caller must not go on.
    if (turnier_offen && !speichern()) return false;
    if (tabelle_offen) {
        // The outcome is read from the form's changed flag afterwards: still set means that the
        // table was not saved.
        form_.SpeichernClick();
        if (form_.tabelle_geaendert()) return false;  // cancelled or not written
    }
    return true;
}

bool Turnierakte::vor_neuer_tabelle() {
    // With true, a table that "Los" drew and nobody edited is replaced without a question.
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

// Does nothing without a tournament, so callers need not check and geschlossen is sent only when
// one really left.
void Turnierakte::beenden() {
    if (!tl_) return;
    sicherung_.verwerfen();
    tl_.reset();
    // The empty path makes datei_halten release the lock and clear the reason for reading only, so
    // neither carries over to the next tournament.
    datei_halten(QString(), std::nullopt, Sperrstand::gehalten);
    ungesichert_ = false;
    // Sent last, so that receivers already find turnier() null and datei() empty.
    emit geschlossen();
}

// --- the file ---

void Turnierakte::oeffnen() {
    if (!aenderungen_sichern()) return;
    const auto pfad = dateiwahl_->turnier_oeffnen();
    if (pfad) datei_oeffnen(*pfad);
}

// Reads the new file completely before the open tournament is given up, so a file that cannot be
// read leaves the window as it was. Callers settle unsaved work first, since beenden drops it
// here.
void Turnierakte::datei_oeffnen(const QString& pfad) {
    // Locked before it is read, so that what the window shows is what it later saves over; the
    // file this window has open again keeps the window's own lock.
    std::optional<Dateisperre> sperre;
    Sperrstand gesperrt = Sperrstand::gehalten;
    // A file open only for reading has no sperre_, so opening it again tries for the lock anew and
    // can make it writable.
    const bool dieselbe = pfad == pfad_ && sperre_;
    // The window's own lock is moved out of sperre_, because beenden further down resets that
    // member and would release it between reading the file and taking it over.
    if (dieselbe) std::swap(sperre, sperre_);
    else gesperrt = sperre.emplace(pfad_text(pfad), sperrprogramm).warten(oeffnen_frist);
    GelesenesTurnier g = turnier_oeffnen(pfad_text(pfad));
    if (!g.turnier) {
        // The old tournament stays open, so its lock goes back; left in the local variable it
        // would be released on return.
        if (dieselbe) std::swap(sperre, sperre_);
        ablehnen("Datei " + gezeigt(pfad) + " kann nicht geöffnet werden: " + g.fehler);
        return;
    }
    beenden();
    tl_ = std::move(*g.turnier);
    // Must come before the messages below: it sets or clears the reason that nur_lesen() tests.
    datei_halten(pfad, std::move(sperre), gesperrt);
    zuletzt_.hinzufuegen(pfad);
    emit eingelegt(text("Geöffnet: " + gezeigt(pfad) + (nur_lesen() ? " (nur zum Lesen)" : "")));
    if (nur_lesen()) nachfrage_->melden(programmname, text(ablage_.sperrgrund));
}

void Turnierakte::anlegen(Turnierleitung tl) {
    // Ends the old tournament before a slot is taken, so that discarding its recovery file cannot
    // hit the new tournament's.
    beenden();
    tl_ = std::move(tl);
    pfad_.clear();
    // Taken before sichern, because ablage() points to the recovery file only while sicherung_
    // holds one. Without a free slot the tournament is still created, and the message says that it
    // has no backup.
    const bool gesichert = sicherung_.freie_nehmen();
    sichern();
    emit eingelegt(text("Neues Turnier mit " + std::to_string(tl_->teilnehmer().size()) + " Spielern angelegt." +
                        (gesichert ? "" : " " + ohne_sicherung)));
}

bool Turnierakte::speichern() {
    if (!tl_) return false;
    if (pfad_.isEmpty()) return speichern_unter();
    // Checked only for the file's own name. speichern_unter skips it, so a tournament that is only
    // read can still be saved elsewhere.
    if (!schreiben_erlaubt()) return false;
    if (sichern() == Gesichert::neu_geladen) {
        emit neuGeladen(QStringLiteral("Die Datei ist neu geladen."));
        // Counts as success: the window now holds what is on disk, so nothing is left unsaved.
        return true;
    }
    if (!ungesichert_) emit meldung(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(pfad_)));
    // On failure sichern has set ungesichert_ and nicht_gesichert has dealt with the message, so
    // only the result is passed on.
    return !ungesichert_;
}

bool Turnierakte::speichern_unter() {
    if (!tl_) return false;
    const auto pfad = dateiwahl_->turnier_speichern(pfad_.isEmpty() ? vorschlag_name : pfad_);
    if (!pfad || !unter_namen_schreiben(*pfad)) return false;
    emit umbenannt();
    emit meldung(QStringLiteral("Gespeichert: %1").arg(QDir::toNativeSeparators(pfad_)));
    return true;
}

// Writes the tournament to pfad under that file's lock and keeps it as the tournament's file.
bool Turnierakte::unter_namen_schreiben(const QString& pfad) {
    std::optional<Dateisperre> sperre;
    // No new lock is needed when the window already holds the one for this path. While the file is
    // only read sperre_ is empty, so even the same path must get its lock first.
    if (pfad != pfad_ || !sperre_) {
        sperre.emplace(pfad_text(pfad), sperrprogramm);
        // Only a lock held by someone else stops the save; one that cannot be created lets the
        // write go ahead.
        if (sperre->versuchen() == Sperrstand::besetzt) {
            ablehnen("Datei " + gezeigt(pfad) + " ist " + sperre->inhaber_text() + "; nicht gespeichert.");
            return false;
        }
    }
    // Up to here pfad_, sperre_ and the recovery file are untouched, so a failed write leaves the
    // tournament with its previous file.
    if (turnier_speichern(*tl_, pfad_text(pfad)) != Schreibergebnis::geschrieben) {
        ablehnen("Datei " + gezeigt(pfad) + " kann nicht geschrieben werden.");
        return false;
    }
    sicherung_.erledigt();
    if (sperre) {
        // A lock that could not be created is passed on as unmoeglich; datei_halten then records a
        // reason, and the window only reads the file from here on.
        const Sperrstand stand = sperre->gehalten() ? Sperrstand::gehalten : Sperrstand::unmoeglich;
        datei_halten(pfad, std::move(sperre), stand);
    }
    // Read again after the write: when the path stays the same datei_halten does not run, and the
    // old state would no longer match the file just written.
    ablage_.stand = dateistand(pfad_text(pfad_));
    ungesichert_ = false;
    zuletzt_.hinzufuegen(pfad_);
    return true;
}

Turnierablage& Turnierakte::ablage() {
    // Worked out anew for every save, since the name and the recovery slot can change in between.
    // With neither of them the path is empty.
    ablage_.pfad = pfad_text(pfad_.isEmpty() && sicherung_.gehalten() ? sicherung_.datei() : pfad_);
    ablage_.bewacht = !pfad_.isEmpty();  // nobody else writes the recovery file
    return ablage_;
}

// Needs an open tournament, as tl_ is dereferenced unchecked; Schrittlauf tests turnier() first. A
// refused step returns early and leaves tl_ as it was.
Schrittausgang Turnierakte::aendern(const Schritt& schritt, Rueckfrage& wer, bool behalten) {
    Schrittausgang a = turnier_aendern(ablage(), *tl_, schritt, wer);
    if (!a) return a;
    switch (a.sicherung.art) {
    case Gesichert::gespeichert:
        tl_ = std::move(*a.turnier);  // a.turnier stays engaged: the step was taken
        ungesichert_ = false;
        break;
    case Gesichert::neu_geladen:
        tl_ = std::move(*a.sicherung.neu);
        ungesichert_ = false;
        break;
    case Gesichert::abgebrochen:
    case Gesichert::abgelehnt:
    case Gesichert::schreibfehler:
        // Without behalten the window keeps the state before the step; no message is shown and
        // ungesichert_ does not change, so the caller has to act on the returned outcome.
        if (!behalten) break;
        tl_ = std::move(*a.turnier);
        nicht_gesichert(a.sicherung);
        break;
    }
    return a;
}

Gesichert Turnierakte::sichern() {
    const Sicherung s = turnier_sichern(ablage(), *tl_, frage_);
    if (s.art == Gesichert::neu_geladen) tl_ = *s.neu;
    // A reload clears the mark just as a save does, because the window and the file agree again.
    if (s.art == Gesichert::gespeichert || s.art == Gesichert::neu_geladen) ungesichert_ = false;
    else nicht_gesichert(s);
    return s.art;
}

void Turnierakte::nicht_gesichert(const Sicherung& s) {
    // Callers come here only after a save that did not take, so the mark is set before the cases,
    // including the one where the user cancelled and gets no message.
    ungesichert_ = true;
    switch (s.art) {
    case Gesichert::abgebrochen: return;  // the user chose it
    case Gesichert::abgelehnt: ablehnen(s.fehler); return;
    case Gesichert::schreibfehler:
        // Names the path of the attempted save, not pfad_, which is empty for a tournament kept in
        // a recovery file.
        ablehnen("Das Turnier konnte nicht in " + gezeigt(QFile::decodeName(QByteArray::fromStdString(ablage_.pfad))) +
                 " gesichert werden. Bitte mit „Speichern unter…“ an einem anderen Ort speichern.");
        return;
    case Gesichert::gespeichert:
    case Gesichert::neu_geladen: return;
    }
}

// --- the open file's lock and its state on disk ---

void Turnierakte::datei_halten(const QString& pfad, std::optional<Dateisperre> sperre, Sperrstand stand) {
    pfad_ = pfad;
    sperre_.reset();
    ablage_.sperrgrund.clear();
    ablage_.stand = pfad.isEmpty() ? Dateistand{} : dateistand(pfad_text(pfad));
    if (pfad.isEmpty()) return;
    // Only a lock really held moves into sperre_; any other is dropped on return, after the text
    // below has asked it for its holder.
    if (stand == Sperrstand::gehalten && sperre && sperre->gehalten()) {
        sperre_ = std::move(sperre);
        return;
    }
    const std::string wer = stand == Sperrstand::besetzt && sperre ? sperre->inhaber_text()
                                                                 : "nicht zu sperren (die Sperrdatei lässt sich nicht anlegen)";
    // This text is also the switch: while it is not empty, nur_lesen() is true and
    // schreiben_erlaubt refuses with it.
    ablage_.sperrgrund = "Die Datei " + gezeigt(pfad) + " ist " + wer +
                  ". Sie ist nur zum Lesen geöffnet; Änderungen werden nicht gespeichert.";
}

bool Turnierakte::schreiben_erlaubt() {
    if (!nur_lesen()) return true;
    ablehnen(ablage_.sperrgrund);
    return false;
}

void Turnierakte::ablehnen(const std::string& grund) {
    emit meldung(text(grund));
    nachfrage_->melden(programmname, text(grund));
}

}  // namespace vemdo
