// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/optionen.h"

#include "core/zahl_lesen.h"
#include "generator/anzeigetext.h"
#include "generator/eingabebereiche.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <string_view>

namespace vemdo {

namespace {

// Turns the command line into an Aufruf or into one error message. A single table of options holds
// for each its name, its value's placeholder, its help and the function that stores the value;
// aufruf_lesen looks each argument up there, applies it and notes its name in angegeben. Only when
// all arguments are read do the checking functions judge which options go together, so their order
// on the command line does not decide what is allowed. The help text is printed from the same
// table, and the first error ends the reading.
inline constexpr Bereich bereich_32{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
// The seed is an unsigned 32-bit number and reaches beyond bereich_32, so it has its own reader
// and its range is given as text.
inline constexpr std::string_view seed_bereich = "von 0 bis 4294967295";
inline constexpr Bereich bereich_startnummer{1, max_spieler};
// Column at which the help of an option starts, counted from the beginning of the line.
inline constexpr std::size_t hilfe_spalte = 28;
// Starts at 1, which leaves 0 in a.runde free to mean that no round was named.
inline constexpr Bereich bereich_runde_der_unterlagen{1, max_runden};
// Not one of the Unterlage values: the season's standings are recognised by this name and kept as
// a flag of the season.
inline constexpr std::string_view serienrangliste_name = "serienrangliste";

std::string in_anfuehrung(std::string_view s) {
    std::string t = "„";
    t += anzeigetext(s);
    return t + "“";
}

std::string bereich_text(Bereich b) { return "von " + std::to_string(b.min) + " bis " + std::to_string(b.max); }

// One row of the table. The views point at string literals, which last as long as the program, so
// rows can be copied and captured without owning text. The placeholder in wert does double duty:
// it is shown in the help, and its being empty tells aufruf_lesen that the option takes no value.
struct Option {
    std::string_view name;
    std::string_view wert;  // empty: a switch without value
    std::string_view hilfe;
    // Applies the value; the error text when it does not fit.
    std::function<Resultat<void>(Aufruf&, std::string_view)> anwenden;
    bool wert_freiwillig = false;  // without one (the end, or an option next) it is applied with ""
};

// Builds the message for every rejected number, for example: --runden erwartet eine ganze Zahl von
// 0 bis 20, nicht „21“.
Fehlschlag zahl_fehler(std::string_view name, std::string_view erwartet, std::string_view wert) {
    std::string f(name);
    f += " erwartet eine ganze Zahl ";
    f += erwartet;
    return fehlschlag(f + ", nicht " + in_anfuehrung(wert));
}

// The target is given as a plain function that returns a reference to the field, so one row names
// both the option and the place its number goes to. Lambdas without captures convert to it; one
// with a capture would not.
Option zahl_option(std::string_view name, std::string_view wert, std::string_view hilfe, Bereich b,
                   std::int32_t& (*ziel)(Aufruf&)) {
    return {name, wert, hilfe, [name, b, ziel](Aufruf& a, std::string_view text) -> Resultat<void> {
                const auto z = zahl_lesen(text);
                // The range is checked before the field is touched: --runden 21 is read as 21,
                // lies outside 0 to 20 and leaves the field as it was.
                if (!z || !b.enthaelt(*z)) return zahl_fehler(name, bereich_text(b), text);
                ziel(a) = *z;
                return {};
            }};
}

// Makes a row with an empty placeholder. The value handed to the inner function is ignored,
// because aufruf_lesen has already refused something like --neu=1.
Option schalter(std::string_view name, std::string_view hilfe, void (*setzen)(Aufruf&)) {
    return {name, "", hilfe, [setzen](Aufruf& a, std::string_view) -> Resultat<void> {
                setzen(a);
                return {};
            }};
}

std::string kleingeschrieben(std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative values, which the
    // bytes of an umlaut in a file name can be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The ending alone decides the kind of output. It is compared in lower case, but the name is
// stored as typed: Abend.PDF becomes a PDF and keeps its spelling.
Resultat<void> ausgabe_setzen(Aufruf& a, std::string_view datei) {
    const std::string name = kleingeschrieben(std::string(datei));
    const struct { std::string_view endung; Ausgabeart art; } arten[] = {
        {".rtf", Ausgabeart::rtf}, {".txt", Ausgabeart::text}, {".csv", Ausgabeart::csv}, {".pdf", Ausgabeart::pdf},
        {".html", Ausgabeart::html}};
    for (const auto& e : arten) {
        // Longer than the ending, not just as long: a bare .rtf has no name before it and is
        // refused.
        if (name.size() > e.endung.size() && name.ends_with(e.endung)) {
            a.ausgabedatei = std::string(datei);
            a.ausgabeart = e.art;
            return {};
        }
    }
    return fehlschlag("-o erwartet eine Datei mit der Endung .rtf, .txt, .csv, .pdf oder .html, nicht " + in_anfuehrung(datei));
}

Resultat<void> seed_setzen(Aufruf& a, std::string_view text) {
    const auto s = zahl_lesen_ohne_vorzeichen(text);
    // Signs are not accepted here, unlike in the numbers read through zahl_option.
    if (!s) return zahl_fehler("--seed", seed_bereich, text);
    a.seed = *s;
    return {};
}

// Lists the names for the error message from alle_unterlagen, so that a new kind of document
// appears there by itself.
std::string unterlagen_namen() {
    std::string t;
    for (const Unterlage u : alle_unterlagen) t += (t.empty() ? "" : ", ") + std::string(unterlage_name(u));
    return t;
}

// A comma-separated list of document names; each counts once, in the order first named.
Resultat<void> unterlagen_setzen(Aufruf& a, std::string_view liste) {
    // A second --unterlagen replaces the documents of the first instead of adding to them.
    a.unterlagen.clear();
    // The loop also runs when von equals the length, so the empty part after a final comma is
    // examined and not silently dropped. With rangliste,aushang (17 characters) the parts are 0 to
    // 9 and 10 to 17; then von is 18 and the loop ends.
    for (std::size_t von = 0; von <= liste.size();) {
        // Without a further comma find returns npos, and min turns that into the end of the list.
        const std::size_t bis = std::min(liste.find(',', von), liste.size());
        const std::string_view name = liste.substr(von, bis - von);
        const auto art = unterlage_lesen(name);
        if (name == serienrangliste_name) {
            // Kept apart from a.unterlagen, so that serie_pruefen and turnier_pruefen can tell the
            // season's document from those of a tournament.
            a.serie.serienrangliste = true;
            von = bis + 1;
            continue;
        }
        if (!art) return fehlschlag("--unterlagen kennt " + in_anfuehrung(name) + " nicht; möglich sind " + unterlagen_namen() + ", " +
                         std::string(serienrangliste_name));
        // A repeated name is passed over here, while nummern_setzen treats a repeated player as an
        // error.
        if (std::find(a.unterlagen.begin(), a.unterlagen.end(), *art) == a.unterlagen.end()) a.unterlagen.push_back(*art);
        von = bis + 1;
    }
    return {};
}

Resultat<void> papier_setzen(Aufruf& a, std::string_view name) {
    // Upper and lower case count the same, so A4 and Letter are accepted too.
    const std::string n = kleingeschrieben(std::string(name));
    if (n == "a4") a.papier = Papier::a4;
    else if (n == "letter") a.papier = Papier::letter;
    else return fehlschlag("--papier erwartet a4 oder letter, nicht " + in_anfuehrung(name));
    return {};
}

// The member pointer selects which text of the tournament's details is set. The text is taken as
// it comes; options whose text has a fixed form use geprueft_option instead.
Option text_option(std::string_view name, std::string_view hilfe, std::string Turnierangaben::*ziel) {
    return {name, "TEXT", hilfe, [ziel](Aufruf& a, std::string_view text) -> Resultat<void> {
                a.turnier.angaben.*ziel = std::string(text);
                return {};
            }};
}

// Date and start time are checked here, so that the message names the option.
Option geprueft_option(std::string_view name, std::string_view wert, std::string_view hilfe, std::string Turnierangaben::*ziel,
                       Resultat<void> (*pruefen)(std::string_view)) {
    return {name, wert, hilfe, [name, ziel, pruefen](Aufruf& a, std::string_view text) -> Resultat<void> {
                // The checking function only judges the text; what is stored afterwards is the
                // text as typed. Its message does not know the option, so the name is put in
                // front.
                if (auto f = pruefen(text); !f.ok()) return fehlschlag(std::string(name) + ": " + f.meldung());
                a.turnier.angaben.*ziel = std::string(text);
                return {};
            }};
}

Resultat<void> namensfolge_setzen(Aufruf& a, std::string_view name) {
    const auto f = namensfolge_lesen(name);
    if (!f) return fehlschlag("--namensfolge erwartet nachname oder wie-eingegeben, nicht " + in_anfuehrung(name));
    a.turnier.angaben.namensfolge = *f;
    return {};
}

// "3,17": each number from 1 to 280, none twice.
Resultat<void> nummern_setzen(std::vector<std::int32_t>& nummern, const std::string& option, std::string_view liste) {
    // Starts anew, so of two lists given under the same option the last one counts. On an error
    // the list may be left half filled, which does no harm because aufruf_lesen then returns no
    // Aufruf.
    nummern.clear();
    for (std::size_t von = 0; von <= liste.size();) {
        const std::size_t bis = std::min(liste.find(',', von), liste.size());
        const std::string_view text = liste.substr(von, bis - von);
        const auto z = zahl_lesen(text);
        if (!z || !bereich_startnummer.enthaelt(*z)) return zahl_fehler(option, bereich_text(bereich_startnummer), text);
        // In 3,17,3 the third part finds the 3 already taken, and the message names player 3.
        if (std::find(nummern.begin(), nummern.end(), *z) != nummern.end())
            return fehlschlag(option + " nennt Spieler " + std::to_string(*z) + " zweimal");
        nummern.push_back(*z);
        von = bis + 1;
    }
    return {};
}

Resultat<void> abmelden_setzen(Aufruf& a, std::string_view liste) { return nummern_setzen(a.turnier.abmelden, "--abmelden", liste); }

// An amount of euro as "10,00": the one parser of amounts, its message under the option's name.
Resultat<void> betrag_setzen(std::optional<Cent>& ziel, const std::string& option, std::string_view text) {
    // The target is written only after the amount was read, so it holds a value only when a valid
    // amount was given.
    auto c = betrag_lesen(text);
    if (!c.ok()) return fehlschlag(option + ": " + c.meldung());
    ziel = c.wert();
    return {};
}

// Adding an option is adding a row here.
const std::vector<Option>& optionen() {
    // Built on the first call and kept until the program ends, so suchen may return pointers into
    // it. The order of the rows is the order of the help. A new row alone works for the plain
    // table; to be accepted with --turnier or --serie its name must also stand in the lists of
    // turnier_pruefen or serie_pruefen, spelled the same way.
    static const std::vector<Option> liste = {
        zahl_option("--spieler", "N", "Anzahl Spieler, 0 bis 280 (60)", bereich_spieler,
                    [](Aufruf& a) -> std::int32_t& { return a.eingaben.v_spieler; }),
        zahl_option("--runden", "R", "Anzahl Runden, 0 bis 20 (7)", bereich_runden,
                    [](Aufruf& a) -> std::int32_t& { return a.eingaben.v_runden; }),
        {"--seed", "S", "Startwert der Auslosung, 0 bis 4294967295 (aus der Uhrzeit)", seed_setzen},
        schalter("--ohne-wiederbegegnungen", "Tischzeilen ohne \"Auslosung: \" und Anzahl",
                 [](Aufruf& a) { a.eingaben.v_wiederbegegnungen = false; }),
        zahl_option("--nach-runden", "K", "Leerzeilen nach jeder K-ten Runde, 1 bis 50 (2)", bereich_nachtischen,
                    [](Aufruf& a) -> std::int32_t& { return a.eingaben.v_nachtischen; }),
        zahl_option("--leerzeilen", "L", "so viele Leerzeilen, 1 bis 50 (12)", bereich_leerzeilen,
                    [](Aufruf& a) -> std::int32_t& { return a.eingaben.v_leerzeilen; }),
        zahl_option("--sieg", "V", "Siegpunkte für einen Sieg unter 1000 (0)", bereich_32,
                    [](Aufruf& a) -> std::int32_t& { return a.einstellungen.v_sieg; }),
        zahl_option("--ueber-1000", "V", "Siegpunkte für einen Sieg mit 1000 und mehr (0)", bereich_32,
                    [](Aufruf& a) -> std::int32_t& { return a.einstellungen.v_sieg_1000; }),
        zahl_option("--unentschieden", "V", "Siegpunkte für ein Unentschieden (0)", bereich_32,
                    [](Aufruf& a) -> std::int32_t& { return a.einstellungen.v_unentschieden; }),
        zahl_option("--freilos", "V", "Siegpunkte für ein Freilos (0)", bereich_32,
                    [](Aufruf& a) -> std::int32_t& { return a.einstellungen.v_freilos; }),
        zahl_option("--spielpunkte-freilos", "V", "Spielpunkte für ein Freilos (0)", bereich_32,
                    [](Aufruf& a) -> std::int32_t& { return a.einstellungen.v_spielp_freilos; }),
        zahl_option("--punktedifferenz", "D", "erlaubte Punktedifferenz am selben Tisch (0)", bereich_32,
                    [](Aufruf& a) -> std::int32_t& { return a.einstellungen.v_siegpdiff; }),
        schalter("--tausch-streng", "Tausch nicht summenoptimiert",
                 [](Aufruf& a) { a.einstellungen.v_tausch_summenoptimiert = false; }),
        {"--ergebnisse", "DATEI", "Ergebnisse \"Runde Tisch A B\" je Zeile statt 0 : 0",
         [](Aufruf& a, std::string_view d) -> Resultat<void> {
             // Only the name is noted; the file is read after all checks of the options have
             // passed.
             a.ergebnisdatei = std::string(d);
             return {};
         }},
        {"-o", "DATEI", "in eine Datei schreiben: .rtf, .txt, .csv oder .pdf", ausgabe_setzen},
        {"--unterlagen", "ART[,ART...]",
         "Unterlagen in die .pdf: tischkarten, laufzettel, platzliste, aushang, rangliste; mit --serie: serienrangliste",
         unterlagen_setzen},
        zahl_option("--runde", "K", "Unterlagen nur für Runde K, die Rangliste nach Runde K (alle ausgelosten)",
                    bereich_runde_der_unterlagen,
                    [](Aufruf& a) -> std::int32_t& { return a.runde; }),
        {"--papier", "GROESSE", "Papier der .pdf: a4 oder letter (a4)", papier_setzen},
        schalter("--statistik", "Kennzahlen der Auslosung auf die Standardfehlerausgabe",
                 [](Aufruf& a) { a.statistik = true; }),
        schalter("--gruendlich", "gründlich auslosen: weniger Wiederbegegnungen, bis etwa 2 s",
                 [](Aufruf& a) { a.gruendlich = true; }),
        {"--turnier", "DATEI", "ein Turnier in dieser Datei (.vdt) Schritt für Schritt führen",
         [](Aufruf& a, std::string_view d) -> Resultat<void> {
             // The presence of this field turns the call from a single table into a step of a
             // tournament, and the checks below branch on it.
             a.turnier.datei = std::string(d);
             return {};
         }},
        schalter("--neu", "mit --turnier: ein neues Turnier anlegen", [](Aufruf& a) { a.turnier.neu = true; }),
        {"--namen", "LISTE", "mit --neu: die Spieler aus einer Namensliste",
         [](Aufruf& a, std::string_view d) -> Resultat<void> {
             a.turnier.namensliste = std::string(d);
             return {};
         }},
        schalter("--plan", "mit --neu: alle --runden im Voraus auslosen (fester Plan)", [](Aufruf& a) { a.turnier.plan = true; }),
        schalter("--vereine-trennen", "mit --neu: Vereinskameraden nicht an einen Tisch",
                 [](Aufruf& a) { a.turnier.vereine_trennen = true; }),
        schalter("--anmeldung", "mit --neu: alle Spieler angemeldet, aber noch nicht da; --netz zeigt dann die Anmeldung am Eingang",
                 [](Aufruf& a) { a.turnier.anmeldung = true; }),
        text_option("--titel", "mit --neu: der Titel des Turniers auf allen Unterlagen", &Turnierangaben::titel),
        geprueft_option("--datum", "JJJJ-MM-TT", "mit --neu: der Tag des Turniers", &Turnierangaben::datum, datum_pruefen),
        text_option("--ort", "mit --neu: der Ort des Turniers", &Turnierangaben::ort),
        geprueft_option("--beginn", "HH:MM", "mit --neu: die Uhrzeit des Beginns", &Turnierangaben::beginn, beginn_pruefen),
        zahl_option("--spielzeilen", "N", "mit --neu: Spielzeilen der Tischkarte, 1 bis 10 (6)",
                    Bereich{min_spielzeilen, max_spielzeilen},
                    [](Aufruf& a) -> std::int32_t& { return a.turnier.angaben.spielzeilen; }),
        {"--namensfolge", "FOLGE", "mit --neu: Namenslisten nach nachname oder wie-eingegeben (nachname)", namensfolge_setzen},
        schalter("--naechste-runde", "mit --turnier: die nächste Runde auslosen und zeigen",
                 [](Aufruf& a) { a.turnier.naechste_runde = true; }),
        {"--abmelden", "P[,P...]", "mit --turnier: Spieler P ab der nächsten Runde abmelden", abmelden_setzen},
        {"--nachmelden", "NAME", "mit --turnier: einen Spieler ab der nächsten Runde nachmelden",
         [](Aufruf& a, std::string_view name) -> Resultat<void> {
             a.turnier.nachmelden = std::string(name);
             return {};
         }},
        {"--zurueckholen", "P", "mit --turnier: den gestrichenen oder abgemeldeten Spieler P ab der nächsten Runde zurückholen",
         [](Aufruf& a, std::string_view text) -> Resultat<void> {
             // Exactly one number, not a list as with --abmelden.
             const auto z = zahl_lesen(text);
             if (!z || !bereich_startnummer.enthaelt(*z)) return zahl_fehler("--zurueckholen", bereich_text(bereich_startnummer), text);
             a.turnier.zurueckholen = *z;
             return {};
         }},
        {"--verein", "TEXT", "mit --nachmelden: der Verein des Nachgemeldeten",
         [](Aufruf& a, std::string_view v) -> Resultat<void> {
             a.turnier.verein = std::string(v);
             return {};
         }},
        schalter("--offene-null", "mit --naechste-runde: fehlende Ergebnisse der letzten Runde als 0 : 0 werten",
                 [](Aufruf& a) { a.turnier.offene_null = true; }),
        schalter("--runde-zuruecknehmen", "mit --turnier: die letzte ausgeloste Runde zurücknehmen",
                 [](Aufruf& a) { a.turnier.runde_zuruecknehmen = true; }),
        schalter("--verlauf", "mit --turnier: alle Schritte des Turniers als CSV (mit --runde K nur die der Runde K)",
                 [](Aufruf& a) { a.turnier.verlauf = true; }),
        schalter("--rueckgaengig", "mit --turnier: den letzten Schritt zurücknehmen und sagen, welchen",
                 [](Aufruf& a) { a.turnier.rueckgaengig = true; }),
        schalter("--abschliessen", "mit --turnier: das Turnier abschließen, die Rangliste ist der Endstand",
                 [](Aufruf& a) { a.turnier.abschliessen = true; }),
        schalter("--wieder-oeffnen", "mit --turnier: ein abgeschlossenes Turnier wieder öffnen",
                 [](Aufruf& a) { a.turnier.wieder_oeffnen = true; }),
        schalter("--preisliste", "mit --turnier: die Preisliste als CSV (Platz;Name;Verein;Preis)",
                 [](Aufruf& a) { a.turnier.preisliste = true; }),
        {"--preise", "P1,P2,...", "mit --turnier: Preisgeld in Prozent des Topfs für Platz 1, 2, ... (höchstens 100 zusammen)",
         [](Aufruf& a, std::string_view text) -> Resultat<void> {
             auto w = anteile_lesen(text);
             // The parser of the shares does not know which option it serves, so the name is added
             // to its message here.
             if (!w.ok()) return fehlschlag("--preise: " + w.meldung());
             a.turnier.anteile = std::move(w).wert();
             return {};
         }},
        {"--preise-fest", "E1,E2,...", "mit --turnier: feste Preise in ganzen Euro für Platz 1, 2, ...",
         [](Aufruf& a, std::string_view text) -> Resultat<void> {
             auto w = feste_preise_lesen(text);
             if (!w.ok()) return fehlschlag("--preise-fest: " + w.meldung());
             a.turnier.feste_preise = std::move(w).wert();
             return {};
         }},
        {"--startgeld", "BETRAG", "mit --turnier: das Startgeld in Euro (etwa 10,00)",
         [](Aufruf& a, std::string_view text) { return betrag_setzen(a.turnier.startgeld, "--startgeld", text); }},
        {"--startgeld-mitglieder", "BETRAG", "mit --turnier: das ermäßigte Startgeld für Mitglieder in Euro",
         [](Aufruf& a, std::string_view text) { return betrag_setzen(a.turnier.startgeld_mitglieder, "--startgeld-mitglieder", text); }},
        {"--bezahlt", "P[,P...]", "mit --turnier: Spieler P haben das Startgeld bezahlt",
         [](Aufruf& a, std::string_view liste) { return nummern_setzen(a.turnier.bezahlt, "--bezahlt", liste); }},
        schalter("--kasse", "mit --turnier: die Kasse als CSV (Nr;Name;Betrag;bezahlt und die Summe)",
                 [](Aufruf& a) { a.turnier.kasse = true; }),
        {"--topf", "BETRAG", "mit --preise: der Topf in Euro (etwa 250,00) statt der bezahlten Startgelder",
         [](Aufruf& a, std::string_view text) -> Resultat<void> {
             auto c = betrag_lesen(text);
             if (!c.ok()) return fehlschlag("--topf: " + c.meldung());
             a.turnier.topf = c.wert();
             return {};
         }},
        schalter("--rangliste", "mit --turnier oder --serie: die Rangliste als CSV (mit -o als .csv oder .html)",
                 [](Aufruf& a) { a.turnier.rangliste = true; }),
        {"--serie", "DATEI", "eine Serie von Abenden in dieser Datei (.vds) führen; mit --turnier --abschliessen: den Abend aufnehmen",
         [](Aufruf& a, std::string_view d) -> Resultat<void> {
             a.serie.datei = std::string(d);
             return {};
         }},
        {"--abend", "DATEI", "mit --serie: diesen Abend (.vdt) hinzufügen, mehrfach möglich",
         [](Aufruf& a, std::string_view d) -> Resultat<void> {
             // Added to the list, so each --abend counts; with most other options that take a
             // value, a repetition replaces the earlier one.
             a.serie.abende.emplace_back(d);
             return {};
         }},
        {"--wertung", "REGEL", "mit --serie: summe, beste:N oder schnitt:MIN (summe)",
         [](Aufruf& a, std::string_view d) -> Resultat<void> {
             // The rule has a value even when the option is missing, so this flag is what tells
             // serie_pruefen that the rule is to be changed.
             a.serie.wertung = true;
             return zaehlweise_lesen(d, a.serie.regel, "--wertung");
         }},
        {"--punkte", "ART", "mit --serie: sieg, spiel oder platz:P1,P2,... (sieg)",
         [](Aufruf& a, std::string_view d) -> Resultat<void> {
             // Works as with --wertung and fills the same rule, which is why both options can
             // stand in one call.
             a.serie.punkte = true;
             return punkte_lesen(d, a.serie.regel, "--punkte");
         }},
        {"--netz", "[[ADRESSE:]PORT]",
         "mit --turnier: die Seiten für Telefone im Netz des Saals zeigen (bis Strg+C); ohne ADRESSE die der Turnierdatei, "
         "ohne Wert auch ihr Port",
         [](Aufruf& a, std::string_view w) -> Resultat<void> {
             a.turnier.netz = std::string(w);
             return {};
         },
         true},
        schalter("--tischmeldung", "mit --netz: Ergebnisse von den Tischen annehmen (Links auf den Tischkarten)",
                 [](Aufruf& a) { a.turnier.tischmeldung = true; }),
        {"--webseite", "ORDNER", "mit --turnier: Rangliste, Runden und Spieler als Webseite in den Ordner schreiben",
         [](Aufruf& a, std::string_view w) -> Resultat<void> {
             a.turnier.webseite = std::string(w);
             return {};
         }},
        {"--veroeffentlichen", "URL",
         "mit --turnier: die Seiten zum Webspace des Vereins senden (sftp://, ftps://, ftp://, https://, http://); "
         "mit --netz, solange der Server läuft; Anmeldung über ~/.netrc oder SSH-Schlüssel",
         [](Aufruf& a, std::string_view w) -> Resultat<void> {
             a.turnier.veroeffentlichen = std::string(w);
             return {};
         }},
        schalter("--host-schluessel-annehmen", "mit --veroeffentlichen: einen unbekannten Serverschlüssel oder ein eigenes Zertifikat annehmen",
                 [](Aufruf& a) { a.turnier.host_schluessel_annehmen = true; }),
        schalter("--version", "Version zeigen", [](Aufruf& a) { a.version = true; }),
        schalter("--help", "diese Hilfe zeigen", [](Aufruf& a) { a.hilfe = true; }),
    };
    return liste;
}

// The search seats players without looking at points, so results and point values would be ignored.
Resultat<void> gruendlich_pruefen(const Aufruf& a) {
    // The point values are compared with the defaults instead of asking which options were named:
    // giving a default value explicitly changes nothing and is let through.
    const FesteEinstellungen standard;
    const FesteEinstellungen& e = a.einstellungen;
    const bool punkte = e.v_sieg != standard.v_sieg || e.v_sieg_1000 != standard.v_sieg_1000 ||
                        e.v_unentschieden != standard.v_unentschieden || e.v_freilos != standard.v_freilos ||
                        e.v_spielp_freilos != standard.v_spielp_freilos;
    // A tournament's plan drawn thoroughly keeps its scoring for the standings.
    if (!a.gruendlich || a.turnier.datei || (!a.ergebnisdatei && !punkte)) return {};
    return fehlschlag("--gruendlich ist nicht mit --ergebnisse, --sieg, --ueber-1000, --unentschieden, --freilos und "
           "--spielpunkte-freilos kombinierbar");
}

// Documents, their round and the paper size belong to a PDF.
Resultat<void> unterlagen_pruefen(const Aufruf& a) {
    // The table and the documents have no HTML form; only the standings do.
    if (a.ausgabeart == Ausgabeart::html && !a.turnier.rangliste) return fehlschlag("-o DATEI.html gilt nur mit --rangliste");
    if (a.ausgabeart == Ausgabeart::pdf) {
        // In a PDF the round selects documents, so it has no meaning when none are named.
        if (a.runde != 0 && a.unterlagen.empty()) return fehlschlag("--runde gilt nur zusammen mit --unterlagen");
        return {};
    }
    // The standings as CSV may be those after an earlier round.
    const bool runde_der_rangliste = (a.turnier.rangliste || a.turnier.verlauf) && a.unterlagen.empty() && !a.papier;
    // For output other than PDF one use remains: --rangliste --runde 3 or --verlauf --runde 3
    // passes, but with --papier or with documents added it is refused.
    if (!a.unterlagen.empty() || (a.runde != 0 && !runde_der_rangliste) || a.papier)
        return fehlschlag("--unterlagen, --runde und --papier erwarten -o DATEI.pdf");
    return {};
}

// Asks for the option as it was named, not for its field. Many fields have a default, and --runden
// 7 could not be told from a missing --runden by its value.
bool angegeben(const Aufruf& a, std::string_view name) {
    return std::find(a.angegeben.begin(), a.angegeben.end(), name) != a.angegeben.end();
}

// Which options go with --turnier: every step alone, --neu with the tournament's settings.
Resultat<void> turnier_pruefen(const Aufruf& a) {
    // With --turnier, one call takes at most one of these, apart from the groups treated below. A
    // new step belongs in this list and in nur_turnier as well; --ergebnisse stands only here
    // because the plain table uses it too.
    static constexpr std::string_view schritte[] = {"--neu", "--naechste-runde", "--ergebnisse", "--abmelden",
                                                    "--nachmelden", "--zurueckholen", "--runde-zuruecknehmen", "--rangliste",
                                                    "--netz", "--webseite", "--veroeffentlichen", "--verlauf", "--rueckgaengig",
                                                    "--abschliessen", "--wieder-oeffnen", "--preisliste", "--preise",
                                                    "--preise-fest", "--topf", "--startgeld", "--startgeld-mitglieder",
                                                    "--bezahlt", "--kasse"};
    // The entry fee likewise.
    static constexpr std::string_view zum_startgeld[] = {"--startgeld", "--startgeld-mitglieder"};
    // The prize money is one step of its own, or goes with --neu.
    static constexpr std::string_view zum_preisgeld[] = {"--preise", "--preise-fest", "--topf"};
    // Settings that are fixed when the tournament is created; in later calls the last loop refuses
    // them.
    static constexpr std::string_view zur_anlage[] = {
        "--spieler", "--namen", "--seed", "--runden", "--plan", "--gruendlich", "--sieg", "--ueber-1000", "--unentschieden",
        "--freilos", "--spielpunkte-freilos", "--punktedifferenz", "--tausch-streng", "--vereine-trennen",
        "--anmeldung", "--titel", "--datum", "--ort", "--beginn", "--spielzeilen", "--namensfolge"};
    // Refused when no tournament file is named. Options that the plain table shares, such as
    // --spieler or --sieg, are therefore not in it.
    static constexpr std::string_view nur_turnier[] = {"--neu", "--namen", "--plan", "--vereine-trennen", "--anmeldung", "--titel", "--datum",
                                                       "--ort", "--beginn", "--spielzeilen", "--namensfolge", "--naechste-runde",
                                                       "--abmelden", "--nachmelden", "--zurueckholen", "--runde-zuruecknehmen", "--rangliste",
                                                       "--verein", "--offene-null", "--netz", "--tischmeldung", "--webseite",
                                                       "--veroeffentlichen", "--host-schluessel-annehmen", "--verlauf", "--rueckgaengig",
                                                       "--abschliessen", "--wieder-oeffnen", "--preisliste", "--preise",
                                                       "--preise-fest", "--topf", "--startgeld", "--startgeld-mitglieder",
                                                       "--bezahlt", "--kasse"};
    // Options that only go with one step.
    static constexpr std::pair<std::string_view, std::string_view> zum_schritt[] = {
        {"--verein", "--nachmelden"}, {"--offene-null", "--naechste-runde"}, {"--runde", "--rangliste"}, {"--runde", "--verlauf"},
        {"--tischmeldung", "--netz"}, {"--host-schluessel-annehmen", "--veroeffentlichen"}};
    static constexpr std::string_view zur_ausgabe[] = {"-o", "--unterlagen", "--runde", "--papier"};
    const auto enthalten = [](const auto& liste, std::string_view o) {
        return std::find(std::begin(liste), std::end(liste), o) != std::end(liste);
    };
    if (!a.turnier.datei) {
        // A call for a season uses some of these names too, such as --neu and --rangliste;
        // serie_pruefen has run before and has judged them.
        if (a.serie.datei) return {};  // its own check
        for (const auto& o : a.angegeben)
            if (enthalten(nur_turnier, o)) return fehlschlag(o + " gilt nur mit --turnier DATEI");
        return {};
    }
    // Holds the one step of this call, the first that the loop finds in the order of the command
    // line. It stays empty when only documents are asked for.
    std::optional<std::string> schritt;
    for (const auto& o : a.angegeben) {
        if (!enthalten(schritte, o)) continue;
        // The pages serving in the hall also go to the club's web space.
        if (o == "--veroeffentlichen" && angegeben(a, "--netz")) continue;
        const bool preisgeld = enthalten(zum_preisgeld, o);
        // With --neu the prize money is a setting of the new tournament and not a second step. The
        // flag was set while reading, so --preise may stand before --neu as well.
        if (preisgeld && a.turnier.neu) continue;
        // Options of the same group count as one step: with --preise 50,30 --topf 250 the step is
        // --preise, and --topf is passed over here.
        if (preisgeld && schritt && enthalten(zum_preisgeld, *schritt)) continue;
        const bool startgeld = enthalten(zum_startgeld, o);
        if (startgeld && a.turnier.neu) continue;
        // The same grouping for the fee: both amounts may be set in one call, but a fee together
        // with prize money remains two steps and is refused.
        if (startgeld && schritt && enthalten(zum_startgeld, *schritt)) continue;
        // Naming the same step twice is no conflict; only two different ones are.
        if (schritt && *schritt != o) return fehlschlag("--turnier: nur ein Schritt je Aufruf, nicht " + *schritt + " und " + o);
        schritt = o;
    }
    for (const auto& [o, zu] : zum_schritt) {
        // In a PDF --runde belongs to the documents and needs no step beside it.
        if (!angegeben(a, o) || (o == "--runde" && a.ausgabeart == Ausgabeart::pdf)) continue;
        // Beside --netz the publishing was not taken as the step, so the option itself has to be
        // looked for; a comparison with schritt would fail here.
        if (zu == "--veroeffentlichen" && angegeben(a, "--veroeffentlichen")) continue;
        // An option may go with more than one step: any of them will do.
        std::string moeglich;
        bool passt = false;
        for (const auto& [o2, zu2] : zum_schritt) {
            if (o2 != o) continue;
            // With --runde 3 --verlauf the row for --rangliste does not fit but the one for
            // --verlauf does, and one is enough. With --naechste-runde neither fits, and the
            // message offers --rangliste oder --verlauf.
            passt = passt || schritt == zu2;
            moeglich += (moeglich.empty() ? "" : " oder ") + std::string(zu2);
        }
        if (!passt) return fehlschlag(std::string(o) + " gilt nur zusammen mit " + moeglich);
    }
    // Every option left over needs a reason to be here. Each continue below is one such reason,
    // and what finds none is refused at the end, so an option that no list knows cannot slip
    // through unnoticed.
    for (const auto& o : a.angegeben) {
        if (o == "--turnier" || enthalten(schritte, o)) continue;
        if (o == "--serie" && a.turnier.abschliessen) continue;  // the finished evening goes into the season
        // With --netz the step is --netz, so the table of companions would not accept the option
        // for the server's key; this line does, as long as the pages are published.
        if ((o == "--host-schluessel-annehmen" || o == "--serie") && angegeben(a, "--veroeffentlichen")) continue;
        const auto begleitet = [&](const auto& z) { return z.first == o && schritt == z.second; };
        // Companions of the step were matched above and are accepted here, such as --verein beside
        // --nachmelden.
        if (std::any_of(std::begin(zum_schritt), std::end(zum_schritt), begleitet)) continue;
        // The documents are of the tournament as it stands, not of a step.
        const bool zur_pdf = enthalten(zur_ausgabe, o) && a.ausgabeart == Ausgabeart::pdf;
        // The standings go to a file for the club.
        const bool export_datei = o == "-o" && (a.turnier.rangliste || a.turnier.preisliste) && (a.ausgabeart == Ausgabeart::csv || a.ausgabeart == Ausgabeart::html);
        // Accepts -o rang.csv with --rangliste or --preisliste. An .html for the prize list also
        // gets past this point, but unterlagen_pruefen refuses it.
        if (export_datei) continue;
        // Documents show the tournament as it is, so -o karten.pdf together with --naechste-runde
        // has to be two calls.
        if (zur_pdf && schritt) return fehlschlag(o + " gilt mit --turnier nicht zusammen mit " + *schritt);
        if (zur_pdf) continue;
        // This catches options of the plain table such as --leerzeilen or --statistik, and also -o
        // with an ending like .txt.
        if (!enthalten(zur_anlage, o)) return fehlschlag(o + " gilt nicht zusammen mit --turnier");
        // Without --neu the tournament already exists, so --spieler 40 would have nothing to set.
        if (!a.turnier.neu) return fehlschlag(o + " gilt mit --turnier nur zusammen mit --neu");
    }
    if (a.turnier.anteile && a.turnier.feste_preise) return fehlschlag("--preise und --preise-fest schließen einander aus");
    // The pot is the sum the percentages are taken from; fixed prizes are amounts already.
    if (a.turnier.topf && a.turnier.feste_preise) return fehlschlag("--topf gilt nur mit --preise, nicht mit festen Preisen");
    if (!a.turnier.neu) return {};
    // Equal means both or neither, and both cases are wrong: the players come either as a number
    // or from a list.
    if (angegeben(a, "--spieler") == angegeben(a, "--namen")) return fehlschlag("--neu erwartet entweder --spieler N oder --namen LISTE");
    // Refuses one without the other. The option is looked up by name because the number of rounds
    // has a value even when it was not given.
    if (a.turnier.plan != angegeben(a, "--runden")) return fehlschlag("--runden R und --plan gehören zusammen: ein fester Plan von R Runden");
    // The search draws all rounds in one go, which is only possible when their number is fixed
    // beforehand.
    if (a.gruendlich && !a.turnier.plan) return fehlschlag("--gruendlich gilt mit --turnier nur für einen festen Plan (--plan)");
    return {};
}

// What goes with --serie: --neu with evenings and the rule; evenings and the rule added or changed;
// the standings as CSV (or a file) or as a PDF.
Resultat<void> serie_pruefen(const Aufruf& a) {
    static constexpr std::string_view nur_serie[] = {"--abend", "--wertung", "--punkte"};
    // The complete list of what a season alone accepts; any other option ends the call further
    // down.
    static constexpr std::string_view zur_serie[] = {"--serie", "--neu", "--abend", "--wertung", "--punkte", "--rangliste",
                                                     "-o", "--unterlagen", "--papier"};
    const auto enthalten = [](const auto& liste, std::string_view o) {
        return std::find(std::begin(liste), std::end(liste), o) != std::end(liste);
    };
    if (a.serie.datei && a.turnier.datei) {
        // The season's page published beside the evening's: the evening's call checks the rest.
        if (a.turnier.veroeffentlichen) return {};
        // An evening going into its season accepts nothing but these three options, so the closing
        // cannot be mixed with another step.
        for (const auto& o : a.angegeben)
            if (o != "--turnier" && o != "--serie" && o != "--abschliessen")
                return fehlschlag(o + " gilt nicht zusammen mit --turnier und --serie");
        if (!a.turnier.abschliessen) return fehlschlag("--turnier und --serie gehören nur mit --abschliessen zusammen");
        return {};
    }
    if (!a.serie.datei) {
        for (const auto& o : a.angegeben)
            if (enthalten(nur_serie, o)) return fehlschlag(o + " gilt nur mit --serie DATEI");
        // This document arrives as a value of --unterlagen, not as an option of its own, so the
        // list of names above cannot catch it.
        if (a.serie.serienrangliste) return fehlschlag("--unterlagen serienrangliste gilt nur mit --serie DATEI");
        return {};
    }
    for (const auto& o : a.angegeben)
        if (!enthalten(zur_serie, o)) return fehlschlag(o + " gilt nicht zusammen mit --serie");
    // The season's standings were never put into a.unterlagen, so an entry there is a document of
    // a single tournament.
    if (!a.unterlagen.empty()) return fehlschlag("--serie kennt nur --unterlagen serienrangliste");
    // --neu and --rangliste are stored in the tournament's fields even when the call is for a
    // season, hence the mix of both parts here.
    const bool aendern = a.turnier.neu || !a.serie.abende.empty() || a.serie.wertung || a.serie.punkte;
    const bool zeigen = a.turnier.rangliste || a.serie.serienrangliste;
    // A call either changes the season or shows it. Together with the next check this leaves
    // exactly one of the two.
    if (aendern && zeigen) return fehlschlag("--serie: ändern (--neu, --abend, --wertung, --punkte) und zeigen (--rangliste, --unterlagen) je Aufruf getrennt");
    if (!aendern && !zeigen) return fehlschlag("--serie erwartet --neu, --abend, --wertung, --punkte, --rangliste oder --unterlagen serienrangliste");
    if (a.turnier.rangliste && a.serie.serienrangliste) return fehlschlag("--serie: --rangliste oder --unterlagen serienrangliste, nicht beides");
    if (a.serie.serienrangliste && a.ausgabeart != Ausgabeart::pdf) return fehlschlag("--unterlagen serienrangliste erwartet -o DATEI.pdf");
    // Without -o the standings go to the standard output, so the ending matters only when a file
    // is named.
    if (a.turnier.rangliste && a.ausgabedatei && a.ausgabeart != Ausgabeart::csv && a.ausgabeart != Ausgabeart::html)
        return fehlschlag("--rangliste schreibt in eine .csv oder .html");
    if (aendern && a.ausgabedatei) return fehlschlag("-o gilt mit --serie nur zusammen mit --rangliste oder --unterlagen");
    return {};
}

// Compares the whole name, so shortened options are not recognised. The pointer stays valid
// because the table is never rebuilt; nullptr stands for an unknown name.
const Option* suchen(std::string_view name) {
    for (const auto& o : optionen())
        if (o.name == name) return &o;
    return nullptr;
}

}  // namespace

Resultat<Aufruf> aufruf_lesen(const std::vector<std::string>& argumente) {
    Aufruf aufruf;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string_view arg = argumente[i];
        std::optional<std::string_view> wert;
        // Only long options are split, at the first equals sign: --titel=A=B gives the value A=B,
        // while -o=x.pdf is looked up whole and is unknown.
        if (const auto gleich = arg.find('='); arg.starts_with("--") && gleich != std::string_view::npos) {
            wert = arg.substr(gleich + 1);
            arg = arg.substr(0, gleich);
        }
        const Option* o = suchen(arg);
        if (!o)
            return fehlschlag((arg.starts_with('-') ? "unbekannte Option " : "unerwartetes Argument ") + in_anfuehrung(argumente[i]) +
                              " (siehe --help)");
        // Even --neu= is refused, because an empty value after the sign is still a value.
        if (o->wert.empty() && wert) return fehlschlag(std::string(arg) + " erwartet keinen Wert");
        // An optional value is taken as missing at the end of the line or when the next argument
        // starts with a dash: in --netz --tischmeldung the second word stays an option, in --netz
        // 8080 the number is the value.
        if (!o->wert.empty() && !wert && o->wert_freiwillig && (i + 1 >= argumente.size() || argumente[i + 1].starts_with('-')))
            wert = "";
        if (!o->wert.empty() && !wert) {
            if (i + 1 >= argumente.size())
                return fehlschlag(std::string(arg) + " erwartet einen Wert " + std::string(o->wert) + ": " + std::string(o->hilfe));
            // A required value is taken whatever it looks like, so negative numbers work: --sieg
            // -1 reads -1. Advancing i keeps the value from being read as an option in the next
            // pass.
            wert = argumente[++i];
        }
        if (auto f = o->anwenden(aufruf, wert.value_or("")); !f.ok()) return fehlschlag(f.meldung());
        // Noted only after the value was accepted, and under the name from the table, without any
        // =value. The checks compare these names and depend on their order for the first step
        // found.
        aufruf.angegeben.emplace_back(o->name);
    }
    if (auto f = gruendlich_pruefen(aufruf); !f.ok()) return fehlschlag(f.meldung());
    // Stands before the checks below so that this message, which also mentions publishing, is the
    // one given.
    if (aufruf.serie.datei && aufruf.turnier.datei && !aufruf.turnier.abschliessen && !aufruf.turnier.veroeffentlichen)
        return fehlschlag("--serie und --turnier gelten nicht zusammen, außer mit --abschliessen oder --veroeffentlichen");
    // The season is checked first because turnier_pruefen relies on that for a call with --serie
    // alone. The first failure ends the loop, so at most one message is returned.
    for (const auto pruefen : {serie_pruefen, turnier_pruefen, unterlagen_pruefen})
        if (auto f = pruefen(aufruf); !f.ok()) return fehlschlag(f.meldung());
    return aufruf;
}

std::string hilfetext() {
    std::string t = "Aufruf: vemdo-tabelle [Optionen]\n"
                    "Lost die Sitzordnung eines Turniers aus und gibt die Tabelle aus, wie sie das Fenster zeigt.\n\n";
    for (const auto& o : optionen()) {
        std::string links = "  ";
        links += o.name;
        if (!o.wert.empty()) {
            links += ' ';
            links += o.wert;
        }
        // Pads to column 28, but leaves at least one blank: --runden R takes 12 characters with
        // its indent and is filled up to 28, while --startgeld-mitglieder BETRAG takes 31 and its
        // help starts after 32.
        links.resize(std::max(links.size() + 1, hilfe_spalte), ' ');
        t += links;
        t += o.hilfe;
        t += '\n';
    }
    return t;
}

}  // namespace vemdo
