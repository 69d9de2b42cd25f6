// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/turnierleitung.h"

#include "core/engine.h"
#include "core/gruendlich.h"
#include "generator/tabellenlauf.h"
#include "generator/zeilenformat.h"
#include "leitung/namen/text_pruefung.h"
#include "text/faltung.h"
#include "leitung/turnier/turnier_rangliste.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

namespace vemdo {

namespace {

// Shared refusal for the methods that draw, take back a round or enter results while
// d_.abgeschlossen is set.
const std::string abgeschlossen_text = "Das Turnier ist abgeschlossen; erst nach „Wieder öffnen“ geht das.";

std::string nr_text(int n) { return std::to_string(n); }

// Joins with commas and puts "und" before the last number: {2, 5, 7} becomes "2, 5 und 7", {2}
// stays "2", and an empty list gives an empty text.
std::string liste_text(const std::vector<int>& zahlen) {
    std::string s;
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        if (i > 0) s += i + 1 == zahlen.size() ? " und " : ", ";
        s += nr_text(zahlen[i]);
    }
    return s;
}

std::string runden_text(int von, int bis) {
    return von == bis ? "Runde " + nr_text(von) : "Runden " + nr_text(von) + " bis " + nr_text(bis);
}

// Reads the last entry instead of searching, so the participants must stay sorted by number,
// ascending. Without participants it is 0, which makes the first number given out 1.
int hoechste(const Turnierdaten& d) { return d.teilnehmer.empty() ? 0 : d.teilnehmer.back().nr; }

// The generator itself is not stored, only its seed and the count of numbers drawn. Seeding anew
// and winding forward by that count puts it where the last draw left it, so the tournament can be
// drawn again number for number.
Zufall zufall_fortsetzen(const Turnierdaten& d) {
    Zufall z(d.seed);
    z.vorspulen(d.zufall_gezogen);
    return z;
}

// anzahl_spieler is the highest number, not the count of participants, because the engine's
// entries are addressed by number: with the numbers 1, 2 and 5 it becomes 5.
void teilnehmer_eintragen(const Turnierdaten& d, Turnier& tu) {
    tu.anzahl_spieler = hoechste(d);
    for (const Teilnehmer& t : d.teilnehmer) tu.sp(t.nr).name = t.name;
}

// Sets the flag for one round only. It has to be called again for each round, as people join and
// leave between rounds.
void dabei_setzen(const Turnierdaten& d, Turnier& tu, int r) {
    for (const Teilnehmer& t : d.teilnehmer) tu.sp(t.nr).dabei = t.spielt_in(r);
}

// A stored round into the engine's tables, as the pairing left it: full tables first, the bye table after.
void runde_setzen(Turnier& tu, int r, const Rundenbelegung& rb, bool nur_null_null = false) {
    tu.runde = r;
    const int volle = static_cast<int>(rb.tische.size());
    for (int t = 1; t <= volle; ++t) {
        const Tischbelegung& tb = rb.tische[static_cast<std::size_t>(t - 1)];
        tischtyp& tisch = tu.tisch(r, t);
        for (int s = 1; s <= plaetze; ++s) tisch.sitz[s] = tb.sitze[static_cast<std::size_t>(s - 1)];
        // With nur_null_null a stored result is ignored and the default pair entered, so a
        // replayed round counts for its meetings but not for its scores. Otherwise a table without
        // result gets kein_resultat on both sides.
        const Ergebnis e = nur_null_null ? Ergebnis{} : tb.ergebnis.value_or(Ergebnis{kein_resultat, kein_resultat});
        tisch.resultat_a = e.a;
        tisch.resultat_b = e.b;
    }
    // The byes sit together at one extra table right behind the full ones. Taking plaetze as 4, 4
    // full tables and 2 byes give anzahl_rang 18 and anzahl_tische 5; without byes the extra table
    // is not counted and it stays at 4.
    const int freilose = static_cast<int>(rb.freilose.size());
    for (int s = 1; s <= freilose; ++s) tu.tisch(r, volle + 1).sitz[s] = rb.freilose[static_cast<std::size_t>(s - 1)];
    tu.anzahl_rang = plaetze * volle + freilose;
    tu.volle_tische = volle;
    tu.anzahl_freilose = freilose;
    tu.anzahl_tische = volle + (freilose > 0 ? 1 : 0);
}

// The way back from runde_setzen: reads the seats the engine filled into a storable round. Results
// stay empty, since a round just drawn has none. The bye table is the last one, anzahl_tische;
// without byes that loop does not run, so a full table is never read as byes.
Rundenbelegung aus_zustand(const Turnier& tu, int r) {
    Rundenbelegung rb;
    for (int t = 1; t <= tu.volle_tische; ++t) {
        Tischbelegung tb;
        for (int s = 1; s <= plaetze; ++s) tb.sitze[static_cast<std::size_t>(s - 1)] = tu.tisch(r, t).sitz[s];
        rb.tische.push_back(tb);
    }
    for (int s = 1; s <= tu.anzahl_freilose; ++s) rb.freilose.push_back(tu.tisch(r, tu.anzahl_tische).sitz[s]);
    return rb;
}

// Club mates of round r count as having met once more (delta +1) or no longer (delta -1); only the
// pairing sees it, the evaluation and the printed counts never do.
void vereine_zaehlen(const Turnierdaten& d, Turnier& tu, int r, int delta) {
    // Grouped by the exact club text, for players of round r only. Players without a club are left
    // out, otherwise they would all count as mates of each other.
    std::map<std::string, std::vector<int>> vereine;
    for (const Teilnehmer& t : d.teilnehmer)
        if (t.spielt_in(r) && !t.verein.empty()) vereine[t.verein].push_back(t.nr);
    for (const auto& [verein, nummern] : vereine) {
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            // j starts behind i, so each pair is visited once, and both directions are changed
            // together to keep the meeting table symmetric. Three mates give three pairs.
            for (std::size_t j = i + 1; j < nummern.size(); ++j) {
                auto& x = tu.begegnungen[nummern[i]][nummern[j]];
                auto& y = tu.begegnungen[nummern[j]][nummern[i]];
                // The sum is an int and is cut back to 8 bits. A +1 followed by a -1 restores the
                // old value even at the edge: 255 becomes 0 and then 255 again.
                x = static_cast<std::uint8_t>(x + delta);
                y = static_cast<std::uint8_t>(y + delta);
            }
        }
    }
}

