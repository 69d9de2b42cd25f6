// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/seiten.h"

#include "leitung/turnier/turnier_preisliste.h"
#include "leitung/turnier/turnier_rangliste.h"
#include "netz/grenzen.h"
#include "unterlagen/qr_code.h"

#include <algorithm>
#include <functional>

namespace vemdo {

namespace {

// Renders a tournament into finished HTML pages and later answers searches and status requests
// from that result alone. seitenstand_bauen puts the tournament, its ranking and the kind of links
// into a Bau, which the page functions read, and files their output by address along with a ready
// search hit for each participant. A hash over the pages then becomes the version mark and
// replaces a placeholder in them, so it has to come after the last page. suchseite and status_json
// work on the stored state and never go back to the tournament. Names and clubs pass through
// html_text before they enter the markup.
std::string zahl(long long n) { return std::to_string(n); }

// Shared input of the page functions for one build. tl is a reference, so the tournament must
// outlive the Bau; the ranking is computed once and held here because several pages and every
// player's page read it.
struct Bau {
    const Turnierleitung& tl;
    Verweisart art;
    Rangliste rangliste;
    std::string stand;

    // The address is escaped here but text goes in as markup, so callers must pass fixed words or
    // something already escaped, as name() returns.
    std::string link(const std::string& adresse, const std::string& text) const {
        return "<a href=\"" + html_text(verweis(art, adresse)) + "\">" + text + "</a>";
    }
    // A number without a participant still gives readable text, such as "Nr. 7".
    std::string name(int nr) const {
        const Teilnehmer* t = tl.teilnehmer_nr(nr);
        return html_text(t ? t->name : "Nr. " + zahl(nr));
    }
    std::string name_link(int nr) const { return link("/spieler/" + zahl(nr), name(nr)); }
    // Null when the ranking has no row for nr, which callers must check; otherwise the pointer
    // leads into this Bau's own ranking.
    const Ranglistenzeile* zeile(int nr) const {
        for (const Ranglistenzeile& z : rangliste.zeilen)
            if (z.nr == nr) return &z;
        return nullptr;
    }
    // The version is not known yet while pages are being built, so the placeholder stands in until
    // fassung_einsetzen replaces it.
    std::string seite(const std::string& titel, const std::string& inhalt) const {
        return html_seite(art, {tl.daten().angaben.titel.empty() ? "Turnier" : tl.daten().angaben.titel, titel, stand, "%FASSUNG%"},
                          inhalt);
    }
};

// Seats 1+2 are team A, 3+4 team B.
char team(int platz) { return platz <= 2 ? 'A' : 'B'; }
// Seats pair as 1 with 2 and 3 with 4: an odd seat looks up, an even one down.
int partnerplatz(int platz) { return platz % 2 == 1 ? platz + 1 : platz - 1; }

// Where nr sits in round r, in words: table, seat, team, partner, opponents, or the bye.
std::string sitz_text(const Bau& b, int r, int nr) {
    const Rundenbelegung& rb = b.tl.runde(r);
    const auto s = sitzplatz(rb, nr);
    // The missing seat and the bye must be dealt with first, because only a real seat has a table
    // to index below.
    if (!s) return "spielt in Runde " + zahl(r) + " nicht mit";
    if (s->freilos) return "<strong>Freilos</strong>";
    // Tables and seats count from 1 but the containers from 0, hence the minus one here and in
    // sitz.
    const Tischbelegung& t = rb.tische[static_cast<std::size_t>(s->tisch - 1)];
    const auto sitz = [&t](int p) { return t.sitze[static_cast<std::size_t>(p - 1)]; };
    // The lower seat of the other team: someone on seat 2 plays against 3 and 4, someone on seat 4
    // against 1 and 2.
    const int gegner1 = team(s->platz) == 'A' ? 3 : 1;
    return "<strong>Tisch " + zahl(s->tisch) + "</strong>, Platz " + zahl(s->platz) + ", Team " + team(s->platz) +
           "<br>Partner: " + b.name_link(sitz(partnerplatz(s->platz))) + "<br>Gegner: " + b.name_link(sitz(gegner1)) + " und " +
           b.name_link(sitz(gegner1 + 1));
}

// The result from the player's own side, own score first: a table that ended 3 to 1 for team A
// reads "3 : 1" on seat 2 and "1 : 3" on seat 4. Without a seat, with a bye or before a result is
// entered it is empty, and spielerseite then leaves the line out.
std::string ergebnis_text(const Bau& b, int r, int nr) {
    const auto s = sitzplatz(b.tl.runde(r), nr);
    if (!s || s->freilos) return "";
    const auto& e = b.tl.runde(r).tische[static_cast<std::size_t>(s->tisch - 1)].ergebnis;
    if (!e) return "";
    return team(s->platz) == 'A' ? zahl(e->a) + " : " + zahl(e->b) : zahl(e->b) + " : " + zahl(e->a);
}

std::string keine_runde() { return "<p>Noch ist keine Runde ausgelost.</p>"; }

constexpr std::size_t endstand_vorne = 3;  // the places the start page shows of the final standings

// The final standings' first places, the winner first, and where the whole list and the prizes are.
std::string endstand_kopf(const Bau& b) {
    std::string s = "<section class=\"endstand\" aria-labelledby=\"endstand\"><h2 id=\"endstand\">Endstand</h2><ol class=\"liste\">";
    for (const Ranglistenzeile& z : b.rangliste.zeilen) {
        // The limit applies to the place, not to the number of rows, so with places 1, 2, 3, 3
        // four people are listed. Stopping here relies on rows in ascending order of place.
        if (z.platz > static_cast<int>(endstand_vorne)) break;
        s += "<li>" + html_text(wertung::platz_text(z)) + " " + b.name_link(z.nr) +
             (z.verein.empty() ? "" : " <small>" + html_text(z.verein) + "</small>") + "</li>";
    }
    s += "</ol><p>" + b.link("/rangliste", "Ganzer Endstand");
    if (b.tl.preisregel().art != Preisart::keine) s += " · " + b.link("/preisliste", "Preisliste");
    return s + "</p></section>";
}

std::string startseite(const Bau& b, int runde) {
    std::string s;
    if (b.rangliste.endstand) s += endstand_kopf(b);
    else if (runde > 0) s += "<p class=\"runde\">Runde " + zahl(runde) + "</p>";
    // A search needs a server to answer /suche, so pages written as files get a list of links to
    // the rounds and lists instead.
    if (b.art == Verweisart::server) {
        s += "<form action=\"/suche\" method=\"get\" role=\"search\"><label for=\"q\">Name oder Startnummer</label>"
             "<input id=\"q\" name=\"q\" type=\"search\" maxlength=\"" + zahl(max_suchtext) +
             "\" autocomplete=\"off\" enterkeyhint=\"search\" required><button type=\"submit\">Suchen</button></form>";
    } else {
        s += "<ul class=\"liste\">";
        for (int r = 1; r <= runde; ++r) s += "<li>" + b.link("/runde/" + zahl(r), "Runde " + zahl(r)) + "</li>";
        s += "<li>" + b.link("/platzliste", "Platzliste") + "</li><li>" + b.link("/rangliste", b.rangliste.endstand ? "Endstand" : "Rangliste") + "</li>";
        // Same condition on the prize rule as in seitenstand_bauen, so the link never leads to a
        // page that was not built.
        if (b.rangliste.endstand && b.tl.preisregel().art != Preisart::keine) s += "<li>" + b.link("/preisliste", "Preisliste") + "</li>";
        s += "</ul>";
    }
    return s;
}

std::string rundenseite(const Bau& b, int r) {
    // Round 0 means that none is drawn; it must not reach runde(), as rounds count from 1.
    if (r == 0) return keine_runde();
    const Rundenbelegung& rb = b.tl.runde(r);
    std::string s = "<ol class=\"tische\">";
    for (std::size_t t = 0; t < rb.tische.size(); ++t) {
        const Tischbelegung& tisch = rb.tische[t];
        // Takes the index from 0, so 0 and 1 are team A and 2 and 3 team B, in step with team().
        const auto n = [&](int i) { return b.name_link(tisch.sitze[static_cast<std::size_t>(i)]); };
        s += "<li id=\"tisch" + zahl(static_cast<long long>(t + 1)) + "\"><h2>Tisch " + zahl(static_cast<long long>(t + 1)) +
             "</h2><p>Team A: " + n(0) + ", " + n(1) + "</p><p>Team B: " + n(2) + ", " + n(3) + "</p>";
        if (tisch.ergebnis) s += "<p class=\"ergebnis\">" + zahl(tisch.ergebnis->a) + " : " + zahl(tisch.ergebnis->b) + "</p>";
        s += "</li>";
    }
    s += "</ol>";
    if (!rb.freilose.empty()) {
        s += "<h2>Freilos</h2><p>";
        for (std::size_t i = 0; i < rb.freilose.size(); ++i) s += (i ? ", " : "") + b.name_link(rb.freilose[i]);
        s += "</p>";
    }
    return s;
}

// Everyone taking part in round r alphabetically, with table and seat.
std::string platzliste(const Bau& b, int r, const std::vector<int>& alphabetisch) {
    if (r == 0) return keine_runde();
    std::string s = "<p>Runde " + zahl(r) + "</p><table class=\"liste platzliste\"><thead><tr><th>Name</th><th>Tisch</th><th>Platz</th></tr></thead><tbody>";
    for (int nr : alphabetisch) {
        const auto p = sitzplatz(b.tl.runde(r), nr);
        // The list covers the whole tournament, so people who sit out this round are skipped here.
        if (!p) continue;
        s += "<tr><td>" + b.name_link(nr) + "</td><td>" + (p->freilos ? std::string("Freilos") : zahl(p->tisch)) + "</td><td>" +
             (p->freilos ? std::string() : zahl(p->platz)) + "</td></tr>";
    }
    return s + "</tbody></table>";
}

std::string ranglistenseite(const Bau& b) {
    // Also keeps the table from appearing with no evaluated round behind it.
    if (b.rangliste.nach_runde == 0) return "<p>Noch ist keine Runde ausgewertet.</p>";
    std::string s = std::string(b.rangliste.endstand ? "<p>Endstand nach Runde " : "<p>nach Runde ") + zahl(b.rangliste.nach_runde) +
                    "</p><table class=\"liste rangliste\"><thead><tr><th>Platz</th><th>Name</th><th>Siegp.</th><th>Spielp.</th></tr></thead><tbody>";
    for (const Ranglistenzeile& z : b.rangliste.zeilen)
        s += "<tr><td>" + html_text(wertung::platz_text(z)) + "</td><td>" + b.name_link(z.nr) +
             (wertung::vermerk(z).empty() ? "" : " <small>" + html_text(wertung::vermerk(z)) + "</small>") +
             "</td><td>" + zahl(z.siegpunkte) + "</td><td>" + zahl(z.spielpunkte) + "</td></tr>";
    return s + "</tbody></table>";
}

// Who wins what, once the tournament is finished.
std::string preislistenseite(const Bau& b) {
    // The page exists from the start if the tournament has prizes, so its address works early and
    // shows this note until the final standings are there.
    if (!b.rangliste.endstand) return "<p>Die Preisliste steht fest, sobald das Turnier abgeschlossen ist.</p>";
    const Preisliste p = turnier_preisliste(b.tl);
    if (p.zeilen.empty()) return "<p>Kein Preisgeld vergeben.</p>";
    std::string s = "<table class=\"liste preisliste\"><thead><tr><th>Platz</th><th>Name</th><th>Verein</th><th>Preis</th></tr></thead><tbody>";
    for (const Preiszeile& z : p.zeilen)
        s += "<tr><td>" + html_text(wertung::platz_text(z.platz, z.platz_bis)) + "</td><td>" + b.name_link(z.nr) + "</td><td>" +
             html_text(z.verein) + "</td><td>" + betrag_text(z.preis) + "&nbsp;€</td></tr>";
    return s + "</tbody></table>";
}

// A player's page: club, number, current place, then one entry for each drawn round. The place
// appears only once a round has been evaluated.
std::string spielerseite(const Bau& b, const Teilnehmer& t, int runde) {
    std::string s;
    if (!t.verein.empty()) s += "<p>" + html_text(t.verein) + "</p>";
    s += "<p>Startnummer " + zahl(t.nr);
    if (const Ranglistenzeile* z = b.zeile(t.nr); z && b.rangliste.nach_runde > 0)
        s += " · <strong>Platz " + html_text(wertung::platz_text(*z)) + "</strong> nach Runde " + zahl(b.rangliste.nach_runde);
    s += "</p>";
    // ohne_ende marks someone with no last round, so only a smaller value means a withdrawal.
    if (t.bis_runde < ohne_ende) s += "<p>abgemeldet nach Runde " + zahl(t.bis_runde) + "</p>";
    if (t.ab_runde > 1) s += "<p>dabei ab Runde " + zahl(t.ab_runde) + "</p>";
    if (runde == 0) return s + keine_runde();
    const Ranglistenzeile* z = b.zeile(t.nr);
    long long punkte = 0;
    s += "<ol class=\"runden\">";
    for (int r = 1; r <= runde; ++r) {
        s += "<li><h2>Runde " + zahl(r) + "</h2><p>" + sitz_text(b, r, t.nr) + "</p>";
        if (const std::string e = ergebnis_text(b, r, t.nr); !e.empty()) s += "<p>Ergebnis: " + e + "</p>";
        // A round can be drawn but not yet evaluated; it then shows the seat without a sum. The
        // check also keeps the index within the evaluated rounds of je_runde.
        if (z && r <= b.rangliste.nach_runde) {
            // A running total: rounds worth 2, 0 and 3 show 2, 2 and 5.
            punkte += z->je_runde[static_cast<std::size_t>(r - 1)].siegpunkte;
            s += "<p>Siegpunkte bisher: " + zahl(punkte) + "</p>";
        }
        s += "</li>";
    }
    return s + "</ol>";
}

// One search hit, made in advance with the seat in the newest round, so that suchseite only has to
// join strings. Both returns must close the list item opened here.
std::string treffer(const Bau& b, const Teilnehmer& t, int runde) {
    std::string s = "<li><h2>" + b.name_link(t.nr) + " <small>Nr. " + zahl(t.nr) + "</small></h2>";
    if (runde == 0) return s + keine_runde() + "</li>";
    return s + "<p>Runde " + zahl(runde) + ": " + sitz_text(b, runde, t.nr) + "</p></li>";
}

// Fills from the right, four bits a digit, and keeps leading zeros: 255 gives fourteen zeros and
// then ff.
std::string hex(std::size_t h) {
    static const char ziffern[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) s[static_cast<std::size_t>(i)] = ziffern[h & 15];
    return s;
}

void fassung_einsetzen(std::string& seite, const std::string& fassung) {
    // 9 is the length of the placeholder; only its first occurrence is replaced, and a page
    // without one stays as it is.
    if (const auto p = seite.find("%FASSUNG%"); p != std::string::npos) seite.replace(p, 9, fassung);
}

}  // namespace

// Builds the complete state for one moment. The order matters: participants are sorted before
// lists and hits are made, and the version comes after the last page. An empty adresse leaves out
// the QR code.
Seitenstand seitenstand_bauen(const Turnierleitung& tl, Verweisart art, const std::string& stand, const std::string& adresse) {
    Bau b{tl, art, turnier_rangliste(tl), stand};
    Seitenstand s;
    s.art = art;
    s.runde = tl.gezogene_runden();
    s.stand = stand;
    s.turnier = tl.daten().angaben.titel.empty() ? "Turnier" : tl.daten().angaben.titel;
    std::vector<const Teilnehmer*> alle;
    for (const Teilnehmer& t : tl.teilnehmer())
        if (t.nimmt_teil()) alle.push_back(&t);
    const Namensfolge folge = tl.daten().angaben.namensfolge;
    std::map<const Teilnehmer*, std::string> schluessel;  // each key once, not in every comparison
    for (const Teilnehmer* t : alle) schluessel[t] = sortierschluessel(t->name, folge == Namensfolge::nachname);
    // The keys are all filled in by now, so the lookup in the comparison never inserts.
    std::sort(alle.begin(), alle.end(), [&schluessel](const Teilnehmer* a, const Teilnehmer* c) { return schluessel[a] < schluessel[c]; });
    std::vector<int> alphabetisch;
    for (const Teilnehmer* t : alle) {
        alphabetisch.push_back(t->nr);
        // Entries are stored in sorted order, so search hits come out alphabetically without
        // sorting again.
        s.eintraege.push_back({t->nr, suchform(t->name), treffer(b, *t, s.runde)});
        s.seiten["/spieler/" + zahl(t->nr)] = b.seite(t->name, spielerseite(b, *t, s.runde));
    }
    std::string start = startseite(b, s.runde);
    // If no code can be made from the address, the start page simply goes without the figure.
    if (const auto qr = adresse.empty() ? std::nullopt : QrMatrix::aus_text(adresse))
        start += "<figure class=\"qr\">" + qr_svg(*qr, adresse) + "<figcaption>Diese Seite weitergeben: " + html_text(adresse) +
                 "</figcaption></figure>";
    s.seiten["/"] = b.seite("Wo sitze ich?", start);
    s.seiten["/runde"] = b.seite(s.runde ? "Runde " + zahl(s.runde) : "Runde", rundenseite(b, s.runde));
    // The start page links to every drawn round in file mode, so each needs a page of its own;
    // /runde holds only the newest.
    if (art == Verweisart::dateien)
        for (int r = 1; r <= s.runde; ++r) s.seiten["/runde/" + zahl(r)] = b.seite("Runde " + zahl(r), rundenseite(b, r));
    s.seiten["/platzliste"] = b.seite("Platzliste", platzliste(b, s.runde, alphabetisch));
    s.seiten["/rangliste"] = b.seite(b.rangliste.endstand ? "Endstand" : "Rangliste", ranglistenseite(b));
    if (tl.preisregel().art != Preisart::keine) s.seiten["/preisliste"] = b.seite("Preisliste", preislistenseite(b));
    // The pages still contain the placeholder, so the hash does not depend on itself. Multiplying
    // before each XOR makes the order of the pages count. std::hash promises equal results only
    // within one run of the program, so the mark is for telling states apart, not for storing.
    std::size_t h = std::hash<int>{}(s.runde);
    for (const auto& [adresse, seite] : s.seiten) h = h * 1'000'003u ^ std::hash<std::string>{}(seite);
    s.fassung = hex(h);
    for (auto& [adresse, seite] : s.seiten) fassung_einsetzen(seite, s.fassung);
    return s;
}

std::string suchseite(const Seitenstand& s, std::string_view q) {
    const std::string_view rein = q.substr(0, std::min(q.size(), max_suchtext * 4));  // UTF-8: up to 4 bytes a character
    const Suchform form = suchform(rein);
    // Digits alone are a start number; anything else is part of a name.
    const bool ist_nummer = !form.ohne_punkte.empty() && form.ohne_punkte.size() <= 3 &&
                            form.ohne_punkte.find_first_not_of("0123456789") == std::string::npos;
    // At most three digits get this far, so stoi can neither overflow nor throw. "042" finds
    // number 42, while "1234" is searched as a name.
    const int nummer = ist_nummer ? std::stoi(form.ohne_punkte) : 0;
    std::string liste;
    int n = 0;
    for (const Seitenstand::Eintrag& e : s.eintraege) {
        // A number must match exactly, so 1 does not bring up 10 as well.
        const bool passt = ist_nummer ? e.nr == nummer : gefunden(form, e.name);
        if (!passt) continue;
        // The hit beyond the limit is counted but not added: n ends at max_treffer + 1, which
        // triggers the request below to search more narrowly.
        if (++n > max_treffer) break;
        liste += e.treffer;
    }
    // The query is shown again in the field so that it can be corrected; it comes from the request
    // and must be escaped inside the attribute.
    std::string inhalt = "<form action=\"/suche\" method=\"get\" role=\"search\"><label for=\"q\">Name oder Startnummer</label>"
                         "<input id=\"q\" name=\"q\" type=\"search\" maxlength=\"" + std::to_string(max_suchtext) +
                         "\" autocomplete=\"off\" value=\"" + html_text(rein) + "\" required><button type=\"submit\">Suchen</button></form>";
    if (n == 0) inhalt += "<p>Niemand gefunden. Bitte einen Teil des Namens oder die Startnummer eingeben.</p>";
    else inhalt += "<ul class=\"treffer\">" + liste + "</ul>";
    if (n > max_treffer) inhalt += "<p>Mehr als " + std::to_string(max_treffer) + " gefunden: bitte genauer suchen.</p>";
    // The version is already known here, so it goes in directly without the placeholder. It must
    // equal the one in status_json, because the page script reloads when they differ.
    std::string seite = html_seite(s.art, {s.turnier, "Wo sitze ich?", s.stand, s.fassung}, inhalt);
    return seite;
}

// The JSON is joined by hand without escaping, so stand and fassung must contain no quotes or
// backslashes. A clock at 0 is sent as 0, which the page script shows as a finished round; null
// hides the clock.
std::string status_json(const Seitenstand& s, std::optional<int> uhr) {
    return "{\"runde\": " + std::to_string(s.runde) + ", \"stand\": \"" + s.stand + "\", \"uhr\": " +
           (uhr ? std::to_string(*uhr) : std::string("null")) + ", \"fassung\": \"" + s.fassung + "\"}";
}

}  // namespace vemdo
