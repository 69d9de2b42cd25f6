// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament being run: the roster, the scoring, the drawing and the rounds drawn so far.
// Everything else (points, counts, histories, standings) is rebuilt from the stored rounds by
// replaying them through the engine's evaluation. Every operation is done completely or refused
// with a German message, leaving the tournament as it was.
#pragma once

#include "core/resultat.h"

#include "core/schnittstellen.h"
#include "core/turnier.h"
#include "leitung/turnier/anmeldung.h"
#include "leitung/turnier/kasse.h"
#include "leitung/turnier/preisgeld.h"
#include "leitung/turnier/rundenbelegung.h"
#include "leitung/turnier/teilnehmer.h"
#include "leitung/turnier/rundenuhr.h"
#include "leitung/tischmeldung/tischmeldung.h"
#include "leitung/turnier/turnierangaben.h"
#include "leitung/turnier/verlauf.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vemdo {

enum class Auslosungsart {
    schweizer,        // each round drawn from the current standings by the engine
    plan,             // all rounds drawn at creation by the engine, every game 0 : 0
    plan_gruendlich,  // all rounds drawn at creation by the thorough search
};

// The answer of an operation: done (with a note for the user, often empty) or refused (why).
struct Antwort {
    bool erledigt = true;
    std::string meldung;

    explicit operator bool() const { return erledigt; }
    static Antwort ok(std::string hinweis = {}) { return {true, std::move(hinweis)}; }
    static Antwort abgelehnt(std::string grund) { return {false, std::move(grund)}; }
};

struct Turniervorgaben {
    Auslosungsart auslosung = Auslosungsart::schweizer;
    int runden = 0;  // rounds of a fixed plan, 1 to 20; not used by the Swiss system
    int schweizer_runden = 0;  // Swiss: the rounds planned, 0 to 20; 0: open
    std::uint32_t seed = 1;
    FesteEinstellungen wertung;  // the seven values of the hidden "Optionen" controls
    bool vereine_trennen = false;
    Turnierangaben angaben;
};

// Whether the phone pages were being served when the window last had the tournament: opened
// again, it serves them again at its address, so that the printed codes keep working.
struct Netzfreigabe {
    bool an = false;            // shared and not ended by "Freigabe beenden"
    bool tischmeldung = false;  // with the tables' reports
    bool operator==(const Netzfreigabe&) const = default;
};

// What the file keeps; the tournament owns one and checks it as a whole (turnierdaten_pruefen).
struct Turnierdaten {
    Auslosungsart auslosung = Auslosungsart::schweizer;
    std::uint32_t seed = 1;
    std::uint64_t zufall_gezogen = 0;  // draws of the generator since the seed
    FesteEinstellungen wertung;
    bool vereine_trennen = false;
    std::vector<Teilnehmer> teilnehmer;  // ascending numbers
    std::vector<Rundenbelegung> runden;  // Swiss: the drawn rounds; plan: every planned round
    int gezogene_runden = 0;             // the rounds handed out so far (Swiss: all stored ones)
    int schweizer_runden = 0;            // Swiss: the rounds planned ("Runde 3 von 5"), a plan not a limit; 0: open
    std::string netzadresse;             // where the phone pages were served last ("http://…/"); empty: never
    Netzfreigabe freigabe;               // served there still; files with an address but without it: served, no reports
    Tischmeldedaten tischmeldung;        // the secret of the tables' links and their reports
    Turnierangaben angaben;              // title, date, venue, start; the documents' settings
    Rundenuhr uhr;                       // the round clock; files without one open with it off
    Anmeldung anmeldung;                 // check-in at the door; files without one: closed, nobody waiting
    Kasse kasse;                         // the entry fees; files without one: none
    std::vector<Verlaufseintrag> verlauf;  // every step, oldest first; files without one open with none
    bool abgeschlossen = false;          // finished: the standings are final; files without the mark are open
    Preisregel preise;                   // the prize money; files without one have none
};

// How the one step runner names the step it takes next instead of reading it from the change:
// taking back and doing again say which steps they concern.
struct Vormerkung {
    std::string schritt;       // schritt_rueckgaengig or schritt_wiederholt
    std::vector<int> bezug;    // the entries concerned
    std::string vorher, nachher;
    int runde = 0, tisch = 0;
};

// The desk's buttons of the round clock.
enum class Uhrbefehl { starten, anhalten, plus_minute, minus_minute, stoppen };

inline constexpr std::size_t max_netzadresse = 100;  // bytes; "http://" and an IPv4 address with a port take 29

// "In Runde 3 fehlt noch das Ergebnis von Tisch 2", or "fehlen noch die Ergebnisse der Tische 2 und 5".
std::string fehlende_ergebnisse_text(int runde, const std::vector<int>& tische);

