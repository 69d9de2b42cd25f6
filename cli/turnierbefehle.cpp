// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/turnierbefehle.h"

#include "cli/kommandozeile.h"
#include "cli/sperrfrist.h"
#include "generator/anzeigetext.h"
#include "generator/ergebnisdatei.h"
#include "generator/uhrzeit.h"
#include "generator/zeilensammler.h"
#include "leitung/datei/dateisperre.h"
#include "leitung/datei/lesefehler.h"
#include "leitung/datei/turnierablage.h"
#include "leitung/namen/namensliste.h"
#include "leitung/export/ranglisten_export.h"
#include "leitung/turnier/rundenzeilen.h"
#include "leitung/turnier/turnier_preisliste.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "leitung/turnier/wertungsvorlage.h"
#include "leitung/datei/turnierdatei.h"
#include "leitung/datei/verlaufsbuch.h"
#include "text/maskierung.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace vemdo {

namespace {

// Carries out one --turnier call. turnier_ausfuehren takes the lock only for changing steps, then
// anlegen builds a new tournament or schritt reads the file and either answers from it or picks
// one change. A change is a function on a Turnierleitung; aendern hands it to turnier_aendern,
// which runs and saves it, and turns the outcome into status and text. Steps speak through two
// side channels, the string ausgabe for longer output and fehlschlag for a finished error, and
// both are filled while the step runs.
constexpr std::string_view programmname = "vemdo-tabelle";

Turnierschritt fehler(int status, std::string meldung) { return {status, std::move(meldung), {}}; }

// Every step that changes the file; the others only read it and take no lock.
bool aendert_datei(const Aufruf& a) {
    // Must name every option for which schritt or anlegen builds a change; one left out would be
    // saved without the lock. --naechste-runde's zero option is absent because it has no effect
    // alone.
    const Turnieraufruf& t = a.turnier;
    return t.neu || t.naechste_runde || a.ergebnisdatei || !t.abmelden.empty() || t.nachmelden || t.zurueckholen || t.runde_zuruecknehmen ||
           t.rueckgaengig || t.abschliessen || t.wieder_oeffnen || t.anteile || t.feste_preise || t.topf ||
           t.startgeld || t.startgeld_mitglieder || !t.bezahlt.empty();
}

// The rule --preise, --preise-fest and --topf give, on top of the tournament's own: --topf alone
// changes the pot of its shares.
Resultat<Preisregel> preisregel_aus(const Turnieraufruf& t, const Preisregel& bisher) {
    // Fixed prizes win over shares and carry no pot.
    if (t.feste_preise) return Preisregel{Preisart::fest, *t.feste_preise, {}};
    // New shares replace the whole rule: without --topf beside them, a pot set earlier is gone.
    if (t.anteile) return Preisregel{Preisart::anteile, *t.anteile, t.topf};
    // Only --topf is left at this point, and it needs shares already in the file to work on.
    if (bisher.art != Preisart::anteile) return fehlschlag("--topf gilt nur für Anteile: zuerst --preise P1,P2,... angeben");
    Preisregel r = bisher;
    r.topf = t.topf;
    return r;
}

bool preisgeld_angegeben(const Turnieraufruf& t) { return t.anteile || t.feste_preise || t.topf; }

bool startgeld_angegeben(const Turnieraufruf& t) { return t.startgeld || t.startgeld_mitglieder; }

// What is not given stays as the file has it.
Antwort startgeld_setzen(Turnierleitung& tl, const Turnieraufruf& t) {
    return tl.startgeld_setzen(t.startgeld.value_or(tl.kasse().startgeld), t.startgeld_mitglieder ? t.startgeld_mitglieder : tl.kasse().mitglieder);
}

Antwort preisgeld_setzen(Turnierleitung& tl, const Turnieraufruf& t) {
    auto r = preisregel_aus(t, tl.preisregel());
    if (!r.ok()) return Antwort::abgelehnt(r.meldung());
    // Written before the rule is moved away in the next line.
    const std::string text = "Preisgeld: " + preisregel_text(r.wert());
    Antwort a = tl.preisregel_setzen(std::move(r).wert());
    if (a) a.meldung = text;
    return a;
}

// Waits for the lock of the tournament file; the refusal when another program keeps it.
std::optional<Turnierschritt> sperren(Dateisperre& sperre, const std::string& pfad) {
    // Long enough for any step of another program to end, short enough for a person waiting.
    const std::chrono::seconds frist = sperrfrist();
    // A lock kept by another program past the wait gives exit_aufruffehler, a lock file that
    // cannot be made gives exit_schreibfehler, so a script can tell waiting again from a folder it
    // cannot write to.
    switch (sperre.warten(frist)) {
    case Sperrstand::gehalten: return std::nullopt;
    case Sperrstand::besetzt:
        return fehler(exit_aufruffehler, "Turnierdatei " + anzeigetext(pfad) + " ist " + sperre.inhaber_text() + "; nach " +
                                             std::to_string(frist.count()) + " s Warten nichts geändert");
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

std::string mit_zeilenende(const std::string& hinweis) {
    // Some notes end their line themselves, others do not; an empty one stays empty, so that no
    // blank line is printed.
    return hinweis.empty() || hinweis.ends_with('\n') ? hinweis : hinweis + '\n';
}

// Through the tournament layer's one runner and save, by the command line's rule: it read the
// file under its lock, and a score far beyond the usual ones is entered with a warning line.
// ausgabe, when the step filled it, goes out in place of the step's note.
Turnierschritt aendern(Turnierablage& ablage, const Turnierleitung& tl, const Schritt& schritt, const std::string& ausgabe) {
    Kommandozeilenregel regel;
    // Runs the step and saves in one go. A refusal by the step is told apart below from a save
    // that failed, and only the latter is a write error.
    const Schrittausgang x = turnier_aendern(ablage, tl, schritt, regel);
    if (!x) return fehler(exit_aufruffehler, x.antwort.meldung);
    if (x.sicherung.art != Gesichert::gespeichert)
        return fehler(exit_schreibfehler, "Datei " + anzeigetext(ablage.pfad) + " kann nicht geschrieben werden");
    // ausgabe is a reference to the string the step writes to, so it has its content only now,
    // after turnier_aendern.
    std::string text = ausgabe.empty() ? mit_zeilenende(x.antwort.meldung) : ausgabe;
    // Warnings follow the text in both cases; the step has been saved by then, so they ask for a
    // check and refuse nothing.
    for (const std::string& warum : x.ungewoehnlich) text += "Achtung: " + warum + " Bitte prüfen.\n";
    return {exit_ok, {}, std::move(text), true};
}

std::string anzahl_text(std::size_t n, const char* eins, const char* mehrere) {
    // Only 1 takes the singular: 0 gives "0 Runden", 1 gives "1 Runde".
    return std::to_string(n) + ' ' + (n == 1 ? eins : mehrere);
}

// "Turnier angelegt: 26 Spieler, fester Plan über 7 Runden"
std::string angelegt_text(const Turnierleitung& tl) {
    std::string s = "Turnier angelegt: " + std::to_string(tl.teilnehmer().size()) + " Spieler";
    if (tl.ist_plan()) s += ", fester Plan über " + anzahl_text(static_cast<std::size_t>(tl.geplante_runden()), "Runde", "Runden");
    return s + '\n';
}

// Without a scoring option a new tournament gets the first preset, never all zero unasked; the
// line says which scoring the file keeps.
bool wertung_angegeben(const Aufruf& a) {
    // Looked up by name among the given options, not by comparing values, so an option that
    // repeats a default still counts as given. A further scoring option has to be added here, or
    // the preset would override it.
    static constexpr std::string_view optionen[] = {"--sieg", "--ueber-1000", "--unentschieden", "--freilos",
                                                    "--spielpunkte-freilos", "--punktedifferenz", "--tausch-streng"};
    return std::any_of(std::begin(optionen), std::end(optionen), [&](std::string_view o) { return std::find(a.angegeben.begin(), a.angegeben.end(), o) != a.angegeben.end(); });
}

std::string wertung_zeile(const FesteEinstellungen& w, bool angegeben) {
    const Wertungsvorlage& vorgabe = eingebaute_wertungen().front();
    // The preset's name stands in the line only when the preset was used: with scoring options the
    // values follow "Wertung: " directly.
    return "Wertung: " + (angegeben ? std::string() : vorgabe.name + " – ") + wertung_text(w) + '\n';
}

Turnierschritt anlegen(const Aufruf& a, const std::string& pfad) {
    std::error_code e;
    // symlink_status does not follow links, so a link whose target is missing counts as existing
    // too. The lock is already held here, so another program that respects it cannot create the
    // file between this check and the save.
    if (std::filesystem::exists(std::filesystem::symlink_status(pfad, e)))
        return fehler(exit_aufruffehler, "Turnierdatei " + anzeigetext(pfad) + " gibt es schon; --neu legt nur eine neue an");
    Turniervorgaben v;
    // The thorough way matters only together with a plan; without one the pairing is Swiss
    // whatever a.gruendlich says.
    v.auslosung = !a.turnier.plan ? Auslosungsart::schweizer : a.gruendlich ? Auslosungsart::plan_gruendlich : Auslosungsart::plan;
    v.runden = a.eingaben.v_runden;
    // Without a given seed the time of day supplies one, so two calls normally draw differently.
    v.seed = a.seed.value_or(millisekunden_seit_mitternacht_utc());
    const bool wertung_gegeben = wertung_angegeben(a);
    v.wertung = wertung_gegeben ? a.einstellungen : eingebaute_wertungen().front().wertung;
    v.vereine_trennen = a.turnier.vereine_trennen;
    v.angaben = a.turnier.angaben;
    Neuanlage neu;
    if (a.turnier.namensliste) {
        const std::string& liste = *a.turnier.namensliste;
        const GeleseneNamen g = namensliste_oeffnen(liste);
        // The line number is named only when it is above 0; an error of the list as a whole has
        // none.
        if (g.fehler)
            return fehler(exit_aufruffehler, "Namensliste " + anzeigetext(liste) +
                                                 (g.fehler->zeile > 0 ? ", Zeile " + std::to_string(g.fehler->zeile) : "") + ": " +
                                                 g.fehler->grund);
        neu = Turnierleitung::anlegen(g.namen, v);
    } else {
        // Without a list of names the tournament is made from the number of players alone.
        neu = Turnierleitung::anlegen(a.eingaben.v_spieler, v);
    }
    if (!neu.turnier) return fehler(exit_aufruffehler, neu.fehler);
    Turnierablage ablage{pfad, dateistand(pfad), {}, true};
    // This string is both captured by the step below and passed to aendern as its output, so the
    // lines added for fee and prizes are printed after these two.
    std::string text = angelegt_text(*neu.turnier) + wertung_zeile(neu.turnier->wertung(), wertung_gegeben);
    const Turnieraufruf& t = a.turnier;
    if (t.anmeldung) text += "Anmeldung am Eingang offen: noch niemand da\n";
    // The step works on k, the tournament it is handed, not on neu.turnier. Registration, entry
    // fee and prizes are set in this order, and the first refusal ends the step with its own
    // message.
    return aendern(ablage, *neu.turnier, [&](Turnierleitung& k) {
        if (t.anmeldung)
            if (Antwort tuer = k.alle_zur_anmeldung(); !tuer) return tuer;
        if (startgeld_angegeben(t)) {
            Antwort g = startgeld_setzen(k, t);
            if (!g) return g;
            text += g.meldung + '\n';
        }
        if (!preisgeld_angegeben(t)) return Antwort::ok();
        Antwort p = preisgeld_setzen(k, t);
        if (p) text += p.meldung + '\n';
        return p;
    }, text);
}

constexpr std::string_view standardeingabe = "-";

std::string ergebnis_text(const Ergebnis& e) { return std::to_string(e.a) + " : " + std::to_string(e.b); }

std::string nummern_text(const std::vector<int>& n) {
    std::string s;
    // The first number has nothing before it, the last one " und ", the others a comma: {3} gives
    // "3", {1, 4} gives "1 und 4", {1, 2, 5} gives "1, 2 und 5".
    for (std::size_t i = 0; i < n.size(); ++i) s += (i == 0 ? "" : i + 1 == n.size() ? " und " : ", ") + std::to_string(n[i]);
    return s;
}

// The results a batch changes, before it is entered: "Runde 1, Tisch 3: 120 : 80 ersetzt durch 100 : 100".
std::string ersetzte_text(const Turnierleitung& tl, const std::vector<Ergebniseintrag>& eintraege) {
    std::string s;
    for (const Ergebniseintrag& e : eintraege) {
        // The entries are not checked yet at this point. Rounds and tables outside the drawn ones
        // are passed over here to keep the lookups in range; whether they are refused is for the
        // tournament to decide afterwards.
        if (e.runde < 1 || e.runde > tl.gezogene_runden()) continue;
        const auto& tische = tl.runde(e.runde).tische;
        if (e.tisch < 1 || e.tisch > static_cast<int>(tische.size())) continue;
        const auto& alt = tische[static_cast<std::size_t>(e.tisch - 1)].ergebnis;
        // A table without a result gains one and replaces nothing, and the same score entered
        // again changes nothing; neither gets a line.
        if (!alt || (alt->a == e.a && alt->b == e.b)) continue;
        // Both scores must be kein_resultat for an entry to count as a deletion.
        const bool loeschen = e.a == kein_resultat && e.b == kein_resultat;
        s += "Runde " + std::to_string(e.runde) + ", Tisch " + std::to_string(e.tisch) + ": " + ergebnis_text(*alt) +
             (loeschen ? " gelöscht" : " ersetzt durch " + ergebnis_text({e.a, e.b})) + '\n';
    }
    return s;
}

// "4 Ergebnisse eingetragen, Runde 2 vollständig", with the state of each round the batch touched.
std::string eingetragen_text(const Turnierleitung& tl, const std::vector<Ergebniseintrag>& eintraege) {
    std::vector<int> runden;
    // Collects each round once, however many of its tables the batch names. Call this only after
    // the tournament has taken the batch, because the rounds are looked up below without a range
    // check.
    for (const Ergebniseintrag& e : eintraege)
        if (std::find(runden.begin(), runden.end(), e.runde) == runden.end()) runden.push_back(e.runde);
    std::sort(runden.begin(), runden.end());
    std::string s = anzahl_text(eintraege.size(), "Ergebnis", "Ergebnisse") + " eingetragen";
    for (const int r : runden) {
        std::vector<int> offen;
        const auto& tische = tl.runde(r).tische;
        // Table numbers start at 1 and the list at 0, hence the added 1. With tables 1 and 4 of
        // round 2 still open the text reads ", in Runde 2 fehlen noch die Tische 1 und 4".
        for (std::size_t t = 0; t < tische.size(); ++t)
            if (!tische[t].ergebnis) offen.push_back(static_cast<int>(t) + 1);
        s += offen.empty()       ? ", Runde " + std::to_string(r) + " vollständig"
             : offen.size() == 1 ? ", in Runde " + std::to_string(r) + " fehlt noch Tisch " + nummern_text(offen)
                                 : ", in Runde " + std::to_string(r) + " fehlen noch die Tische " + nummern_text(offen);
    }
    return s + '\n';
}

// Every line of the file (or of the standard input, "-"), or none: the tournament is saved only
// when all of them are taken.
Antwort ergebnisse_eintragen(Turnierleitung& tl, const std::string& datei, std::optional<Turnierschritt>& fehlschlag) {
    const bool eingabe = datei == standardeingabe;
    const std::string name = eingabe ? std::string("Standardeingabe") : anzeigetext(datei);
    // Both sources are read under the same size limit.
    const EingeleseneDatei inhalt = eingabe ? eingabe_einlesen(ergebnisdatei_groesste) : datei_einlesen(datei, ergebnisdatei_groesste);
    if (inhalt.art != EingeleseneDatei::Art::gelesen) {
        const std::string grund = eingabe && inhalt.art == EingeleseneDatei::Art::nicht_lesbar ? "sie kann nicht gelesen werden"
                                                                                               : lesefehler_text(inhalt, datei);
        // The finished error goes out through fehlschlag, as an Antwort has no room for a status;
        // the empty refusal below only makes the step fail, and schritt then returns this error in
        // its place.
        fehlschlag = fehler(exit_aufruffehler, (eingabe ? name : "Ergebnisdatei " + name) + ": " + grund);
        return Antwort::abgelehnt({});
    }
    const GeleseneErgebnisse g = ergebnisse_lesen(inhalt.inhalt, max_spieler, max_runden);
    if (g.fehler) {
        fehlschlag = fehler(exit_aufruffehler, name + ", Zeile " + std::to_string(g.fehler->zeile) + ": " + g.fehler->grund);
        return Antwort::abgelehnt({});
    }
    std::vector<Ergebniseintrag> eintraege;
    for (const auto& [wo, e] : g.ergebnisse) eintraege.push_back({wo.first, wo.second, e.a, e.b});
    // Taken before the batch is entered, since afterwards the old scores can no longer be read
    // from tl.
    const std::string ersetzt = ersetzte_text(tl, eintraege);
    // A refusal by the tournament takes the normal way through aendern, with the source named in
    // front.
    if (Antwort x = tl.ergebnisse_eintragen(eintraege); !x) return Antwort::abgelehnt(name + ": " + x.meldung);
    return Antwort::ok(eingetragen_text(tl, eintraege) + ersetzt);
}

// Each of the numbers, or none of them.
Antwort abmelden(Turnierleitung& tl, const std::vector<std::int32_t>& nummern) {
    std::string meldungen;
    for (const std::int32_t nr : nummern) {
        const Antwort a = tl.abmelden(nr);
        // Stops at the first number refused and passes on that refusal alone; notes collected so
        // far are dropped.
        if (!a) return a;
        meldungen += mit_zeilenende(a.meldung);
    }
    return Antwort::ok(meldungen);
}

// The round's tables with the names beside the numbers, after the table run's lines.
std::string runde_mit_namen(const Turnierleitung& tl, int r) {
    const auto spieler = [&tl](int nr) {
        // A number without a participant is printed without a name instead of failing.
        const Teilnehmer* t = tl.teilnehmer_nr(nr);
        return std::to_string(nr) + ' ' + (t ? t->name : std::string());
    };
    const Rundenbelegung& rb = tl.runde(r);
    std::string s = zeilen_text(runde_zeilen(tl, r));
    for (std::size_t i = 0; i < rb.tische.size(); ++i) {
        const auto& p = rb.tische[i].sitze;
        // Seats 0 and 1 are one pair, seats 2 and 3 the other.
        s += "Tisch " + std::to_string(i + 1) + ": " + spieler(p[0]) + " + " + spieler(p[1]) + " gegen " + spieler(p[2]) + " + " +
             spieler(p[3]) + '\n';
    }
    // All byes share one line, begun by the first; its line end is added only when there was one.
    for (std::size_t i = 0; i < rb.freilose.size(); ++i) s += (i == 0 ? "Freilos: " : ", ") + spieler(rb.freilose[i]);
    return rb.freilose.empty() ? s : s + '\n';
}

Antwort naechste_runde(Turnierleitung& tl, bool offene_null, std::string& ausgabe) {
    if (offene_null && !tl.offene_tische().empty()) {
        // Copied before the tables are scored, because the message needs the numbers that were
        // open until then.
        const std::vector<int> offen = tl.offene_tische();
        if (Antwort a = tl.offene_tische_unentschieden(); !a) return a;
        // Reaches the user only if the draw below succeeds too: on a refusal aendern prints the
        // refusal and leaves ausgabe out.
        ausgabe += "Runde " + std::to_string(tl.gezogene_runden()) + (offen.size() == 1 ? ", Tisch " : ", Tische ") +
                   nummern_text(offen) + " mit 0 : 0 gewertet\n";
    }
    // Round 1 seats only those who are here; the door's missing ones are named.
    std::string fehlen;
    // Gathered before the draw, because afterwards the number of drawn rounds is no longer 0.
    if (tl.gezogene_runden() == 0 && tl.anmeldung().offen)
        for (const Teilnehmer& t : tl.teilnehmer())
            if (!t.spielt_in(1)) fehlen += (fehlen.empty() ? "" : ", ") + std::to_string(t.nr) + " " + t.name;
    Antwort a = tl.naechste_runde_auslosen();
    if (a && !fehlen.empty()) ausgabe += "Nicht da, nicht ausgelost: " + fehlen + '\n';
    // The draw has raised the count, so this is the round just drawn.
    if (a) ausgabe += runde_mit_namen(tl, tl.gezogene_runden());
    return a;
}

// The standings after round K (0: after the last evaluated one).
Turnierschritt rangliste(const Turnierleitung& tl, int k) {
    // With 3 rounds evaluated, 4 is refused, 2 gives the standings after round 2, and 0 passes
    // this check and gives those after round 3.
    if (k > tl.ausgewertete_runden())
        return fehler(exit_aufruffehler, "nach Runde " + std::to_string(k) + " gibt es noch keine Rangliste; ausgewertet " +
                                             (tl.ausgewertete_runden() == 1 ? "ist 1 Runde" : "sind " + std::to_string(tl.ausgewertete_runden()) + " Runden"));
    return {exit_ok, {}, abend_als_csv(turnier_rangliste(tl, k == 0 ? tl.ausgewertete_runden() : k), {}, false)};
}

// The history, oldest first, as CSV; k > 0: the steps of round k alone.
Turnierschritt verlauf_csv(const Turnierleitung& tl, int k) {
    // A step that belongs to no round or table has 0 there, which becomes an empty field.
    const auto zahl = [](int n) { return n > 0 ? std::to_string(n) : std::string(); };
    std::string s = csv_zeile({"Zeit", "Quelle", "Schritt", "Runde", "Tisch", "vorher", "nachher"});
    for (const Verlaufseintrag& e : tl.verlauf())
        if (k == 0 || e.runde == k)
            s += csv_zeile({verlauf_zeitpunkt(e.zeit), e.quelle, e.schritt, zahl(e.runde), zahl(e.tisch), e.vorher, e.nachher});
    return {exit_ok, {}, s};
}

// The documents of the tournament, named after its file.
Turnierschritt turnier_pdf(const Aufruf& a, QtTeil& qt, const Turnierleitung& tl, const std::string& pfad,
                           const std::vector<std::string>& tabelle) {
    const PdfGeschrieben pdf = qt.turnier_pdf(a, tl, pfad, tabelle);
    return pdf.status == exit_ok ? Turnierschritt{} : fehler(pdf.status, pdf.meldung);
}

// The evening's standings for the club: a spreadsheet's CSV or a web page.
Turnierschritt rangliste_exportieren(const Aufruf& a, const Turnierleitung& tl, const std::string& pfad) {
    // The title given for the tournament comes first; without one the file's name, less folder and
    // last extension, serves.
    const std::string name = tl.angaben().titel.empty() ? std::filesystem::path(pfad).stem().string() : tl.angaben().titel;
    const Rangliste r = turnier_rangliste(tl, a.runde == 0 ? tl.ausgewertete_runden() : a.runde);
    const std::string inhalt = a.ausgabeart == Ausgabeart::html ? als_html(abend_exporttabelle(r, name, Exportziel::anzeige)) : abend_als_csv(r, name, true);
    if (datei_ersetzen(*a.ausgabedatei, inhalt) != Schreibergebnis::geschrieben)
        return fehler(exit_schreibfehler, "Datei " + anzeigetext(*a.ausgabedatei) + " kann nicht geschrieben werden");
    return {};
}

// The prize list as CSV, on the standard output or into -o's file.
Turnierschritt preisliste(const Aufruf& a, const Turnierleitung& tl) {
    // Refused rather than answered with an empty list, and the message names the options that set
    // a rule.
    if (tl.preisregel().art == Preisart::keine)
        return fehler(exit_aufruffehler, "Das Turnier hat kein Preisgeld; es wird mit --preise oder --preise-fest festgelegt");
    const std::string inhalt = preisliste_als_csv(turnier_preisliste(tl));
    // Without -o the list is the step's text; with it the text stays empty and only the file is
    // written.
    if (!a.ausgabedatei) return {exit_ok, {}, inhalt};
    if (datei_ersetzen(*a.ausgabedatei, inhalt) != Schreibergebnis::geschrieben)
        return fehler(exit_schreibfehler, "Datei " + anzeigetext(*a.ausgabedatei) + " kann nicht geschrieben werden");
    return {};
}

Turnierschritt schritt(const Aufruf& a, const std::string& pfad, QtTeil* qt) {
    Turnierablage ablage{pfad, {}, {}, true};
    Neugelesen g = ablage_lesen(ablage);
    if (!g.turnier) return fehler(exit_aufruffehler, "Turnierdatei " + anzeigetext(pfad) + ": " + g.fehler);
    const Turnierleitung& tl = *g.turnier;
    const Turnieraufruf& t = a.turnier;
    // The questions are answered here and return before a change is chosen, so none of them
    // reaches aendern. The file export must stand before the plain standings, which would
    // otherwise take the call.
    if (t.rangliste && a.ausgabedatei) return rangliste_exportieren(a, tl, pfad);
    if (t.rangliste) return rangliste(tl, a.runde);
    if (t.verlauf) return verlauf_csv(tl, a.runde);
    if (t.preisliste) return preisliste(a, tl);
    if (t.kasse) return {exit_ok, {}, kasse_als_csv(tl)};
    std::string ausgabe;
    std::optional<Turnierschritt> fehlschlag;
    Schritt s;
    // One call makes one step, and the first branch that matches decides which. The functions hold
    // references to ausgabe, fehlschlag and the options; that holds because aendern runs them
    // before this function returns.
    if (t.naechste_runde) {
        s = [&](Turnierleitung& k) { return naechste_runde(k, t.offene_null, ausgabe); };
    } else if (a.ergebnisdatei) {
        s = [&](Turnierleitung& k) { return ergebnisse_eintragen(k, *a.ergebnisdatei, fehlschlag); };
    } else if (!t.abmelden.empty()) {
        s = [&](Turnierleitung& k) { return abmelden(k, t.abmelden); };
    } else if (t.nachmelden) {
        s = [&](Turnierleitung& k) {
            Antwort antwort = k.nachmelden(*t.nachmelden, t.verein.value_or(""));
            // The same person who left: the command that brings him back.
            const Teilnehmer* g = antwort ? nullptr : k.gleiche_person(*t.nachmelden, t.verein.value_or(""));
            if (g && !g->spielt_in(k.gezogene_runden() + 1)) antwort.meldung += " Aufruf: --zurueckholen " + std::to_string(g->nr);
            return antwort;
        };
    } else if (t.zurueckholen) {
        s = [&](Turnierleitung& k) { return k.zurueckholen(*t.zurueckholen); };
    } else if (t.rueckgaengig) {
        s = rueckgaengig_schritt();
    } else if (t.abschliessen) {
        s = [](Turnierleitung& k) { return k.abschliessen(); };
    } else if (t.wieder_oeffnen) {
        s = [](Turnierleitung& k) { return k.wieder_oeffnen(); };
    } else if (preisgeld_angegeben(t)) {
        s = [&](Turnierleitung& k) { return preisgeld_setzen(k, t); };
    } else if (startgeld_angegeben(t)) {
        s = [&](Turnierleitung& k) { return startgeld_setzen(k, t); };
    } else if (!t.bezahlt.empty()) {
        // Only marks as paid; the numbers are copied into the int list the tournament takes.
        s = [&](Turnierleitung& k) { return k.bezahlt_setzen(std::vector<int>(t.bezahlt.begin(), t.bezahlt.end()), true); };
    } else if (t.runde_zuruecknehmen) {
        s = [](Turnierleitung& k) { return k.letzte_runde_zuruecknehmen(); };
    } else {
        // No option asked for a question or a change: the tournament is printed as its table, or
        // the same lines go into the PDF. With an output file qt must not be null.
        FesteEingaben ein;
        Zeilensammler zeilen;
        tabelle_schreiben(tl, ein, zeilen);
        if (a.ausgabedatei) return turnier_pdf(a, *qt, tl, pfad, zeilen.zeilen);
        return {exit_ok, {}, zeilen.als_text()};
    }
    // ausgabe is read once the step ran: the round it drew in place of the step's note.
    Turnierschritt r = aendern(ablage, tl, s, ausgabe);
    // Checked only after aendern, since the step sets it while running. It takes the place of the
    // refusal without text that r carries then.
    if (fehlschlag) return *fehlschlag;
    return r;
}

}  // namespace

Turnierschritt turnier_ausfuehren(const Aufruf& a, QtTeil* qt) {
    const std::string& pfad = *a.turnier.datei;
    // Reading steps leave here without waiting, so the standings can be asked for while another
    // program keeps the lock.
    if (!aendert_datei(a)) return schritt(a, pfad, qt);
    // Held from before the file is read until it is saved, so that no other step's change is lost.
    Dateisperre sperre(pfad, std::string(programmname));
    // A value here is the refusal and ends the call before the file is read or created; no value
    // means the lock is held, and it stays held until sperre goes out of scope.
    if (auto f = sperren(sperre, pfad)) return *f;
    return a.turnier.neu ? anlegen(a, pfad) : schritt(a, pfad, qt);
}

}  // namespace vemdo
