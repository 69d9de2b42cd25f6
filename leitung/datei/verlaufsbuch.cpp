// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/verlaufsbuch.h"

#include "leitung/datei/turnierdatei.h"
#include "leitung/turnier/schrittbild.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <set>

namespace vemdo {

namespace {

using json = nlohmann::json;

// Compared with the step names in the history by haengt_ab, so it must be spelled as draws are
// recorded there. Otherwise later rounds would no longer count as depending on a draw.
const std::string auslosung = "Auslosung";
// What a draw reads: a step that changed any of these comes before the rounds drawn after it.
constexpr std::string_view fuer_die_auslosung[] = {"/runden", "/spieler", "/wertung", "/vereine_trennen", "/gezogene_runden",
                                                  "/zufall_gezogen"};

// Parsed into the sorting json type, so the order of keys in the text has no effect on comparisons
// and patches. They work on the document as saved, so anything not written to the file is
// invisible to them.
json tournament_json(const Turnierleitung& tl) { return json::parse(turnier_ohne_verlauf_text(tl)); }

// Compact, with umlauts left as they are. Invalid UTF-8 is replaced by the replacement character;
// with the default handler dump would throw.
std::string patch_text(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string quelle_von(const Rueckfrage& wer, const Schrittbild& b) {
    std::string q = wer.quelle();
    // Team and table are added only when the source is quelle_telefon and both are known. The
    // result reads like the source followed by " Team A Tisch 3" and the address in brackets.
    if (q == quelle_telefon && b.team && b.tisch > 0)
        q += std::string(*b.team == Team::a ? " Team A" : " Team B") + " Tisch " + std::to_string(b.tisch);
    if (const std::string a = wer.adresse(); !a.empty()) q += " (" + a + ")";
    return q;
}

// The step a Rückgängig or Wiederhergestellt comes down to.
const Verlaufseintrag& urschritt(const std::vector<Verlaufseintrag>& v, const Verlaufseintrag& e) {
    const Verlaufseintrag* x = &e;
    // Follows the references back: if 7 restores what 6 undid, and 6 undid 5, the result for 7 is
    // 5. An undo of several steps has no single origin and ends the walk. The count limits the
    // walk to the length of the history, so references in a circle cannot loop for ever.
    for (std::size_t i = 0; i < v.size() && (x->schritt == schritt_rueckgaengig || x->schritt == schritt_wiederholt) && x->bezug.size() == 1; ++i) {
        const Verlaufseintrag* davor = verlaufseintrag(v, x->bezug.front());
        if (!davor) break;
        x = davor;
    }
    return *x;
}

// The places a step's patch changes; adding or removing in a list changes its length as well.
std::vector<std::string> fussabdruck(const Verlaufseintrag& e) {
    std::vector<std::string> orte;
    // With exceptions switched off, a text that does not parse gives a discarded value, which is
    // no array and so ends in the next line.
    const json p = json::parse(e.wieder, nullptr, false);
    if (!p.is_array()) return {""};  // unreadable: it touches everything
    for (const json& op : p) {
        if (!op.is_object() || !op.contains("path") || !op["path"].is_string()) return {""};
        const std::string pfad = op["path"].get<std::string>();
        orte.push_back(pfad);
        const std::string art = op.value("op", "");
        // Adding /spieler/4 also notes /spieler/#, a mark that is no real place. A later step
        // adding /spieler/5 notes the same mark, so the two count as linked although their paths
        // differ: without the first, the second index would not fit.
        if (art == "add" || art == "remove") orte.push_back(pfad.substr(0, pfad.rfind('/')) + "/#");
    }
    return orte;
}

bool ueberlappen(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    // The shorter path must be the whole of the longer one or end at a slash in it. So /runden/1
    // overlaps /runden/1/tische but not /runden/10. An empty path overlaps everything.
    return b.starts_with(a) && (a.size() == b.size() || b[a.size()] == '/' || a.empty());
}

bool beruehrt(const std::vector<std::string>& x, const std::vector<std::string>& y) {
    for (const std::string& a : x)
        for (const std::string& b : y)
            if (ueberlappen(a, b)) return true;
    return false;
}

bool fuer_auslosung(const std::vector<std::string>& orte) {
    for (const std::string& o : orte)
        for (const std::string_view a : fuer_die_auslosung)
            if (ueberlappen(o, a)) return true;
    return false;
}

// Holds pointers into the history, so it is valid only as long as that list is not changed.
struct Schrittspur {
    const Verlaufseintrag* eintrag;
    const Verlaufseintrag* art;  // the step it comes down to
    std::vector<std::string> orte;
};

bool haengt_ab(const Schrittspur& spaeter, const Schrittspur& frueher) {
    if (beruehrt(spaeter.orte, frueher.orte)) return true;
    if (spaeter.art->schritt == auslosung && fuer_auslosung(frueher.orte)) return true;
    // A step for a drawn round or a later one rests on that draw, even where their places do not
    // meet. After a draw of round 3, steps for rounds 3 and 4 depend on it, those for round 2 do
    // not. Steps without a round have 0 and are left out.
    return frueher.art->schritt == auslosung && spaeter.art->runde >= frueher.art->runde && spaeter.art->runde > 0;
}

Antwort umkehren(Turnierleitung& k, const std::vector<int>& nummern) {
    const auto& v = k.verlauf();
    std::vector<const Verlaufseintrag*> schritte;
    for (const int nr : nummern) {
        const Verlaufseintrag* e = verlaufseintrag(v, nr);
        // All numbers are checked before anything is changed, so one bad number refuses the whole
        // request.
        if (!e || e->zurueck.empty()) return Antwort::abgelehnt("Schritt " + std::to_string(nr) + " lässt sich nicht mehr zurücknehmen.");
        schritte.push_back(e);
    }
    if (schritte.empty()) return Antwort::abgelehnt("Es ist kein Schritt genannt.");
    const std::string titel = schritt_titel(v, *schritte.front());
    json j = tournament_json(k);
    try {
        // From last to first, because each patch fits only the state its own step left behind.
        // nummern must therefore be in ascending order. A patch whose place no longer exists
        // throws, and k is still untouched.
        for (auto it = schritte.rbegin(); it != schritte.rend(); ++it) j = j.patch(json::parse((*it)->zurueck));
    } catch (const json::exception&) {
        return Antwort::abgelehnt(titel + " lässt sich nicht zurücknehmen: das Turnier hat sich seither an dieser Stelle geändert.");
    }
    // The patched document goes through the same checks as a file, since patches that apply
    // cleanly can still leave a tournament that breaks the rules.
    GelesenesTurnier g = turnier_aus_text(patch_text(j));
    if (!g.turnier) return Antwort::abgelehnt(titel + " lässt sich nicht zurücknehmen: " + g.fehler + ".");
    const bool wieder = schritte.size() == 1 && schritte.front()->schritt == schritt_rueckgaengig;
    Vormerkung m;
    m.schritt = wieder ? schritt_wiederholt : schritt_rueckgaengig;
    m.bezug = nummern;
    if (schritte.size() == 1) {
        const Verlaufseintrag& e = *schritte.front();
        // Swapped, because the new entry runs the other way: what the step led to is now the state
        // before.
        m.vorher = e.nachher;
        m.nachher = e.vorher;
        m.runde = e.runde;
        m.tisch = e.tisch;
    } else {
        for (const Verlaufseintrag* e : schritte) m.nachher += (m.nachher.empty() ? "" : "; ") + schritt_titel(v, *e);
    }
    // The patched document has no history, so it is copied from k before k is replaced. After that
    // v and schritte must not be followed any more; only the number of steps is still used. The
    // entries taken back stay in the list, and the undo is noted for verlauf_eintragen as a
    // further step.
    std::vector<Verlaufseintrag> verlauf = v;
    k = std::move(*g.turnier);
    k.verlauf_uebernehmen(std::move(verlauf));
    k.vormerken(std::move(m));
    return Antwort::ok((wieder ? "Wiederhergestellt: " : "Rückgängig: ") + titel +
                       (schritte.size() > 1 ? " und " + std::to_string(schritte.size() - 1) + " spätere Schritte." : "."));
}

}  // namespace

std::int64_t verlauf_jetzt() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void verlauf_eintragen(const Turnierleitung& vorher, Turnierleitung& nachher, const Rueckfrage& wer, std::int64_t jetzt) {
    // Taken out even if nothing turns out to have changed, so that it cannot be attached to a
    // later step.
    const std::optional<Vormerkung> m = nachher.vormerkung_nehmen();
    // Whatever the file keeps counts: a change the description does not know still has its entry.
    const json a = tournament_json(vorher), n = tournament_json(nachher);
    if (a == n) return;
    // An undo or redo has its description ready; working one out from the difference would make it
    // look like an ordinary step.
    const Schrittbild b = m ? Schrittbild{m->schritt, m->runde, m->tisch, m->vorher, m->nachher, {}}
                            : schritt_beschreiben(vorher.daten(), nachher.daten());
    Verlaufseintrag e;
    e.zeit = jetzt;
    e.quelle = quelle_von(wer, b);
    e.schritt = b.schritt;
    e.runde = b.runde;
    e.tisch = b.tisch;
    e.vorher = b.vorher;
    e.nachher = b.nachher;
    // json::diff(x, y) gives the patch that turns x into y, so this one leads from the new state
    // to the old and the next from the old to the new.
    e.zurueck = patch_text(json::diff(n, a));
    e.wieder = patch_text(json::diff(a, n));
    if (m) e.bezug = m->bezug;
    nachher.verlauf_fortschreiben(std::move(e));
}

// Returns nr and the steps in force after it that build on it, in the order umkehren needs, or
// nothing if nr is not in force. Each later step is compared with all those collected so far, so
// chains are found: if 5 depends on 3 and 8 only on 5, the result for 3 is 3, 5, 8. One pass is
// enough because a step can depend only on earlier ones.
std::vector<int> mit_abhaengigen(const std::vector<Verlaufseintrag>& verlauf, int nr) {
    const std::vector<int> in_kraft = verlauf_in_kraft(verlauf);
    const auto ab = std::find(in_kraft.begin(), in_kraft.end(), nr);
    if (ab == in_kraft.end()) return {};
    const auto spur = [&verlauf](int n) {
        const Verlaufseintrag* e = verlaufseintrag(verlauf, n);
        return Schrittspur{e, &urschritt(verlauf, *e), fussabdruck(*e)};
    };
    std::vector<Schrittspur> mit{spur(nr)};
    std::vector<int> nummern{nr};
    for (auto it = ab + 1; it != in_kraft.end(); ++it) {
        Schrittspur s = spur(*it);
        if (std::any_of(mit.begin(), mit.end(), [&s](const Schrittspur& f) { return haengt_ab(s, f); })) {
            nummern.push_back(*it);
            mit.push_back(std::move(s));
        }
    }
    return nummern;
}

Schritt zuruecknehmen_schritt(std::vector<int> nummern) {
    // The numbers are moved into the function, which may run after the caller's list is gone.
    return [nummern = std::move(nummern)](Turnierleitung& k) { return umkehren(k, nummern); };
}

Schritt rueckgaengig_schritt() {
    return [](Turnierleitung& k) {
        // Looked up when the step runs, so it goes by the history of that moment and not of the
        // moment the step was made.
        const Rueckgaengigstand s = rueckgaengig_stand(k.verlauf());
        if (!s.zuruecknehmen) return Antwort::abgelehnt("Es gibt keinen Schritt, der sich zurücknehmen lässt.");
        return umkehren(k, {*s.zuruecknehmen});
    };
}

Schritt wiederholen_schritt() {
    return [](Turnierleitung& k) {
        const Rueckgaengigstand s = rueckgaengig_stand(k.verlauf());
        if (!s.wiederholen) return Antwort::abgelehnt("Es gibt keinen zurückgenommenen Schritt, der sich wiederherstellen lässt.");
        // Redoing is reversing the undo: umkehren applies the zurueck patch of the entry named
        // here and records the result as restored if that entry was an undo.
        return umkehren(k, {*s.wiederholen});
    };
}

}  // namespace vemdo
