// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/turnier/preisgeld.h"

#include <algorithm>
#include <numeric>

namespace vemdo {

namespace {

// Reads typed amounts and prize lists into whole cents, checks prize rules and splits the pot over
// the final standings. Both list readers cut their text at the commas, convert the parts and pass
// the list through the same rule check that covers a whole rule. The split goes from the pot to
// the prizes of the places, then shares these among players level on them. All of it is integer
// arithmetic, so cents lost in a division are handed out one by one afterwards.
constexpr Cent cent_je_euro = 100;

std::string zitiert(std::string_view s) { return "„" + std::string(s) + "“"; }

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The parts are views into text and must not outlive it. Empty parts are kept: "30,,15" gives
// three parts and an empty text gives one, which lets the readers refuse them.
std::vector<std::string_view> teile(std::string_view text) {
    std::vector<std::string_view> t;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t komma = text.find(',', anfang);
        t.push_back(text.substr(anfang, komma == std::string_view::npos ? std::string_view::npos : komma - anfang));
        if (komma == std::string_view::npos) return t;
        anfang = komma + 1;
    }
}

// Whole euros "1.250" or "1250": the thousands' points only in groups of three.
std::optional<Cent> euro_lesen(std::string_view s) {
    if (s.empty()) return std::nullopt;
    Cent wert = 0;
    // -1 means no point seen yet; after a point it counts the digits. "1.250" ends at 3 and
    // passes, "1.25" ends at 2 and is refused.
    int ziffern_seit_punkt = -1;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            if (i == 0 || (ziffern_seit_punkt != -1 && ziffern_seit_punkt != 3)) return std::nullopt;
            ziffern_seit_punkt = 0;
            continue;
        }
        if (!ziffer(c)) return std::nullopt;
        if (ziffern_seit_punkt != -1) ++ziffern_seit_punkt;
        wert = wert * 10 + (c - '0');
        // Tested after each digit, so wert stays far from overflow however long the input is. The
        // bound is compared with whole euros here; the limit in cents is left to the callers.
        if (wert > max_betrag) return std::nullopt;
    }
    if (ziffern_seit_punkt != -1 && ziffern_seit_punkt != 3) return std::nullopt;
    return wert;
}

std::string bereich_text() { return "0 bis " + betrag_text(max_betrag) + " €"; }

}  // namespace

Resultat<Cent> betrag_lesen(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    // The sign takes several bytes in UTF-8, hence the size of the literal. Spaces are stripped
    // again afterwards for input such as "250 €".
    if (s.ends_with("€")) s.remove_suffix(std::string_view("€").size());
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    const auto falsch = [&] {
        return fehlschlag("kein Betrag: " + zitiert(text) + "; erwartet Euro mit Komma, etwa 250,00 (" + bereich_text() + ")");
    };
    const std::size_t komma = s.find(',');
    // Without a comma komma is npos, and substr then takes the whole text.
    const auto euro = euro_lesen(s.substr(0, komma));
    if (!euro) return falsch();
    Cent cent = 0;
    if (komma != std::string_view::npos) {
        const std::string_view nach = s.substr(komma + 1);
        if (nach.empty() || nach.size() > 2 || !std::all_of(nach.begin(), nach.end(), ziffer)) return falsch();
        // A single digit means tenths: "250,5" gives 50 cents and 25050 in all, while "250,05"
        // gives 25005.
        cent = (nach[0] - '0') * 10 + (nach.size() == 2 ? nach[1] - '0' : 0);
    }
    const Cent summe = *euro * cent_je_euro + cent;
    // The limit in cents applies here: "1.000.000,01" is 100000001 and is refused.
    if (summe > max_betrag) return falsch();
    return summe;
}

std::string betrag_text(Cent c) {
    const bool negativ = c < 0;
    const Cent b = negativ ? -c : c;
    std::string euro = std::to_string(b / cent_je_euro);
    // Works from the right, so the positions further left stay valid: "1234567" gets a point at 4,
    // then at 1, and becomes "1.234.567".
    for (int i = static_cast<int>(euro.size()) - 3; i > 0; i -= 3) euro.insert(static_cast<std::size_t>(i), ".");
    const Cent rest = b % cent_je_euro;
    return (negativ ? "-" : "") + euro + ',' + (rest < 10 ? "0" : "") + std::to_string(rest);
}

Resultat<std::vector<std::int64_t>> anteile_lesen(std::string_view text) {
    std::vector<std::int64_t> werte;
    for (const std::string_view t : teile(text)) {
        // At most three digits and nothing else reach std::stoi, so it cannot throw; other input
        // becomes -1 and fails the range test.
        const bool zahl = !t.empty() && t.size() <= 3 && std::all_of(t.begin(), t.end(), ziffer);
        const int p = zahl ? std::stoi(std::string(t)) : -1;
        if (p < 0 || p > hundert_prozent)
            return fehlschlag("Anteile: " + zitiert(t) + " ist kein Prozentsatz von 0 bis 100; erwartet etwa 30,20,15");
        werte.push_back(p);
    }
    // The loop checks single shares; their number and their sum are checked here.
    Preisregel r{Preisart::anteile, werte, {}};
    if (auto p = preisregel_pruefen(r); !p.ok()) return fehlschlag(p.meldung());
    return werte;
}

Resultat<std::vector<std::int64_t>> feste_preise_lesen(std::string_view text) {
    std::vector<std::int64_t> werte;
    for (const std::string_view t : teile(text)) {
        const auto euro = euro_lesen(t);
        if (!euro) return fehlschlag("Preise: " + zitiert(t) + " ist kein Betrag in ganzen Euro; erwartet etwa 50,30,20");
        werte.push_back(*euro * cent_je_euro);
    }
    Preisregel r{Preisart::fest, werte, {}};
    if (auto p = preisregel_pruefen(r); !p.ok()) return fehlschlag(p.meldung());
    return werte;
}

