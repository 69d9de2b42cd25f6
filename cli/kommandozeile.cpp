// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/kommandozeile.h"

#include "cli/optionen.h"
#include "cli/qt_teil.h"
#include "cli/serienbefehle.h"
#include "cli/turnierbefehle.h"
#include "core/gruendlich.h"
#include "generator/anzeigetext.h"
#include "generator/datei_einlesen.h"
#include "generator/datei_ersetzen.h"
#include "generator/eingabebereiche.h"
#include "generator/ergebnisdatei.h"
#include "generator/rtf_schreiber.h"
#include "generator/statistik.h"
#include "generator/tabelle_csv.h"
#include "generator/tabellenlauf.h"
#include "generator/uhrzeit.h"
#include "generator/zeilensammler.h"

#include <memory>
#include <ostream>

namespace vemdo {

namespace {

// Carries out one call of the program: the arguments become an Aufruf, and the first branch that
// fits it answers, from help and version through season and tournament to the plain table. Reports
// go to out, messages to err, and what comes back is the exit status. The plain table runs in
// ausfuehren: results are loaded, the seed is fixed, the rounds are drawn, then the lines go to a
// file or to out, and the statistics come last.
constexpr std::string_view programm = "vemdo-tabelle: ";

// Hands the status back so that a caller can report and return in one statement; a mere notice
// passes exit_ok and ignores the result.
int melden(std::ostream& err, int status, const std::string& text) {
    err << programm << text << '\n';
    return status;
}

// Help, version and table alike: output that does not arrive is an error, not a success.
int ausgeben(std::ostream& out, std::ostream& err, const std::string& text) {
    // The flush belongs to the condition: buffered text can fail only when it is really written,
    // and without it such a call would end with exit_ok.
    if (out << text << std::flush) return exit_ok;
    return melden(err, exit_schreibfehler, "Schreiben auf die Standardausgabe ist mißlungen");
}

// The results file is read and checked as a whole before the run; the error names file and line.
Resultat<void> ergebnisse_laden(const Aufruf& a, Ergebnisliste& ergebnisse) {
    // Without a results file the list stays as the caller made it.
    if (!a.ergebnisdatei) return {};
    const std::string name = anzeigetext(*a.ergebnisdatei);
    const auto datei = datei_einlesen(*a.ergebnisdatei, ergebnisdatei_groesste);
    using Art = EingeleseneDatei::Art;
    if (datei.art == Art::nicht_lesbar) return fehlschlag("Ergebnisdatei " + name + " kann nicht gelesen werden");
    if (datei.art == Art::zu_gross)
        return fehlschlag("Ergebnisdatei " + name + " ist größer als " + std::string(ergebnisdatei_groesste_text));
    // The numbers of players and rounds go along, so the lines are read against the tournament
    // this call asks for.
    auto g = ergebnisse_lesen(datei.inhalt, a.eingaben.v_spieler, a.eingaben.v_runden);
    if (g.fehler) return fehlschlag(name + ", Zeile " + std::to_string(g.fehler->zeile) + ": " + g.fehler->grund);
    ergebnisse = std::move(g.ergebnisse);
    return {};
}

// The CSV is made from the tournament, the other kinds from the collected lines. The caller
// handles pdf before it comes here, and html passes the option checks only with --rangliste, which
// never leads to this function.
std::string dateiinhalt(const Aufruf& a, const Turnier& tu, const Zeilensammler& zeilen) {
    switch (a.ausgabeart) {
    case Ausgabeart::rtf:
        return rtf_erzeugen(dokument_aus_zeilen(zeilen.zeilen, fenster_schrift, 2 * zeilen.schriftgroesse));
    case Ausgabeart::csv: return tabelle_als_csv(tu, a.eingaben.v_wiederbegegnungen);
    case Ausgabeart::text:
    case Ausgabeart::html:
    case Ausgabeart::pdf: break;
    }
    return zeilen.als_text();
}

// Written to err, so that a table redirected from the standard output stays free of it. The seed
// is included because a run seeded by the clock can then be repeated with --seed.
void statistik_melden(std::ostream& err, std::uint32_t seed, const Statistik& st) {
    err << "Seed: " << seed << '\n'
        << "Wiederbegegnungen: " << st.wiederbegegnungen << '\n'
        << "Partnerwiederholungen: " << st.partnerwiederholungen << '\n'
        << "Gegnerwiederholungen: " << st.gegnerwiederholungen << '\n'
        << "Max. Begegnungen eines Paares: " << st.max_begegnungen << '\n'
        << "Freilose je Spieler: " << st.freilose_min << ".." << st.freilose_max << '\n';
}

// qt: present whenever braucht_qt(a).
int ausfuehren(Aufruf& a, std::ostream& out, std::ostream& err, QtTeil* qt) {
    Ergebnisliste ergebnisse;
    if (const auto f = ergebnisse_laden(a, ergebnisse); !f.ok()) return melden(err, exit_aufruffehler, f.meldung());
    // This one value feeds the thorough search, the random numbers and the statistics, so the seed
    // printed is the seed used.
    const std::uint32_t seed = a.seed.value_or(millisekunden_seit_mitternacht_utc());
    const auto tu = std::make_unique<Turnier>();
    KeineAnsicht ansicht;
    Zufall zufall(seed);
    Zeilensammler zeilen;
    Rundenpaarung paarung;
    GruendlichErgebnis gruendlich;
    if (a.gruendlich) {
        GruendlichVorgaben v;
        v.seed = seed;
        v.einstellungen = &a.einstellungen;
        gruendlich = gruendlich_auslosen(bereich_spieler.begrenzt(a.eingaben.v_spieler),
                                         bereich_runden.begrenzt(a.eingaben.v_runden), v);
        // Reaching the time limit is no error: the status of melden is dropped and the run goes on
        // with the best plan found.
        if (gruendlich.zeitgrenze_erreicht)
            melden(err, exit_ok, "gründliche Auslosung an der Zeitgrenze vorzeitig beendet, die beste bis dahin gefundene Tabelle folgt");
        // The plan is held by reference; gruendlich lives in this function and so outlasts the
        // call of tabelle_erzeugen below.
        paarung = [&gruendlich](Turnier& t, const Umgebung& u) { plan_paaren(t, u, gruendlich.plan); };
    }
    tabelle_erzeugen(*tu, Umgebung{a.einstellungen, ansicht, zufall}, a.eingaben, zeilen, ergebnisse, paarung);
    if (a.ausgabedatei && a.ausgabeart == Ausgabeart::pdf) {
        const PdfGeschrieben pdf = qt->lauf_pdf(a, *tu, zeilen.zeilen);
        if (pdf.status != exit_ok) return melden(err, pdf.status, pdf.meldung);
    } else if (a.ausgabedatei) {
        if (datei_ersetzen(*a.ausgabedatei, dateiinhalt(a, *tu, zeilen)) != Schreibergebnis::geschrieben)
            return melden(err, exit_schreibfehler, "Datei " + anzeigetext(*a.ausgabedatei) + " kann nicht geschrieben werden");
    } else if (const int status = ausgeben(out, err, zeilen.als_text()); status != exit_ok) {
        return status;
    }
    // Reached only when the table has arrived; after a failed write no statistics appear.
    if (a.statistik) statistik_melden(err, seed, statistik_berechnen(*tu));
    return exit_ok;
}

}  // namespace

int kommandozeile(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err, QtTeil* qt) {
    Resultat<Aufruf> gelesen = aufruf_lesen(argumente);
    if (!gelesen.ok()) return melden(err, exit_aufruffehler, gelesen.meldung());
    Aufruf aufruf = std::move(gelesen).wert();
    if (aufruf.hilfe) return ausgeben(out, err, hilfetext());
    if (aufruf.version) return ausgeben(out, err, std::string("vemdo-tabelle ") + VEMDO_VERSION + "\n");
    // Decided before anything is written or changed, because the caller then starts another
    // program that does the whole call from its beginning.
    if (braucht_qt(aufruf) && !qt) return an_qt_programm;
    // Past this point a call that needs Qt has its part.
    if (qt) {
        // A status means the Qt part has dealt with the call; without one the branches below go
        // on.
        if (const auto status = qt->befehl(aufruf, out, err)) return *status;
    }
    // A finished evening goes into its season at once.
    if (aufruf.serie.datei && aufruf.turnier.datei) {
        // The season comes second: if taking the evening in fails, the tournament step has already
        // been carried out.
        const Turnierschritt t = turnier_ausfuehren(aufruf, qt);
        if (t.status != exit_ok) return melden(err, t.status, t.meldung);
        // Not checked here, because a failed stream stays failed and ausgeben below reports it.
        out << t.ausgabe;
        const Turnierschritt s = abend_aufnehmen(aufruf);
        if (s.status != exit_ok) return melden(err, s.status, s.meldung);
        return ausgeben(out, err, s.ausgabe);
    }
    if (aufruf.serie.datei) {
        const Turnierschritt t = serie_ausfuehren(aufruf, qt);
        if (t.status != exit_ok) return melden(err, t.status, t.meldung);
        // The hints go to err, so that the output on out can be read by another program.
        for (const std::string& h : t.hinweise) err << h << '\n';
        return ausgeben(out, err, t.ausgabe);
    }
    if (aufruf.turnier.datei) {
        const Turnierschritt t = turnier_ausfuehren(aufruf, qt);
        if (t.status != exit_ok) return melden(err, t.status, t.meldung);
        // A saved step needs its own status when its report is lost: with exit_schreibfehler a
        // script might repeat the call and do the step twice.
        if (!t.gespeichert) return ausgeben(out, err, t.ausgabe);
        if (out << t.ausgabe << std::flush) return exit_ok;
        return melden(err, exit_gespeichert_ohne_ausgabe,
                      "Turnierdatei " + anzeigetext(*aufruf.turnier.datei) +
                          " ist gespeichert, aber das Schreiben auf die Standardausgabe ist mißlungen");
    }
    return ausfuehren(aufruf, out, err, qt);
}

}  // namespace vemdo
