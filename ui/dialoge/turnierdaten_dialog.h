// SPDX-License-Identifier: GPL-3.0-or-later
// "Turnierdaten…": title, date, venue and start time of the tournament and its document settings,
// changeable at any time; the documents and the window's title show them.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "ui/dialoge/turnierangabenfelder.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace vemdo {

class TurnierdatenDialog final : public QDialog {
    Q_OBJECT
public:
    TurnierdatenDialog(const Turnierleitung& tl, QWidget* eltern);

    Turnierangabenfelder angaben;
    QDialogButtonBox knoepfe;

private:
    QVBoxLayout spalte_;
};

}  // namespace vemdo
