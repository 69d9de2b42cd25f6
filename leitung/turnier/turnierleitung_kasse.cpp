// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/turnierleitung.h"

#include "text/maskierung.h"

#include <algorithm>
#include <set>

namespace vemdo {

namespace {

// Keeps the tournament's cash box: an entry fee, an optional second fee for members, and the
// numbers of the players who have paid. The setters check their input before they write to
// d_.kasse, while kassenstand() adds up the sums afresh from the participants at each call, so no
// total is stored that could go stale. The CSV and the one-line text take their totals from there.
// The list of paid numbers has to stay strictly ascending, because hat_bezahlt() searches it by
// halves.
bool betrag_gueltig(Cent c) { return c >= 0 && c <= max_betrag; }

// Whether the player counts for the cash box: here for the next round, or played one.
bool zahlt(const Teilnehmer& t, int naechste) { return t.nimmt_teil() && t.ab_runde <= naechste; }

}  // namespace

Resultat<void> kasse_pruefen(const Turnierdaten& d) {
    const Kasse& k = d.kasse;
    if (!betrag_gueltig(k.startgeld) || (k.mitglieder && !betrag_gueltig(*k.mitglieder)))
        return fehlschlag("kasse: ein Startgeld außerhalb von 0 bis " + betrag_text(max_betrag) + " €");
    for (std::size_t i = 0; i < k.bezahlt.size(); ++i) {
        const int nr = k.bezahlt[i];
        // The >= refuses duplicates as well as a wrong order: 3, 5, 5 fails at the second 5.
        if (i > 0 && k.bezahlt[i - 1] >= nr) return fehlschlag("kasse: bezahlt nicht aufsteigend");
        if (std::none_of(d.teilnehmer.begin(), d.teilnehmer.end(), [nr](const Teilnehmer& t) { return t.nr == nr; }))
            return fehlschlag("kasse: keinen Spieler mit der Nummer " + std::to_string(nr));
    }
    return {};
}

Antwort Turnierleitung::startgeld_setzen(Cent startgeld, std::optional<Cent> mitglieder) {
    const Datenwache wache(d_);
    if (!betrag_gueltig(startgeld) || (mitglieder && !betrag_gueltig(*mitglieder)))
        return Antwort::abgelehnt("Ein Startgeld liegt zwischen 0,00 und " + betrag_text(max_betrag) + " €.");
    d_.kasse.startgeld = startgeld;
    // An empty mitglieder removes the members' fee, and startgeld_von() then gives everyone the
    // ordinary one.
    d_.kasse.mitglieder = mitglieder;
    std::string text = "Startgeld: " + betrag_text(startgeld) + " €";
    if (mitglieder) text += ", für Mitglieder " + betrag_text(*mitglieder) + " €";
    return Antwort::ok(text);
}

Antwort Turnierleitung::bezahlt_setzen(const std::vector<int>& nummern, bool bezahlt) {
    const Datenwache wache(d_);
    // All numbers are checked before the first change, so a single unknown one refuses the whole
    // list.
    for (const int nr : nummern)
        if (!teilnehmer_nr(nr)) return Antwort::abgelehnt("Es gibt keinen Spieler mit der Nummer " + std::to_string(nr) + ".");
    // The set sorts and drops duplicates: 2, 7 paid and 5, 2 added gives 2, 5, 7.
    std::set<int> neu(d_.kasse.bezahlt.begin(), d_.kasse.bezahlt.end());
    for (const int nr : nummern) {
        if (bezahlt) neu.insert(nr);
        else neu.erase(nr);
    }
    d_.kasse.bezahlt.assign(neu.begin(), neu.end());
    const Kassenstand k = kassenstand();
    return Antwort::ok("Kasse: " + betrag_text(k.bezahlt) + " € bezahlt, " + betrag_text(k.offen) + " € offen.");
}

bool Turnierleitung::hat_bezahlt(int nr) const { return std::binary_search(d_.kasse.bezahlt.begin(), d_.kasse.bezahlt.end(), nr); }

Cent Turnierleitung::startgeld_von(const Teilnehmer& t) const {
    // The members' fee is tested for being set, not for its value, so members can be let in for 0.
    return !t.mitglied.empty() && d_.kasse.mitglieder ? *d_.kasse.mitglieder : d_.kasse.startgeld;
}

Kassenstand Turnierleitung::kassenstand() const {
    Kassenstand k;
    // With 3 rounds drawn this is 4: a player who joins in round 4 owes already, one who joins in
    // round 5 not yet.
    const int naechste = d_.gezogene_runden + 1;
    for (const Teilnehmer& t : d_.teilnehmer) {
        const bool bezahlt = hat_bezahlt(t.nr);
        // Whoever paid counts even when he left; whoever takes no part owes nothing.
        if (!bezahlt && !zahlt(t, naechste)) continue;
        const Cent betrag = startgeld_von(t);
        k.gesamt += betrag;
        if (bezahlt) {
            k.bezahlt += betrag;
            ++k.zahler;
        } else {
            k.offen += betrag;
            ++k.offene;
        }
    }
    return k;
}

std::string kasse_als_csv(const Turnierleitung& tl) {
    std::string s = csv_zeile({"Nr", "Name", "Betrag", "bezahlt"});
    const int naechste = tl.gezogene_runden() + 1;
    for (const Teilnehmer& t : tl.teilnehmer()) {
        const bool bezahlt = tl.hat_bezahlt(t.nr);
        // The same choice as in kassenstand(), so that the rows add up to the sum line.
        if (!bezahlt && !zahlt(t, naechste)) continue;
        s += csv_zeile({std::to_string(t.nr), t.name, betrag_text(tl.startgeld_von(t)), bezahlt ? "ja" : "nein"});
    }
    const Kassenstand k = tl.kassenstand();
    return s + csv_zeile({"", "Summe", betrag_text(k.gesamt), betrag_text(k.bezahlt)});
}

std::string kasse_zeile(const Turnierleitung& tl) {
    // A members' fee that is set, even to 0, is enough for the line to appear.
    if (tl.kasse().startgeld == 0 && !tl.kasse().mitglieder) return {};
    const Kassenstand k = tl.kassenstand();
    return "Kasse: " + betrag_text(k.bezahlt) + " € bezahlt, " + betrag_text(k.offen) + " € offen, " + betrag_text(k.gesamt) + " € gesamt";
}

}  // namespace vemdo