// One round drawn by the engine into tu (rounds before it evaluated, tu.runde = r).
Rundenbelegung runde_ziehen(const Turnierdaten& d, Turnier& tu, int r, Zufall& zufall) {
    dabei_setzen(d, tu, r);
    tu.runde = r;
    KeineAnsicht ansicht;
    const Umgebung u{d.wertung, ansicht, zufall};
    // The two calls must bracket the draw with the same round and the same participants. If the
    // second were left out, the invented meetings would stay in tu and enter the evaluation and
    // every later draw made from it.
    if (d.vereine_trennen) vereine_zaehlen(d, tu, r, +1);
    runde_auslosen(tu, u);
    if (d.vereine_trennen) vereine_zaehlen(d, tu, r, -1);
    return aus_zustand(tu, r);
}

// Rounds ab to the plan's end drawn afresh by the engine, every game 0 : 0 as in the table run;
// the rounds before ab keep their seats and their meetings count.
void plan_mit_engine(Turnierdaten& d, int ab) {
    const int bis = static_cast<int>(d.runden.size());
    auto tu = std::make_unique<Turnier>();
    turnier_zuruecksetzen(*tu);
    teilnehmer_eintragen(d, *tu);
    for (int r = 1; r < ab; ++r) {
        // Earlier rounds go in with 0 : 0 even where real results are stored, so the plan depends
        // on who met whom and not on how the games went.
        runde_setzen(*tu, r, d.runden[static_cast<std::size_t>(r - 1)], true);
        runde_auswerten(*tu, d.wertung, r);
    }
    // Goes on behind the numbers already used, so a second redraw does not start again from the
    // beginning of the seed's sequence.
    Zufall zufall = zufall_fortsetzen(d);
    for (int r = ab; r <= bis; ++r) {
        Rundenbelegung rb = runde_ziehen(d, *tu, r, zufall);
        // Only a round drawn one at a time is undone by rewinding the generator.
        // letzte_runde_zuruecknehmen keeps the seats of a plan round and does not read this value.
        rb.zufall_vorher = 0;
        d.runden[static_cast<std::size_t>(r - 1)] = rb;
        // The round must be filled and evaluated before the loop goes on, because the next draw
        // reads the meetings of all rounds before it.
        ergebnisse_eintragen(*tu, {});
        runde_auswerten(*tu, d.wertung, r);
    }
    d.zufall_gezogen = zufall.gezogen();
}

// The whole plan by the thorough search, for the players taking part (numbered 1 to m for it).
void plan_gruendlich(Turnierdaten& d) {
    // Position i in this list holds the real number of the search's player i + 1. Attendance in
    // round 1 decides for the whole plan, which fits because this search is used only while no
    // round has been handed out.
    std::vector<int> nummern;
    for (const Teilnehmer& t : d.teilnehmer)
        if (t.spielt_in(1)) nummern.push_back(t.nr);
    GruendlichVorgaben v;
    v.seed = d.seed;
    // Only a pointer is handed over; d outlives the call, so it stays valid during the search.
    v.einstellungen = &d.wertung;
    const GruendlichErgebnis g = gruendlich_auslosen(static_cast<int>(nummern.size()), static_cast<int>(d.runden.size()), v);
    // Translates back to real numbers: if 2, 5 and 7 take part, the search's player 2 is number 5.
    const auto echt = [&](std::int32_t p) { return nummern[static_cast<std::size_t>(p - 1)]; };
    for (int r = 1; r <= g.plan.anzahl_runden(); ++r) {
        const auto& sitze = g.plan.runden[static_cast<std::size_t>(r - 1)];
        Rundenbelegung rb;
        // The search returns each round as one flat list of seats. The first voll entries fill the
        // full tables in groups of plaetze, and what is left over are the byes.
        const std::size_t voll = static_cast<std::size_t>(plaetze * g.plan.volle_tische());
        for (std::size_t s = 0; s < voll; s += plaetze) {
            Tischbelegung tb;
            for (std::size_t k = 0; k < plaetze; ++k) tb.sitze[k] = echt(sitze[s + k]);
            rb.tische.push_back(tb);
        }
        for (std::size_t s = voll; s < sitze.size(); ++s) rb.freilose.push_back(echt(sitze[s]));
        d.runden[static_cast<std::size_t>(r - 1)] = rb;
    }
}

// The rounds of a plan not yet handed out, drawn again after the roster changed. The thorough search
// knows nothing of rounds already played, so once one is, the engine continues the plan.
std::string plan_neu_auslosen(Turnierdaten& d) {
    // Rounds up to gezogene_runden are out and keep their seats. With 7 planned and 3 handed out,
    // rounds 4 to 7 are drawn again.
    const int ab = d.gezogene_runden + 1;
    const int bis = static_cast<int>(d.runden.size());
    // With nothing left to draw the text is empty, and callers use that to leave the sentence out
    // of their message.
    if (ab > bis) return {};
    if (d.auslosung == Auslosungsart::plan_gruendlich && ab == 1) {
        plan_gruendlich(d);
        return runden_text(ab, bis) + " neu ausgelost.";
    }
    plan_mit_engine(d, ab);
    return runden_text(ab, bis) + " neu ausgelost" +
           (d.auslosung == Auslosungsart::plan_gruendlich ? " (mit der Engine, da schon gespielt wurde)." : ".");
}

// Checks the settings before anything is built and returns the first objection. Zero players are
// allowed, so a tournament can be set up first and filled by late entries.
Resultat<void> vorgaben_pruefen(int spieler, const Turniervorgaben& v) {
    if (spieler < 0 || spieler > max_spieler)
        return fehlschlag("Die Anzahl der Spieler muss zwischen 0 und " + nr_text(max_spieler) + " liegen, nicht " + nr_text(spieler) + ".");
    // v.runden matters for a fixed plan only; a Swiss tournament passes here with any value, since
    // its rounds are added one at a time.
    if (v.auslosung != Auslosungsart::schweizer && (v.runden < 1 || v.runden > max_runden))
        return fehlschlag("Ein fester Plan hat 1 bis " + nr_text(max_runden) + " Runden, nicht " + nr_text(v.runden) + ".");
    if (v.schweizer_runden < 0 || v.schweizer_runden > max_runden)
        return fehlschlag("Geplant werden 0 bis " + nr_text(max_runden) + " Runden, nicht " + nr_text(v.schweizer_runden) + ".");
    if (v.auslosung == Auslosungsart::plan_gruendlich && v.vereine_trennen)
        return fehlschlag("Die gründliche Auslosung kann Vereinskameraden nicht trennen.");
    if (auto f = turnierangaben_pruefen(v.angaben); !f.ok()) return fehlschlag("Turnierdaten: " + f.meldung() + ".");
    return {};
}

std::string spieler_text(const Teilnehmer& t) { return "Spieler " + nr_text(t.nr) + " (" + t.name + ")"; }

