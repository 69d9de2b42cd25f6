// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/tischmeldung/tischmeldung_datei.h"

#include "leitung/datei/dateisperre.h"
#include "leitung/datei/turnierdatei.h"

#include <memory>

namespace vemdo {

namespace {

const std::string fenster_hat_sie = "Die Turnierdatei ist gerade in Arbeit (";

// The lock held, or why not.
std::optional<std::string> sperren(Dateisperre& s) {
    switch (s.warten(sperre_warten)) {
    case Sperrstand::gehalten: return std::nullopt;
    case Sperrstand::besetzt: return fenster_hat_sie + s.inhaber_text() + "); bitte gleich noch einmal melden.";
    case Sperrstand::unmoeglich: break;
    }
    return std::string("Die Turnierdatei lässt sich nicht sperren.");
}

Meldeeingang nicht_gespeichert(std::string warum) {
    Meldeeingang e;
    e.gespeichert = false;
    e.fehler = std::move(warum);
    return e;
}

}  // namespace

Meldeeingang tischmeldung_in_datei(const std::string& pfad, const std::string& programm, int r, int t, Team team, std::int32_t a,
                                   std::int32_t b) {
    Dateisperre sperre(pfad, programm);
    if (auto f = sperren(sperre)) return nicht_gespeichert(*f);
    GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return nicht_gespeichert("Die Turnierdatei lässt sich nicht lesen: " + g.fehler);
    Meldeeingang e;
    e.ergebnis = g.turnier->tisch_melden(r, t, team, a, b);
    if (e.ergebnis.geaendert && turnier_speichern(*g.turnier, pfad) != Schreibergebnis::geschrieben)
        return nicht_gespeichert("Die Turnierdatei nimmt nichts an.");
    e.danach = std::make_shared<const Turnierleitung>(std::move(*g.turnier));
    return e;
}

namespace {

// Changes the file under its lock where it still needs the change; the reason when it cannot.
template <typename Noetig, typename Aendern>
std::optional<std::string> unter_sperre(const std::string& pfad, const std::string& programm, Noetig noetig, Aendern aendern) {
    GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return g.fehler;
    if (!noetig(*g.turnier)) return std::nullopt;
    Dateisperre sperre(pfad, programm);
    if (auto f = sperren(sperre)) return f;
    g = turnier_oeffnen(pfad);  // as it is now, under the lock
    if (!g.turnier) return g.fehler;
    if (!noetig(*g.turnier)) return std::nullopt;
    if (auto f = aendern(*g.turnier)) return f;
    if (turnier_speichern(*g.turnier, pfad) != Schreibergebnis::geschrieben) return std::string("die Datei nimmt nichts an");
    return std::nullopt;
}

bool ohne_geheimnis(const Turnierleitung& tl) { return !tischgeheimnis_gueltig(tl.tischmeldedaten().geheimnis); }

}  // namespace

std::optional<std::string> tischgeheimnis_in_datei(const std::string& pfad, const std::string& programm) {
    return unter_sperre(pfad, programm, ohne_geheimnis, [](Turnierleitung& tl) -> std::optional<std::string> {
        tl.tischgeheimnis_anlegen();
        if (ohne_geheimnis(tl)) return std::string(kein_zufall_meldung);
        return std::nullopt;
    });
}

std::optional<std::string> netzadresse_in_datei(const std::string& pfad, const std::string& programm, const std::string& adresse) {
    const auto noetig = [&adresse](const Turnierleitung& tl) { return tl.netzadresse() != adresse || ohne_geheimnis(tl); };
    return unter_sperre(pfad, programm, noetig, [&adresse](Turnierleitung& tl) -> std::optional<std::string> {
        const Antwort a = tl.netzadresse_setzen(adresse);
        if (!a) return a.meldung;
        return std::nullopt;
    });
}

}  // namespace vemdo