// Why a text cannot be kept as the phone pages' address, or nothing: "http://" followed by
// printable ASCII up to max_netzadresse, or empty.
Resultat<void> netzadresse_pruefen(const std::string& adresse);

// More draws than any tournament makes; a count beyond it is not replayed.
inline constexpr std::uint64_t max_zufall_gezogen = 100'000'000;

// The first problem of the data, with its place ("Runde 2, Tisch 3: ..."), or nothing.
Resultat<void> turnierdaten_pruefen(const Turnierdaten& d);
// The first problem of the check-in's data (the waiting ones' numbers and names), or nothing.
Resultat<void> anmeldung_pruefen(const Turnierdaten& d);
Resultat<void> kasse_pruefen(const Turnierdaten& d);

struct Neuanlage;

// Whether every change of a tournament checks its data afterwards with turnierdaten_pruefen and
// stops the program on a broken invariant: on in the sanitizer build, switched on by the tests.
void turnierdaten_stets_pruefen(bool an);

// Checks the data it watches when it goes out of scope, while checking is on.
class Datenwache {
public:
    explicit Datenwache(const Turnierdaten& d) : d_(d) {}
    ~Datenwache();
    Datenwache(const Datenwache&) = delete;
    Datenwache& operator=(const Datenwache&) = delete;

private:
    const Turnierdaten& d_;
};

// One table's points as entered anywhere (desk, dialog, results file, phone): -1 : -1 clears them.
struct Ergebniseintrag {
    int runde = 0, tisch = 0;
    std::int32_t a = -1, b = -1;
};

class Turnierleitung {
public:
    Turnierleitung();  // a Swiss tournament without players
    // A tournament of the given data, or the refusal with turnierdaten_pruefen's message.
    static Neuanlage aus_daten(Turnierdaten daten);

    // Players 1 to n named as the table run names them (A_Sp_1, ...), or from a names list.
    static Neuanlage anlegen(int spieler, const Turniervorgaben& v);
    static Neuanlage anlegen(const std::vector<Namenseintrag>& namen, const Turniervorgaben& v);

    const Turnierdaten& daten() const { return d_; }
    Auslosungsart auslosung() const { return d_.auslosung; }
    bool ist_plan() const { return d_.auslosung != Auslosungsart::schweizer; }
    std::uint32_t seed() const { return d_.seed; }
    const FesteEinstellungen& wertung() const { return d_.wertung; }
    bool vereine_trennen() const { return d_.vereine_trennen; }
    const Turnierangaben& angaben() const { return d_.angaben; }
    const std::vector<Teilnehmer>& teilnehmer() const { return d_.teilnehmer; }
    const Teilnehmer* teilnehmer_nr(int nr) const;  // nullptr for an unknown number
    int hoechste_nummer() const;
    int gezogene_runden() const { return d_.gezogene_runden; }
    int geplante_runden() const;  // plan: its rounds; Swiss: the rounds planned (more may be drawn), 0: open
    int letzte_runde() const;     // the most rounds this tournament can draw: plan R, Swiss 20
    const Rundenbelegung& runde(int r) const;  // 1 to gezogene_runden() (a plan: to geplante_runden())
    // Full tables of the last drawn round without a result.
    std::vector<int> offene_tische() const;
    // Rounds counted in the standings: the drawn rounds whose results are all in.
    int ausgewertete_runden() const;
    // Whether a withdrawal or a late entry now redraws rounds not yet played (a plan).
    bool aenderung_lost_neu() const;

