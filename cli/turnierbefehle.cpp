// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/turnierbefehle.h"

#include "cli/kommandozeile.h"
#include "generator/anzeigetext.h"
#include "generator/ergebnisdatei.h"
#include "generator/uhrzeit.h"
#include "generator/zeilensammler.h"
#include "leitung/dateisperre.h"
#include "leitung/lesefehler.h"
#include "leitung/namensliste.h"
#include "leitung/rundenzeilen.h"
#include "leitung/turnier_rangliste.h"
#include "leitung/turnierdatei.h"

#include <chrono>
#include <filesystem>

namespace vemdo {

namespace {

constexpr std::string_view programmname = "vemdo-tabelle";
// Long enough for any step of another program to end, short enough for a person waiting.
constexpr std::chrono::seconds sperrfrist{10};

Turnierschritt fehler(int status, std::string meldung) { return {status, std::move(meldung), {}}; }

// Every step that changes the file; the others only read it and take no lock.
bool aendert_datei(const Aufruf& a) {
    const Turnieraufruf& t = a.turnier;
    return t.neu || t.naechste_runde || a.ergebnisdatei || t.abmelden || t.nachmelden || t.runde_zuruecknehmen;
}

// Waits for the lock of the tournament file; the refusal when another program keeps it.
std::optional<Turnierschritt> sperren(Dateisperre& sperre, const std::string& pfad) {
    switch (sperre.warten(sperrfrist)) {
    case Sperrstand::gehalten: return std::nullopt;
    case Sperrstand::besetzt:
        return fehler(exit_aufruffehler, "Turnierdatei " + anzeigetext(pfad) + " ist " + sperre.inhaber_text() + "; nach " +
                                             std::to_string(sperrfrist.count()) + " s Warten nichts geändert");
    case Sperrstand::unmoeglich: break;
    }
    return fehler(exit_schreibfehler, "Turnierdatei " + anzeigetext(pfad) + " kann nicht gesperrt werden: " +
                                          anzeigetext(sperre.sperrdatei()) + " lässt sich nicht anlegen");
}

std::string zeilen_text(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const auto& z : zeilen) s += z + '\n';
    return s;
}

std::string mit_zeilenende(const std::string& hinweis) { return hinweis.empty() ? hinweis : hinweis + '\n'; }

Turnierschritt speichern(const Turnierleitung& tl, const std::string& pfad, std::string ausgabe) {
    if (turnier_speichern(tl, pfad) != Schreibergebnis::geschrieben)
        return fehler(exit_schreibfehler, "Datei " + anzeigetext(pfad) + " kann nicht geschrieben werden");
    return {exit_ok, {}, std::move(ausgabe), true};
}

Turnierschritt anlegen(const Aufruf& a, const std::string& pfad) {
    std::error_code e;
    if (std::filesystem::exists(std::filesystem::symlink_status(pfad, e)))
        return fehler(exit_aufruffehler, "Turnierdatei " + anzeigetext(pfad) + " gibt es schon; --neu legt nur eine neue an");
    Turniervorgaben v;
    v.auslosung = !a.turnier.plan ? Auslosungsart::schweizer : a.gruendlich ? Auslosungsart::plan_gruendlich : Auslosungsart::plan;
    v.runden = a.eingaben.v_runden;
    v.seed = a.seed.value_or(millisekunden_seit_mitternacht_utc());
    v.wertung = a.einstellungen;
    v.vereine_trennen = a.turnier.vereine_trennen;
    v.angaben = a.turnier.angaben;
    Neuanlage neu;
    if (a.turnier.namensliste) {
        const std::string& liste = *a.turnier.namensliste;
        const GeleseneNamen g = namensliste_oeffnen(liste);
        if (g.fehler)
            return fehler(exit_aufruffehler, "Namensliste " + anzeigetext(liste) +
                                                 (g.fehler->zeile > 0 ? ", Zeile " + std::to_string(g.fehler->zeile) : "") + ": " +
                                                 g.fehler->grund);
        neu = Turnierleitung::anlegen(g.namen, v);
    } else {
        neu = Turnierleitung::anlegen(a.eingaben.v_spieler, v);
    }
    if (!neu.turnier) return fehler(exit_aufruffehler, neu.fehler);
    return speichern(*neu.turnier, pfad, {});
}

// Every line of the file, or none: the tournament is saved only when all of them are taken.
Antwort ergebnisse_eintragen(Turnierleitung& tl, const std::string& datei, std::optional<Turnierschritt>& fehlschlag) {
    const EingeleseneDatei inhalt = datei_einlesen(datei, ergebnisdatei_groesste);
    if (inhalt.art != EingeleseneDatei::Art::gelesen) {
        fehlschlag = fehler(exit_aufruffehler, "Ergebnisdatei " + anzeigetext(datei) + ": " + lesefehler_text(inhalt, datei));
        return Antwort::abgelehnt({});
    }
    const GeleseneErgebnisse g = ergebnisse_lesen(inhalt.inhalt, max_spieler, max_runden);
    if (g.fehler) {
        fehlschlag = fehler(exit_aufruffehler, anzeigetext(datei) + ", Zeile " + std::to_string(g.fehler->zeile) + ": " + g.fehler->grund);
        return Antwort::abgelehnt({});
    }
    std::vector<Ergebniseintrag> eintraege;
    for (const auto& [wo, e] : g.ergebnisse) eintraege.push_back({wo.first, wo.second, e.a, e.b});
    // A batch is not stopped by a score far outside the usual ones: it is entered, and named in a warning line.
    std::string warnungen;
    for (const std::string& warum : tl.ergebnisse_ungewoehnlich(eintraege))
        warnungen += (warnungen.empty() ? "" : "\n") + ("Achtung: " + warum + " Bitte prüfen.");
    if (Antwort x = tl.ergebnisse_eintragen(eintraege); !x) return Antwort::abgelehnt(anzeigetext(datei) + ": " + x.meldung);
    return Antwort::ok(warnungen);
}

// The documents of the tournament, named after its file.
Turnierschritt turnier_pdf(const Aufruf& a, QtTeil& qt, const Turnierleitung& tl, const std::string& pfad,
                           const std::vector<std::string>& tabelle) {
    const PdfGeschrieben pdf = qt.turnier_pdf(a, tl, pfad, tabelle);
    return pdf.status == exit_ok ? Turnierschritt{} : fehler(pdf.status, pdf.meldung);
}

Turnierschritt schritt(const Aufruf& a, const std::string& pfad, QtTeil* qt) {
    GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return fehler(exit_aufruffehler, "Turnierdatei " + anzeigetext(pfad) + ": " + g.fehler);
    Turnierleitung& tl = *g.turnier;
    const Turnieraufruf& t = a.turnier;
    if (t.rangliste) return {exit_ok, {}, rangliste_als_csv(turnier_rangliste(tl))};
    Antwort antwort = Antwort::abgelehnt({});
    std::string ausgabe;
    if (t.naechste_runde) {
        antwort = tl.naechste_runde_auslosen();
        if (antwort) ausgabe = zeilen_text(runde_zeilen(tl, tl.gezogene_runden()));
    } else if (a.ergebnisdatei) {
        std::optional<Turnierschritt> fehlschlag;
        antwort = ergebnisse_eintragen(tl, *a.ergebnisdatei, fehlschlag);
        if (fehlschlag) return *fehlschlag;
    } else if (t.abmelden) {
        antwort = tl.abmelden(*t.abmelden);
    } else if (t.nachmelden) {
        antwort = tl.nachmelden(*t.nachmelden);
    } else if (t.runde_zuruecknehmen) {
        antwort = tl.letzte_runde_zuruecknehmen();
    } else {
        FesteEingaben ein;
        Zeilensammler zeilen;
        tabelle_schreiben(tl, ein, zeilen);
        if (a.ausgabedatei) return turnier_pdf(a, *qt, tl, pfad, zeilen.zeilen);
        return {exit_ok, {}, zeilen.als_text()};
    }
    if (!antwort) return fehler(exit_aufruffehler, antwort.meldung);
    return speichern(tl, pfad, ausgabe.empty() ? mit_zeilenende(antwort.meldung) : ausgabe);
}

}  // namespace

Turnierschritt turnier_ausfuehren(const Aufruf& a, QtTeil* qt) {
    const std::string& pfad = *a.turnier.datei;
    if (!aendert_datei(a)) return schritt(a, pfad, qt);
    // Held from before the file is read until it is saved, so that no other step's change is lost.
    Dateisperre sperre(pfad, std::string(programmname));
    if (auto f = sperren(sperre, pfad)) return *f;
    return a.turnier.neu ? anlegen(a, pfad) : schritt(a, pfad, qt);
}

}  // namespace vemdo
