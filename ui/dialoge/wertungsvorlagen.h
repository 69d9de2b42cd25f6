// SPDX-License-Identifier: GPL-3.0-or-later
// The scorings kept in the user's settings for "Neues Turnier…": the one used last, and named
// presets ("Vereinsabend", "Pokal") to choose from, beside the program's own, which a preset of
// the user's of the same name replaces.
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

    QStringList namen() const;  // the user's, sorted
    QStringList alle_namen() const;  // the program's own first, in their order, then the user's
    bool eigene(const QString& name) const { return namen().contains(name); }
    std::optional<FesteEinstellungen> vorlage(const QString& name) const;  // the user's, else the program's
    // The first preset, in the order of alle_namen, that holds exactly these values.
    std::optional<QString> name_von(const FesteEinstellungen& w) const;
    void speichern(const QString& name, const FesteEinstellungen& w);  // replaces one of that name
    void entfernen(const QString& name);
};

}  // namespace vemdo
