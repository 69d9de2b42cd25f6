// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/namen/text_pruefung.h"
#include "leitung/turnier/turnierleitung.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace vemdo {

namespace {

// Checks the data of a whole tournament and reports the first problem as a German message.
// turnierdaten_pruefen goes from the roster through the settings and round counts to the single
// rounds, whose checks look players up in the roster already checked. Datenwache runs the same
// check in its destructor when stets_pruefen is on, and ends the program if it fails.
std::string t(long long n) { return std::to_string(n); }

#ifdef VEMDO_SANITIZE
// Builds with VEMDO_SANITIZE check after changes from the start, others only once
// turnierdaten_stets_pruefen switches it on. Being atomic, the switch can be set while another
// thread reads it.
std::atomic<bool> stets_pruefen{true};
#else
std::atomic<bool> stets_pruefen{false};
#endif

Resultat<void> teilnehmer_pruefen(const std::vector<Teilnehmer>& liste) {
    if (liste.size() > static_cast<std::size_t>(max_spieler)) return fehlschlag("mehr als " + t(max_spieler) + " Spieler");
    int vorige = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const Teilnehmer& s = liste[i];
        const std::string ort = "Spieler " + t(static_cast<long long>(i + 1)) + " der Liste: ";
        if (s.nr < 1 || s.nr > max_spieler) return fehlschlag(ort + "die Nummer " + t(s.nr) + " liegt außerhalb von 1 bis " + t(max_spieler));
        // Strictly ascending numbers also rule out duplicates: in 4, 7, 7 the third entry is
        // refused. Since vorige starts at 0, the first player may have number 1.
        if (s.nr <= vorige) return fehlschlag(ort + "die Nummer " + t(s.nr) + " folgt nicht aufsteigend auf " + t(vorige));
        vorige = s.nr;
        const std::string wer = "Spieler " + t(s.nr) + ": ";
        if (auto f = text_pruefen(s.name, "Name", false); !f.ok()) return fehlschlag(wer + f.meldung());
        if (auto f = text_pruefen(s.verein, "Verein", true); !f.ok()) return fehlschlag(wer + f.meldung());
        if (auto f = text_pruefen(s.mitglied, "Mitgliedsnummer", true); !f.ok()) return fehlschlag(wer + f.meldung());
        if (s.ab_runde < 1 || s.ab_runde > max_runden) return fehlschlag(wer + "ab_runde " + t(s.ab_runde) + " liegt außerhalb von 1 bis " + t(max_runden));
        // Unlike ab_runde, 0 is allowed here: it lies below every valid ab_runde and so marks a
        // player who does not take part.
        if (s.bis_runde < 0 || s.bis_runde > max_runden) return fehlschlag(wer + "bis_runde " + t(s.bis_runde) + " liegt außerhalb von 0 bis " + t(max_runden));
    }
    return {};
}

// Holds only a reference to the roster and must not outlive it. finden gives nullptr for an
// unknown number.
struct Kennung {
    const std::vector<Teilnehmer>& liste;
    const Teilnehmer* finden(int nr) const {
        for (const Teilnehmer& s : liste)
            if (s.nr == nr) return &s;
        return nullptr;
    }
};

// gesehen is shared by all tables and byes of a round, so a player seated twice is caught even if
// one of the seats is a bye. insert reports false in second when the number was already there.
Resultat<void> sitz_pruefen(const Kennung& k, int r, int nr, const std::string& ort, std::set<int>& gesehen) {
    const Teilnehmer* s = k.finden(nr);
    if (!s) return fehlschlag(ort + "Spieler " + t(nr) + " steht nicht in der Spielerliste");
    if (!s->spielt_in(r)) return fehlschlag(ort + "Spieler " + t(nr) + " nimmt an Runde " + t(r) + " nicht teil");
    if (!gesehen.insert(nr).second) return fehlschlag(ort + "Spieler " + t(nr) + " sitzt zum zweiten Mal in dieser Runde");
    return {};
}

Resultat<void> runde_pruefen(const Turnierdaten& d, int r) {
    // r counts from 1 and must not exceed the number of stored rounds.
    const Rundenbelegung& rb = d.runden[static_cast<std::size_t>(r - 1)];
    const std::string runde = "Runde " + t(r);
    if (rb.tische.size() > static_cast<std::size_t>(max_tische)) return fehlschlag(runde + ": mehr als " + t(max_tische) + " Tische");
    // Byes are the players left over once the tables are filled, so there must be fewer of them
    // than a table has places.
    if (rb.freilose.size() >= static_cast<std::size_t>(plaetze)) return fehlschlag(runde + ": mehr als 3 Freilose");
    const Kennung k{d.teilnehmer};
    std::set<int> gesehen;
    for (std::size_t i = 0; i < rb.tische.size(); ++i) {
        const Tischbelegung& tisch = rb.tische[i];
        const std::string ort = runde + ", Tisch " + t(static_cast<long long>(i + 1));
        for (std::size_t s = 0; s < plaetze; ++s)
            if (auto f = sitz_pruefen(k, r, tisch.sitze[s], ort + ", Platz " + t(static_cast<long long>(s + 1)) + ": ", gesehen); !f.ok()) return f;
        if (!tisch.ergebnis) continue;
        // A fixed plan stores its later rounds in advance; they may have a seating but no results
        // yet.
        if (r > d.gezogene_runden) return fehlschlag(ort + ": ein Ergebnis in einer Runde, die noch nicht ausgelost ist");
        const Ergebnis e = *tisch.ergebnis;
        if (e.a == -1) return fehlschlag(ort + ": -1 für Team A ist kein Ergebnis");
        if (!ergebnispaar_passt(e.a, e.b))
            return fehlschlag(ort + ": die Summe von " + t(e.a) + " und " + t(e.b) + " ist kein Vielfaches von " + t(ergebnis_raster));
    }
    for (std::size_t i = 0; i < rb.freilose.size(); ++i)
        if (auto f = sitz_pruefen(k, r, rb.freilose[i], runde + ", Freilos " + t(static_cast<long long>(i + 1)) + ": ", gesehen); !f.ok()) return f;
    // The seat checks show that everyone seated takes part in the round; this is the converse,
    // that everyone taking part has a seat or a bye.
    for (const Teilnehmer& s : d.teilnehmer)
        if (s.spielt_in(r) && !gesehen.contains(s.nr)) return fehlschlag(runde + ": Spieler " + t(s.nr) + " nimmt teil, hat aber keinen Platz");
    // Only the last drawn round may still lack results. With 3 rounds drawn, round 2 must be
    // complete while round 3 may be open.
    if (r < d.gezogene_runden && !rb.vollstaendig()) return fehlschlag(runde + ": es fehlen Ergebnisse, obwohl Runde " + t(r + 1) + " ausgelost ist");
    return {};
}

}  // namespace

