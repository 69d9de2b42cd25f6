// SPDX-License-Identifier: GPL-3.0-or-later
// A table of a dialog whose Tab and Shift+Tab go only from field to field that takes input,
// so that digits typed after a Tab never land in a read-only column and vanish.
#pragma once

#include <QTableWidget>

namespace vemdo {

class Eingabetabelle final : public QTableWidget {
    Q_OBJECT
public:
    using QTableWidget::QTableWidget;

    // The cell to start in: row zeile's first field that takes input.
    void beginnen(int zeile);
    // Goes to row zeile's first field that takes input and keeps the focus there.
    void zeigen_auf(int zeile);

protected:
    QModelIndex moveCursor(CursorAction aktion, Qt::KeyboardModifiers mod) override;

private:
    bool aenderbar(int zeile, int spalte) const;
    int erste_aenderbare(int zeile) const;  // -1: none
};

}  // namespace vemdo
