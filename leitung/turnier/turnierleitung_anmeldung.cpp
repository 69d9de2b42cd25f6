// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/turnierleitung.h"

#include "leitung/namen/text_pruefung.h"
#include "text/faltung.h"

#include <algorithm>

namespace vemdo {

namespace {

std::string wer(const std::string& name, const std::string& verein) { return verein.empty() ? name : name + ", " + verein; }

// Matches by roster number only. New players all wait with nr 0, so ask this only for a real
// number; duplicates among new ones are found by personenschluessel in anmelden.
bool wartet(const Anmeldung& a, int nr) {
    return std::any_of(a.wuensche.begin(), a.wuensche.end(), [nr](const Anmeldewunsch& w) { return w.nr == nr; });
}

}  // namespace

Resultat<void> anmeldung_pruefen(const Turnierdaten& d) {
    if (d.anmeldung.wuensche.size() > max_anmeldewuensche)
        return fehlschlag("anmeldung: mehr als " + std::to_string(max_anmeldewuensche) + " Wartende");
    for (const Anmeldewunsch& w : d.anmeldung.wuensche) {
        const std::string ort = "anmeldung: " + w.name + ": ";
        // nr 0 marks a new player, who has no roster entry yet; any other number must exist in the
        // roster, because accepting the wish acts on that entry.
        if (w.nr != 0 && std::none_of(d.teilnehmer.begin(), d.teilnehmer.end(), [&w](const Teilnehmer& t) { return t.nr == w.nr; }))
            return fehlschlag(ort + "keinen Spieler mit der Nummer " + std::to_string(w.nr));
        if (auto f = text_pruefen(w.name, "Name", false); !f.ok()) return fehlschlag(ort + f.meldung());
        if (auto f = text_pruefen(w.verein, "Verein", true); !f.ok()) return fehlschlag(ort + f.meldung());
    }
    return {};
}

// Only the flag changes: players already waiting stay in the list when the door closes, and the
// desk can still accept or refuse them.
Antwort Turnierleitung::anmeldung_oeffnen(bool offen) {
    const Datenwache wache(d_);
    d_.anmeldung.offen = offen;
    return Antwort::ok(offen ? "Die Anmeldung am Eingang ist offen." : "Die Anmeldung am Eingang ist geschlossen.");
}

Antwort Turnierleitung::alle_zur_anmeldung() {
    if (d_.gezogene_runden > 0) return Antwort::abgelehnt("Zur Anmeldung am Eingang stehen die Spieler nur vor Runde 1.");
    std::vector<int> alle;
    for (const Teilnehmer& t : d_.teilnehmer) alle.push_back(t.nr);
    // anwesenheit_setzen takes the numbers that stay away, so passing the whole roster means
    // nobody is here yet. If it refuses, the door is left as it was.
    if (Antwort a = anwesenheit_setzen(alle); !a) return a;
    return anmeldung_oeffnen(true);
}

// The pointers lead into d_.teilnehmer, so use them before the roster changes.
std::vector<const Teilnehmer*> Turnierleitung::anmeldung_suchen(std::string_view suche) const {
    std::vector<const Teilnehmer*> treffer;
    const Suchform s = suchform(suche);
    if (!d_.anmeldung.offen || s.ohne_punkte.size() < anmeldung_suche_ab) return treffer;
    const int naechste = d_.gezogene_runden + 1;
    for (const Teilnehmer& t : d_.teilnehmer) {
        if (treffer.size() == anmeldung_treffer) break;
        if (t.spielt_in(naechste) || wartet(d_.anmeldung, t.nr)) continue;
        // Before round 1 every absent player can be offered. Later only those who may come back
        // with their number are; anmelden makes the same check, so a hit is not turned away there
        // for that reason.
        if (naechste > 1 && !zurueckholen_pruefen(t.nr).ok()) continue;
        if (gefunden(s, suchform(t.name))) treffer.push_back(&t);
    }
    return treffer;
}

Resultat<Anmeldestand> Turnierleitung::anmelden(const Anmeldewunsch& w) {
    // Declared first, so that its destructor checks the data as it stands at whichever return is
    // taken.
    const Datenwache wache(d_);
    if (!d_.anmeldung.offen) return fehlschlag("Die Anmeldung am Eingang ist geschlossen; bitte bei der Turnierleitung melden.");
    const int naechste = d_.gezogene_runden + 1;
    if (w.nr != 0) {
        const Teilnehmer* t = teilnehmer_nr(w.nr);
        if (!t) return fehlschlag("Es gibt keinen Spieler mit der Nummer " + std::to_string(w.nr) + ".");
        if (t->spielt_in(naechste)) return fehlschlag(wer(t->name, t->verein) + " ist schon angemeldet.");
        if (wartet(d_.anmeldung, w.nr)) return fehlschlag(wer(t->name, t->verein) + " wartet schon auf die Turnierleitung.");
        if (naechste == 1) {
            // anwesenheit_setzen replaces the whole list of absences, so it gets the current one
            // less this player: with 3, 5 and 8 absent, a check-in of 5 passes 3 and 8.
            std::vector<int> fehlt = abwesend_in_runde_1();
            std::erase(fehlt, w.nr);
            if (Antwort a = anwesenheit_setzen(fehlt); !a) return fehlschlag(a.meldung);
            return Anmeldestand::angemeldet;
        }
        if (auto f = zurueckholen_pruefen(w.nr); !f.ok()) return fehlschlag(f.meldung());
        if (d_.anmeldung.wuensche.size() >= max_anmeldewuensche) return fehlschlag("Es warten schon zu viele auf die Turnierleitung.");
        // Name and club come from the roster, not from the request, so the desk sees the
        // registered player.
        d_.anmeldung.wuensche.push_back({w.nr, t->name, t->verein});
        return Anmeldestand::wartet;
    }
    // Trimmed before the checks, so that the comparison and the stored wish use the same text.
    const std::string name(beschnitten(w.name)), verein(beschnitten(w.verein));
    if (auto f = nachmelden_pruefen(name, verein); !f.ok()) {
        // If the same person is in the roster but not in the next round, the answer points to the
        // search, which leads to a check-in under the existing number.
        if (const Teilnehmer* t = gleiche_person(name, verein); t && !t->spielt_in(naechste))
            return fehlschlag(wer(t->name, t->verein) + " steht schon in der Liste: bitte oben nach dem Namen suchen.");
        return fehlschlag(f.meldung());
    }
    // Waiting players who are new are not in the roster, so the check above cannot notice a second
    // request from one of them.
    const std::string schluessel = personenschluessel(name, verein);
    for (const Anmeldewunsch& x : d_.anmeldung.wuensche)
        if (personenschluessel(x.name, x.verein) == schluessel) return fehlschlag(wer(x.name, x.verein) + " wartet schon auf die Turnierleitung.");
    // Tested before adding, so the list grows to at most max_anmeldewuensche, the size
    // anmeldung_pruefen still accepts.
    if (d_.anmeldung.wuensche.size() >= max_anmeldewuensche) return fehlschlag("Es warten schon zu viele auf die Turnierleitung.");
    d_.anmeldung.wuensche.push_back({0, name, verein});
    return Anmeldestand::wartet;
}

Antwort Turnierleitung::wunsch_annehmen(std::size_t i) {
    const Datenwache wache(d_);
    if (i >= d_.anmeldung.wuensche.size()) return Antwort::abgelehnt("Niemand wartet an dieser Stelle auf die Turnierleitung.");
    const Anmeldewunsch w = d_.anmeldung.wuensche[i];
    Antwort a;
    if (w.nr == 0) {
        a = nachmelden(w.name, w.verein);
    } else if (d_.gezogene_runden == 0) {
        std::vector<int> fehlt = abwesend_in_runde_1();
        std::erase(fehlt, w.nr);
        a = anwesenheit_setzen(fehlt);
    } else {
        a = zurueckholen(w.nr);
    }
    // A refused wish keeps its place and can be tried again. Removal shifts the later ones: of
    // three waiting, taking index 1 moves the last from 2 to 1, so an index read earlier may mean
    // somebody else.
    if (a) d_.anmeldung.wuensche.erase(d_.anmeldung.wuensche.begin() + static_cast<std::ptrdiff_t>(i));
    return a;
}

Antwort Turnierleitung::wunsch_ablehnen(std::size_t i) {
    const Datenwache wache(d_);
    if (i >= d_.anmeldung.wuensche.size()) return Antwort::abgelehnt("Niemand wartet an dieser Stelle auf die Turnierleitung.");
    // A copy, because the answer names the player after the entry is erased.
    const Anmeldewunsch w = d_.anmeldung.wuensche[i];
    d_.anmeldung.wuensche.erase(d_.anmeldung.wuensche.begin() + static_cast<std::ptrdiff_t>(i));
    return Antwort::ok(wer(w.name, w.verein) + " ist nicht angenommen.");
}

// Counts who plays the next round, so after two drawn rounds a player withdrawn from round 3 on is
// no longer included.
int Turnierleitung::anwesend() const {
    const int r = d_.gezogene_runden + 1;
    return static_cast<int>(std::count_if(d_.teilnehmer.begin(), d_.teilnehmer.end(), [r](const Teilnehmer& t) { return t.spielt_in(r); }));
}

// Once a round is drawn, nobody counts as missing. Before that, 40 registered with 31 here gives
// 9.
int Turnierleitung::fehlend() const {
    if (d_.gezogene_runden > 0) return 0;
    return static_cast<int>(d_.teilnehmer.size()) - anwesend();
}

std::string anmeldung_zeile(const Turnierleitung& tl) {
    if (!tl.anmeldung().offen) return {};
    // The second number is the whole waiting list, including registered players who want to come
    // back.
    std::string s = std::to_string(tl.anwesend()) + " da, " + std::to_string(tl.anmeldung().wuensche.size()) + " neu zu bestätigen";
    if (tl.gezogene_runden() == 0) s += ", " + std::to_string(tl.fehlend()) + " fehlen";
    return s;
}

}  // namespace vemdo