void turnierdaten_stets_pruefen(bool an) { stets_pruefen = an; }

Datenwache::~Datenwache() {
    if (!stets_pruefen) return;
    // A change that breaks the data is a fault of the program: stop before anything saves it.
    if (const auto f = turnierdaten_pruefen(d_); !f.ok()) {
        std::fprintf(stderr, "Turnierdaten nach einer Änderung ungültig: %s\n", f.meldung().c_str());
        // A destructor cannot hand an error back to its caller, so the message goes to stderr and
        // the program stops here.
        std::abort();
    }
}

Resultat<void> netzadresse_pruefen(const std::string& adresse) {
    if (adresse.empty()) return {};
    if (adresse.size() > max_netzadresse) return fehlschlag("die Netzadresse ist länger als " + t(static_cast<long long>(max_netzadresse)) + " Zeichen");
    if (!adresse.starts_with("http://")) return fehlschlag("die Netzadresse beginnt nicht mit http://");
    // Allows printable ASCII without the space. Bytes of non-ASCII characters are refused whether
    // char is signed or not: they are either negative or above '~'.
    for (char c : adresse)
        if (c <= ' ' || c > '~') return fehlschlag("die Netzadresse enthält ein Zeichen, das in keine Adresse gehört");
    return {};
}

Resultat<void> turnierdaten_pruefen(const Turnierdaten& d) {
    if (auto f = teilnehmer_pruefen(d.teilnehmer); !f.ok()) return f;
    if (auto f = turnierangaben_pruefen(d.angaben); !f.ok()) return fehlschlag("angaben: " + f.meldung());
    if (auto f = preisregel_pruefen(d.preise); !f.ok()) return fehlschlag("preise: " + f.meldung());
    const bool plan = d.auslosung != Auslosungsart::schweizer;
    const auto runden = static_cast<long long>(d.runden.size());
    if (runden > max_runden) return fehlschlag("mehr als " + t(max_runden) + " Runden");
    if (plan && runden == 0) return fehlschlag("ein fester Plan ohne Runden");
    // Without a fixed plan, every stored round must be drawn. With 5 stored and 2 drawn rounds, a
    // fixed plan passes and any other tournament is refused.
    if (d.gezogene_runden < 0 || d.gezogene_runden > runden || (!plan && d.gezogene_runden != runden))
        return fehlschlag("gezogene_runden " + t(d.gezogene_runden) + " passt nicht zu " + t(runden) + " gespeicherten Runden");
    if (d.auslosung == Auslosungsart::plan_gruendlich && d.vereine_trennen)
        return fehlschlag("die gründliche Auslosung kann Vereinskameraden nicht trennen");
    if (auto f = netzadresse_pruefen(d.netzadresse); !f.ok()) return f;
    if (d.freigabe.an && d.netzadresse.empty()) return fehlschlag("freigegeben, aber ohne netzadresse");
    if (auto f = anmeldung_pruefen(d); !f.ok()) return f;
    if (auto f = kasse_pruefen(d); !f.ok()) return f;
    if (d.zufall_gezogen > max_zufall_gezogen) return fehlschlag("zufall_gezogen liegt über " + t(static_cast<long long>(max_zufall_gezogen)));
    std::uint64_t vorher = 0;
    for (int r = 1; r <= runden; ++r) {
        if (auto f = runde_pruefen(d, r); !f.ok()) return f;
        const std::uint64_t z = d.runden[static_cast<std::size_t>(r - 1)].zufall_vorher;
        // The random counter noted before each round may not fall from one round to the next nor
        // exceed the present total. With zufall_gezogen at 40, the values 0, 12, 30 pass, while 0,
        // 30, 12 fail at round 3. Fixed plans are exempt.
        if (!plan && (z < vorher || z > d.zufall_gezogen))
            return fehlschlag("Runde " + t(r) + ": zufall_vorher " + t(static_cast<long long>(z)) + " passt nicht zum Zufallsgenerator");
        vorher = z;
    }
    return {};
}

}  // namespace vemdo
