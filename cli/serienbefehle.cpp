// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/serienbefehle.h"

#include "cli/kommandozeile.h"
#include "generator/anzeigetext.h"
#include "leitung/dateisperre.h"
#include "leitung/ranglisten_export.h"
#include "leitung/serienwertung.h"
#include "leitung/turnierdatei.h"

#include <filesystem>

namespace vemdo {

namespace {

constexpr std::string_view programmname = "vemdo-tabelle";
constexpr std::chrono::seconds sperrfrist{10};

Turnierschritt fehler(int status, std::string meldung) { return {status, std::move(meldung), {}, false, {}}; }

std::string seriendatei(const std::string& pfad) { return "Seriendatei " + anzeigetext(pfad); }

std::optional<Turnierschritt> sperren(Dateisperre& sperre, const std::string& pfad) {
    switch (sperre.warten(sperrfrist)) {
    case Sperrstand::gehalten: return std::nullopt;
    case Sperrstand::besetzt:
        return fehler(exit_aufruffehler, seriendatei(pfad) + " ist " + sperre.inhaber_text() + "; nach " +
                                             std::to_string(sperrfrist.count()) + " s Warten nichts geändert");
    case Sperrstand::unmoeglich: break;
    }
    return fehler(exit_schreibfehler, seriendatei(pfad) + " kann nicht gesperrt werden: " + anzeigetext(sperre.sperrdatei()) +
                                          " lässt sich nicht anlegen");
}

// Each evening must be a tournament file that opens; it goes where its date belongs.
std::optional<Turnierschritt> abende_hinzufuegen(Seriendaten& s, const std::string& pfad, const std::vector<std::string>& neue) {
    std::vector<std::string> daten;
    for (const Abend& a : abende_laden(s, pfad)) daten.push_back(a.datum);
    for (const std::string& datei : neue) {
        const GelesenesTurnier g = turnier_oeffnen(datei);
        if (!g.turnier) return fehler(exit_aufruffehler, "Turnierdatei " + anzeigetext(datei) + ": " + g.fehler);
        const std::string rel = abend_relativ(pfad, datei);
        if (std::find(s.abende.begin(), s.abende.end(), rel) != s.abende.end())
            return fehler(exit_aufruffehler, "Abend " + anzeigetext(rel) + " gehört schon zur Serie");
        const std::string datum = g.turnier->angaben().datum;
        abend_einordnen(s, rel, datum, daten);
        daten.insert(daten.begin() + (std::find(s.abende.begin(), s.abende.end(), rel) - s.abende.begin()), datum);
    }
    return std::nullopt;
}

Turnierschritt aendern(const Aufruf& a, const std::string& pfad) {
    Dateisperre sperre(pfad, std::string(programmname));
    if (auto f = sperren(sperre, pfad)) return *f;
    Seriendaten s;
    std::error_code e;
    if (a.turnier.neu) {
        if (std::filesystem::exists(std::filesystem::symlink_status(pfad, e)))
            return fehler(exit_aufruffehler, seriendatei(pfad) + " gibt es schon; --neu legt nur eine neue an");
        s.name = std::filesystem::path(pfad).stem().string();
    } else {
        GeleseneSerie g = serie_oeffnen(pfad);
        if (!g.serie) return fehler(exit_aufruffehler, seriendatei(pfad) + ": " + g.fehler);
        s = std::move(*g.serie);
    }
    if (a.serie.wertung) {
        s.regel.zaehlweise = a.serie.regel.zaehlweise;
        s.regel.anzahl = a.serie.regel.anzahl;
    }
    if (a.serie.punkte) {
        s.regel.punkte = a.serie.regel.punkte;
        s.regel.platzpunkte = a.serie.regel.platzpunkte;
    }
    if (auto f = abende_hinzufuegen(s, pfad, a.serie.abende)) return *f;
    if (serie_speichern(s, pfad) != Schreibergebnis::geschrieben)
        return fehler(exit_schreibfehler, "Datei " + anzeigetext(pfad) + " kann nicht geschrieben werden");
    return {exit_ok, {}, {}, true, {}};
}

Turnierschritt zeigen(const Aufruf& a, const std::string& pfad, QtTeil* qt) {
    const GeleseneSerie g = serie_oeffnen(pfad);
    if (!g.serie) return fehler(exit_aufruffehler, seriendatei(pfad) + ": " + g.fehler);
    const Serienstand st = serie_werten(*g.serie, abende_laden(*g.serie, pfad));
    if (a.serie.serienrangliste) {
        const PdfGeschrieben pdf = qt->serie_pdf(a, st);
        return pdf.status == exit_ok ? Turnierschritt{} : fehler(pdf.status, pdf.meldung);
    }
    if (!a.ausgabedatei) return {exit_ok, {}, serienstand_als_csv(st), false, st.hinweise};
    const std::string inhalt = a.ausgabeart == Ausgabeart::html ? als_html(serien_exporttabelle(st)) : serienstand_csv_datei(st);
    if (datei_ersetzen(*a.ausgabedatei, inhalt) != Schreibergebnis::geschrieben)
        return fehler(exit_schreibfehler, "Datei " + anzeigetext(*a.ausgabedatei) + " kann nicht geschrieben werden");
    return {};
}

}  // namespace

Turnierschritt serie_ausfuehren(const Aufruf& a, QtTeil* qt) {
    const std::string& pfad = *a.serie.datei;
    const bool aendert = a.turnier.neu || !a.serie.abende.empty() || a.serie.wertung || a.serie.punkte;
    return aendert ? aendern(a, pfad) : zeigen(a, pfad, qt);
}

}  // namespace vemdo
