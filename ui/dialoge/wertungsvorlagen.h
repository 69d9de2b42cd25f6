// SPDX-License-Identifier: GPL-3.0-or-later
// The scorings kept in the user's settings for "Neues Turnier…": the one used last, and named
// presets ("Vereinsabend", "Pokal") to choose from.
#pragma once

#include "core/schnittstellen.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vemdo {

class Wertungsvorlagen {
public:
    std::optional<FesteEinstellungen> zuletzt() const;
    void zuletzt_merken(const FesteEinstellungen& w);

    QStringList namen() const;  // sorted
    std::optional<FesteEinstellungen> vorlage(const QString& name) const;
    void speichern(const QString& name, const FesteEinstellungen& w);  // replaces one of that name
    void entfernen(const QString& name);
};

}  // namespace vemdo
