// SPDX-License-Identifier: GPL-3.0-or-later
// "Aushang am Bildschirm": a second window, full screen on a projector, with the seat finder of
// the current round in type large enough to read across the hall. When the list does not fit,
// it turns its pages by itself; every turn reads the data afresh, so a new round appears without
// a click. Esc closes it.
#pragma once

#include "ui/unterlagen_druck.h"
#include "unterlagen/platzliste.h"

#include <QFont>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

namespace vemdo {

class AushangFenster final : public QWidget {
    Q_OBJECT
public:
    static constexpr int blaettern_ms = 8000;

    explicit AushangFenster(Unterlagenquelle quelle, QWidget* eltern = nullptr);

    void zeigen();            // full screen, from the first page
    void weiterblaettern();   // the timer's step: next page (or the first again), data read afresh
    int seite() const { return seite_; }
    int seiten() const;
    int runde() const { return runde_; }
    // The entries on page s, as painted.
    std::vector<Platzeintrag> eintraege_auf(int s) const;
    const QTimer& uhr() const { return uhr_; }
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

    void lesen();
    void adresse_malen(QPainter& p) const;
    void anordnen();
    int je_seite() const { return spalten_ * zeilen_; }
};

}  // namespace vemdo