// The name is checked first, so if both are wrong the message is about the name. Callers trim both
// texts beforehand.
Resultat<void> namen_pruefen(std::string_view name, std::string_view verein) {
    if (auto f = text_pruefen(name, "Name", false); !f.ok()) return f;
    return text_pruefen(verein, "Verein", true);
}

// Capital first letter for a message that starts with the checker's text.
std::string satz(std::string s) {
    // Only a to z are raised, by plain arithmetic and without regard to the locale. An umlaut at
    // the start is several bytes in UTF-8 and is left as it is.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s + ".";
}

}  // namespace

// Byes need no result and are not asked. A round without any full table is therefore complete at
// once, because all_of over an empty list is true.
bool Rundenbelegung::vollstaendig() const {
    return std::all_of(tische.begin(), tische.end(), [](const Tischbelegung& t) { return t.ergebnis.has_value(); });
}

// Table and seat are counted from 1. Byes are reported at the table after the last full one, as
// runde_setzen lays them out: with 4 full tables the second bye is table 5, seat 2, marked true.
// Whoever does not sit in the round gives nullopt.
std::optional<Sitzplatz> sitzplatz(const Rundenbelegung& runde, int nr) {
    for (std::size_t t = 0; t < runde.tische.size(); ++t)
        for (std::size_t s = 0; s < plaetze; ++s)
            if (runde.tische[t].sitze[s] == nr) return Sitzplatz{static_cast<int>(t + 1), static_cast<int>(s + 1), false};
    for (std::size_t s = 0; s < runde.freilose.size(); ++s)
        if (runde.freilose[s] == nr) return Sitzplatz{static_cast<int>(runde.tische.size() + 1), static_cast<int>(s + 1), true};
    return std::nullopt;
}

// The same answer as sitzplatz for all players in one pass, for callers who need many of them. The
// list is indexed by the player's number, so it has one entry more than hoechste_nr and entry 0
// stays empty; a negative hoechste_nr is treated as 0.
std::vector<std::optional<Sitzplatz>> sitzplaetze(const Rundenbelegung& runde, int hoechste_nr) {
    std::vector<std::optional<Sitzplatz>> platz(static_cast<std::size_t>(std::max(hoechste_nr, 0)) + 1);
    // Numbers outside 1 to hoechste_nr are dropped here, as writing them would go past the list.
    const auto setzen = [&](int nr, Sitzplatz s) {
        // The first place wins, as a search from table 1 would find it.
        if (nr >= 1 && nr <= hoechste_nr && !platz[static_cast<std::size_t>(nr)]) platz[static_cast<std::size_t>(nr)] = s;
    };
    for (std::size_t t = 0; t < runde.tische.size(); ++t)
        for (std::size_t s = 0; s < plaetze; ++s)
            setzen(runde.tische[t].sitze[s], {static_cast<int>(t + 1), static_cast<int>(s + 1), false});
    for (std::size_t s = 0; s < runde.freilose.size(); ++s)
        setzen(runde.freilose[s], {static_cast<int>(runde.tische.size() + 1), static_cast<int>(s + 1), true});
    return platz;
}

Turnierleitung::Turnierleitung() = default;

// Takes the data as it is; aus_daten runs turnierdaten_pruefen before it comes here.
Turnierleitung::Turnierleitung(Turnierdaten daten) : d_(std::move(daten)) {}

// Either the tournament or a message comes back: if the check fails, the first part is empty and
// the second says why.
Neuanlage Turnierleitung::aus_daten(Turnierdaten daten) {
    if (auto f = turnierdaten_pruefen(daten); !f.ok()) return {std::nullopt, f.meldung()};
    return {Turnierleitung(std::move(daten)), {}};
}

Neuanlage Turnierleitung::anlegen(int spieler, const Turniervorgaben& v) {
    // Must come before the names are made: a count of -3 would give an empty list, which the other
    // overload would accept as a tournament with 0 players.
    if (auto f = vorgaben_pruefen(spieler, v); !f.ok()) return {std::nullopt, f.meldung()};
    std::vector<Namenseintrag> namen;
    for (int p = 1; p <= spieler; ++p) namen.push_back({spieler_name(p), {}, {}});
    return anlegen(namen, v);
}

Neuanlage Turnierleitung::anlegen(const std::vector<Namenseintrag>& namen, const Turniervorgaben& v) {
    // Compared as size_t, before the size is narrowed to int for the checks below.
    if (namen.size() > static_cast<std::size_t>(max_spieler))
        return {std::nullopt, "Mehr als " + nr_text(max_spieler) + " Namen."};
    if (auto f = vorgaben_pruefen(static_cast<int>(namen.size()), v); !f.ok()) return {std::nullopt, f.meldung()};
    Turnierdaten d;
    d.auslosung = v.auslosung;
    d.seed = v.seed;
    d.wertung = v.wertung;
    d.vereine_trennen = v.vereine_trennen;
    // The planned number has a meaning for Swiss only; for a plan the length of d.runden takes its
    // place.
    d.schweizer_runden = v.auslosung == Auslosungsart::schweizer ? v.schweizer_runden : 0;
    d.angaben = v.angaben;
    d.angaben.titel = std::string(beschnitten(d.angaben.titel));
    d.angaben.ort = std::string(beschnitten(d.angaben.ort));
    for (std::size_t i = 0; i < namen.size(); ++i) {
        // Trimmed before the check, so that what is checked is exactly what is stored.
        const std::string name(beschnitten(namen[i].name)), verein(beschnitten(namen[i].verein));
        if (auto f = namen_pruefen(name, verein); !f.ok()) return {std::nullopt, "Spieler " + nr_text(static_cast<int>(i + 1)) + ": " + f.meldung() + "."};
        const std::string mitglied(beschnitten(namen[i].mitglied));
        if (auto f = text_pruefen(mitglied, "Mitgliedsnummer", true); !f.ok())
            return {std::nullopt, "Spieler " + nr_text(static_cast<int>(i + 1)) + ": " + f.meldung() + "."};
        // Numbers follow the order of the list from 1 without gaps, which gives the ascending
        // order that hoechste and teilnehmer_nr rely on. Everyone starts in round 1 with no end.
        d.teilnehmer.push_back({static_cast<int>(i + 1), name, verein, 1, ohne_ende, mitglied});
    }
    if (v.auslosung != Auslosungsart::schweizer) {
        // A plan has all its rounds from the start, first empty and then filled. Its size tells
        // plan_neu_auslosen how many to draw, so the resize must come first. The text returned is
        // dropped, since for a new tournament nothing is drawn again.
        d.runden.resize(static_cast<std::size_t>(v.runden));
        plan_neu_auslosen(d);
    }
    // Goes through the same check as data handed in from elsewhere, so both ways lead to data that
    // passed turnierdaten_pruefen.
    return aus_daten(std::move(d));
}

