// The check box "gründlich auslosen" and what it does to "Los": the whole-tournament search runs
// on a worker thread while the window stays responsive, a progress dialog appears when it takes
// longer than half a second, and the finished schedule is then written like the engine's.
#pragma once

#include "core/gruendlich.h"
#include "generator/tabellenlauf.h"

#include <QLabel>
#include <QObject>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace vemdo {

class TTurnierform;

class GruendlichLauf final : public QObject {
    Q_OBJECT
public:
    explicit GruendlichLauf(TTurnierform& form);  // sets up the check box on the tab "Tabelle"
    ~GruendlichLauf() override;

    // At the start of a click on "Los": true when the click starts (or waits for) the search, which
    // clicks again itself once it is done; false when the run goes ahead.
    bool vorab_suchen();
    // The pairing of the run that goes ahead: the finished schedule, or the engine's (empty).
    Rundenpaarung paarung() const;

    bool laeuft() const { return faden_.joinable(); }
    QLabel& hinweis() { return hinweis_; }

private:
    void starten();
    void nachsehen();  // polled: progress, and the end of the search
    void eingaben_sperren(bool gesperrt);

    TTurnierform& form_;
    QLabel hinweis_;
    QTimer uhr_;
    std::unique_ptr<QProgressDialog> fortschritt_anzeige_;
    std::chrono::steady_clock::time_point beginn_;
    GruendlichVorgaben vorgaben_;
    FesteEinstellungen einstellungen_;  // a copy: the worker never reads the window's controls
    std::atomic<std::int64_t> fortschritt_{0};
    std::atomic<bool> fertig_{false};
    int spieler_ = 0, runden_ = 0;
    GruendlichErgebnis ergebnis_;
    std::optional<Auslosungsplan> bereit_;  // the finished schedule for the click that follows
    std::thread faden_;
};

}  // namespace vemdo
