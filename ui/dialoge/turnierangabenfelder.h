// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament's event data and document settings as fields, shared by "Neues Turnier…" and
// "Turnierdaten…": title, date, venue, start time, game rows of a score sheet, order of the
// alphabetical lists. The tournament checks what they hold.
#pragma once

#include "leitung/turnier/turnierangaben.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

namespace vemdo {

class Turnierangabenfelder final : public QWidget {
    Q_OBJECT
public:
    explicit Turnierangabenfelder(QWidget* eltern = nullptr);

    void setzen(const Turnierangaben& a);
    Turnierangaben werte() const;

    QLineEdit titel, datum, ort, beginn;
    QSpinBox spielzeilen;
    QComboBox namensfolge;

private:
    QFormLayout form_;
};

}  // namespace vemdo