// Binary search, right only while the participants are sorted by number. The pointer leads into
// d_.teilnehmer and holds until that list changes or d_ is replaced. Several callers subtract
// data() from it to find the same entry in a copy. An unknown number gives nullptr.
const Teilnehmer* Turnierleitung::teilnehmer_nr(int nr) const {
    const auto it = std::lower_bound(d_.teilnehmer.begin(), d_.teilnehmer.end(), nr,
                                     [](const Teilnehmer& t, int n) { return t.nr < n; });
    return it != d_.teilnehmer.end() && it->nr == nr ? &*it : nullptr;
}

int Turnierleitung::hoechste_nummer() const { return hoechste(d_); }

// For Swiss this is only the intended number and may be 0; it does not stop further draws,
// letzte_runde does.
int Turnierleitung::geplante_runden() const { return ist_plan() ? static_cast<int>(d_.runden.size()) : d_.schweizer_runden; }

// The hard limit for drawing: the plan's end, or for Swiss max_runden, whatever number was
// planned.
int Turnierleitung::letzte_runde() const { return ist_plan() ? geplante_runden() : max_runden; }

// Counted from 1. For a plan this also reaches rounds not yet handed out, because d_.runden holds
// the whole plan.
const Rundenbelegung& Turnierleitung::runde(int r) const {
    assert(r >= 1 && r <= static_cast<int>(d_.runden.size()));
    return d_.runden[static_cast<std::size_t>(r - 1)];
}

// Looks at the latest round only. That is enough because the next one is not handed out while a
// result is missing, and ergebnis_pruefen refuses to delete results of earlier rounds.
std::vector<int> Turnierleitung::offene_tische() const {
    std::vector<int> offen;
    if (d_.gezogene_runden == 0) return offen;
    const auto& tische = runde(d_.gezogene_runden).tische;
    for (std::size_t t = 0; t < tische.size(); ++t)
        if (!tische[t].ergebnis) offen.push_back(static_cast<int>(t + 1));
    return offen;
}

// Only the latest round can be incomplete, so at most one is taken off: 3 rounds out with a table
// open gives 2, with all results in it gives 3.
int Turnierleitung::ausgewertete_runden() const {
    const int k = d_.gezogene_runden;
    return k > 0 && !runde(k).vollstaendig() ? k - 1 : k;
}

// Tells beforehand whether a change to the roster would redraw rounds: only for a plan that still
// has rounds to hand out.
bool Turnierleitung::aenderung_lost_neu() const { return ist_plan() && d_.gezogene_runden < geplante_runden(); }

// Rebuilds the engine's state by replaying the stored rounds from a reset, so the state always
// follows from d_ alone. The order in the loop matters: who plays, then the seats and results,
// then the evaluation, which builds on the rounds before it.
void Turnierleitung::einspielen(Turnier& tu, int bis, const std::function<void(const Turnier&)>& vor_auswertung) const {
    assert(bis >= 0 && bis <= d_.gezogene_runden);
    turnier_zuruecksetzen(tu);
    teilnehmer_eintragen(d_, tu);
    // Without this the flags would be undefined by any round when bis is 0, as the loop below does
    // not run then.
    for (const Teilnehmer& t : d_.teilnehmer) tu.sp(t.nr).dabei = false;
    for (int r = 1; r <= bis; ++r) {
        const Rundenbelegung& rb = runde(r);
        dabei_setzen(d_, tu, r);
        runde_setzen(tu, r, rb);
        // The caller sees the round seated, with its results, while the counts are still those
        // from before it.
        if (vor_auswertung) vor_auswertung(tu);
        // A round with open tables is laid out but not evaluated. Only the latest can be in that
        // state.
        if (rb.vollstaendig()) runde_auswerten(tu, d_.wertung, r);
    }
    // Leaves the state pointing at the round that would be drawn next.
    tu.runde = bis + 1;
}

void Turnierleitung::zustand_aufbauen(Turnier& tu, int r) const {
    assert(r >= 0 && r <= d_.gezogene_runden);
    einspielen(tu, r);
    // The tables' counts ("Auslosung") are those the round was drawn with, as in its table lines:
    // the meetings before it, also once the round itself is evaluated.
    if (r >= 1 && runde(r).vollstaendig()) {
        // A second replay that stops one round earlier supplies those counts. An incomplete round
        // needs none, since einspielen has not evaluated it and the counts are still the earlier
        // ones.
        auto vorher = std::make_unique<Turnier>();
        einspielen(*vorher, r - 1);
        tu.begegnungen = vorher->begegnungen;
        tu.partnerzahl = vorher->partnerzahl;
    }
    // Before the first draw, r = 0, the view shows round 1 with its expected players but with all
    // table counts at zero.
    const int gezeigt = std::max(r, 1);
    tu.runde = gezeigt;
    dabei_setzen(d_, tu, gezeigt);
    if (r == 0) tu.anzahl_rang = tu.anzahl_tische = tu.volle_tische = tu.anzahl_freilose = 0;
    // The ranking grid lists the round's players in the order of the standings after it.
    const Rangliste stand = turnier_rangliste(*this, r);
    int n = 0;
    // Ranks are filled without gaps: players in the standings who do not play the shown round are
    // skipped, and n ends as the number listed.
    for (const Ranglistenzeile& z : stand.zeilen)
        if (tu.sp(z.nr).dabei) tu.rangliste[static_cast<std::size_t>(++n)] = z.nr;
    tu.anzahl_rang = n;
    // Cleared for everyone first, so players without a seat keep 0. The seats are then read back
    // from the tables, the bye table included; its unused seats hold no player, hence the test for
    // p > 0.
    for (int p = 1; p <= tu.anzahl_spieler; ++p) tu.sp(p).tisch = tu.sp(p).platz = 0;
    if (r == 0) return;
    for (int t = 1; t <= tu.anzahl_tische; ++t) {
        for (int s = 1; s <= plaetze; ++s) {
            const int p = tu.tisch(r, t).sitz[s];
            if (p > 0) {
                tu.sp(p).tisch = t;
                tu.sp(p).platz = s;
            }
        }
    }
}

// Leaves out the closing punctuation, because callers go on differently: one adds a full stop,
// abschliessen a further clause. Round 3 with tables 2 and 5 ends in "der Tische 2 und 5".
std::string fehlende_ergebnisse_text(int runde, const std::vector<int>& tische) {
    return "In Runde " + nr_text(runde) +
           (tische.size() == 1 ? " fehlt noch das Ergebnis von Tisch " : " fehlen noch die Ergebnisse der Tische ") + liste_text(tische);
}

