// SPDX-License-Identifier: GPL-3.0-or-later
// "Aushang am Bildschirm": a second window, full screen on a projector, with the seat finder of
// the current round in type large enough to read across the hall. When the list does not fit,
// it turns its pages by itself; every turn reads the data afresh, so a new round appears without
// a click. The round clock, where one runs, stands large at the top right, in yellow from ten
// minutes left, orange from five, and "Runde beendet" in red at the end. Esc closes it.
#pragma once

#include "ui/pult/rundenuhr_anzeige.h"
#include "ui/unterlagen/unterlagen_druck.h"
#include "unterlagen/platzliste.h"

#include <QFont>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vemdo {

class AushangFenster final : public QWidget {
    Q_OBJECT
public:
    static constexpr int blaettern_ms = 8000;
    static constexpr int uhr_ms = 1000;
    // The seconds left in the round now, none while no clock runs.
    using Uhrquelle = std::function<std::optional<std::int64_t>()>;

    explicit AushangFenster(Unterlagenquelle quelle, QWidget* eltern = nullptr);

    void zeigen();            // full screen, from the first page
    void weiterblaettern();   // the timer's step: next page (or the first again), data read afresh
    int seite() const { return seite_; }
    int seiten() const;
    int runde() const { return runde_; }
    // The entries on page s, as painted.
    std::vector<Platzeintrag> eintraege_auf(int s) const;
    const QTimer& uhr() const { return uhr_; }
    void setUhrquelle(Uhrquelle q) { uhrquelle_ = std::move(q); }
    // The round clock as the window shows it now.
    Uhranzeige rundenuhr() const;
    // The phone pages' address the window shows with its code; empty: none.
    const std::string& adresse() const { return adresse_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Unterlagenquelle quelle_;
    int runde_ = 0;
    std::vector<Platzeintrag> eintraege_;
    std::string adresse_;
    int seite_ = 0;
    // The layout for the window's size, set by anordnen().
    QFont schrift_, fett_, kopf_;
    int spalten_ = 1, zeilen_ = 1;
    double zeilen_hoehe_ = 0, kopf_hoehe_ = 0, code_seite_ = 0;
    QTimer uhr_;
    Uhrquelle uhrquelle_;
    QTimer sekunde_;  // the round clock's step
    QFont uhr_schrift_;
    bool mit_uhr_ = false;  // the layout has room for the clock

    void lesen();
    void adresse_malen(QPainter& p) const;
    void uhr_malen(QPainter& p, const Uhranzeige& a) const;
    void anordnen();
    int je_seite() const { return spalten_ * zeilen_; }
};

}  // namespace vemdo
