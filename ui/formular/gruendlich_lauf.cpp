// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/formular/gruendlich_lauf.h"

#include "generator/eingabebereiche.h"

#include <QWidget>

#include <algorithm>
#include <iostream>

namespace vemdo {

namespace {

// Runs the search on a worker thread and follows it from the window's thread with a timer. The
// worker reads inputs copied into members beforehand and reports back through atomics, leaving its
// result in a member. Each timer tick updates the progress dialog or, once the worker is done,
// joins it and emits exactly one closing signal.
constexpr std::chrono::milliseconds standard_anzeige_ab{500};
constexpr std::chrono::milliseconds abfrage{40};
constexpr int fortschritt_teile = 1000;

}  // namespace

GruendlichLauf::GruendlichLauf(QWidget& eltern) : eltern_(eltern), anzeige_ab_(standard_anzeige_ab) {
    uhr_.setInterval(abfrage);
    connect(&uhr_, &QTimer::timeout, this, &GruendlichLauf::nachsehen);
}

GruendlichLauf::~GruendlichLauf() {
    // A thread still joinable when destroyed would terminate the program, so the search is told to
    // stop and then waited for. No signal is emitted on this path.
    halt_ = true;
    if (faden_.joinable()) faden_.join();
}

void GruendlichLauf::starten(int spieler, int runden, std::uint32_t seed, const Einstellungen& e) {
    // True until the poll has joined the thread, even if the search itself has already ended;
    // assigning over a joinable thread would terminate the program.
    if (laeuft()) return;
    spieler_ = bereich_spieler.begrenzt(spieler);
    runden_ = bereich_runden.begrenzt(runden);
    einstellungen_.v_siegpdiff = e.siegpdiff();
    einstellungen_.v_tausch_summenoptimiert = e.tausch_summenoptimiert();
    vorgaben_ = GruendlichVorgaben{};
    vorgaben_.seed = seed;
    vorgaben_.schritte = schritte_;
    vorgaben_.zeitgrenze = zeitgrenze_;
    // These pointers lead into this object, which must therefore outlive the worker.
    vorgaben_.einstellungen = &einstellungen_;
    vorgaben_.fortschritt = &fortschritt_;
    vorgaben_.abbrechen = &halt_;
    // Reset before the thread starts: a stop flag left from a cancelled run would otherwise still
    // be set for the new search.
    fortschritt_ = 0;
    fertig_ = false;
    halt_ = false;
    beginn_ = std::chrono::steady_clock::now();
    faden_ = std::thread([this] {
        ergebnis_ = gruendlich_auslosen(spieler_, runden_, vorgaben_);
        // Set last, so that whoever sees the flag also sees the complete result.
        fertig_ = true;
    });
    uhr_.start();
}

void GruendlichLauf::setAufwand(std::int64_t schritte, std::chrono::milliseconds zeitgrenze) {
    schritte_ = schritte;
    zeitgrenze_ = zeitgrenze;
}

void GruendlichLauf::abbrechen() {
    if (!laeuft()) return;
    // The thread stays joinable until the next poll, so a new start is ignored until then.
    halt_ = true;
    fortschritt_anzeige_.reset();  // at once: the search ends within a moment, reported by the poll
}

void GruendlichLauf::anzeige_zeigen() {
    fortschritt_anzeige_ = std::make_unique<QProgressDialog>(QStringLiteral("Gründliche Auslosung läuft …"),
                                                             QStringLiteral("Abbrechen"), 0, fortschritt_teile,
                                                             &eltern_);
    fortschritt_anzeige_->setWindowTitle(QStringLiteral("Vemdo Turnier"));
    fortschritt_anzeige_->setMinimumDuration(0);
    // The bar never reaches its end while the search runs, so the dialog closes only through us.
    fortschritt_anzeige_->setAutoReset(false);
    fortschritt_anzeige_->setAutoClose(false);
    // Queued because the slot destroys the dialog, which must not happen while the dialog is still
    // emitting.
    connect(fortschritt_anzeige_.get(), &QProgressDialog::canceled, this, &GruendlichLauf::abbrechen,
            Qt::QueuedConnection);
    fortschritt_anzeige_->show();
}

void GruendlichLauf::nachsehen() {
    if (!fertig_) {
        // Without this the poll would open the dialog again after a cancel.
        if (halt_) return;
        if (!fortschritt_anzeige_ && std::chrono::steady_clock::now() - beginn_ >= anzeige_ab_) anzeige_zeigen();
        if (fortschritt_anzeige_) {
            // At least 1, to avoid dividing by zero. With 4000 steps in all and 1000 done, the bar
            // stands at 1000 * 1000 / 4000 = 250.
            const auto gesamt = std::max<std::int64_t>(1, gruendlich_gesamtschritte(vorgaben_));
            fortschritt_anzeige_->setValue(static_cast<int>(std::min<std::int64_t>(gesamt, fortschritt_) *
                                                            fortschritt_teile / gesamt));
        }
        return;
    }
    uhr_.stop();
    // Also makes laeuft() false, so a slot of either signal may start the next search.
    faden_.join();
    fortschritt_anzeige_.reset();
    // A stop request wins even if the search had finished before the poll noticed; its result is
    // then dropped.
    if (halt_) {
        emit abgebrochen();
        return;
    }
    if (ergebnis_.zeitgrenze_erreicht)
        std::cerr << "vemdo-turnier: gründliche Auslosung an der Zeitgrenze vorzeitig beendet\n";
    // Moved to a local because a slot may start a new search, whose worker writes the member while
    // the plan is still in use here.
    const GruendlichErgebnis ergebnis = std::move(ergebnis_);
    emit fertig(ergebnis.plan, ergebnis.zeitgrenze_erreicht);
}

}  // namespace vemdo