Antwort Turnierleitung::naechste_runde_auslosen() {
    const Datenwache wache(d_);
    if (d_.abgeschlossen) return Antwort::abgelehnt(abgeschlossen_text);
    const int k = d_.gezogene_runden;
    // Tested before the open tables, so after the last round the message says that no more can be
    // drawn, even if results are missing.
    if (k >= letzte_runde())
        return Antwort::abgelehnt(ist_plan() ? "Alle " + nr_text(letzte_runde()) + " Runden des Plans sind ausgelost."
                                             : "Es sind bereits " + nr_text(max_runden) + " Runden ausgelost.");
    if (const auto offen = offene_tische(); !offen.empty())
        return Antwort::abgelehnt(fehlende_ergebnisse_text(k, offen) + ".");
    d_.uhr.stoppen();  // it was the last round's; the desk starts it for the new one
    // The seats of a plan are already stored, so handing out a round only moves the counter; no
    // random numbers are used.
    if (ist_plan()) {
        ++d_.gezogene_runden;
        return Antwort::ok();
    }
    auto tu = std::make_unique<Turnier>();
    // All k rounds are complete here, as open tables were refused above, so the draw sees the full
    // standings and meetings.
    einspielen(*tu, k);
    Zufall zufall = zufall_fortsetzen(d_);
    Rundenbelegung rb = runde_ziehen(d_, *tu, k + 1, zufall);
    // Remembers the count from before the draw. If it was 40 and is 55 afterwards, taking the
    // round back returns to 40, and an unchanged tournament draws the same round again.
    rb.zufall_vorher = d_.zufall_gezogen;
    d_.runden.push_back(std::move(rb));
    d_.gezogene_runden = k + 1;
    d_.zufall_gezogen = zufall.gezogen();
    return Antwort::ok();
}

// Fills the gaps of the latest round only and leaves entered results alone. 0 : 0 is a real result
// here, so the round is complete afterwards and the next can be drawn.
Antwort Turnierleitung::offene_tische_unentschieden() {
    const Datenwache wache(d_);
    if (d_.abgeschlossen) return Antwort::abgelehnt(abgeschlossen_text);
    if (d_.gezogene_runden == 0) return Antwort::abgelehnt("Es ist noch keine Runde ausgelost.");
    for (Tischbelegung& t : d_.runden[static_cast<std::size_t>(d_.gezogene_runden - 1)].tische)
        if (!t.ergebnis) t.ergebnis = Ergebnis{0, 0};
    return Antwort::ok();
}

// Changes nothing and can be asked before entering. Results of any round already handed out may be
// corrected, not just those of the latest.
Antwort Turnierleitung::ergebnis_pruefen(int r, int t, std::int32_t a, std::int32_t b) const {
    if (d_.abgeschlossen) return Antwort::abgelehnt(abgeschlossen_text);
    const int k = d_.gezogene_runden;
    if (k == 0) return Antwort::abgelehnt("Es ist noch keine Runde ausgelost.");
    if (r < 1 || r > k) return Antwort::abgelehnt("Runde " + nr_text(r) + " ist nicht ausgelost (ausgelost: 1 bis " + nr_text(k) + ").");
    const auto& tische = d_.runden[static_cast<std::size_t>(r - 1)].tische;
    const int volle = static_cast<int>(tische.size());
    const std::string ort = "Runde " + nr_text(r) + ", Tisch " + nr_text(t) + ": ";
    // The bye table has the number volle + 1 and is refused here as well, since it has no game.
    if (t < 1 || t > volle) {
        if (volle == 0) return Antwort::abgelehnt(ort + "die Runde hat keinen vollen Tisch.");
        return Antwort::abgelehnt(ort + "kein voller Tisch der Runde (1 bis " + nr_text(volle) + ").");
    }
    // A pair of kein_resultat is the request to delete. It is allowed in the latest round, and in
    // an earlier one only where nothing is stored, because a later draw already rests on those
    // results.
    if (a == kein_resultat && b == kein_resultat) {
        if (r < k && tische[static_cast<std::size_t>(t - 1)].ergebnis)
            return Antwort::abgelehnt(ort + "das Ergebnis kann nur berichtigt werden, nicht gelöscht, denn Runde " +
                                      nr_text(r + 1) + " ist schon ausgelost.");
        return Antwort::ok();
    }
    // -1 for Team A marks a table without result: the evaluation would count all four as byes.
    if (a == kein_resultat)
        return Antwort::abgelehnt(ort + "-1 für Team A heißt „kein Ergebnis“; -1 : -1 löscht ein Ergebnis.");
    // A kein_resultat for Team B alone is not special: it is treated as a score and has to fit the
    // grid with Team A's.
    if (!ergebnispaar_passt(a, b))
        return Antwort::abgelehnt(ort + nr_text(a) + " : " + nr_text(b) + " passt nicht zusammen: die Summe " +
                                  nr_text(addiere_32(a, b)) + " ist kein Vielfaches von " + nr_text(ergebnis_raster) + ".");
    return Antwort::ok();
}

Antwort Turnierleitung::ergebnis_eintragen(int r, int t, std::int32_t a, std::int32_t b) {
    const Datenwache wache(d_);
    if (Antwort x = ergebnis_pruefen(r, t, a, b); !x) return x;
    // The indexes are valid only because ergebnis_pruefen has confirmed round and table; the check
    // must stay in front.
    auto& ergebnis = d_.runden[static_cast<std::size_t>(r - 1)].tische[static_cast<std::size_t>(t - 1)].ergebnis;
    if (a == kein_resultat && b == kein_resultat) {
        // The desk takes a result back: the table starts afresh, for the phones as well, whoever entered it.
        if (ergebnis) tischmeldungen_verwerfen(r, t);
        ergebnis.reset();
        return Antwort::ok();
    }
    // Enters or corrects alike, and unlike a deletion it leaves the table's reports untouched.
    ergebnis = Ergebnis{a, b};
    return Antwort::ok();
}

// All or nothing: the entries go into a copy, and only if each is accepted does the copy's data
// replace d_. On a refusal abgelehnt, if given, receives the position counted from 0; on success
// it is not written. If a table appears twice, the later entry wins.
Antwort Turnierleitung::ergebnisse_eintragen(const std::vector<Ergebniseintrag>& eintraege, std::size_t* abgelehnt) {
    const Datenwache wache(d_);
    Turnierleitung probe = *this;
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const Ergebniseintrag& e = eintraege[i];
        if (Antwort a = probe.ergebnis_eintragen(e.runde, e.tisch, e.a, e.b); !a) {
            if (abgelehnt) *abgelehnt = i;
            return a;
        }
    }
    d_ = std::move(probe.d_);
    return Antwort::ok();
}