    Antwort naechste_runde_auslosen();
    Antwort offene_tische_unentschieden();  // records 0 : 0 at every open table of the last round
    // a : b for a full table t of a drawn round r; -1 : -1 clears it (in the last round only), and
    // the teams' reports of that table with it: its links take new reports as at the start.
    Antwort ergebnis_eintragen(int r, int t, std::int32_t a, std::int32_t b);
    // Why ergebnis_eintragen would refuse a : b, without entering it; ok: it takes it.
    Antwort ergebnis_pruefen(int r, int t, std::int32_t a, std::int32_t b) const;
    // All of them or none: the first refused entry (its index into abgelehnt) leaves the
    // tournament as it was.
    Antwort ergebnisse_eintragen(const std::vector<Ergebniseintrag>& eintraege, std::size_t* abgelehnt = nullptr);
    // The players who do not take part in round 1, as the roster stands.
    std::vector<int> abwesend_in_runde_1() const;
    // A score far beyond those entered so far (more than twice the largest other one, once
    // ungewoehnlich_ab results are in) is more likely mistyped: the one step runner
    // (schritt_pruefen) puts it to whoever asked, after the sum rule took it; a phone's report
    // of one waits for the desk. The text says why ("Runde 2, Tisch 3: 905900 ..."); nothing: usual.
    std::optional<std::string> ergebnis_ungewoehnlich(int r, int t, std::int32_t a, std::int32_t b) const;
    static constexpr int ungewoehnlich_ab = 10;
    // The warnings of ergebnis_ungewoehnlich for a batch, each entry seen after those before it.
    std::vector<std::string> ergebnisse_ungewoehnlich(const std::vector<Ergebniseintrag>& eintraege) const;
    Antwort abmelden(int nr);  // from the next round on
    // A new player with the next free number from the next round on, with 0 points; his number is
    // teilnehmer().back().nr afterwards.
    // The same person (the same name and club by the one name rule) is refused while he plays,
    // naming him, and while he could come back with his number; andere_person: the organiser says
    // it is somebody else of that name.
    Antwort nachmelden(const std::string& name, const std::string& verein = {}, bool andere_person = false);
    // Why nachmelden would refuse this player, without drawing anything; nothing: it takes him.
    Resultat<void> nachmelden_pruefen(const std::string& name, const std::string& verein = {}, bool andere_person = false) const;
    // The roster's entry of the same person as name and club, one who plays the next round before
    // one who could come back; none: nobody.
    const Teilnehmer* gleiche_person(const std::string& name, const std::string& verein) const;
    // The players of the roster with this name, the same person by the one name rule, in number order.
    std::vector<int> gleichnamige(const std::string& name) const;
    // A player struck before round 1 (who never played), or withdrawn from the next round, takes
    // part again from the next round on, with his number; a late entry of the same person would
    // make a second one. One withdrawn earlier cannot: the rounds he missed stay missed.
    Antwort zurueckholen(int nr);
    Resultat<void> zurueckholen_pruefen(int nr) const;
    // Before round 1: these numbers stay away, every other player takes part.
    Antwort anwesenheit_setzen(const std::vector<int>& abwesend);
    Antwort spieler_aendern(int nr, const std::string& name, const std::string& verein);
    Antwort letzte_runde_zuruecknehmen();
    // Applies to every round: the standings are recomputed at once.
    Antwort wertung_aendern(const FesteEinstellungen& w);
    Antwort vereine_trennen_setzen(bool an);
    // The address the phone pages were served at last, for documents printed while no server runs.
    const std::string& netzadresse() const { return d_.netzadresse; }
    Antwort netzadresse_setzen(const std::string& adresse);
    const Netzfreigabe& netzfreigabe() const { return d_.freigabe; }
    // Served at adresse (with or without the tables' reports) or ended there: both in one step.
    Antwort netzfreigabe_setzen(const std::string& adresse, Netzfreigabe f);
    // Finished: every table of the last round has its result; afterwards no round is drawn or
    // taken back and no result changes until wieder_oeffnen.
    bool abgeschlossen() const { return d_.abgeschlossen; }
    Antwort abschliessen();
    Antwort wieder_oeffnen();
    const Preisregel& preisregel() const { return d_.preise; }
    Antwort preisregel_setzen(Preisregel r);
    // Title and venue are taken without blanks at their ends.
    Antwort angaben_setzen(Turnierangaben a);

    // The engine's state as the round view shows round r (1 to gezogene_runden()): names, the
    // evaluated rounds up to r (r itself once its results are all in), round r seated with the
    // results entered so far, and the ranking in the order of the standings; the meeting counts
    // are those before round r, so its tables show the counts they were drawn with. r = 0: no round.
    void zustand_aufbauen(Turnier& tu, int r) const;
    // Rounds 1 to bis (1 to gezogene_runden()) set into a reset state with names and numbers, each
    // evaluated once its results are all in; vor_auswertung sees each round seated, before its
    // evaluation (tu.runde = that round). Afterwards tu.runde = bis + 1.
    void einspielen(Turnier& tu, int bis, const std::function<void(const Turnier&)>& vor_auswertung = {}) const;

    // The round clock (leitung/turnier/turnierleitung_uhr.cpp); a new round stops it.
    const Rundenuhr& rundenuhr() const { return d_.uhr; }
    // The seconds left in the round at jetzt, none while the clock is off: what the projector
    // and the phones' status show.
    std::optional<std::int64_t> uhr_restsekunden(std::int64_t jetzt) const { return d_.uhr.restsekunden(jetzt); }
    Antwort uhr_bedienen(Uhrbefehl b, std::int64_t jetzt);
    Antwort uhr_dauer_setzen(int minuten);

