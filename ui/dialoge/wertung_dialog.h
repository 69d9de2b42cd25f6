// SPDX-License-Identifier: GPL-3.0-or-later
// "Wertung…": the scoring and the club rule, changeable between rounds; every round is then
// counted anew.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "ui/dialoge/wertungsfelder.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace vemdo {

class WertungDialog final : public QDialog {
    Q_OBJECT
public:
    WertungDialog(const Turnierleitung& tl, QWidget* eltern);

    QLabel hinweis;
    Wertungsfelder wertung;
    QCheckBox vereine_trennen;
    QDialogButtonBox knoepfe;

private:
    QVBoxLayout spalte_;
};

}  // namespace vemdo
