// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steuerung/schrittlauf.h"

#include "ui/steuerung/turnierakte.h"

namespace vemdo {

namespace {

const QString ungesichert_text = QStringLiteral("Die Änderung ist nicht gespeichert.");
// laufen compares an answer's text with this to tell a reload from a refusal, so both places must
// use this one constant.
const std::string neu_geladen_text = "Die Datei ist neu geladen; die letzte Änderung ist nicht übernommen.";

}  // namespace

std::optional<Antwort> Schrittlauf::laufen(const Schritt& schritt, int r) {
    if (!akte_.turnier()) return std::nullopt;
    Antwort abgelehnt_;
    const auto a = ausfuehren(schritt, r, Aenderung::alles, abgelehnt_);
    // After a reload ausfuehren has already sent uebernommen with this text; sending abgelehnt as
    // well would report the same event twice.
    if (a || abgelehnt_.meldung == neu_geladen_text) return a;
    emit abgelehnt(QString::fromStdString(abgelehnt_.meldung));
    // A file only read: the views show what is recorded, not what was tried.
    if (akte_.nur_lesen()) emit unveraendert();
    return std::nullopt;
}

Antwort Schrittlauf::ergebnisse_melden(const std::vector<Ergebniseintrag>& eintraege, int r, bool bestaetigt) {
    if (!akte_.turnier()) return Antwort::abgelehnt("Es ist kein Turnier geöffnet.");
    // The confirmation lives in the shared frage() and is meant for this one step; it is reset
    // after ausfuehren so that a later step asks again.
    akte_.frage().bestaetigt_setzen(bestaetigt);
    Antwort abgelehnt_;
    const auto a = ausfuehren([&eintraege](Turnierleitung& k) { return k.ergebnisse_eintragen(eintraege); }, r, Aenderung::ergebnisse,
                              abgelehnt_);
    akte_.frage().bestaetigt_setzen(false);
    return a ? *a : abgelehnt_;
}

std::optional<Antwort> Schrittlauf::ausfuehren(const Schritt& schritt, int r, Aenderung was, Antwort& abgelehnt_) {
    const Schrittausgang a = akte_.aendern(schritt, akte_.frage(), true);
    if (!a) {
        abgelehnt_ = a.antwort;
        return std::nullopt;
    }
    switch (a.sicherung.art) {
    case Gesichert::gespeichert:
        emit uebernommen(QString::fromStdString(a.antwort.meldung), r, was);
        return a.antwort;
    case Gesichert::neu_geladen:
        // A reload replaces the whole tournament, so the views refresh everything even when the
        // caller only reported results.
        emit uebernommen(QString::fromStdString(neu_geladen_text), r, Aenderung::alles);
        abgelehnt_ = Antwort::abgelehnt(neu_geladen_text);
        return std::nullopt;
    case Gesichert::abgebrochen:
    case Gesichert::abgelehnt:
    case Gesichert::schreibfehler: break;
    }
    // The save failed, but aendern was called with behalten set and kept the change in the window.
    // The step therefore counts as taken: the caller gets its answer and the hint says that it is
    // unsaved.
    emit uebernommen(ungesichert_text, r, was);
    return a.antwort;
}

}  // namespace vemdo
