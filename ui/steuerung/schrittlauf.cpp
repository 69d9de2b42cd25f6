// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/schrittlauf.h"

#include "ui/steuerung/turnierakte.h"

namespace vemdo {

namespace {

const QString ungesichert_text = QStringLiteral("Die Änderung ist nicht gespeichert.");
const std::string neu_geladen_text = "Die Datei ist neu geladen; die letzte Änderung ist nicht übernommen.";

}  // namespace

std::optional<Antwort> Schrittlauf::laufen(const std::function<Antwort(Turnierleitung&)>& schritt, int r) {
    if (!akte_.turnier()) return std::nullopt;
    Turnierleitung kopie = *akte_.turnier();
    const Antwort a = schritt(kopie);
    if (!ausfuehren(kopie, a, r)) return std::nullopt;
    return a;
}

Antwort Schrittlauf::ergebnisse_melden(const std::vector<Ergebniseintrag>& eintraege, int r) {
    Turnierleitung kopie = *akte_.turnier();
    Antwort a = kopie.ergebnisse_eintragen(eintraege);
    if (a && akte_.nur_lesen()) a = Antwort::abgelehnt(akte_.sperrgrund());
    if (!a) return a;
    if (!uebertragen(kopie, a, r, Aenderung::ergebnisse)) return Antwort::abgelehnt(neu_geladen_text);
    return a;
}

bool Schrittlauf::ausfuehren(const Turnierleitung& kopie, const Antwort& a, int r) {
    if (!a) {
        emit abgelehnt(QString::fromStdString(a.meldung));
        return false;
    }
    if (!akte_.schreiben_erlaubt()) {
        emit unveraendert();
        return false;
    }
    return uebertragen(kopie, a, r, Aenderung::alles);
}

bool Schrittlauf::uebertragen(const Turnierleitung& kopie, const Antwort& a, int r, Aenderung was) {
    switch (akte_.uebernehmen(kopie)) {
    case Turnierakte::Gesichert::gespeichert:
        emit uebernommen(QString::fromStdString(a.meldung), r, was);
        return true;
    case Turnierakte::Gesichert::neu_geladen:
        emit uebernommen(QString::fromStdString(neu_geladen_text), r, Aenderung::alles);
        return false;
    case Turnierakte::Gesichert::nicht_gespeichert:
        emit uebernommen(ungesichert_text, r, was);
        return true;
    }
    return false;
}

}  // namespace vemdo
