// SPDX-License-Identifier: GPL-3.0-or-later
// The seven scoring settings as fields, shared by "Neues Turnier…" and "Wertung…": victory points
// for a win below 1000 and with 1000 or more, a draw and a bye, game points for a bye, the point
// difference allowed at one table, and the exchange by sums.
#pragma once

#include "core/schnittstellen.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QWidget>

namespace vemdo {

class Wertungsfelder final : public QWidget {
    Q_OBJECT
public:
    explicit Wertungsfelder(QWidget* eltern = nullptr);

    void setzen(const FesteEinstellungen& w);
    FesteEinstellungen werte() const;

    QSpinBox sieg, sieg_1000, unentschieden, freilos, spielp_freilos, siegpdiff;
    QCheckBox tausch_summenoptimiert;

private:
    QFormLayout form_;
};

}  // namespace vemdo
