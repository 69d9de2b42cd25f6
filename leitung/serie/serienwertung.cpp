// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/serie/serienwertung.h"

#include "leitung/export/tabellen_export.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "leitung/datei/turnierdatei.h"
#include "text/faltung.h"
#include "wertung/rangliste.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

namespace vemdo {

namespace {

// Points are compared in millionths, so that shared place points compare exactly.
constexpr double schluessel_skala = 1e6;
// Turns the evenings of a season into its ranking. abende_laden makes an Abend of each tournament
// file, with a reason in fehler where it cannot be used. serie_werten joins the entries into
// players: first by member number or by name and club, then entries without a number to the one
// member of that name, last by the organiser's groups. It fills a row for each player, which
// zaehlen adds up and ordnen places. Entries are handled as positions in one list running evening
// by evening.
std::int64_t ganz(double x) { return std::llround(x * schluessel_skala); }

std::string dateiname(const std::string& datei) { return std::filesystem::path(datei).filename().string(); }

// Joins entries into players; a join that would put a player twice into one evening is refused.
class Spielerbildung {
public:
    // Each entry starts as a player of its own with one evening. abend_von_ must stay declared
    // before the other two members: they are initialised in that order and take their size from
    // it, while the parameter has already been moved from.
    explicit Spielerbildung(std::vector<int> abend_von) : abend_von_(std::move(abend_von)), wurzel_(abend_von_.size()), abende_(abend_von_.size()) {
        std::iota(wurzel_.begin(), wurzel_.end(), 0);
        for (std::size_t i = 0; i < abend_von_.size(); ++i) abende_[i] = {abend_von_[i]};
    }
    // Follows the links to the entry that points to itself. On the way each visited entry is
    // hooked to the one two steps up, which shortens later look-ups: with 3 to 2 to 1 to 0, asking
    // for 3 leaves 3 pointing to 1.
    int wurzel(int i) {
        while (wurzel_[static_cast<std::size_t>(i)] != i) i = wurzel_[static_cast<std::size_t>(i)] = wurzel_[static_cast<std::size_t>(wurzel_[static_cast<std::size_t>(i)])];
        return i;
    }
    // The evening both already play in, or -1 when joined.
    int verbinden(int a, int b) {
        // Only the root of a player holds his evenings, so both positions are replaced by their
        // roots first.
        a = wurzel(a);
        b = wurzel(b);
        if (a == b) return -1;
        auto& x = abende_[static_cast<std::size_t>(a)];
        auto& y = abende_[static_cast<std::size_t>(b)];
        std::vector<int> gemeinsam;
        // Needs both lists sorted. They start with one evening each, and the merge below keeps the
        // order.
        std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(gemeinsam));
        // The join is refused and nothing has changed; the result is the earliest shared evening,
        // counted from 0.
        if (!gemeinsam.empty()) return gemeinsam.front();
        std::vector<int> vereint;
        // With no evening in common, the merged list holds each evening once.
        std::merge(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(vereint));
        if (a > b) std::swap(a, b);  // the earlier entry leads, so that the order does not depend on the joins
        wurzel_[static_cast<std::size_t>(b)] = a;
        // vereint was built before the swap, so it does not matter which of the two now leads.
        abende_[static_cast<std::size_t>(a)] = std::move(vereint);
        abende_[static_cast<std::size_t>(b)].clear();
        return -1;
    }

private:
    std::vector<int> abend_von_;
    // An entry that points to itself is a root; any other points to an earlier entry of the same
    // player.
    std::vector<int> wurzel_;
    // Sorted evenings of a player, kept up to date at his root only.
    std::vector<std::vector<int>> abende_;
};

// The members of one name and club: their numbers, and the first entry with a number.
struct Namensmitglied {
    // Folded by namensschluessel, so that spellings which fold alike count as one number.
    std::set<std::string> nummern;
    // Position in the list of entries; -1 until a number has been seen.
    int eintrag = -1;
};

// An entry with the index of its evening, from 0. The pointer leads into the evenings given to
// serie_werten and is valid only as long as they are.
struct Eintragsort {
    int abend;
    const Abendeintrag* eintrag;
};

// Adds up the points of all places the tied players cover and divides them evenly; places beyond
// the list add 0. With the list 20, 18, 16, two players sharing place 3 get (16 + 0) / 2 = 8 each.
// gleichauf must be at least 1.
double platzpunkte(const Serienregel& r, int platz, int gleichauf) {
    double summe = 0;
    for (int p = platz; p < platz + gleichauf; ++p)
        if (p >= 1 && static_cast<std::size_t>(p) <= r.platzpunkte.size()) summe += r.platzpunkte[static_cast<std::size_t>(p - 1)];
    return summe / gleichauf;
}

// Two players level on place 3 cover places 3 to 4, hence the minus 1.
std::string platzspanne(int platz, int gleichauf) { return wertung::platz_text(platz, platz + gleichauf - 1); }

// "Abend 2: Platz 3.–4. geteilt, je 15,5 Punkte ((16 + 15) / 2)" for each shared place.
void geteilte_plaetze_nennen(const Serienregel& r, const std::vector<Abend>& abende, std::vector<std::string>& hinweise) {
    for (std::size_t k = 0; k < abende.size(); ++k) {
        // Every player on a shared place carries the same platz; the set lets the first one write
        // the hint and skips the others of that evening.
        std::set<int> genannt;
        for (const Abendeintrag& e : abende[k].eintraege) {
            if (e.gleichauf < 2 || !genannt.insert(e.platz).second) continue;
            std::string rechnung;
            for (int p = e.platz; p < e.platz + e.gleichauf; ++p) {
                // A place beyond the list shows as 0, so that the sum in the text matches what
                // platzpunkte works out.
                const bool in_liste = static_cast<std::size_t>(p) <= r.platzpunkte.size();
                rechnung += (p > e.platz ? " + " : "") + std::to_string(in_liste ? r.platzpunkte[static_cast<std::size_t>(p - 1)] : 0);
            }
            hinweise.push_back("Abend " + std::to_string(k + 1) + ": Platz " + platzspanne(e.platz, e.gleichauf) + " geteilt, je " +
                               dezimal(platzpunkte(r, e.platz, e.gleichauf), 2) + " Punkte ((" + rechnung + ") / " +
                               std::to_string(e.gleichauf) + ")");
        }
    }
}

void zaehlen(const Serienregel& r, Serienzeile& z) {
    std::vector<std::size_t> gespielt;
    for (std::size_t k = 0; k < z.abende.size(); ++k)
        if (z.abende[k].gespielt) gespielt.push_back(k);
    // Taken before the cut below: it counts evenings played, not evenings that count.
    z.gespielt = static_cast<int>(gespielt.size());
    if (r.zaehlweise == Zaehlweise::beste) {
        // Higher points first; on equal points the earlier evening, so the cut never depends on chance.
        std::stable_sort(gespielt.begin(), gespielt.end(),
                         [&z](std::size_t a, std::size_t b) { return ganz(z.abende[a].punkte) > ganz(z.abende[b].punkte); });
        // With "beste:2" and 10, 12, 10 points the order is evening 2, 1, 3, so evenings 1 and 2
        // count. Someone with fewer evenings than N keeps them all.
        gespielt.resize(std::min(gespielt.size(), static_cast<std::size_t>(r.anzahl)));
    }
    double summe = 0, zweit = 0;
    for (const std::size_t k : gespielt) {
        Abendzelle& c = z.abende[k];
        c.zaehlt = true;
        summe += c.punkte;
        // The second value is the other kind of points: victory points when game points rank, game
        // points otherwise.
        zweit += static_cast<double>(r.punkte == Abendpunkte::spiel ? c.siegpunkte : c.spielpunkte);
        // Evenings dropped by the cut add no win.
        if (c.platz == 1) ++z.abendsiege;
    }
    // Nothing is cut for schnitt, so the sum covers every evening played; the test for 0 avoids a
    // division by zero.
    z.wertung = r.zaehlweise == Zaehlweise::schnitt && z.gespielt > 0 ? summe / z.gespielt : summe;
    z.zweitwert = zweit;
}

// Compared from left to right: rating, second value, evenings won. Sorting and shared places both
// use it, so players share a place exactly when the sort finds them level.
auto rangfolge(const Serienzeile& z) { return std::tuple(ganz(z.wertung), ganz(z.zweitwert), z.abendsiege); }

void ordnen(const Serienregel& r, std::vector<Serienzeile>& zeilen) {
    // Only schnitt has a minimum: under "schnitt:3" a player with two evenings is listed but not
    // ranked.
    const auto gewertet = [&r](const Serienzeile& z) { return r.zaehlweise != Zaehlweise::schnitt || z.gespielt >= r.anzahl; };
    // Level players in the order of the alphabetical lists, each name folded once.
    std::vector<std::pair<std::string, Serienzeile>> geordnet;
    geordnet.reserve(zeilen.size());
    // std::move only passes a reference here; the key is complete before the row is really moved.
    for (Serienzeile& z : zeilen) geordnet.emplace_back(sortierschluessel(z.name, false) + '\n' + z.verein, std::move(z));
    std::stable_sort(geordnet.begin(), geordnet.end(), [&](const auto& x, const auto& y) {
        const Serienzeile &a = x.second, &b = y.second;
        // Ranked players must all come first, because the places below are given to the first rows
        // by count.
        if (gewertet(a) != gewertet(b)) return gewertet(a);
        if (rangfolge(a) != rangfolge(b)) return rangfolge(a) > rangfolge(b);
        return x.first < y.first;
    });
    for (std::size_t i = 0; i < zeilen.size(); ++i) zeilen[i] = std::move(geordnet[i].second);
    // Places by the one rule of shared places, for the ranked ones at the front.
    const auto gewertete = static_cast<std::size_t>(std::count_if(zeilen.begin(), zeilen.end(), gewertet));
    const auto spannen = wertung::plaetze(gewertete, [&zeilen](std::size_t i, std::size_t j) { return rangfolge(zeilen[i]) == rangfolge(zeilen[j]); });
    // The rows behind the ranked ones get no place here.
    for (std::size_t i = 0; i < gewertete; ++i) {
        zeilen[i].platz = spannen[i].platz;
        zeilen[i].platz_bis = spannen[i].platz_bis;
    }
}

}  // namespace

