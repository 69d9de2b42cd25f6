// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/tischmeldung/tischmeldung_datei.h"

#include "leitung/datei/dateisperre.h"
#include "leitung/datei/turnierdatei.h"

#include <memory>

namespace vemdo {

namespace {

const std::string fenster_hat_sie = "Die Turnierdatei ist gerade in Arbeit (";

// The lock held, or why not.
Resultat<void> sperren(Dateisperre& s) {
    switch (s.warten(sperre_warten)) {
    case Sperrstand::gehalten: return {};
    case Sperrstand::besetzt: return fehlschlag(fenster_hat_sie + s.inhaber_text() + "); bitte gleich noch einmal melden.");
    case Sperrstand::unmoeglich: break;
    }
    return fehlschlag("Die Turnierdatei lässt sich nicht sperren.");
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
    if (auto f = sperren(sperre); !f.ok()) return nicht_gespeichert(f.meldung());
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
Resultat<void> unter_sperre(const std::string& pfad, const std::string& programm, Noetig noetig, Aendern aendern) {
    GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return fehlschlag(g.fehler);
    if (!noetig(*g.turnier)) return {};
    Dateisperre sperre(pfad, programm);
    if (auto f = sperren(sperre); !f.ok()) return f;
    g = turnier_oeffnen(pfad);  // as it is now, under the lock
    if (!g.turnier) return fehlschlag(g.fehler);
    if (!noetig(*g.turnier)) return {};
    if (auto f = aendern(*g.turnier); !f.ok()) return f;
    if (turnier_speichern(*g.turnier, pfad) != Schreibergebnis::geschrieben) return fehlschlag("die Datei nimmt nichts an");
    return {};
}

bool ohne_geheimnis(const Turnierleitung& tl) { return !tischgeheimnis_gueltig(tl.tischmeldedaten().geheimnis); }

}  // namespace

Resultat<void> tischgeheimnis_in_datei(const std::string& pfad, const std::string& programm) {
    return unter_sperre(pfad, programm, ohne_geheimnis, [](Turnierleitung& tl) -> Resultat<void> {
        tl.tischgeheimnis_anlegen();
        if (ohne_geheimnis(tl)) return fehlschlag(kein_zufall_meldung);
        return {};
    });
}

Resultat<void> netzadresse_in_datei(const std::string& pfad, const std::string& programm, const std::string& adresse) {
    const auto noetig = [&adresse](const Turnierleitung& tl) { return tl.netzadresse() != adresse || ohne_geheimnis(tl); };
    return unter_sperre(pfad, programm, noetig, [&adresse](Turnierleitung& tl) -> Resultat<void> {
        const Antwort a = tl.netzadresse_setzen(adresse);
        if (!a) return fehlschlag(a.meldung);
        return {};
    });
}

}  // namespace vemdo
