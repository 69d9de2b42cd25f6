// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/schrittbild.h"

#include <algorithm>

namespace vemdo {

namespace {

// Compares the tournament before and after a step and turns the difference into one history entry
// with German texts. schritt_beschreiben tries the kinds of change in a fixed order: a round drawn
// or taken back, a team's report, results, players, settings. The first kind that matches wins, so
// a step that touches several things is named after the earliest of them. The helpers it calls
// return nullopt when their part of the data shows no change they can name, and that passes
// control on to the next. Both states are only read.
const std::string kein_wert = "—";

std::string zahl(long long n) { return std::to_string(n); }

std::string paar(std::int32_t a, std::int32_t b) { return zahl(a) + " : " + zahl(b); }

std::string meldung_text(const std::optional<Teammeldung>& m) { return m ? paar(m->a, m->b) : kein_wert; }

// Two missing results are equal, a missing and an entered one are not. The has_value comparison
// has to come first: it ensures that y holds a value whenever x is dereferenced.
bool gleich(const std::optional<Ergebnis>& x, const std::optional<Ergebnis>& y) {
    return x.has_value() == y.has_value() && (!x || (x->a == y->a && x->b == y->b));
}

// Compared field by field, so a field that is not listed here does not count as a change of the
// scoring.
bool wertung_gleich(const FesteEinstellungen& x, const FesteEinstellungen& y) {
    return x.v_sieg == y.v_sieg && x.v_sieg_1000 == y.v_sieg_1000 && x.v_unentschieden == y.v_unentschieden &&
           x.v_freilos == y.v_freilos && x.v_spielp_freilos == y.v_spielp_freilos && x.v_siegpdiff == y.v_siegpdiff &&
           x.v_tausch_summenoptimiert == y.v_tausch_summenoptimiert;
}

std::string wertung_text(const FesteEinstellungen& w) {
    return "Sieg " + zahl(w.v_sieg) + ", ab 1000 " + zahl(w.v_sieg_1000) + ", unentschieden " + zahl(w.v_unentschieden) +
           ", Freilos " + zahl(w.v_freilos) + "/" + zahl(w.v_spielp_freilos) + ", Differenz " + zahl(w.v_siegpdiff);
}

struct Ergebniswechsel {
    int runde, tisch;
    std::optional<Ergebnis> vorher, nachher;
};

// Lists the tables whose result was entered, changed or deleted, with round and table counted from
// 1. Tables are matched by position and only while the same players sit there in the same seats:
// another seating is a new pairing, not a changed result. Rounds and tables that only one of the
// two states has are skipped.
std::vector<Ergebniswechsel> ergebniswechsel(const Turnierdaten& v, const Turnierdaten& n) {
    std::vector<Ergebniswechsel> w;
    const std::size_t runden = std::min(v.runden.size(), n.runden.size());
    for (std::size_t r = 0; r < runden; ++r) {
        const auto& alt = v.runden[r].tische;
        const auto& neu = n.runden[r].tische;
        for (std::size_t t = 0; t < std::min(alt.size(), neu.size()); ++t)
            if (alt[t].sitze == neu[t].sitze && !gleich(alt[t].ergebnis, neu[t].ergebnis))
                w.push_back({static_cast<int>(r + 1), static_cast<int>(t + 1), alt[t].ergebnis, neu[t].ergebnis});
    }
    return w;
}

// The reports belong to a single round, so asking for another one gives nullptr; otherwise a
// report for table 3 of round 2 could be taken for table 3 of round 4. The pointer leads into m
// and must not outlive it.
const Tischmeldung* meldung_von(const Tischmeldedaten& m, int r, int t) {
    if (m.runde != r) return nullptr;
    for (const Tischmeldung& x : m.tische)
        if (x.tisch == t) return &x;
    return nullptr;
}

// A contradiction needs both reports. A null pointer or a single report is none, so callers can
// pass the result of meldung_von unchecked.
bool im_widerspruch(const Tischmeldung* m) { return m && m->von_a && m->von_b && *m->von_a != *m->von_b; }

// A team's new report: the table, the team, and what the table's reports are afterwards.
std::optional<Schrittbild> meldung_beschreiben(const Turnierdaten& v, const Turnierdaten& n) {
    if (n.tischmeldung.runde == 0) return std::nullopt;
    for (const Tischmeldung& x : n.tischmeldung.tische) {
        const Tischmeldung* alt = meldung_von(v.tischmeldung, n.tischmeldung.runde, x.tisch);
        // Earlier reports count only if the same players still sit at the table. After a new
        // seating they are treated as absent, and a report with the same numbers is new again.
        const auto alt_a = alt && alt->sitze == x.sitze ? alt->von_a : std::nullopt;
        const auto alt_b = alt && alt->sitze == x.sitze ? alt->von_b : std::nullopt;
        // The report must be present now and differ from before. A report that was merely removed
        // is therefore not described here and falls through to the later checks in
        // schritt_beschreiben.
        const bool von_a = x.von_a && x.von_a != alt_a;
        const bool von_b = x.von_b && x.von_b != alt_b;
        if (!von_a && !von_b) continue;
        Schrittbild b;
        b.runde = n.tischmeldung.runde;
        b.tisch = x.tisch;
        // If both teams' reports changed in one step, the entry names team A. The loop returns at
        // the first table with a new report, so further tables are not mentioned.
        b.team = von_a ? Team::a : Team::b;
        b.vorher = meldung_text(von_a ? alt_a : alt_b);
        b.nachher = meldung_text(von_a ? x.von_a : x.von_b);
        // The order matters: a report already taken over as a result is named so whatever the
        // teams sent, and the contradiction is ruled out before the agreement is tested. With A at
        // 60 : 40, a report of 60 : 40 from B is a confirmation, 40 : 60 a contradiction, and none
        // leaves the plain "Meldung".
        if (x.uebernommen) b.schritt = "Meldung: eingetragen";
        else if (im_widerspruch(&x)) b.schritt = "Meldung: Widerspruch";
        else if (x.von_a && x.von_b) b.schritt = "Meldung: bestätigt";
        else b.schritt = "Meldung";
        return b;
    }
    return std::nullopt;
}

std::optional<Schrittbild> ergebnisse_beschreiben(const Turnierdaten& v, const Turnierdaten& n) {
    const std::vector<Ergebniswechsel> w = ergebniswechsel(v, n);
    if (w.empty()) return std::nullopt;
    Schrittbild b;
    // Changes spread over several rounds leave b.runde at 0, and each item in the text then
    // carries its own round.
    const bool eine_runde = std::all_of(w.begin(), w.end(), [&w](const Ergebniswechsel& x) { return x.runde == w.front().runde; });
    if (eine_runde) b.runde = w.front().runde;
    if (w.size() == 1) {
        const Ergebniswechsel& x = w.front();
        b.tisch = x.tisch;
        b.vorher = ergebnis_text(x.vorher);
        b.nachher = ergebnis_text(x.nachher);
        // Looked up in the state before the step, because the wording depends on what the teams
        // had reported when the result was entered; the step itself may have altered the reports.
        const Tischmeldung* m = meldung_von(v.tischmeldung, x.runde, x.tisch);
        // Deletion is tested first because the other wordings presume a new result. A dispute
        // comes before a correction, so that settling one is called a decision even if the table
        // already had a result.
        if (!x.nachher) b.schritt = "Ergebnis gelöscht";
        else if (im_widerspruch(m)) {
            // How the desk decided a dispute: the teams' numbers stand before its result.
            b.schritt = "Entscheidung";
            b.vorher = "Team A " + meldung_text(m->von_a) + ", Team B " + meldung_text(m->von_b);
        } else if (x.vorher) b.schritt = "Ergebnis berichtigt";
        else if (m && m->von_a && m->von_a == m->von_b) b.schritt = "Bestätigung";
        else b.schritt = "Ergebnis";
        return b;
    }
    // Several results together count as a confirmation only if each was a first entry and both
    // teams had reported the same numbers for its table. A single exception turns the whole step
    // into "Ergebnisse".
    const bool bestaetigt = std::all_of(w.begin(), w.end(), [&v](const Ergebniswechsel& x) {
        const Tischmeldung* m = meldung_von(v.tischmeldung, x.runde, x.tisch);
        return !x.vorher && m && m->von_a && m->von_a == m->von_b;
    });
    b.schritt = bestaetigt ? "Bestätigung" : "Ergebnisse";
    for (const Ergebniswechsel& x : w) {
        // Within one round an item reads "Tisch 5 60 : 40", across rounds "Runde 2 Tisch 5 60 :
        // 40".
        const std::string ort = (eine_runde ? "" : "Runde " + zahl(x.runde) + " ") + "Tisch " + zahl(x.tisch) + " ";
        if (!b.vorher.empty()) b.vorher += ", ";
        if (!b.nachher.empty()) b.nachher += ", ";
        b.vorher += ort + ergebnis_text(x.vorher);
        b.nachher += ort + ergebnis_text(x.nachher);
    }
    return b;
}

std::string spieler_text(const Teilnehmer& t) {
    return "Spieler " + zahl(t.nr) + " (" + t.name + (t.verein.empty() ? "" : ", " + t.verein) + ")";
}

std::string teilnahme_text(const Teilnehmer& t) {
    if (!t.nimmt_teil()) return "nimmt nicht teil";
    // A player from round 2 to round 5 gives "Runde 2 bis 5"; with bis_runde at ohne_ende it is
    // "Runde 2 bis Ende".
    return "Runde " + zahl(t.ab_runde) + (t.bis_runde >= ohne_ende ? " bis Ende" : " bis " + zahl(t.bis_runde));
}

std::optional<Schrittbild> spieler_beschreiben(const Turnierdaten& v, const Turnierdaten& n) {
    // The last entry is taken as the late entrant. If a step adds several players, the others are
    // not named.
    if (n.teilnehmer.size() > v.teilnehmer.size()) {
        const Teilnehmer& t = n.teilnehmer.back();
        return Schrittbild{"Nachmeldung", t.ab_runde, 0, kein_wert, spieler_text(t) + " ab Runde " + zahl(t.ab_runde), {}};
    }
    // A shorter list cannot be compared index by index, so the change is recorded without details.
    // This also keeps the loop below within both lists.
    if (n.teilnehmer.size() != v.teilnehmer.size()) return Schrittbild{"Spielerliste", 0, 0, {}, {}, {}};
    std::vector<std::size_t> teilnahme, namen;
    for (std::size_t i = 0; i < n.teilnehmer.size(); ++i) {
        const Teilnehmer &a = v.teilnehmer[i], &b = n.teilnehmer[i];
        if (a.ab_runde != b.ab_runde || a.bis_runde != b.bis_runde) teilnahme.push_back(i);
        if (a.name != b.name || a.verein != b.verein || a.mitglied != b.mitglied) namen.push_back(i);
    }
    if (teilnahme.empty() && namen.empty()) return std::nullopt;
    // A change of participation takes precedence over changed names. When several names changed,
    // the first stands for all of them.
    if (teilnahme.empty()) {
        const std::size_t i = namen.front();
        return Schrittbild{"Spieler geändert", 0, 0, spieler_text(v.teilnehmer[i]), spieler_text(n.teilnehmer[i]), {}};
    }
    // One player changed after the first draw has withdrawn or come back. The entry is dated to
    // the next round to be drawn.
    if (teilnahme.size() == 1 && v.gezogene_runden > 0) {
        const Teilnehmer &a = v.teilnehmer[teilnahme.front()], &b = n.teilnehmer[teilnahme.front()];
        // Coming back means not having taken part at all before, or a later last round. Moving
        // bis_runde from 3 to ohne_ende is "Zurückgeholt", the reverse is "Abmeldung".
        const bool zurueck = !a.nimmt_teil() || b.bis_runde > a.bis_runde;
        return Schrittbild{zurueck ? "Zurückgeholt" : "Abmeldung", n.gezogene_runden + 1, 0, spieler_text(a) + ": " + teilnahme_text(a),
                           teilnahme_text(b), {}};
    }
    // Before round 1: who is there.
    Schrittbild b{"Anwesenheit", 0, 0, {}, {}, {}};
    // Players appear by number, such as "7 da" before and "7 fehlt" after. Several players changed
    // in one step also end up here once rounds have been drawn.
    for (const std::size_t i : teilnahme) {
        const Teilnehmer &a = v.teilnehmer[i], &x = n.teilnehmer[i];
        if (!b.vorher.empty()) b.vorher += ", ";
        if (!b.nachher.empty()) b.nachher += ", ";
        b.vorher += zahl(a.nr) + (a.nimmt_teil() ? " da" : " fehlt");
        b.nachher += zahl(x.nr) + (x.nimmt_teil() ? " da" : " fehlt");
    }
    return b;
}

std::string angaben_text(const Turnierangaben& a) {
    return a.titel + (a.datum.empty() ? "" : ", " + a.datum) + (a.ort.empty() ? "" : ", " + a.ort) + (a.beginn.empty() ? "" : ", " + a.beginn);
}

std::string an_aus(bool an) { return an ? "an" : "aus"; }

std::string uhr_text(const Rundenuhr& u) {
    const std::string zustand = u.zustand == Rundenuhr::Zustand::laeuft ? "läuft" : u.zustand == Rundenuhr::Zustand::angehalten ? "angehalten" : "aus";
    // Whole minutes, rounded down: 5400 seconds give "90 min", 100 seconds give "1 min".
    return zustand + ", " + zahl(u.dauer_sekunden / 60) + " min";
}

// Returns at the first setting that differs, so the order of the checks decides the name of a step
// that changed more than one.
std::optional<Schrittbild> einstellung_beschreiben(const Turnierdaten& v, const Turnierdaten& n) {
    if (!wertung_gleich(v.wertung, n.wertung)) return Schrittbild{"Wertung", 0, 0, wertung_text(v.wertung), wertung_text(n.wertung), {}};
    if (v.vereine_trennen != n.vereine_trennen)
        return Schrittbild{"Vereine trennen", 0, 0, an_aus(v.vereine_trennen), an_aus(n.vereine_trennen), {}};
    if (!(v.angaben == n.angaben)) return Schrittbild{"Turnierdaten", 0, 0, angaben_text(v.angaben), angaben_text(n.angaben), {}};
    if (v.abgeschlossen != n.abgeschlossen)
        return Schrittbild{n.abgeschlossen ? "Abgeschlossen" : "Wieder geöffnet", n.gezogene_runden, 0, {}, {}, {}};
    if (!(v.preise == n.preise)) return Schrittbild{"Preisgeld", 0, 0, preisregel_text(v.preise), preisregel_text(n.preise), {}};
    if (v.uhr != n.uhr) return Schrittbild{"Rundenuhr", n.gezogene_runden, 0, uhr_text(v.uhr), uhr_text(n.uhr), {}};
    // The address is shown only while sharing is on. Switching it on therefore reads from "—" to
    // the address, and switching it off the other way round.
    if (v.netzadresse != n.netzadresse || !(v.freigabe == n.freigabe))
        return Schrittbild{"Freigabe", 0, 0, v.freigabe.an ? v.netzadresse : kein_wert, n.freigabe.an ? n.netzadresse : kein_wert, {}};
    if (v.tischmeldung.sofort != n.tischmeldung.sofort)
        return Schrittbild{"Tischmeldung", 0, 0, v.tischmeldung.sofort ? "sofort" : "mit Bestätigung",
                           n.tischmeldung.sofort ? "sofort" : "mit Bestätigung", {}};
    // Recorded without a before and after text, which keeps the secret itself out of the history.
    if (v.tischmeldung.geheimnis != n.tischmeldung.geheimnis) return Schrittbild{"Tischlinks angelegt", 0, 0, {}, {}, {}};
    if (v.abgeschlossen != n.abgeschlossen)
        return Schrittbild{n.abgeschlossen ? "Turnier abgeschlossen" : "Turnier wieder geöffnet", 0, 0, {}, {}, {}};
    if (!(v.preise == n.preise)) return Schrittbild{"Preisgeld", 0, 0, {}, {}, {}};
    if (!(v.anmeldung == n.anmeldung)) {
        const auto text = [](const Anmeldung& a) {
            return std::string(a.offen ? "Anmeldung offen" : "Anmeldung geschlossen") + ", " + zahl(static_cast<long long>(a.wuensche.size())) +
                   " warten";
        };
        return Schrittbild{"Anmeldung", 0, 0, text(v.anmeldung), text(n.anmeldung), {}};
    }
    return std::nullopt;
}

std::string ergebnisanzahl(const Rundenbelegung& r) {
    const auto n = std::count_if(r.tische.begin(), r.tische.end(), [](const Tischbelegung& t) { return t.ergebnis.has_value(); });
    return zahl(static_cast<long long>(r.tische.size())) + " Tische, " + zahl(n) + " Ergebnisse";
}

}  // namespace

std::string ergebnis_text(const std::optional<Ergebnis>& e) { return e ? paar(e->a, e->b) : kein_wert; }

Schrittbild schritt_beschreiben(const Turnierdaten& v, const Turnierdaten& n) {
    // Tested before everything else, since a draw or its withdrawal may change other data along
    // with it. The round is found through gezogene_runden and not as the last element, because a
    // fixed plan can store rounds that are not drawn yet.
    if (n.gezogene_runden > v.gezogene_runden) {
        const auto& r = n.runden[static_cast<std::size_t>(n.gezogene_runden - 1)];
        return Schrittbild{"Auslosung", n.gezogene_runden, 0, kein_wert, zahl(r.anzahl_tische()) + " Tische", {}};
    }
    if (n.gezogene_runden < v.gezogene_runden)
        return Schrittbild{"Runde zurückgenommen", v.gezogene_runden, 0,
                           ergebnisanzahl(v.runden[static_cast<std::size_t>(v.gezogene_runden - 1)]), kein_wert, {}};
    // Reports go before results: when one step stores a report and also enters the result, the
    // entry names the reporting team.
    if (auto b = meldung_beschreiben(v, n)) return *b;
    if (auto b = ergebnisse_beschreiben(v, n)) return *b;
    if (auto b = spieler_beschreiben(v, n)) return *b;
    if (auto b = einstellung_beschreiben(v, n)) return *b;
    // Catches what the report check passes over, such as reports that were removed.
    if (v.tischmeldung != n.tischmeldung) return Schrittbild{"Tischmeldungen", n.tischmeldung.runde, 0, {}, {}, {}};
    return Schrittbild{"Änderung", 0, 0, {}, {}, {}};
}

}  // namespace vemdo
