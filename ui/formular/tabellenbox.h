// SPDX-License-Identifier: GPL-3.0-or-later
// The box Tabelle_Edit as the run's sink: the lines are collected and inserted at once when
// the run is over, which keeps even the largest table quick.
#pragma once

#include "generator/lauf_schnittstellen.h"

#include <QString>

class QTextCursor;
class QTextEdit;

namespace vemdo {

class TabellenBox final : public Ausgabeziel {
public:
    explicit TabellenBox(QTextEdit& box) : box_(box) {}
    void leeren() override;
    void schriftgroesse_setzen(int punkte) override;
    void zeile_anhaengen(const std::string& zeile) override;
    void einfuegen();  // puts the collected lines into the box in one edit

private:
    QTextEdit& box_;
    QString text_;
};

// Gives the cursor's block the tab stops of the table's lines, at the box's resolution; blocks
// that begin in it inherit them.
void tabstopps_setzen(QTextCursor& c, const QTextEdit& box);

}  // namespace vemdo
