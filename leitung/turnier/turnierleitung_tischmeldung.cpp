// SPDX-License-Identifier: GPL-3.0-or-later
// The tables' reports, as an operation of the tournament like any other.
#include "leitung/turnier/turnierleitung.h"

#include <algorithm>

namespace vemdo {

namespace {

// Collects the scores the two teams of a table report and turns matching ones into the table's
// result. tisch_melden() checks the round, the state of the table and the score, then files the
// report; if both teams agree, it enters the result at once or leaves it for
// bestaetigte_uebernehmen(), depending on sofort and on how unusual the score is. Reports are held
// for one round at a time in d_.tischmeldung and count only while the table's seating is the one
// they were made for. tischlink() gives no link until a valid secret is stored there.
std::string t_text(int n) { return std::to_string(n); }

std::optional<Teammeldung> tisch_ergebnis(const Tischbelegung& t) {
    if (!t.ergebnis) return std::nullopt;
    return Teammeldung{t.ergebnis->a, t.ergebnis->b};
}

}  // namespace

// True only when a new secret was stored; false covers both a valid one already there, which is
// kept, and a failure to make one.
bool Turnierleitung::tischgeheimnis_anlegen() {
    if (tischgeheimnis_gueltig(d_.tischmeldung.geheimnis)) return false;
    auto geheimnis = neues_tischgeheimnis();
    if (!geheimnis) return false;  // stays without links; the callers ask tischmeldedaten()
    d_.tischmeldung.geheimnis = std::move(*geheimnis);
    return true;
}

std::optional<std::string> Turnierleitung::tischlink(int r, int t, Team team) const {
    if (!tischgeheimnis_gueltig(d_.tischmeldung.geheimnis)) return std::nullopt;
    return tischlink_text(d_.tischmeldung.geheimnis, {r, t, team});
}

// The pointer leads into m.tische, so it must not be kept across an insertion or removal there.
Tischmeldung* Turnierleitung::tischmeldung_von(int r, int t) {
    Tischmeldedaten& m = d_.tischmeldung;
    if (m.runde != r || r < 1 || r > d_.gezogene_runden) return nullptr;
    const auto& tische = d_.runden[static_cast<std::size_t>(r - 1)].tische;
    if (t < 1 || t > static_cast<int>(tische.size())) return nullptr;
    // A report made under another seating is treated as none, since its teams are no longer the
    // ones at the table.
    for (Tischmeldung& x : m.tische)
        if (x.tisch == t) return x.sitze == tische[static_cast<std::size_t>(t - 1)].sitze ? &x : nullptr;
    return nullptr;
}

void Turnierleitung::tischmeldungen_verwerfen(int r, int t) {
    Tischmeldedaten& m = d_.tischmeldung;
    if (m.runde != r) return;
    std::erase_if(m.tische, [t](const Tischmeldung& x) { return x.tisch == t; });
}

Tischstand Turnierleitung::tischstand(int r, int t) const {
    if (r < 1 || r > d_.gezogene_runden) return {};
    const auto& tische = d_.runden[static_cast<std::size_t>(r - 1)].tische;
    if (t < 1 || t > static_cast<int>(tische.size())) return {};
    // The cast only saves a second, const lookup: tischmeldung_von() changes nothing itself, and
    // the pointer is const again here.
    const Tischmeldung* m = const_cast<Turnierleitung*>(this)->tischmeldung_von(r, t);
    return tischstand_ermitteln(m, tisch_ergebnis(tische[static_cast<std::size_t>(t - 1)]));
}

Meldeergebnis Turnierleitung::tisch_melden(int r, int t, Team team, std::int32_t a, std::int32_t b) {
    const Datenwache wache(d_);
    const int k = d_.gezogene_runden;
    if (r < 1 || r > k || t < 1 || t > static_cast<int>(d_.runden[static_cast<std::size_t>(r - 1)].tische.size()))
        return {Meldeantwort::unbekannt, "Runde " + t_text(r) + " hat keinen Tisch " + t_text(t) + ".", {}, false};
    // The state before the report goes back with each refusal below, so the caller can show it
    // without asking again.
    const Tischstand vorher = tischstand(r, t);
    // With 5 rounds drawn, only round 5 still takes reports.
    if (r < k) return {Meldeantwort::abgeschlossen, "Runde " + t_text(r) + " ist abgeschlossen; das Ergebnis ändert nur noch die Turnierleitung.", vorher, false};
    if (vorher.stand == Meldestand::von_hand || vorher.stand == Meldestand::gespeichert)
        return {Meldeantwort::abgeschlossen, "Das Ergebnis steht fest (" + meldestand_text(vorher) + ").", vorher, false};
    if (a == kein_resultat && b == kein_resultat)
        return {Meldeantwort::abgelehnt, "Bitte die Summen beider Teams eintragen.", vorher, false};
    // The rule of the desk's entry, without a copy of the tournament.
    if (const Antwort x = ergebnis_pruefen(r, t, a, b); !x) return {Meldeantwort::abgelehnt, x.meldung, vorher, false};

    Tischmeldedaten& m = d_.tischmeldung;
    // The first report accepted for a new round empties the list but keeps the secret and the
    // sofort setting. It stands after the checks so that a refused report does not discard the
    // older ones.
    if (m.runde != r) m = Tischmeldedaten{m.geheimnis, m.sofort, r, {}};
    const auto& sitze = d_.runden[static_cast<std::size_t>(r - 1)].tische[static_cast<std::size_t>(t - 1)].sitze;
    // Keeps the list ascending by table: with entries for 1 and 4, a report from table 3 goes in
    // before 4.
    auto it = std::find_if(m.tische.begin(), m.tische.end(), [t](const Tischmeldung& x) { return x.tisch >= t; });
    if (it == m.tische.end() || it->tisch != t) it = m.tische.insert(it, Tischmeldung{t, sitze, {}, {}, false});
    // After a change of seats both teams' old reports go, not just the one being replaced.
    if (it->sitze != sitze) *it = Tischmeldung{t, sitze, {}, {}, false};
    // One of the two sides is filled with this, so the comparison below can never match two empty
    // reports.
    const Teammeldung neu{a, b};
    (team == Team::a ? it->von_a : it->von_b) = neu;
    // A score far beyond the usual ones never goes in unseen: it waits, confirmed, for the desk.
    if (m.sofort && it->von_a == it->von_b && !ergebnis_ungewoehnlich(r, t, a, b)) {
        // The last field is true although the entry was refused, because the report itself has
        // already been filed.
        if (const Antwort x = ergebnis_eintragen(r, t, a, b); !x) return {Meldeantwort::abgelehnt, x.meldung, vorher, true};
        it->uebernommen = true;
    }
    const Tischstand nachher = tischstand(r, t);
    return {Meldeantwort::angenommen, meldestand_text(nachher), nachher, true};
}

Antwort Turnierleitung::bestaetigte_uebernehmen() {
    const Datenwache wache(d_);
    const int r = d_.gezogene_runden;
    if (r == 0 || d_.tischmeldung.runde != r) return Antwort::ok("Keine bestätigten Ergebnisse.");
    // All of them or none: each goes in on a copy first.
    Turnierleitung neu = *this;
    int n = 0;
    for (Tischmeldung& x : neu.d_.tischmeldung.tische) {
        if (neu.tischstand(r, x.tisch).stand != Meldestand::bestaetigt) continue;
        // The first refusal ends the whole takeover: the copy is dropped with the results entered
        // so far, and this tournament stays as it was.
        if (const Antwort a = neu.ergebnis_eintragen(r, x.tisch, x.von_a->a, x.von_a->b); !a) return a;
        x.uebernommen = true;
        ++n;
    }
    if (n == 0) return Antwort::ok("Keine bestätigten Ergebnisse.");
    *this = std::move(neu);
    return Antwort::ok(n == 1 ? "1 bestätigtes Ergebnis übernommen." : t_text(n) + " bestätigte Ergebnisse übernommen.");
}

Antwort Turnierleitung::tischmeldung_sofort_setzen(bool sofort) {
    const Datenwache wache(d_);
    // Switching this on enters nothing by itself; results already confirmed still wait for
    // bestaetigte_uebernehmen() or a further report.
    d_.tischmeldung.sofort = sofort;
    return Antwort::ok();
}

}  // namespace vemdo
