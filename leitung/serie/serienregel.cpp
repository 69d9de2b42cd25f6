// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/serie/serienregel.h"

#include "core/zahl_lesen.h"

namespace vemdo {

namespace {

// Translates the season's rule between its spelled form and Serienregel, and words it for
// documents. zaehlweise_lesen and punkte_lesen each fill their own half of the rule, and only once
// the text is accepted, so a failure leaves r as it was. Both check their numbers with ganzzahl,
// whose limit of nine digits stays within a 32-bit int. zaehlweise_text and punkte_text write what
// these two read, so a new kind must be added on both sides.
std::optional<int> ganzzahl(std::string_view text, int min, int max) {
    // Decimal digits only: a season file is read by people, "0x10" evenings would surprise.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto z = zahl_lesen(text);
    if (!z || *z < min || *z > max) return std::nullopt;
    return *z;
}

// text must start with vorne; the caller has checked that.
std::string nach_doppelpunkt(std::string_view text, std::string_view vorne) {
    return std::string(text.substr(vorne.size()));
}

}  // namespace

Resultat<void> zaehlweise_lesen(std::string_view text, Serienregel& r, std::string_view was) {
    // Built up front because both refusals below return the same message.
    const std::string fehler = std::string(was) + " erwartet summe, beste:N (N von 1 bis " + std::to_string(max_beste) +
                               ") oder schnitt:MIN (MIN von 1 bis " + std::to_string(max_beste) + "), nicht „" + std::string(text) + "“";
    if (text == "summe") {
        r.zaehlweise = Zaehlweise::summe;
        // Reset so that two rules with "summe" compare equal, whatever N stood there before.
        r.anzahl = 0;
        return {};
    }
    // "beste:5" loses its prefix and gives beste with 5; "beste:" and "beste:0" are refused.
    for (const auto& [vorne, art] : {std::pair{std::string_view("beste:"), Zaehlweise::beste}, std::pair{std::string_view("schnitt:"), Zaehlweise::schnitt}}) {
        if (!text.starts_with(vorne)) continue;
        const auto n = ganzzahl(nach_doppelpunkt(text, vorne), 1, max_beste);
        if (!n) return fehlschlag(fehler);
        r.zaehlweise = art;
        r.anzahl = *n;
        return {};
    }
    return fehlschlag(fehler);
}

Resultat<void> punkte_lesen(std::string_view text, Serienregel& r, std::string_view was) {
    const std::string fehler = std::string(was) + " erwartet sieg, spiel oder platz:P1,P2,… (ganze Zahlen von 0 bis " +
                               std::to_string(max_platzpunkte) + "), nicht „" + std::string(text) + "“";
    if (text == "sieg" || text == "spiel") {
        r.punkte = text == "sieg" ? Abendpunkte::sieg : Abendpunkte::spiel;
        // punkte_text does not write the list for these kinds, so a leftover one would make the
        // rule differ from itself after saving and reading.
        r.platzpunkte.clear();
        return {};
    }
    if (!text.starts_with("platz:")) return fehlschlag(fehler);
    std::vector<int> liste;
    // 6 is the length of "platz:".
    std::string_view rest = text.substr(6);
    while (true) {
        const std::size_t komma = rest.find(',');
        // For the last number komma is npos and substr runs to the end. "20,18" gives 20, then 18;
        // an empty piece, as in "20,,18" or after a final comma, is refused, so an accepted list
        // has at least one number.
        const auto p = ganzzahl(rest.substr(0, komma), 0, max_platzpunkte);
        // Tested before adding, so the list holds at most 1000 places.
        if (!p || liste.size() >= 1000) return fehlschlag(fehler);
        liste.push_back(*p);
        if (komma == std::string_view::npos) break;
        rest.remove_prefix(komma + 1);
    }
    // r changes only here, after the whole list has been read.
    r.punkte = Abendpunkte::platz;
    r.platzpunkte = std::move(liste);
    return {};
}

std::string zaehlweise_text(const Serienregel& r) {
    switch (r.zaehlweise) {
    case Zaehlweise::summe: return "summe";
    case Zaehlweise::beste: return "beste:" + std::to_string(r.anzahl);
    case Zaehlweise::schnitt: return "schnitt:" + std::to_string(r.anzahl);
    }
    // Reached only by a value outside the three named ones.
    return "summe";
}

std::string punkte_text(const Serienregel& r) {
    if (r.punkte == Abendpunkte::sieg) return "sieg";
    if (r.punkte == Abendpunkte::spiel) return "spiel";
    // Only platz is left here; the list is written without blanks, as ganzzahl would refuse them
    // on reading.
    std::string s = "platz:";
    for (std::size_t i = 0; i < r.platzpunkte.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(r.platzpunkte[i]);
    }
    return s;
}

std::string regel_beschreibung(const Serienregel& r) {
    std::string s;
    switch (r.zaehlweise) {
    case Zaehlweise::summe: s = "Summe aller Abende"; break;
    case Zaehlweise::beste: s = "die besten " + std::to_string(r.anzahl) + " Abende zählen"; break;
    case Zaehlweise::schnitt: s = "Schnitt der gespielten Abende, gewertet ab " + std::to_string(r.anzahl) + " Abenden"; break;
    }
    if (r.punkte == Abendpunkte::sieg) return s + ", Siegpunkte";
    if (r.punkte == Abendpunkte::spiel) return s + ", Spielpunkte";
    std::string liste;
    // Seven or more values show the first six and then "…", so a long list does not swamp the
    // sentence.
    constexpr std::size_t gezeigt = 6;
    for (std::size_t i = 0; i < r.platzpunkte.size() && i < gezeigt; ++i) {
        if (i) liste += ", ";
        liste += std::to_string(r.platzpunkte[i]);
    }
    if (r.platzpunkte.size() > gezeigt) liste += ", …";
    return s + ", Punkte nach Platz (" + liste + ")";
}

}  // namespace vemdo