// Goes by spielt_in(1), the same test that chooses the players for the thorough plan.
std::vector<int> Turnierleitung::abwesend_in_runde_1() const {
    std::vector<int> nummern;
    for (const Teilnehmer& t : d_.teilnehmer)
        if (!t.spielt_in(1)) nummern.push_back(t.nr);
    return nummern;
}

// Gives a hint and refuses nothing. The new score is compared with the largest magnitude entered
// so far in any round, whichever team it was. Deleting a result is never unusual.
std::optional<std::string> Turnierleitung::ergebnis_ungewoehnlich(int r, int t, std::int32_t a, std::int32_t b) const {
    if (a == kein_resultat && b == kein_resultat) return std::nullopt;
    int ergebnisse = 0;
    // Kept in 64 bits, so that neither doubling it nor taking the magnitude of the smallest 32-bit
    // number overflows.
    long long groesste = 0;
    for (int runde = 1; runde <= d_.gezogene_runden; ++runde) {
        const auto& tische = d_.runden[static_cast<std::size_t>(runde - 1)].tische;
        for (std::size_t i = 0; i < tische.size(); ++i) {
            const auto& e = tische[i].ergebnis;
            // The table's own result is what the new one replaces; a 0 : 0 is no score typed.
            if (!e || (runde == r && static_cast<int>(i) + 1 == t) || (e->a == 0 && e->b == 0)) continue;
            ++ergebnisse;
            groesste = std::max({groesste, std::llabs(e->a), std::llabs(e->b)});
        }
    }
    const long long neu = std::max(std::llabs(a), std::llabs(b));
    // Silent until enough results exist to compare with, and then only for more than double the
    // largest: with 1200 so far, 2400 passes and 2401, from either team and with either sign, is
    // reported.
    if (ergebnisse < ungewoehnlich_ab || neu <= 2 * groesste) return std::nullopt;
    return "Runde " + nr_text(r) + ", Tisch " + nr_text(t) + ": " + nr_text(a) + " : " + nr_text(b) +
           " liegt weit über allen bisherigen Ergebnissen (höchstens " + std::to_string(groesste) + ").";
}

// Each entry is compared as if those before it in the list were already stored, so a list can
// supply its own measure. That is why they are entered into a copy, and d_ stays unchanged.
std::vector<std::string> Turnierleitung::ergebnisse_ungewoehnlich(const std::vector<Ergebniseintrag>& eintraege) const {
    std::vector<std::string> warnungen;
    Turnierleitung probe = *this;
    for (const Ergebniseintrag& e : eintraege) {
        if (auto warum = probe.ergebnis_ungewoehnlich(e.runde, e.tisch, e.a, e.b)) warnungen.push_back(std::move(*warum));
        // The answer is ignored on purpose of the comparison: a refused entry leaves the copy as
        // it was, and the next is judged without it.
        probe.ergebnis_eintragen(e.runde, e.tisch, e.a, e.b);
    }
    return warnungen;
}

Antwort Turnierleitung::abmelden(int nr) {
    const Datenwache wache(d_);
    const Teilnehmer* t = teilnehmer_nr(nr);
    if (!t) return Antwort::abgelehnt("Es gibt keinen Spieler mit der Nummer " + nr_text(nr) + ".");
    const int k = d_.gezogene_runden;
    // Checked before the player's own state, since after the last round there is nothing to
    // withdraw from.
    if (k >= letzte_runde()) return Antwort::abgelehnt("Alle Runden sind ausgelost; es ist keine Runde mehr abzumelden.");
    if (t->bis_runde <= k || !t->nimmt_teil()) return Antwort::abgelehnt(spieler_text(*t) + " ist bereits abgemeldet.");
    // The change and the redraw happen in a copy that replaces d_ at the end, so roster and plan
    // change together.
    Turnierdaten neu = d_;
    // t points into d_, so the same position is looked up in the copy. This must happen before d_
    // is replaced, which ends the pointer's validity.
    auto& eintrag = neu.teilnehmer[static_cast<std::size_t>(t - d_.teilnehmer.data())];
    // The last round handed out stays his last one: with k = 3 he is out from round 4. If he was
    // only entered from round 4 on, 4 to 3 leaves him no round at all, and the message says he
    // does not take part.
    eintrag.bis_runde = k;
    std::string hinweis = spieler_text(eintrag) + (k == 0 || !eintrag.nimmt_teil() ? " nimmt nicht teil."
                                                   : " spielt ab Runde " + nr_text(k + 1) + " nicht mehr mit.");
    if (neu.auslosung != Auslosungsart::schweizer) {
        if (const std::string n = plan_neu_auslosen(neu); !n.empty()) hinweis += " " + n;
    }
    d_ = std::move(neu);
    return Antwort::ok(hinweis);
}

// Can be asked without changing anything; nachmelden uses the same check. andere_person says that
// somebody else really has this name and club, and skips only the comparison with the existing
// players.
Resultat<void> Turnierleitung::nachmelden_pruefen(const std::string& name, const std::string& verein, bool andere_person) const {
    if (auto f = namen_pruefen(beschnitten(name), beschnitten(verein)); !f.ok()) return fehlschlag(satz(f.meldung()));
    if (d_.gezogene_runden + 1 > letzte_runde()) return fehlschlag("Alle Runden sind ausgelost; es kann niemand mehr nachgemeldet werden.");
    if (hoechste(d_) + 1 > max_spieler) return fehlschlag("Alle " + nr_text(max_spieler) + " Startnummern sind vergeben.");
    if (const Teilnehmer* t = andere_person ? nullptr : gleiche_person(name, verein)) {
        const std::string wer = t->name + (t->verein.empty() ? "" : " (" + t->verein + ")") + " mit der Nummer " + nr_text(t->nr);
        // Two different answers: whoever plays the next round is a duplicate, whoever is withdrawn
        // should return under his old number and keep his results.
        if (t->spielt_in(d_.gezogene_runden + 1)) return fehlschlag(wer + " spielt schon mit; derselbe Spieler wird nicht zweimal nachgemeldet.");
        return fehlschlag(wer + " ist abgemeldet; statt ihn neu nachzumelden, kommt er mit seiner Nummer zurück.");
    }
    return {};
}

// Somebody who plays the next round is returned at once, even if a withdrawn entry with the same
// key stands before him. Otherwise it is the first one who may still come back. An entry that can
// no longer return is passed over, so that person can be entered as new; without a match the
// result is nullptr.
const Teilnehmer* Turnierleitung::gleiche_person(const std::string& name, const std::string& verein) const {
    const std::string gesucht = personenschluessel(name, verein);
    const Teilnehmer* zurueck = nullptr;
    for (const Teilnehmer& t : d_.teilnehmer) {
        if (personenschluessel(t.name, t.verein) != gesucht) continue;
        if (t.spielt_in(d_.gezogene_runden + 1)) return &t;
        if (!zurueck && zurueckholen_pruefen(t.nr).ok()) zurueck = &t;
    }
    return zurueck;
}