// serie_werten builds the same key from the name and club it folded once.
std::string spielerschluessel(const std::string& name, const std::string& verein, const std::string& mitglied) {
    // The prefixes keep the two kinds of key apart, so a member number never meets a name spelled
    // like it. With a number, name and club do not matter.
    if (!mitglied.empty()) return "m\n" + namensschluessel(mitglied);
    return "n\n" + personenschluessel(name, verein);
}

// daten[k] must be the date of s.abende[k]. The evening goes before the first one that is later or
// has no date, so behind others of the same date; without a date of its own it goes to the end.
// Dates compare as text, which is right only when they are written year first with fixed widths.
void abend_einordnen(Seriendaten& s, const std::string& abend, const std::string& datum, const std::vector<std::string>& daten) {
    std::size_t i = s.abende.size();
    if (!datum.empty())
        for (std::size_t k = 0; k < daten.size() && k < s.abende.size(); ++k)
            if (daten[k].empty() || daten[k] > datum) {
                i = k;
                break;
            }
    s.abende.insert(s.abende.begin() + static_cast<std::ptrdiff_t>(i), abend);
}

Abend abend_aus_turnier(const std::string& datei, const Turnierleitung& tl) {
    Abend a;
    a.datei = datei;
    a.datum = tl.angaben().datum;
    a.turniertitel = tl.angaben().titel;
    const Rangliste r = turnier_rangliste(tl);
    // Without a counted round the evening carries only the reason and no entries.
    if (r.nach_runde == 0) {
        a.fehler = "hat noch keine Ergebnisse";
        return a;
    }
    // A full pass of its own, since the first player on a shared place already needs the final
    // count: places 1, 2, 2, 4 give 2 for both seconds.
    std::map<int, int> je_platz;
    for (const Ranglistenzeile& z : r.zeilen) ++je_platz[z.platz];
    for (const Ranglistenzeile& z : r.zeilen) {
        // The ranking row does not supply the member number here; an unknown participant gets an
        // empty one.
        const Teilnehmer* t = tl.teilnehmer_nr(z.nr);
        a.eintraege.push_back({z.nr, z.name, z.verein, t ? t->mitglied : std::string(), z.platz, je_platz[z.platz], z.siegpunkte, z.spielpunkte});
    }
    return a;
}

