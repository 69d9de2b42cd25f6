// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/verlauf.h"

#include <algorithm>
#include <ctime>

namespace vemdo {

namespace {

// Puts the tournament's history into words and works out which steps can be taken back or done
// again. No undo state is stored for this: stapel() replays the whole list from the oldest entry
// at each call, and verlauf_in_kraft() and rueckgaengig_stand() read off its two stacks. The
// entries have to stand in ascending order of nr, because verlaufseintrag() searches them by
// halves.
bool ist_rueckschritt(const Verlaufseintrag& e) { return e.schritt == schritt_rueckgaengig || e.schritt == schritt_wiederholt; }

std::string zeit_text(std::int64_t zeit, const char* form) {
    const std::time_t t = static_cast<std::time_t>(zeit);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return {};
    char puffer[32];
    // strftime returns 0 when the text does not fit, which gives an empty string and not a cut
    // one.
    const std::size_t n = std::strftime(puffer, sizeof puffer, form, &tm);
    return std::string(puffer, n);
}

constexpr int max_titelkette = 64;  // a Rückgängig of a Wiederhergestellt of ...: far more than anyone types

}  // namespace

const Verlaufseintrag* verlaufseintrag(const std::vector<Verlaufseintrag>& verlauf, int nr) {
    const auto it = std::lower_bound(verlauf.begin(), verlauf.end(), nr, [](const Verlaufseintrag& e, int n) { return e.nr < n; });
    return it != verlauf.end() && it->nr == nr ? &*it : nullptr;
}

std::string schritt_titel(const std::vector<Verlaufseintrag>& verlauf, const Verlaufseintrag& e) {
    const Verlaufseintrag* x = &e;
    // Follows the chain to the step it is about: 9 takes back 8, which restored what 7 took back,
    // namely 5, so the title is that of 5. The limit also ends the loop if entries refer to each
    // other in a circle.
    for (int i = 0; i < max_titelkette && ist_rueckschritt(*x) && x->bezug.size() == 1; ++i) {
        const Verlaufseintrag* davor = verlaufseintrag(verlauf, x->bezug.front());
        // The entry may have been dropped from the history; the title is then that of the last one
        // found.
        if (!davor) break;
        x = davor;
    }
    if (ist_rueckschritt(*x) && x->bezug.size() > 1) return std::to_string(x->bezug.size()) + " Schritte";
    std::string s = x->schritt;
    if (x->tisch > 0) s += " Tisch " + std::to_string(x->tisch);
    if (x->runde > 0) s += (x->tisch > 0 ? ", Runde " : " Runde ") + std::to_string(x->runde);
    return s;
}

std::string verlauf_satz(const Verlaufseintrag& e) {
    const bool telefon = e.quelle.starts_with(quelle_telefon);
    if (telefon && e.schritt.starts_with("Meldung")) {
        // "Telefon Team A Tisch 7 (…)": the team is the phone's.
        const std::size_t team = e.quelle.find("Team ");
        // Six characters are "Team " and one letter, as in "Team A".
        const std::string wer = team == std::string::npos ? "Ein Team" : e.quelle.substr(team, 6);
        std::string s = wer + " meldet " + e.nachher;
        if (e.schritt != "Meldung") s += " (" + e.schritt.substr(std::string("Meldung: ").size()) + ")";
        return s;
    }
    const std::string wer = telefon ? quelle_telefon : e.quelle;
    if (e.schritt == "Ergebnis" || e.schritt == "Ergebnis berichtigt" || e.schritt == "Entscheidung")
        return wer + " trägt " + e.nachher + " ein";
    if (e.schritt == "Ergebnis gelöscht") return wer + " löscht " + e.vorher;
    std::string s = wer + ": " + e.schritt;
    if (!e.nachher.empty()) s += " (" + e.nachher + ")";
    return s;
}

std::string verlauf_uhrzeit(std::int64_t zeit) { return zeit_text(zeit, "%H:%M:%S"); }

std::string verlauf_zeitpunkt(std::int64_t zeit) { return zeit_text(zeit, "%Y-%m-%d %H:%M:%S"); }

namespace {

struct Stapel {
    std::vector<int> in_kraft, wiederholbar;
};

// Steps 1 and 2, then 3 taking back 2: 1 is in effect and 3 can be done again. If 4 restores 3,
// then 1 and 4 are in effect, so the next undo concerns 4 and not 2.
Stapel stapel(const std::vector<Verlaufseintrag>& verlauf) {
    std::vector<int> in_kraft, wiederholbar;
    for (const Verlaufseintrag& e : verlauf) {
        if (e.schritt == schritt_rueckgaengig) {
            std::erase_if(in_kraft, [&e](int n) { return std::find(e.bezug.begin(), e.bezug.end(), n) != e.bezug.end(); });
            // A Rückgängig goes on the redo stack only if it has a way back itself, and it never
            // counts as a step in effect.
            if (!e.zurueck.empty()) wiederholbar.push_back(e.nr);
            continue;
        }
        if (e.schritt == schritt_wiederholt) {
            std::erase_if(wiederholbar, [&e](int n) { return std::find(e.bezug.begin(), e.bezug.end(), n) != e.bezug.end(); });
        } else {
            // An ordinary new step ends all redoing, since the undone steps no longer fit the
            // state it made.
            wiederholbar.clear();
        }
        // A step that can no longer be taken back holds back every one before it.
        if (e.zurueck.empty()) in_kraft.clear();
        else in_kraft.push_back(e.nr);
    }
    return {std::move(in_kraft), std::move(wiederholbar)};
}

}  // namespace

std::vector<int> verlauf_in_kraft(const std::vector<Verlaufseintrag>& verlauf) { return stapel(verlauf).in_kraft; }

Rueckgaengigstand rueckgaengig_stand(const std::vector<Verlaufseintrag>& verlauf) {
    const auto [in_kraft, wiederholbar] = stapel(verlauf);
    Rueckgaengigstand s;
    if (!in_kraft.empty()) s.zuruecknehmen = in_kraft.back();
    if (!wiederholbar.empty()) s.wiederholen = wiederholbar.back();
    return s;
}

}  // namespace vemdo