Antwort Turnierleitung::nachmelden(const std::string& name, const std::string& verein, bool andere_person) {
    const Datenwache wache(d_);
    if (auto f = nachmelden_pruefen(name, verein, andere_person); !f.ok()) return Antwort::abgelehnt(f.meldung());
    const std::string n(beschnitten(name)), v(beschnitten(verein));
    const int ab = d_.gezogene_runden + 1;
    const int nr = hoechste(d_) + 1;
    Turnierdaten neu = d_;
    // The highest number plus one, added at the end, keeps the list sorted for teilnehmer_nr.
    // Withdrawn players stay in the list, so their numbers are not given out again.
    neu.teilnehmer.push_back({nr, n, v, ab, ohne_ende, {}});
    std::string hinweis = "Spieler " + nr_text(nr) + " (" + n + ") spielt ab Runde " + nr_text(ab) + " mit.";
    if (neu.auslosung != Auslosungsart::schweizer) hinweis += " " + plan_neu_auslosen(neu);
    d_ = std::move(neu);
    return Antwort::ok(hinweis);
}

// Compares names alone and ignores the club, unlike gleiche_person. A name whose key is empty
// matches nobody.
std::vector<int> Turnierleitung::gleichnamige(const std::string& name) const {
    const std::string gesucht = namensschluessel(name);
    std::vector<int> nummern;
    for (const Teilnehmer& t : d_.teilnehmer)
        if (!gesucht.empty() && namensschluessel(t.name) == gesucht) nummern.push_back(t.nr);
    return nummern;
}

// Two kinds of players may return: those who have no round at all, and those whose last round is
// the latest one handed out. An entry holds a single stretch from ab_runde to bis_runde and cannot
// express a gap: with 4 rounds out, bis_runde 4 may go on in round 5, while bis_runde 3 has missed
// round 4 and is refused.
Resultat<void> Turnierleitung::zurueckholen_pruefen(int nr) const {
    const Teilnehmer* t = teilnehmer_nr(nr);
    if (!t) return fehlschlag("Es gibt keinen Spieler mit der Nummer " + nr_text(nr) + ".");
    const int ab = d_.gezogene_runden + 1;
    // Withdrawn from the next round: he plays on without a gap.
    const bool abgemeldet = t->nimmt_teil() && t->bis_runde == d_.gezogene_runden;
    if (t->nimmt_teil() && !abgemeldet) {
        if (t->spielt_in(ab)) return fehlschlag(spieler_text(*t) + " ist nicht gestrichen.");
        return fehlschlag(spieler_text(*t) + " hat seit Runde " + nr_text(t->bis_runde + 1) +
                          " nicht gespielt und kommt nur als neuer Spieler zurück.");
    }
    if (ab > letzte_runde()) return fehlschlag("Alle Runden sind ausgelost; es kann niemand mehr dazukommen.");
    return {};
}

Antwort Turnierleitung::zurueckholen(int nr) {
    const Datenwache wache(d_);
    if (auto f = zurueckholen_pruefen(nr); !f.ok()) return Antwort::abgelehnt(f.meldung());
    const Teilnehmer* t = teilnehmer_nr(nr);
    const int ab = d_.gezogene_runden + 1;
    Turnierdaten neu = d_;
    auto& eintrag = neu.teilnehmer[static_cast<std::size_t>(t - d_.teilnehmer.data())];
    // Somebody without any round starts with the next one. Somebody who has played keeps his first
    // round, and opening the end makes his stretch run on: 1 to 4 becomes 1 without end.
    if (!eintrag.nimmt_teil()) eintrag.ab_runde = ab;
    eintrag.bis_runde = ohne_ende;
    std::string hinweis = spieler_text(eintrag) + " spielt ab Runde " + nr_text(ab) + " wieder mit.";
    if (neu.auslosung != Auslosungsart::schweizer) {
        if (const std::string n = plan_neu_auslosen(neu); !n.empty()) hinweis += " " + n;
    }
    d_ = std::move(neu);
    return Antwort::ok(hinweis);
}

// The list is complete, not a change to the last one: whoever is not named in it counts as
// present, even if absent before.
Antwort Turnierleitung::anwesenheit_setzen(const std::vector<int>& abwesend) {
    const Datenwache wache(d_);
    if (d_.gezogene_runden > 0)
        return Antwort::abgelehnt("Die Anwesenheit wird vor Runde 1 festgelegt; danach Spieler abmelden oder nachmelden.");
    // All numbers are checked before anything changes, so one unknown number refuses the whole
    // list.
    for (const int nr : abwesend)
        if (!teilnehmer_nr(nr)) return Antwort::abgelehnt("Es gibt keinen Spieler mit der Nummer " + nr_text(nr) + ".");
    // As a set, a number given twice counts once.
    const std::set<int> fehlt(abwesend.begin(), abwesend.end());
    Turnierdaten neu = d_;
    bool geaendert = false;
    for (Teilnehmer& t : neu.teilnehmer) {
        // An absent player gets rounds 1 to 0, an empty stretch, which is what zurueckholen later
        // recognises as not taking part.
        const int bis = fehlt.contains(t.nr) ? 0 : ohne_ende;
        geaendert = geaendert || t.ab_runde != 1 || t.bis_runde != bis;
        t.ab_runde = 1;
        t.bis_runde = bis;
    }
    std::string hinweis;
    // Confirming the same attendance again leaves the plan as it was drawn; only a real change
    // draws it anew.
    if (geaendert && neu.auslosung != Auslosungsart::schweizer) hinweis = plan_neu_auslosen(neu);
    d_ = std::move(neu);
    return Antwort::ok(hinweis);
}

// Works directly on d_, as nothing is redrawn: number, rounds and membership number stay, only
// name and club are replaced once both have passed the check.
Antwort Turnierleitung::spieler_aendern(int nr, const std::string& name, const std::string& verein) {
    const Datenwache wache(d_);
    const Teilnehmer* t = teilnehmer_nr(nr);
    if (!t) return Antwort::abgelehnt("Es gibt keinen Spieler mit der Nummer " + nr_text(nr) + ".");
    const std::string n(beschnitten(name)), v(beschnitten(verein));
    if (auto f = namen_pruefen(n, v); !f.ok()) return Antwort::abgelehnt("Spieler " + nr_text(nr) + ": " + f.meldung() + ".");
    // A plan drawn apart from club mates stays as drawn; the next draws see the new club.
    auto& eintrag = d_.teilnehmer[static_cast<std::size_t>(t - d_.teilnehmer.data())];
    eintrag.name = n;
    eintrag.verein = v;
    return Antwort::ok();
}

