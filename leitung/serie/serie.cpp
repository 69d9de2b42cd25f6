// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/serie/serie.h"

#include "generator/anzeigetext.h"
#include "leitung/datei/dateisperre.h"
#include "leitung/serie/serienwertung.h"
#include "leitung/datei/turnierdatei.h"

#include <algorithm>
#include <filesystem>

namespace vemdo {

namespace {

// Changes a season file in one go and adds evenings to a season in memory. serie_aendern takes the
// lock, loads or starts the season, runs the caller's change on it and saves the result.
// abende_hinzufuegen touches only the Seriendaten it is given, so it can serve as such a change
// and leaves saving to its caller.
std::string seriendatei(const std::string& pfad) { return "Seriendatei " + anzeigetext(pfad); }

Serienschritt abgelehnt(std::string meldung) { return {Serienschritt::Art::abgelehnt, std::move(meldung), {}}; }

}  // namespace

Serienschritt serie_aendern(const std::string& pfad, const std::string& programm, std::chrono::milliseconds frist, bool neu,
                            const Serienaenderung& aendern) {
    // Lives until the function returns, so reading, changing and saving all happen within its
    // lifetime.
    Dateisperre sperre(pfad, programm);
    switch (sperre.warten(frist)) {
    case Sperrstand::gehalten: break;
    case Sperrstand::besetzt: return abgelehnt(seriendatei(pfad) + " ist " + sperre.inhaber_text() + "; nichts geändert");
    case Sperrstand::unmoeglich:
        return {Serienschritt::Art::schreibfehler,
                seriendatei(pfad) + " kann nicht gesperrt werden: " + anzeigetext(sperre.sperrdatei()) + " lässt sich nicht anlegen", {}};
    }
    Seriendaten s;
    std::error_code e;
    if (neu) {
        // symlink_status does not follow a link, so a link that leads nowhere also counts as an
        // existing file.
        if (std::filesystem::exists(std::filesystem::symlink_status(pfad, e)))
            return abgelehnt(seriendatei(pfad) + " gibt es schon; angelegt wird nur eine neue");
        // "liga.vds" starts a season named "liga".
        s.name = std::filesystem::path(pfad).stem().string();
    } else {
        GeleseneSerie g = serie_oeffnen(pfad);
        if (!g.serie) return abgelehnt(seriendatei(pfad) + ": " + g.fehler);
        s = std::move(*g.serie);
    }
    // The change works on the local s; when it is refused halfway, the partial change goes with s
    // and nothing is saved.
    if (auto f = aendern(s); !f.ok()) return abgelehnt(f.meldung());
    if (serie_speichern(s, pfad) != Schreibergebnis::geschrieben)
        return {Serienschritt::Art::schreibfehler, "Datei " + anzeigetext(pfad) + " kann nicht geschrieben werden", {}};
    return {Serienschritt::Art::erledigt, {}, std::move(s)};
}

// On failure the evenings handled before the failing one stay in s, so the caller must drop s, as
// serie_aendern does.
Resultat<void> abende_hinzufuegen(Seriendaten& s, const std::string& serienpfad, const std::vector<std::string>& neue) {
    std::vector<std::string> daten;
    // daten runs parallel to s.abende: daten[k] is the date of evening k.
    for (const Abend& a : abende_laden(s, serienpfad)) daten.push_back(a.datum);
    for (const std::string& datei : neue) {
        const GelesenesTurnier g = turnier_oeffnen(datei);
        if (!g.turnier) return fehlschlag("Turnierdatei " + anzeigetext(datei) + ": " + g.fehler);
        const std::string rel = abend_relativ(serienpfad, datei);
        if (std::find(s.abende.begin(), s.abende.end(), rel) != s.abende.end()) return fehlschlag("Abend " + anzeigetext(rel) + " gehört schon zur Serie");
        const std::string datum = g.turnier->angaben().datum;
        abend_einordnen(s, rel, datum, daten);
        // Puts the date at the index where abend_einordnen has just put the evening, so that both
        // lists stay in step for the next file.
        daten.insert(daten.begin() + (std::find(s.abende.begin(), s.abende.end(), rel) - s.abende.begin()), datum);
    }
    return {};
}

}  // namespace vemdo
