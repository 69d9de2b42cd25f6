// SPDX-License-Identifier: GPL-3.0-or-later
// The thorough search for the window: it runs on a worker thread while the window stays
// responsive, a progress dialog with "Abbrechen" appears when it takes longer than half a second,
// and its end is reported by a signal; the window writes the finished schedule itself.
#pragma once

#include "core/gruendlich.h"

#include <QObject>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

class QWidget;

namespace vemdo {

class GruendlichLauf final : public QObject {
    Q_OBJECT
public:
    explicit GruendlichLauf(QWidget& eltern);  // the progress dialog's parent
    ~GruendlichLauf() override;                // a search under way is stopped and waited for

    // Starts the search for n players over r rounds; exactly one of the signals reports its end.
    void starten(int spieler, int runden, std::uint32_t seed, const Einstellungen& e);
    // Asks a search under way to stop; `abgebrochen` follows once it has.
    void abbrechen();
    bool laeuft() const { return faden_.joinable(); }
    // The effort of the searches that follow (tests make them long) and when the dialog appears.
    void setAufwand(std::int64_t schritte, std::chrono::milliseconds zeitgrenze);
    void setAnzeigeAb(std::chrono::milliseconds ab) { anzeige_ab_ = ab; }
    // The progress dialog while it is shown, else null.
    QProgressDialog* fortschritt_anzeige() const { return fortschritt_anzeige_.get(); }

signals:
    void fertig(const vemdo::Auslosungsplan& plan, bool zeitgrenze_erreicht);
    void abgebrochen();

private:
    void nachsehen();  // polled: progress, and the end of the search
    void anzeige_zeigen();

    QWidget& eltern_;
    QTimer uhr_;
    std::unique_ptr<QProgressDialog> fortschritt_anzeige_;
    std::chrono::steady_clock::time_point beginn_;
    std::chrono::milliseconds anzeige_ab_;
    std::int64_t schritte_ = gruendlich_standard_schritte;
    std::chrono::milliseconds zeitgrenze_ = gruendlich_standard_zeitgrenze;
    GruendlichVorgaben vorgaben_;
    FesteEinstellungen einstellungen_;  // a copy: the worker never reads the window's controls
    std::atomic<std::int64_t> fortschritt_{0};
    std::atomic<bool> fertig_{false};
    std::atomic<bool> halt_{false};
    int spieler_ = 0, runden_ = 0;
    GruendlichErgebnis ergebnis_;
    std::thread faden_;
};

}  // namespace vemdo