Resultat<void> preisregel_pruefen(const Preisregel& r) {
    if (r.art == Preisart::keine) {
        if (!r.werte.empty() || r.topf) return fehlschlag("ohne Preisgeld gibt es weder Preise noch Topf");
        return {};
    }
    if (r.werte.empty()) return fehlschlag("die Preise nennen keinen Platz");
    if (r.werte.size() > max_preise) return fehlschlag("mehr als " + std::to_string(max_preise) + " Preise");
    if (r.topf && (*r.topf < 0 || *r.topf > max_betrag)) return fehlschlag("der Topf liegt nicht zwischen " + bereich_text());
    if (r.topf && r.art == Preisart::fest) return fehlschlag("feste Preise brauchen keinen Topf");
    // The number of prizes and the size of each one are checked before it is added, so the sum
    // cannot overflow.
    std::int64_t summe = 0;
    for (const std::int64_t w : r.werte) {
        const std::int64_t hoechst = r.art == Preisart::anteile ? hundert_prozent : max_betrag;
        if (w < 0 || w > hoechst) return fehlschlag("ein Preis liegt außerhalb von 0 bis " + std::to_string(hoechst));
        summe += w;
    }
    // Shares above the whole pot would pay out money nobody paid in.
    if (r.art == Preisart::anteile && summe > hundert_prozent)
        return fehlschlag("die Anteile ergeben " + std::to_string(summe) + " %, mehr als der ganze Topf (100 %)");
    if (r.art == Preisart::fest && summe > max_betrag) return fehlschlag("die Preise ergeben mehr als " + betrag_text(max_betrag) + " €");
    return {};
}

std::string preisregel_text(const Preisregel& r) {
    if (r.art == Preisart::keine) return "keine";
    std::string s;
    for (std::size_t i = 0; i < r.werte.size(); ++i)
        s += (i == 0 ? "" : ", ") + (r.art == Preisart::anteile ? std::to_string(r.werte[i]) + " %" : betrag_text(r.werte[i]) + " €");
    if (r.art == Preisart::anteile) s += r.topf ? " von " + betrag_text(*r.topf) + " €" : " der Startgelder";
    return s;
}

Cent preistopf(const Preisregel& r, Cent startgelder) {
    if (r.art == Preisart::fest) return std::accumulate(r.werte.begin(), r.werte.end(), Cent{0});
    if (r.art == Preisart::keine) return 0;
    // A given pot replaces the fees even when it is 0; negative fees count as an empty pot.
    return r.topf.value_or(std::max<Cent>(startgelder, 0));
}

std::vector<Cent> platzpreise(const Preisregel& r, Cent topf) {
    // Fixed prizes are already cents per place, so topf plays no part in them.
    if (r.art != Preisart::anteile) return {r.werte.begin(), r.werte.end()};
    std::vector<Cent> preise;
    std::int64_t prozent = 0;
    for (const std::int64_t p : r.werte) {
        // Rounded down: a pot of 1001 with shares 50, 30, 20 gives 500, 300 and 200. Together they
        // should pay 1001, so one cent is missing and place 1 ends at 501.
        preise.push_back(topf * p / hundert_prozent);
        prozent += p;
    }
    // What the shares pay together, to the cent; the cents lost by rounding each go to the better places.
    Cent fehlt = topf * prozent / hundert_prozent - std::accumulate(preise.begin(), preise.end(), Cent{0});
    // Each share above zero loses less than one cent, so one pass is enough to hand out what is
    // missing. A place with a share of 0 stays without a prize.
    for (std::size_t i = 0; fehlt > 0 && i < preise.size(); ++i) {
        if (r.werte[i] == 0) continue;
        ++preise[i];
        --fehlt;
    }
    return preise;
}

Preisliste preise_verteilen(const wertung::Rangliste& endstand, const Preisregel& r, Cent startgelder) {
    Preisliste liste;
    if (r.art == Preisart::keine) return liste;
    liste.topf = preistopf(r, startgelder);
    const std::vector<Cent> preise = platzpreise(r, liste.topf);
    const auto& z = endstand.zeilen;
    // Level players must stand next to each other in the standings, since a run ends at the first
    // different place.
    for (std::size_t i = 0; i < z.size();) {
        // The run of players level on places platz to platz_bis.
        std::size_t ende = i;
        while (ende < z.size() && z[ende].platz == z[i].platz) ++ende;
        Cent summe = 0;
        // Places beyond the last prize add nothing. With prizes of 5000, 3000 and 2000, three
        // players level on places 2 to 4 share 5000.
        for (int p = z[i].platz; p <= z[i].platz_bis; ++p)
            if (p >= 1 && static_cast<std::size_t>(p) <= preise.size()) summe += preise[static_cast<std::size_t>(p - 1)];
        const Cent n = static_cast<Cent>(ende - i);
        for (std::size_t k = i; k < ende; ++k) {
            // Of 5000 for three players, each gets 1666 and the first two one cent more, so the
            // run pays out exactly its sum.
            const Cent preis = summe / n + (static_cast<Cent>(k - i) < summe % n ? 1 : 0);
            if (preis > 0) liste.zeilen.push_back({z[k].platz, z[k].platz_bis, z[k].nr, z[k].name, z[k].verein, preis});
            liste.ausgezahlt += preis;
        }
        i = ende;
    }
    // With fixed prizes this is what is left when a place with a prize has no player.
    liste.rest = liste.topf - liste.ausgezahlt;
    return liste;
}

}  // namespace vemdo
