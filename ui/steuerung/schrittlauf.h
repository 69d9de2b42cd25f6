// SPDX-License-Identifier: GPL-3.0-or-later
// The one runner of every step that changes the window's tournament: a step works on a copy,
// checked by the tournament layer; the runner refuses it with its reason or hands the copy to the
// tournament's file, and then has the views show the outcome.
#pragma once

#include "leitung/turnier/turnierleitung.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vemdo {

class Turnierakte;

// What a step changed: results alone leave the drawn rounds, and so the table box, as they are.
enum class Aenderung { alles, ergebnisse };

class Schrittlauf final : public QObject {
    Q_OBJECT
public:
    explicit Schrittlauf(Turnierakte& akte) : akte_(akte) {}

    // Runs schritt on a copy of the tournament and takes the copy over; the step's answer when
    // it was taken over, none when it was refused or the file was reloaded in its place.
    std::optional<Antwort> laufen(const std::function<Antwort(Turnierleitung&)>& schritt, int r);
    // All of them or none, from the desk, the results dialog or the round view; refused: with why.
    Antwort ergebnisse_melden(const std::vector<Ergebniseintrag>& eintraege, int r);

signals:
    // The views show round r (0: the one being played) and what changed.
    void uebernommen(const QString& hinweis, int r, Aenderung was);
    void abgelehnt(const QString& grund);             // nothing changed, for this reason
    void unveraendert();                              // nothing changed: the views show what is recorded

private:
    bool ausfuehren(const Turnierleitung& kopie, const Antwort& a, int r);
    bool uebertragen(const Turnierleitung& kopie, const Antwort& a, int r, Aenderung was);

    Turnierakte& akte_;
};

}  // namespace vemdo
