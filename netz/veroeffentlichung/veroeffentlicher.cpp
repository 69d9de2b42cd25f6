// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/veroeffentlichung/veroeffentlicher.h"

#include "leitung/datei/dateisperre.h"

#include <QDateTime>
#include <QThread>

#include <algorithm>

namespace vemdo {

namespace {

// Publishes a table of pages in the background, one run at a time. The newest source waits in
// wartend_, planen decides when it may go, starten hands it to a worker on its own thread, and
// beendet takes the result back and plans the next run. Calls between the threads are queued, so
// the waiting source, laeuft_ and the pauses are handled on this object's side without a lock.
QString uhrzeit(const QDateTime& t) { return t.toString("HH:mm"); }

}  // namespace

// The connection and the list's lock live on the thread of the uploads.
struct Veroeffentlicher::Arbeiter : QObject {
    Uebertragung uebertragung;
    std::string liste;
    std::string programm;
    std::string adresse;

    // z is copied into the connection and not moved, because adresse is read from it afterwards.
    Arbeiter(Veroeffentlichungsziel z, Zugang zugang, std::string l, std::string p)
        : uebertragung(z, std::move(zugang)), liste(std::move(l)), programm(std::move(p)), adresse(z.adresse()) {}

    Abgleichlauf laufen(const Webdateien& d) {
        // Two programs publishing one tournament take turns: the list is changed under its lock.
        Dateisperre sperre(liste, programm);
        // sperre lives to the end of laufen and so spans reading the list and every write of it. A
        // lock held elsewhere is reported like any failed run and tried again after a pause.
        if (sperre.versuchen() != Sperrstand::gehalten) {
            Abgleichlauf l;
            l.fehler = "die Webseite wird gerade anderswo veröffentlicht (" + sperre.inhaber_text() + ")";
            return l;
        }
        return abgleichen(uebertragung, d, liste, adresse);
    }
};

Veroeffentlicher::Veroeffentlicher(Veroeffentlichungsziel ziel, Zugang zugang, std::string liste, std::string programm,
                                   Veroeffentlichungstakt takt, QObject* eltern)
    : QObject(eltern), ziel_(ziel), takt_(takt), faden_(std::make_unique<QThread>()) {
    arbeiter_ = new Arbeiter(std::move(ziel), std::move(zugang), std::move(liste), std::move(programm));
    arbeiter_->moveToThread(faden_.get());
    // The worker has no parent, as Qt moves no object with a parent to another thread; it is
    // deleted when its thread ends.
    connect(faden_.get(), &QThread::finished, arbeiter_, &QObject::deleteLater);
    faden_->start();
    wecker_.setSingleShot(true);
    connect(&wecker_, &QTimer::timeout, this, &Veroeffentlicher::starten);
}

Veroeffentlicher::~Veroeffentlicher() {
    // A file under way is finished; the list then says what the server has.
    faden_->quit();
    // A run is one call in the thread's event loop, so this blocks until it returns and the worker
    // no longer uses this object.
    faden_->wait();
}

void Veroeffentlicher::stand(Webquelle quelle, bool sofort) {
    wartend_ = std::move(quelle);
    planen(sofort);
}

void Veroeffentlicher::planen(bool sofort) {
    if (laeuft_ || !wartend_) return;
    const auto jetzt = std::chrono::steady_clock::now();
    // The gap counts from the last start: with an abstand of 60 s and a start 20 s ago, 40 s
    // remain.
    auto frei = letzter_start_ + (gescheitert_seit_.isEmpty() ? takt_.abstand : pause_);
    if (letzter_start_ == std::chrono::steady_clock::time_point{} || sofort) frei = jetzt;
    const auto warten = std::chrono::duration_cast<std::chrono::milliseconds>(std::max(frei - jetzt, jetzt - jetzt));
    if (warten.count() == 0) {
        wecker_.stop();
        starten();
    } else if (!wecker_.isActive() || wecker_.remainingTimeAsDuration() > warten) {
        // The timer is only ever moved forward in time to an earlier moment, so a stream of new
        // states cannot put a run off.
        wecker_.start(warten);
    }
}

void Veroeffentlicher::starten() {
    if (laeuft_ || !wartend_) return;
    laeuft_ = true;
    letzter_start_ = std::chrono::steady_clock::now();
    Webquelle q = std::move(wartend_);
    // A moved-from source need not be empty, and planen tests it.
    wartend_ = nullptr;
    QMetaObject::invokeMethod(arbeiter_, [this, a = arbeiter_, q = std::move(q)]() mutable {
        // The pages are built on the worker's thread, so what q holds must be usable there.
        Abgleichlauf l = a->laufen(q());
        QMetaObject::invokeMethod(this, [this, l = std::move(l), q = std::move(q)]() mutable { beendet(l, std::move(q)); }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
}

void Veroeffentlicher::beendet(const Abgleichlauf& lauf, Webquelle gesendet) {
    laeuft_ = false;
    const QDateTime jetzt = QDateTime::currentDateTime();
    unbekannt_ = lauf.unbekannt;
    if (lauf.ok) {
        gescheitert_seit_.clear();
        pause_ = std::chrono::milliseconds(0);
        zustand_setzen("Webseite: aktuell (" + uhrzeit(jetzt) + ")");
    } else {
        if (gescheitert_seit_.isEmpty()) gescheitert_seit_ = uhrzeit(jetzt);
        // Doubles up to the limit: 30 s and 300 s give 30, 60, 120, 240, 300.
        pause_ = pause_.count() == 0 ? takt_.erste_pause : std::min(pause_ * 2, takt_.laengste_pause);
        fehler_.prepend(uhrzeit(jetzt) + " " + QString::fromStdString(lauf.fehler));
        while (fehler_.size() > gemerkte_fehler) fehler_.removeLast();
        // What was not sent goes again, unless a newer state has come meanwhile.
        if (!wartend_) wartend_ = std::move(gesendet);
        if (unbekannt_) {
            // Trying again cannot help until the user has decided about the server's key.
            zustand_setzen("Webseite: " + QString::fromStdString(lauf.fehler) + " – bitte prüfen");
            // planen then finds nothing to do; the next call of stand starts again.
            wartend_ = nullptr;
        } else {
            zustand_setzen("Webseite: seit " + gescheitert_seit_ + " nicht erreichbar – nächster Versuch " +
                           uhrzeit(jetzt.addMSecs(pause_.count())));
        }
    }
    emit laufBeendet(lauf.ok, lauf.dateien, lauf.bytes);
    planen(false);
}

void Veroeffentlicher::zustand_setzen(QString text) {
    if (text == zustand_) return;
    zustand_ = std::move(text);
    emit zustandGeaendert(zustand_);
}

}  // namespace vemdo
