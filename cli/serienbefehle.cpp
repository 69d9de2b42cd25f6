// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/serienbefehle.h"

#include "cli/kommandozeile.h"
#include "cli/sperrfrist.h"
#include "generator/anzeigetext.h"
#include "leitung/export/ranglisten_export.h"
#include "leitung/serie/serie.h"
#include "leitung/serie/seriendatei.h"
#include "leitung/serie/serienwertung.h"

#include <algorithm>

namespace vemdo {

namespace {

// Runs one step on a season file: a call with a changing option goes through serie_aendern, every
// other one reads the file and answers with the standings. The changes are callbacks that edit the
// Seriendaten handed to them, so rule and evenings are changed on what serie_aendern supplies.
// abend_aufnehmen goes the same way for a finished tournament and treats an evening already listed
// as success.
constexpr std::string_view programmname = "vemdo-tabelle";

Turnierschritt fehler(int status, std::string meldung) { return {status, std::move(meldung), {}, false, {}}; }

std::string seriendatei(const std::string& pfad) { return "Seriendatei " + anzeigetext(pfad); }

Turnierschritt aendern(const Aufruf& a, const std::string& pfad) {
    const Serienschritt schritt = serie_aendern(pfad, std::string(programmname), sperrfrist(), a.turnier.neu, [&a, &pfad](Seriendaten& s) {
        // Way of counting and points are separate halves of the rule, so giving one leaves the
        // other as stored.
        if (a.serie.wertung) {
            s.regel.zaehlweise = a.serie.regel.zaehlweise;
            s.regel.anzahl = a.serie.regel.anzahl;
        }
        if (a.serie.punkte) {
            s.regel.punkte = a.serie.regel.punkte;
            s.regel.platzpunkte = a.serie.regel.platzpunkte;
        }
        return abende_hinzufuegen(s, pfad, a.serie.abende);
    });
    if (schritt) return {exit_ok, {}, {}, true, {}};
    // Only a failed save is a write error; every other refusal lies with the call.
    return fehler(schritt.art == Serienschritt::Art::schreibfehler ? exit_schreibfehler : exit_aufruffehler, schritt.meldung);
}

Turnierschritt zeigen(const Aufruf& a, const std::string& pfad, QtTeil* qt) {
    const GeleseneSerie g = serie_oeffnen(pfad);
    if (!g.serie) return fehler(exit_aufruffehler, seriendatei(pfad) + ": " + g.fehler);
    const Serienstand st = serie_werten(*g.serie, abende_laden(*g.serie, pfad));
    if (a.serie.serienrangliste) {
        // qt must not be null here; serie_ausfuehren passes it on unchecked.
        const PdfGeschrieben pdf = qt->serie_pdf(a, st);
        return pdf.status == exit_ok ? Turnierschritt{} : fehler(pdf.status, pdf.meldung);
    }
    // Without an output file the standings go out as text, together with the notes from the
    // scoring.
    if (!a.ausgabedatei) return {exit_ok, {}, serienstand_als_csv(st), false, st.hinweise};
    const std::string inhalt = a.ausgabeart == Ausgabeart::html ? als_html(serien_exporttabelle(st, Exportziel::anzeige)) : serienstand_csv_datei(st);
    if (datei_ersetzen(*a.ausgabedatei, inhalt) != Schreibergebnis::geschrieben)
        return fehler(exit_schreibfehler, "Datei " + anzeigetext(*a.ausgabedatei) + " kann nicht geschrieben werden");
    return {};
}

}  // namespace

Turnierschritt abend_aufnehmen(const Aufruf& a) {
    const std::string& pfad = *a.serie.datei;
    const std::string& abend = *a.turnier.datei;
    bool schon_da = false;
    const Serienschritt schritt = serie_aendern(pfad, std::string(programmname), sperrfrist(), false, [&](Seriendaten& s) -> Resultat<void> {
        const std::string rel = abend_relativ(pfad, abend);
        // Compared in the form relative to the season file, since the path as typed may be written
        // differently.
        schon_da = std::find(s.abende.begin(), s.abende.end(), rel) != s.abende.end();
        // Success with nothing added, so a repeated call does not enter the evening twice.
        if (schon_da) return {};
        return abende_hinzufuegen(s, pfad, {abend});
    });
    if (!schritt) return fehler(schritt.art == Serienschritt::Art::schreibfehler ? exit_schreibfehler : exit_aufruffehler, schritt.meldung);
    return {exit_ok, {}, seriendatei(pfad) + (schon_da ? ": der Abend gehört schon dazu und zählt mit seinem Endstand\n" : ": Abend aufgenommen\n"), true, {}};
}

Turnierschritt serie_ausfuehren(const Aufruf& a, QtTeil* qt) {
    const std::string& pfad = *a.serie.datei;
    // One changing option is enough, and then no standings are shown: a change and a list take two
    // calls.
    const bool aendert = a.turnier.neu || !a.serie.abende.empty() || a.serie.wertung || a.serie.punkte;
    return aendert ? aendern(a, pfad) : zeigen(a, pfad, qt);
}

}  // namespace vemdo