    // Results reported by the tables (leitung/turnier/turnierleitung_tischmeldung.cpp).
    // The secret of the tables' links, made on first use: true when made now (save the file then).
    bool tischgeheimnis_anlegen();
    const Tischmeldedaten& tischmeldedaten() const { return d_.tischmeldung; }
    // The part of team's link after /tisch/; none while the tournament has no secret.
    std::optional<std::string> tischlink(int r, int t, Team team) const;
    Tischstand tischstand(int r, int t) const;
    // A team's report for table t of round r, checked by the rule of ergebnis_eintragen; the
    // same numbers from both teams go in through ergebnis_eintragen (at once, or with
    // bestaetigte_uebernehmen when the tournament waits for the desk or the score is unusual).
    Meldeergebnis tisch_melden(int r, int t, Team team, std::int32_t a, std::int32_t b);
    Antwort bestaetigte_uebernehmen();
    Antwort tischmeldung_sofort_setzen(bool sofort);

    // Check-in at the door (leitung/turnier/turnierleitung_anmeldung.cpp). Before round 1 the
    // players who are not here take no part; the door page ticks them off.
    const Anmeldung& anmeldung() const { return d_.anmeldung; }
    Antwort anmeldung_oeffnen(bool offen);
    // Before round 1: every player registered, none here yet, the door open.
    Antwort alle_zur_anmeldung();
    // The players the door page offers for a search: registered, not here and not waiting, whose
    // name the search finds as the phones search (from anmeldung_suche_ab letters, at most
    // anmeldung_treffer, in number order).
    std::vector<const Teilnehmer*> anmeldung_suchen(std::string_view suche) const;
    // A check-in from the door: a registered player (wunsch.nr) is here at once before round 1,
    // waits for the desk after it; a new one (nr 0) always waits. Changes no result and no round.
    Resultat<Anmeldestand> anmelden(const Anmeldewunsch& wunsch);
    // The desk takes the i-th waiting one in (a late entry, or back with his number) or refuses him.
    Antwort wunsch_annehmen(std::size_t i);
    Antwort wunsch_ablehnen(std::size_t i);
    // Before round 1: players here, players registered and missing.
    int anwesend() const;
    int fehlend() const;

    // The entry fees (leitung/turnier/turnierleitung_kasse.cpp).
    const Kasse& kasse() const { return d_.kasse; }
    // 0 to max_betrag each; mitglieder: the reduced fee for players with a member number.
    Antwort startgeld_setzen(Cent startgeld, std::optional<Cent> mitglieder);
    // Paid or not for these numbers, all or none.
    Antwort bezahlt_setzen(const std::vector<int>& nummern, bool bezahlt);
    bool hat_bezahlt(int nr) const;
    Cent startgeld_von(const Teilnehmer& t) const;
    // Over the players who take part in the next round or took part in one.
    Kassenstand kassenstand() const;
    // The history (leitung/turnier/verlauf.h), written by the one step runner alone.
    const std::vector<Verlaufseintrag>& verlauf() const { return d_.verlauf; }
    // e with the next number at the end; the oldest dropped beyond max_verlauf, and the patches of
    // those beyond rueckgaengig_tiefe.
    void verlauf_fortschreiben(Verlaufseintrag e);
    // The history of another state of this tournament, kept when a step puts that state in place.
    void verlauf_uebernehmen(std::vector<Verlaufseintrag> verlauf) { d_.verlauf = std::move(verlauf); }
    void vormerken(Vormerkung v) { vormerkung_ = std::move(v); }
    std::optional<Vormerkung> vormerkung_nehmen() { return std::exchange(vormerkung_, std::nullopt); }

private:
    explicit Turnierleitung(Turnierdaten daten);  // data that turnierdaten_pruefen accepts
    Tischmeldung* tischmeldung_von(int r, int t);
    void tischmeldungen_verwerfen(int r, int t);  // the reports of table t, once the desk took its result back
    Turnierdaten d_;
    std::optional<Vormerkung> vormerkung_;  // never saved: only between a step and its entry
};

// "Nr;Name;Betrag;bezahlt" for every player the cash box counts, and a line with the total and the
// amount paid; amounts with a decimal comma.
std::string kasse_als_csv(const Turnierleitung& tl);
// "Kasse: 20,00 € bezahlt, 30,00 € offen, 50,00 € gesamt"; empty without a fee.
std::string kasse_zeile(const Turnierleitung& tl);
// While the door is open: "31 da, 4 neu zu bestätigen, 9 fehlen" (no missing ones after round 1); else empty.
std::string anmeldung_zeile(const Turnierleitung& tl);

struct Neuanlage {
    std::optional<Turnierleitung> turnier;  // none: refused
    std::string fehler;
};

}  // namespace vemdo
