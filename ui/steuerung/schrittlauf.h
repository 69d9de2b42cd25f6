// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the tournament layer's one step runner (turnier_aendern): every step that
// changes the window's tournament runs there on a copy, with the window asking its questions;
// this refuses it with its reason or has the views show the outcome.
#pragma once

#include "leitung/turnier/turnierleitung.h"
#include "leitung/turnier/schrittpruefung.h"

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
    std::optional<Antwort> laufen(const Schritt& schritt, int r);
    // All of them or none, from the desk, the results dialog or the round view; refused: with why
    // (nicht_eingetragen_text when the user kept an unusual score out). bestaetigt: the unusual
    // ones were confirmed already.
    Antwort ergebnisse_melden(const std::vector<Ergebniseintrag>& eintraege, int r, bool bestaetigt = false);

signals:
    // The views show round r (0: the one being played) and what changed.
    void uebernommen(const QString& hinweis, int r, Aenderung was);
    void abgelehnt(const QString& grund);             // nothing changed, for this reason
    void unveraendert();                              // nothing changed: the views show what is recorded

private:
    // The step through the tournament layer; the answer when the window took it over.
    std::optional<Antwort> ausfuehren(const Schritt& schritt, int r, Aenderung was, Antwort& abgelehnt);

    Turnierakte& akte_;
};

}  // namespace vemdo
