// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/tischmeldung/tischmeldung.h"

#include "leitung/tischmeldung/pruefsumme.h"


namespace vemdo {

namespace {

char team_zeichen(Team t) { return t == Team::a ? 'A' : 'B'; }

std::string mac_text(std::string_view geheimnis, const Tischlink& l) {
    // The separators keep the numbers apart: without them round 1, table 12 and round 11, table 2
    // would give the same message and share a MAC.
    const std::string nachricht = std::to_string(l.runde) + "|" + std::to_string(l.tisch) + "|" + team_zeichen(l.team);
    const Pruefsumme mac = hmac_sha256(geheimnis, nachricht);
    // Only the first link_mac_bytes of the 32 bytes go into the link, which keeps it short.
    return base32(mac.data(), link_mac_bytes);
}

// Takes 1 to max in plain digits. Refusing a leading zero rules out 0 itself and leaves each
// number one spelling; three digits at most cannot overflow n.
std::optional<int> zahl(std::string_view s, int max) {
    if (s.empty() || s.size() > 3 || s[0] == '0') return std::nullopt;
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n <= max ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

std::string meldestand_text(const Tischstand& s) {
    switch (s.stand) {
    case Meldestand::offen: return "offen";
    // With one report in, the team that has not reported is the one waited for.
    case Meldestand::gemeldet: return s.von_a ? "gemeldet, wartet auf Team B" : "gemeldet, wartet auf Team A";
    case Meldestand::bestaetigt: return "bestätigt";
    case Meldestand::widerspruch: return "Widerspruch";
    case Meldestand::gespeichert: return "gespeichert";
    case Meldestand::von_hand: return "von der Turnierleitung eingetragen";
    }
    return "offen";
}

std::optional<std::string> neues_tischgeheimnis() {
    std::array<std::uint8_t, geheimnis_bytes> b{};
    if (!zufallsbytes(b)) return std::nullopt;
    return hex(b.data(), b.size());
}

// Accepts just the form that neues_tischgeheimnis produces; upper-case digits are refused.
bool tischgeheimnis_gueltig(std::string_view g) {
    if (g.size() != 2 * geheimnis_bytes) return false;
    for (char c : g)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string tischlink_text(std::string_view geheimnis, const Tischlink& l) {
    return std::to_string(l.runde) + "-" + std::to_string(l.tisch) + "-" + team_zeichen(l.team) + "-" + mac_text(geheimnis, l);
}

std::optional<Tischlink> tischlink_lesen(std::string_view geheimnis, std::string_view text) {
    // An empty secret means that no links exist yet, so none can match. The length cap bounds the
    // work on foreign input; a genuine link has at most 34 characters.
    if (geheimnis.empty() || text.size() > 64) return std::nullopt;
    std::array<std::string_view, 4> teile;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // The first three parts end at a hyphen, the fourth takes all that remains: "3-17-A-" and
        // the MAC. A surplus hyphen thus lands in the MAC part, where it cannot match, as base32
        // has none.
        const std::size_t strich = i + 1 < teile.size() ? text.find('-') : text.size();
        if (strich == std::string_view::npos) return std::nullopt;
        teile[i] = text.substr(0, strich);
        // After the last part there is no hyphen to skip, so the step is capped at what is left.
        text.remove_prefix(std::min(text.size(), strich + 1));
    }
    const auto r = zahl(teile[0], max_runden), t = zahl(teile[1], max_tische);
    if (!r || !t || (teile[2] != "A" && teile[2] != "B")) return std::nullopt;
    const Tischlink l{*r, *t, teile[2] == "A" ? Team::a : Team::b};
    // The MAC is recomputed from the parsed numbers, so changing the round, table or team in a
    // link makes it fail.
    if (!gleich_in_fester_zeit(teile[3], mac_text(geheimnis, l))) return std::nullopt;
    return l;
}

Tischstand tischstand_ermitteln(const Tischmeldung* m, const std::optional<Teammeldung>& ergebnis) {
    Tischstand s;
    s.ergebnis = ergebnis;
    if (m) {
        s.von_a = m->von_a;
        s.von_b = m->von_b;
    }
    // A result in the tournament outranks the reports, even contradictory ones.
    if (ergebnis) {
        // A missing report never equals ergebnis, which has a value here. If the result is later
        // changed to other numbers, the reports no longer match and the state becomes von_hand.
        const bool von_telefonen = m && m->uebernommen && m->von_a == ergebnis && m->von_b == ergebnis;
        s.stand = von_telefonen ? Meldestand::gespeichert : Meldestand::von_hand;
    } else if (s.von_a && s.von_b) {
        s.stand = *s.von_a == *s.von_b ? Meldestand::bestaetigt : Meldestand::widerspruch;
    } else if (s.von_a || s.von_b) {
        s.stand = Meldestand::gemeldet;
    }
    // With neither result nor reports, stand keeps its default, offen.
    return s;
}

}  // namespace vemdo
