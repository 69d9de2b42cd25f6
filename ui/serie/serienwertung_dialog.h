// SPDX-License-Identifier: GPL-3.0-or-later
// "Serie → Wertung…": how the evenings add up (all, the best N, the average from MIN evenings on)
// and what an evening gives (victory points, game points, points by place from a list).
#pragma once

#include "leitung/serie/serienregel.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <optional>

namespace vemdo {

class SerienwertungDialog final : public QDialog {
    Q_OBJECT
public:
    SerienwertungDialog(const Serienregel& regel, QWidget* eltern);

    // The rule as the fields hold it; nothing while the list of place points is no list.
    std::optional<Serienregel> regel() const;

    QComboBox zaehlweise, punkte;
    QSpinBox anzahl;
    QLineEdit platzpunkte;
    QLabel fehler;
    QDialogButtonBox knoepfe;

private:
    void pruefen();
    QFormLayout form_;
};

}  // namespace vemdo