Antwort Turnierleitung::letzte_runde_zuruecknehmen() {
    const Datenwache wache(d_);
    if (d_.abgeschlossen) return Antwort::abgelehnt(abgeschlossen_text);
    const int k = d_.gezogene_runden;
    if (k == 0) return Antwort::abgelehnt("Es ist keine Runde ausgelost.");
    if (ist_plan()) {
        // The seats stay in the plan and only the results go, so handing out the round again shows
        // the same tables, unless a change to the roster redraws them in between.
        for (Tischbelegung& t : d_.runden[static_cast<std::size_t>(k - 1)].tische) t.ergebnis.reset();
    } else {
        // Must be read before pop_back removes the round that holds it.
        d_.zufall_gezogen = d_.runden.back().zufall_vorher;
        d_.runden.pop_back();
    }
    d_.gezogene_runden = k - 1;
    return Antwort::ok("Runde " + nr_text(k) + " ist zurückgenommen.");
}

void Turnierleitung::verlauf_fortschreiben(Verlaufseintrag e) {
    auto& v = d_.verlauf;
    // Counts on from the last entry and not from the size, so numbers keep rising after old
    // entries have been cut off below.
    e.nr = v.empty() ? 1 : v.back().nr + 1;
    v.push_back(std::move(e));
    if (v.size() > max_verlauf) v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() - max_verlauf));
    // Only the newest rueckgaengig_tiefe entries keep their data for undo and redo; older ones
    // stay as plain history. One entry per call is enough, as each call pushes exactly one over
    // the edge: with a depth of 20 and 25 entries, index 4 is cleared and 5 to 24 keep theirs.
    if (v.size() > rueckgaengig_tiefe) {
        Verlaufseintrag& alt = v[v.size() - rueckgaengig_tiefe - 1];
        alt.zurueck.clear();
        alt.wieder.clear();
    }
}

// Rounds already drawn keep their seats. The new settings show in the standings because einspielen
// evaluates the stored rounds afresh with d_.wertung each time.
Antwort Turnierleitung::wertung_aendern(const FesteEinstellungen& w) {
    const Datenwache wache(d_);
    d_.wertung = w;
    return Antwort::ok();
}

Antwort Turnierleitung::netzadresse_setzen(const std::string& adresse) {
    const Datenwache wache(d_);
    if (auto f = netzadresse_pruefen(adresse); !f.ok()) return Antwort::abgelehnt(f.meldung());
    // Once served, the tables' report links are printed: their secret comes with the first address.
    if (!adresse.empty()) {
        tischgeheimnis_anlegen();
        // Checked after creation, since no valid secret may have come about. The address is then
        // not stored, so it is not set without a secret for the table links.
        if (!tischgeheimnis_gueltig(d_.tischmeldung.geheimnis)) return Antwort::abgelehnt(kein_zufall_meldung);
    }
    d_.netzadresse = adresse;
    return Antwort::ok();
}

Antwort Turnierleitung::netzfreigabe_setzen(const std::string& adresse, Netzfreigabe f) {
    const Datenwache wache(d_);
    if (f.an && adresse.empty()) return Antwort::abgelehnt("Ohne Adresse lässt sich nichts freigeben.");
    // The address goes first: if it is refused, the release settings stay as they were. Switching
    // off is possible with an empty address, switching on is not.
    if (Antwort a = netzadresse_setzen(adresse); !a) return a;
    d_.freigabe = f;
    return Antwort::ok();
}

Antwort Turnierleitung::vereine_trennen_setzen(bool an) {
    const Datenwache wache(d_);
    if (an && d_.auslosung == Auslosungsart::plan_gruendlich)
        return Antwort::abgelehnt("Die gründliche Auslosung kann Vereinskameraden nicht trennen.");
    // Setting the same value again must not redraw a plan. A real change redraws the rounds not
    // yet handed out; for Swiss it takes effect with the next draw.
    if (an == d_.vereine_trennen) return Antwort::ok();
    Turnierdaten neu = d_;
    neu.vereine_trennen = an;
    std::string hinweis;
    if (neu.auslosung != Auslosungsart::schweizer) hinweis = plan_neu_auslosen(neu);
    d_ = std::move(neu);
    return Antwort::ok(hinweis);
}

// Needs at least one round and no open table. It sets just the flag, which the methods for
// drawing, taking back and entering results ask for; the standings are not frozen separately.
Antwort Turnierleitung::abschliessen() {
    const Datenwache wache(d_);
    if (d_.abgeschlossen) return Antwort::abgelehnt("Das Turnier ist bereits abgeschlossen.");
    if (d_.gezogene_runden == 0) return Antwort::abgelehnt("Es ist noch keine Runde ausgelost; es gibt nichts abzuschließen.");
    if (const auto offen = offene_tische(); !offen.empty())
        return Antwort::abgelehnt(fehlende_ergebnisse_text(d_.gezogene_runden, offen) + "; das Turnier ist nicht abgeschlossen.");
    d_.abgeschlossen = true;
    return Antwort::ok("Turnier abgeschlossen: Endstand nach Runde " + nr_text(d_.gezogene_runden) + ".");
}

// Takes back the flag and nothing else, so the tournament goes on exactly where it stood.
Antwort Turnierleitung::wieder_oeffnen() {
    const Datenwache wache(d_);
    if (!d_.abgeschlossen) return Antwort::abgelehnt("Das Turnier ist nicht abgeschlossen.");
    d_.abgeschlossen = false;
    return Antwort::ok("Turnier wieder geöffnet: Auslosung und Ergebnisse sind wieder möglich.");
}

// Checked before it is moved in, so a refused rule leaves the one in force untouched.
Antwort Turnierleitung::preisregel_setzen(Preisregel r) {
    const Datenwache wache(d_);
    if (auto f = preisregel_pruefen(r); !f.ok()) return Antwort::abgelehnt("Preisgeld: " + f.meldung() + ".");
    d_.preise = std::move(r);
    return Antwort::ok();
}

Antwort Turnierleitung::angaben_setzen(Turnierangaben a) {
    const Datenwache wache(d_);
    // Trimmed as in anlegen and before the check, so that the check sees the texts that will be
    // stored.
    a.titel = std::string(beschnitten(a.titel));
    a.ort = std::string(beschnitten(a.ort));
    if (auto f = turnierangaben_pruefen(a); !f.ok()) return Antwort::abgelehnt("Turnierdaten: " + f.meldung() + ".");
    d_.angaben = std::move(a);
    return Antwort::ok();
}

}  // namespace vemdo