// Always returns an Abend, if need be with only the reason in it. datei stays as the season spells
// it, not as the opened path, because the references in verbunden and getrennt are matched against
// that spelling.
Abend abend_laden(const std::string& serienpfad, const std::string& datei) {
    const std::string pfad = abend_pfad(serienpfad, datei);
    std::error_code e;
    if (!std::filesystem::exists(pfad, e)) return {datei, std::string("fehlt"), {}};
    const GelesenesTurnier g = turnier_oeffnen(pfad);
    if (!g.turnier) return {datei, "ist nicht lesbar: " + g.fehler, {}};
    return abend_aus_turnier(datei, *g.turnier);
}

// Same length and order as s.abende, failed evenings included, so an index means the same evening
// in both.
std::vector<Abend> abende_laden(const Seriendaten& s, const std::string& serienpfad) {
    std::vector<Abend> a;
    a.reserve(s.abende.size());
    for (const std::string& d : s.abende) a.push_back(abend_laden(serienpfad, d));
    return a;
}

// abende should be what abende_laden gives for s. The three joining steps must keep their order:
// an earlier join can rule out a later one when both players turn up in the same evening.
Serienstand serie_werten(const Seriendaten& s, const std::vector<Abend>& abende) {
    Serienstand st;
    st.name = s.name;
    st.regel = s.regel;
    std::vector<Eintragsort> orte;
    std::vector<int> abend_von;
    std::map<Eintragsbezug, int> nach_bezug;
    for (std::size_t k = 0; k < abende.size(); ++k) {
        st.abende.push_back({abende[k].datei, "Abend " + std::to_string(k + 1), abende[k].datum, abende[k].fehler, abende[k].turniertitel});
        // The failed evening keeps its number, so the evenings after it are not renumbered.
        if (abende[k].fehler) st.hinweise.push_back("Abend " + std::to_string(k + 1) + " (" + dateiname(abende[k].datei) + ") " + *abende[k].fehler);
        for (const Abendeintrag& e : abende[k].eintraege) {
            // Lets the organiser's references be found by file and number; if the same pair came
            // twice, the first would stay.
            nach_bezug.emplace(Eintragsbezug{abende[k].datei, e.nr}, static_cast<int>(orte.size()));
            orte.push_back({static_cast<int>(k), &e});
            abend_von.push_back(static_cast<int>(k));
        }
    }
    Spielerbildung bildung(abend_von);
    const std::set<Eintragsbezug> getrennt(s.getrennt.begin(), s.getrennt.end());
    const auto bezug = [&](std::size_t i) { return Eintragsbezug{abende[static_cast<std::size_t>(orte[i].abend)].datei, orte[i].eintrag->nr}; };
    std::map<std::string, int> erster;
    std::map<std::string, Namensmitglied> mitglieder;       // by name and club: the members seen with them
    std::map<std::string, std::vector<int>> ohne_nummer;     // by name and club: the entries without a number
    for (std::size_t i = 0; i < orte.size(); ++i) {
        const Abendeintrag& e = *orte[i].eintrag;
        // Being in getrennt only switches off the automatic joins; the groups in verbunden further
        // down do not look at it.
        if (getrennt.count(bezug(i))) continue;
        const std::string person = personenschluessel(e.name, e.verein);  // folded once: a season holds thousands of entries
        // Remembers the first entry for each key; later ones with the same key are joined to it.
        const auto [it, neu] = erster.emplace(e.mitglied.empty() ? "n\n" + person : spielerschluessel(e.name, e.verein, e.mitglied),
                                              static_cast<int>(i));
        if (!neu) bildung.verbinden(it->second, static_cast<int>(i));  // two alike in one evening stay two
        if (e.mitglied.empty()) {
            ohne_nummer[person].push_back(static_cast<int>(i));
        } else {
            Namensmitglied& m = mitglieder[person];
            // Set with the first number only. A second, different number makes the size 2, and the
            // loop below then skips this name.
            if (m.nummern.insert(namensschluessel(e.mitglied)).second && m.nummern.size() == 1) m.eintrag = static_cast<int>(i);
        }
    }
    std::set<Eintragsbezug> bestaetigt;
    for (const auto& gruppe : s.verbunden) bestaetigt.insert(gruppe.begin(), gruppe.end());
    // Needs the loop above to be finished, since only then is it known how many member numbers go
    // with a name.
    for (const auto& [person, eintraege] : ohne_nummer) {
        const auto m = mitglieder.find(person);
        if (m == mitglieder.end() || m->second.nummern.size() != 1) continue;  // no member, or two of that name: not guessed
        // The front entry stands for those already joined to it by name and club, so one call
        // brings them all along.
        if (bildung.verbinden(m->second.eintrag, eintraege.front()) >= 0) continue;  // both play one evening: two people
        const Abendeintrag& e = *orte[static_cast<std::size_t>(m->second.eintrag)].eintrag;
        Namenszuordnung z{e.name, e.verein, e.mitglied, bezug(static_cast<std::size_t>(m->second.eintrag)), {}};
        bool schon = false;
        for (const int i : eintraege) {
            z.ohne_nummer.push_back(bezug(static_cast<std::size_t>(i)));
            schon = schon || bestaetigt.count(z.ohne_nummer.back());
        }
        // The join holds either way; it is reported only if none of these entries appears in a
        // group of the organiser.
        if (!schon) st.zuordnungen.push_back(std::move(z));
    }
    for (const auto& gruppe : s.verbunden) {
        // Every entry is joined to the first: a group of A, B, C makes A with B and A with C.
        for (std::size_t g = 1; g < gruppe.size(); ++g) {
            const auto a = nach_bezug.find(gruppe[0]), b = nach_bezug.find(gruppe[g]);
            if (a == nach_bezug.end() || b == nach_bezug.end()) continue;  // an evening missing or changed
            // k counts from 0, the text from 1.
            if (const int k = bildung.verbinden(a->second, b->second); k >= 0)
                st.hinweise.push_back("Nr. " + std::to_string(gruppe[0].nr) + " (" + dateiname(gruppe[0].abend) + ") und Nr. " +
                                      std::to_string(gruppe[g].nr) + " (" + dateiname(gruppe[g].abend) +
                                      ") bleiben getrennt: beide spielen an Abend " + std::to_string(k + 1));
        }
    }
    std::map<int, std::size_t> zeile_von;
    for (std::size_t i = 0; i < orte.size(); ++i) {
        // The size before adding is the index of the row about to be added, so rows arise in the
        // order of each player's first entry.
        const auto [it, neu] = zeile_von.emplace(bildung.wurzel(static_cast<int>(i)), st.zeilen.size());
        if (neu) {
            st.zeilen.emplace_back();
            // One cell for each evening, so that evenings not played keep their column.
            st.zeilen.back().abende.resize(abende.size());
        }
        Serienzeile& z = st.zeilen[it->second];
        const Abendeintrag& e = *orte[i].eintrag;
        z.name = e.name;  // the latest evening's spelling wins
        z.verein = e.verein;
        // A later entry without a number does not erase the one already known.
        if (!e.mitglied.empty()) z.mitglied = e.mitglied;
        z.eintraege.push_back({abende[static_cast<std::size_t>(orte[i].abend)].datei, e.nr});
        // verbinden never lets a player have two entries in one evening, so each cell is filled at
        // most once.
        Abendzelle& c = z.abende[static_cast<std::size_t>(orte[i].abend)];
        c.gespielt = true;
        c.platz = e.platz;
        c.gleichauf = e.gleichauf;
        c.siegpunkte = e.siegpunkte;
        c.spielpunkte = e.spielpunkte;
        c.punkte = s.regel.punkte == Abendpunkte::sieg    ? static_cast<double>(e.siegpunkte)
                   : s.regel.punkte == Abendpunkte::spiel ? static_cast<double>(e.spielpunkte)
                                                          : platzpunkte(s.regel, e.platz, e.gleichauf);
    }
    // zaehlen must come first, as ordnen sorts by the values it sets.
    for (Serienzeile& z : st.zeilen) zaehlen(s.regel, z);
    ordnen(s.regel, st.zeilen);
    // Only place points are split between level players, so only then is there a calculation to
    // show.
    if (s.regel.punkte == Abendpunkte::platz) geteilte_plaetze_nennen(s.regel, abende, st.hinweise);
    return st;
}

}  // namespace vemdo
