// SPDX-License-Identifier: GPL-3.0-or-later
// The history at a full evening: 280 players at round 20 with both teams' reports and the desk's
// result for every table of every round. A step through the one runner (its entry, its patches
// and the save of the whole file), the entry alone, and opening the file; medians, printed.
#include "bench/messung.h"
#include "leitung/datei/turnierablage.h"
#include "leitung/datei/turnierdatei.h"
#include "leitung/datei/verlaufsbuch.h"

#include <cstdio>
#include <filesystem>

namespace {

using namespace vemdo;

// Builds one tournament in memory, keeps it const as the starting point of every measurement and
// stores it in the temporary directory. The timed steps start from that basis or from the file, so
// one run does not lengthen the history for the next. Pult stands in for the person at the desk,
// and the exit status tells whether the step and the opening stayed under their limits.
constexpr int spieler = 280;
constexpr int runden = 20;
constexpr int messungen = 15;
constexpr double pult_ms = 16;
constexpr double oeffnen_ms = 50;

// Answers both questions at once, so that no timed run waits for input: unusual results are
// entered and a changed file is overwritten.
struct Pult final : Rueckfrage {
    bool ungewoehnliche_eintragen(const std::vector<std::string>&) override { return true; }
    Dateikonflikt datei_geaendert(const std::string&) override { return Dateikonflikt::ueberschreiben; }
};

Verlaufseintrag eintrag(int r, int t, const char* quelle, const char* schritt, std::int32_t a) {
    Verlaufseintrag e;
    // Round 3, table 12 gets 1800003012, so the times rise with round and table; the three entries
    // of one table share theirs.
    e.zeit = 1'800'000'000 + r * 1000 + t;
    e.quelle = quelle;
    e.schritt = schritt;
    e.runde = r;
    e.tisch = t;
    e.vorher = "—";
    e.nachher = std::to_string(a) + " : " + std::to_string(100 - a);
    // The path counts from 0, the arguments from 1: round 3, table 12 becomes
    // /runden/2/tische/11/ergebnis.
    const std::string ort = "/runden/" + std::to_string(r - 1) + "/tische/" + std::to_string(t - 1) + "/ergebnis";
    e.zurueck = R"([{"op":"replace","path":")" + ort + R"(","value":null}])";
    e.wieder = R"([{"op":"replace","path":")" + ort + R"(","value":[)" + std::to_string(a) + "," + std::to_string(100 - a) + "]}]";
    return e;
}

// Round 20 drawn after 19 played, with the evening's history: each table reported by both teams
// from their phones, then entered.
Turnierleitung abend() {
    Turniervorgaben v;
    v.seed = 1;
    Turnierleitung tl = *Turnierleitung::anlegen(spieler, v).turnier;
    for (int r = 1; r <= runden; ++r) {
        tl.naechste_runde_auslosen();
        if (r == runden) break;
        for (int t = 1; t <= static_cast<int>(tl.runde(r).tische.size()); ++t) {
            // Multiples of 10 from 0 to 90: round 1, table 2 gives 27 % 10 = 7, so 70 : 30.
            const std::int32_t a = 10 * ((r * 13 + t * 7) % 10);
            tl.ergebnis_eintragen(r, t, a, 100 - a);
            tl.verlauf_fortschreiben(eintrag(r, t, "Telefon Team A Tisch 7 (192.168.178.23)", "Meldung", a));
            tl.verlauf_fortschreiben(eintrag(r, t, "Telefon Team B Tisch 7 (192.168.178.41)", "Meldung: eingetragen", a));
            tl.verlauf_fortschreiben(eintrag(r, t, "Turnierleitung", "Ergebnis berichtigt", a));
        }
    }
    return tl;
}

}  // namespace

int main() {
    const Turnierleitung basis = abend();
    const std::string pfad = (std::filesystem::temp_directory_path() / "vemdo_bench_verlauf.vdt").string();
    turnier_speichern(basis, pfad);
    const auto groesse = std::filesystem::file_size(pfad);
    Pult pult;
    int t = 0;
    const double schritt = messung::median_ms(messungen, [&] {
        // The state of the file is taken afresh in each run, because the run before has rewritten
        // it.
        Turnierablage ablage{pfad, dateistand(pfad), {}, true};
        ++t;
        turnier_aendern(ablage, basis, [t](Turnierleitung& k) { return k.ergebnis_eintragen(runden, t, 60, 40); }, pult);
    });
    const double nur_eintrag = messung::median_ms(messungen, [&] {
        // The copy and the entering of the result are timed here too, but no file is written.
        Turnierleitung nachher = basis;
        nachher.ergebnis_eintragen(runden, 1, 60, 40);
        verlauf_eintragen(basis, nachher, pult, verlauf_jetzt());
    });
    // The step runs left their own results in the file; the opening is measured on the basis
    // again.
    turnier_speichern(basis, pfad);
    const double oeffnen = messung::median_ms(messungen, [&] { turnier_oeffnen(pfad); });
    std::filesystem::remove(pfad);
    std::printf("Verlauf bei %d Spielern in Runde %d: %zu Einträge, Datei %.0f KiB\n", spieler, runden, basis.verlauf().size(),
                static_cast<double>(groesse) / 1024.0);
    std::printf("%-46s %8.2f ms (Ziel < %.0f ms)\n", "Schritt mit Eintrag und Speichern", schritt, pult_ms);
    std::printf("%-46s %8.2f ms\n", "davon der Eintrag (Beschreibung und Patches)", nur_eintrag);
    std::printf("%-46s %8.2f ms (Ziel < %.0f ms)\n", "Öffnen der Datei mit dem ganzen Verlauf", oeffnen, oeffnen_ms);
    // The entry alone has no limit and does not count for the status.
    return schritt < pult_ms && oeffnen < oeffnen_ms ? 0 : 1;
}
