// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/tischseite.h"

#include <cstdio>
#include <functional>

namespace vemdo {

namespace {

// Builds the HTML of a table's page, the notice page and the JSON state that an open page polls.
// Page and JSON take their wording from the same helper and carry the same fingerprint of the
// table's state. The script compares the two: if they differ it reloads the page, or, once digits
// were typed, only replaces the state and the reports. Element ids, CSS classes and data
// attributes written by the builders must therefore match the names used in the stylesheet and the
// script. Texts are escaped where they are put into the HTML, not in the helpers that deliver
// them.
constexpr std::string_view stilblatt = R"(body{font-family:sans-serif;font-size:20px;margin:0 auto;padding:12px;max-width:34em;color:#111;background:#fff;overflow-wrap:anywhere}
h1{font-size:26px;margin:4px 0 12px}
.team{border:2px solid #888;border-radius:8px;padding:8px 10px;margin:8px 0}
.team.du{border-color:#1565c0;background:#e8f0fe}
.team b{display:block;font-size:16px;color:#444}
.stand{font-size:24px;font-weight:bold;padding:10px;border-radius:8px;background:#eee;margin:12px 0}
.stand.gut{background:#d8f5d8}.stand.streit{background:#ffd6d6}.stand.warte{background:#fff3c4}
.fehler{color:#b00020;font-weight:bold}
form label{display:block;margin:10px 0 4px}
input{font-size:28px;width:100%;box-sizing:border-box;padding:8px}
button{font-size:24px;width:100%;margin-top:14px;padding:12px;background:#1565c0;color:#fff;border:0;border-radius:8px}
.klein{font-size:16px;color:#444}
#meldungen{white-space:pre-line}
)";

// Asks for the table's state every few seconds (a 304 while nothing changed). While nobody types,
// the page loads itself afresh; digits typed but not sent stay, and only the state is updated.
constexpr std::string_view skript = R"((function () {
  'use strict';
  var takt = 5000, koerper = document.body, etag = null;
  var fassung = koerper.getAttribute('data-fassung'), seite = koerper.getAttribute('data-seite');
  var formular = document.querySelector('form');
  var felder = formular ? formular.querySelectorAll('input') : [];
  var getippt = !!(formular && formular.hasAttribute('data-eingabe'));
  // "Bestätigen" only while the fields hold the other team's numbers; other digits are a report of one's own.
  var knopf = formular ? formular.querySelector('button[data-a]') : null;
  function beschriften() {
    if (!knopf || felder.length < 2) return;
    var gleich = felder[0].value.trim() === knopf.getAttribute('data-a') && felder[1].value.trim() === knopf.getAttribute('data-b');
    knopf.textContent = gleich ? 'Bestätigen' : 'Meine Zahlen melden';
  }
  for (var i = 0; i < felder.length; i++) felder[i].addEventListener('input', function () { getippt = true; beschriften(); });
  beschriften();
  // A report on its way must not be overtaken by a reload of the page it was sent from.
  if (formular) formular.addEventListener('submit', function () { getippt = true; });
  function beruehrt() {
    for (var i = 0; i < felder.length; i++)
      if (felder[i].value !== felder[i].defaultValue || document.activeElement === felder[i]) return true;
    return getippt;
  }
  function setzen(id, text, klasse) {
    var e = document.getElementById(id);
    if (!e) return;
    e.textContent = text;
    e.hidden = text === '';
    if (klasse) e.className = klasse;
  }
  function fragen() {
    var x = new XMLHttpRequest();
    x.open('GET', seite + '/stand');
    if (etag) x.setRequestHeader('If-None-Match', etag);
    x.onload = function () {
      if (x.status !== 200) return;
      etag = x.getResponseHeader('ETag');
      var s = JSON.parse(x.responseText);
      if (s.fassung === fassung) return;
      if (!beruehrt()) { location.replace(seite); return; }
      fassung = s.fassung;
      setzen('stand', s.stand, s.klasse);
      setzen('meldungen', s.meldungen);
    };
    x.send();
  }
  setInterval(fragen, takt);
})();
)";

std::string zahl(std::int32_t n) { return std::to_string(n); }

// Everything up to <body>; titel and beschreibung already escaped. Only a table's own page follows it by script.
std::string kopf(const std::string& titel, const std::string& beschreibung, bool mit_skript) {
    std::string h = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<meta name=\"referrer\" content=\"no-referrer\">\n<title>" +
                    titel + "</title>\n<meta name=\"description\" content=\"" + beschreibung +
                    "\">\n<link rel=\"icon\" href=\"/favicon.ico\">\n<link rel=\"stylesheet\" href=\"/tisch/" + std::string(tisch_stilblatt_name) +
                    "\">\n";
    // The script reads body, form and fields as soon as it runs; defer makes it wait until the
    // document is parsed.
    if (mit_skript) h += "<script src=\"/tisch/" + std::string(tisch_skript_name) + "\" defer></script>\n";
    return h + "</head>";
}

std::string paar(const Teammeldung& m) { return zahl(m.a) + " : " + zahl(m.b); }

// A number without a participant gives "Nr. 7" instead of a name. The result is not escaped; that
// is left to the caller.
std::string name_von(const Turnierleitung& tl, int nr) {
    const Teilnehmer* t = tl.teilnehmer_nr(nr);
    return t ? t->name : "Nr. " + std::to_string(nr);
}

std::string team_kasten(const Turnierleitung& tl, const Tischbelegung& tisch, Team team, bool eigenes) {
    // The four seats lie in one array by team: 0 and 1 are Team A, 2 and 3 are Team B.
    const std::size_t erster = team == Team::a ? 0 : 2;
    std::string s = "<div class=\"team" + std::string(eigenes ? " du" : "") + "\"><b>Team " + (team == Team::a ? "A" : "B") +
                    (eigenes ? " (Ihr Team)" : "") + "</b>";
    s += html_text(name_von(tl, tisch.sitze[erster])) + "<br>" + html_text(name_von(tl, tisch.sitze[erster + 1])) + "</div>\n";
    return s;
}

// The script replaces the element's whole class attribute with this text, so the base class
// "stand" has to be part of each result.
std::string stand_klasse(Meldestand m) {
    switch (m) {
    case Meldestand::gespeichert:
    case Meldestand::bestaetigt:
    case Meldestand::von_hand: return "stand gut";
    case Meldestand::widerspruch: return "stand streit";
    case Meldestand::gemeldet: return "stand warte";
    case Meldestand::offen: break;
    }
    return "stand";
}

// One line per team: on a narrow phone a report never breaks inside its numbers' line.
std::string meldungen_text(const Tischstand& st) {
    // Both reports give "Team A meldet 60 : 40.", a newline and Team B's line. The stylesheet's
    // pre-line turns that newline into a visible break; with one report or none there is no
    // newline.
    std::string s;
    if (st.von_a) s += "Team A meldet " + paar(*st.von_a) + ".";
    if (st.von_a && st.von_b) s += "\n";
    if (st.von_b) s += "Team B meldet " + paar(*st.von_b) + ".";
    return s;
}

// What the page shows of the table's state, as the page and its state answer both say it.
struct Anzeige {
    std::string stand, klasse, meldungen;
};

Anzeige anzeige_von(const Turnierleitung& tl, const Tischlink& l) {
    // A round that is not the last drawn one shows this fixed text whatever its table's state, and
    // no reports.
    if (l.runde != tl.gezogene_runden()) return {"Runde abgeschlossen", "stand", {}};
    const Tischstand st = tl.tischstand(l.runde, l.tisch);
    // Once there is a result the reports are left out, and the page shows the result in their
    // place.
    return {meldestand_text(st), stand_klasse(st.stand), st.ergebnis ? std::string() : meldungen_text(st)};
}

// Changes with everything the page shows of the table, so that an open page knows when to follow.
constexpr std::size_t max_verlaufszeilen = 20;  // the newest; a table has a handful in a round

// The table's own steps of the round, newest first.
std::vector<const Verlaufseintrag*> tischverlauf(const Turnierleitung& tl, const Tischlink& l) {
    // Holds pointers to the history's entries, not copies, so the list is good only while the
    // history stays unchanged.
    std::vector<const Verlaufseintrag*> v;
    const auto& alle = tl.verlauf();
    // Walks from the end of the history and stops as soon as 20 entries are found, which also puts
    // the newest first.
    for (auto it = alle.rbegin(); it != alle.rend() && v.size() < max_verlaufszeilen; ++it)
        if (it->runde == l.runde && it->tisch == l.tisch) v.push_back(&*it);
    return v;
}

// 0 stands for a table without steps. The number goes into the fingerprint, so a new step shows
// even when reports and result read the same as before.
int neuester_schritt(const Turnierleitung& tl, const Tischlink& l) {
    const auto v = tischverlauf(tl, l);
    return v.empty() ? 0 : v.front()->nr;
}

std::string verlauf_html(const Turnierleitung& tl, const Tischlink& l) {
    const auto v = tischverlauf(tl, l);
    // Without steps the heading is left out too.
    if (v.empty()) return {};
    std::string h = "<h2>Verlauf</h2>\n<ul class=\"klein\">\n";
    for (const Verlaufseintrag* e : v) h += "<li>" + html_text(verlauf_uhrzeit(e->zeit)) + " " + html_text(verlauf_satz(*e)) + "</li>\n";
    return h + "</ul>\n";
}

std::string fassung_von(const Turnierleitung& tl, const Tischseite& s) {
    // The reports are taken from the table's state itself, as the display text leaves them out
    // once there is a result or the round is over.
    const Tischstand st = tl.tischstand(s.link.runde, s.link.tisch);
    const auto teil = [](const std::optional<Teammeldung>& m) { return m ? paar(*m) : std::string("-"); };
    const Anzeige a = anzeige_von(tl, s.link);
    // A table of round 2 while round 3 is played may give "Runde abgeschlossen|60 : 40|60 : 40|60
    // : 40|an|3|12". The bars keep neighbouring parts apart and "-" marks a missing one. Typed
    // numbers and the notice stay out, so a page that answers a report has the same fingerprint as
    // the state polled after it.
    const std::string alles = a.stand + "|" + teil(st.von_a) + "|" + teil(st.von_b) + "|" + teil(st.ergebnis) + "|" +
                              (s.annehmen ? "an" : "aus") + "|" + std::to_string(tl.gezogene_runden()) + "|" +
                              std::to_string(neuester_schritt(tl, s.link));
    char text[17];
    // At most 16 hex digits for a 64-bit hash plus the closing zero fill the 17 characters.
    // std::hash promises equal results only within one run of the program, so after a restart an
    // open page may see a new fingerprint and reload once.
    std::snprintf(text, sizeof text, "%016zx", std::hash<std::string>{}(alles));
    return text;
}

std::string json_text(std::string_view s) {
    std::string r = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') r += '\\';
        // Must come before the test for control characters, which would drop the newline; other
        // characters below 0x20 are left out. The cast to unsigned keeps UTF-8 bytes, which could
        // be negative as plain char, from being dropped as well.
        if (c == '\n') r += "\\n";
        else if (static_cast<unsigned char>(c) >= 0x20) r += c;
    }
    return r + "\"";
}

std::string formular(const Tischseite& s, const Tischstand& st) {
    // Prefilled with what is there to confirm: this team's own report, else the other's.
    const auto& eigene = s.link.team == Team::a ? st.von_a : st.von_b;
    const auto& andere = s.link.team == Team::a ? st.von_b : st.von_a;
    // Typed numbers win, then this team's own report, then the other team's; with none of them the
    // fields are empty.
    const std::optional<Teammeldung> wert = s.eingabe ? s.eingabe : eigene ? eigene : andere;
    // There is something to confirm only while the other team has reported and this one has not.
    const bool bestaetigen = !eigene && andere;
    const auto feld = [&](const char* name, const char* titel, std::optional<std::int32_t> v) {
        // The field's name is what the server looks for in the form, and its id ties the label to
        // it. 11 characters are enough for any 32-bit number with its sign, such as -2147483648.
        return std::string("<label for=\"") + name + "\">" + titel + "</label><input id=\"" + name + "\" name=\"" + name +
               "\" inputmode=\"numeric\" autocomplete=\"off\" maxlength=\"11\" required value=\"" + (v ? zahl(*v) : "") + "\">\n";
    };
    // data-eingabe tells the script that the fields hold numbers typed earlier, so it must not
    // reload the page over them.
    std::string f = "<form method=\"post\" action=\"/tisch/" + html_text(s.link_text) + "\"" + (s.eingabe ? " data-eingabe" : "") + ">\n";
    f += feld("a", "Team A", wert ? std::optional(wert->a) : std::nullopt);
    f += feld("b", "Team B", wert ? std::optional(wert->b) : std::nullopt);
    // To confirm: the other team's numbers beside the button, which the page's script compares with the fields.
    const bool gleich = bestaetigen && (!s.eingabe || (s.eingabe->a == andere->a && s.eingabe->b == andere->b));
    // If the other team reported 60 : 40 and this one nothing, the untouched form says
    // "Bestätigen" and one that comes back with 55 : 45 says "Meine Zahlen melden". With an own
    // report it is "Meldung ändern", with no report at all "Melden". The data attributes are set
    // only when there is something to confirm; without them the script leaves the label alone.
    f += std::string("<button type=\"submit\"") +
         (bestaetigen ? " data-a=\"" + zahl(andere->a) + "\" data-b=\"" + zahl(andere->b) + "\"" : std::string()) + ">" +
         (gleich ? "Bestätigen" : bestaetigen ? "Meine Zahlen melden" : eigene ? "Meldung ändern" : "Melden") + "</button>\n</form>\n";
    return f;
}

}  // namespace

std::string_view tisch_stilblatt() { return stilblatt; }
std::string_view tisch_skript() { return skript; }

// The keys are the ones the page's script reads; a changed name here needs the same change there.
std::string tischstand_json(const Turnierleitung& tl, const Tischseite& s) {
    const Anzeige a = anzeige_von(tl, s.link);
    return "{\"fassung\": " + json_text(fassung_von(tl, s)) + ", \"stand\": " + json_text(a.stand) + ", \"klasse\": " + json_text(a.klasse) +
           ", \"meldungen\": " + json_text(a.meldungen) + "}";
}

// The quotes belong to the ETag's syntax and are part of the text compared with If-None-Match.
std::string tischstand_etag(const Turnierleitung& tl, const Tischseite& s) { return '"' + fassung_von(tl, s) + '"'; }

// Needs no tournament, so it also serves when none is loaded. It goes without the script, as there
// is no table to follow.
std::string tisch_hinweisseite(const std::string& titel, const std::string& text) {
    return kopf(html_text(titel), html_text(titel) + ": Ergebnismeldung der Tische", false) + "<body>\n<main>\n<h1>" + html_text(titel) +
           "</h1>\n<p>" + html_text(text) + "</p>\n<p class=\"klein\"><a href=\"/\">Zur Startseite</a></p>\n</main>\n</body></html>\n";
}

std::string tischseite_html(const Turnierleitung& tl, const Tischseite& s) {
    const int r = s.link.runde, t = s.link.tisch;
    // The round must be drawn and the table must exist in it, as the caller has to check first;
    // nothing is tested here. Tables count from 1, the vector from 0.
    const Tischbelegung& tisch = tl.runde(r).tische[static_cast<std::size_t>(t - 1)];
    const Tischstand st = tl.tischstand(r, t);
    const Anzeige anzeige = anzeige_von(tl, s.link);
    const bool laufend = r == tl.gezogene_runden();
    const std::string titel = "Runde " + std::to_string(r) + " · Tisch " + std::to_string(t);
    const std::string adresse = "/tisch/" + html_text(s.link_text);
    const std::string beschreibung = "Das Ergebnis von Tisch " + std::to_string(t) + " in Runde " + std::to_string(r) + " melden und seinen Stand sehen";
    // data-fassung is the state the script starts from; it compares each polled answer with it.
    // data-seite is the address it reloads and, with "/stand" added, the one it polls.
    std::string h = kopf(titel, beschreibung, true) + "<body data-seite=\"" + adresse + "\" data-fassung=\"" + fassung_von(tl, s) +
                    "\">\n<main>\n<h1>" + titel + "</h1>\n";
    h += team_kasten(tl, tisch, Team::a, s.link.team == Team::a);
    h += team_kasten(tl, tisch, Team::b, s.link.team == Team::b);
    if (!s.hinweis.empty()) h += std::string("<p class=\"") + (s.hinweis_fehler ? "fehler" : "klein") + "\">" + html_text(s.hinweis) + "</p>\n";
    h += "<p class=\"" + anzeige.klasse + "\" id=\"stand\">" + html_text(anzeige.stand) + "</p>\n";
    if (st.ergebnis) h += "<p>Ergebnis: " + paar(*st.ergebnis) + "</p>\n";
    if (!laufend) {
        h += "<p class=\"klein\">Das Ergebnis ändert nur noch die Turnierleitung.</p>\n";
    } else if (!st.ergebnis) {
        // Written even when there is no report yet, only hidden, so that the script has an element
        // to fill when the first one arrives.
        h += "<p id=\"meldungen\"" + std::string(anzeige.meldungen.empty() ? " hidden" : "") + ">" + html_text(anzeige.meldungen) + "</p>\n";
        // The switch is part of the fingerprint, so an open page changes between form and notice
        // by itself when reports are turned on or off.
        if (s.annehmen) {
            h += formular(s, st);
        } else {
            h += "<p class=\"klein\">Die Turnierleitung nimmt gerade keine Ergebnisse von den Tischen an; bitte am Tisch der Turnierleitung melden.</p>\n";
        }
    }
    h += verlauf_html(tl, s.link);
    h += "<p class=\"klein\"><a href=\"" + adresse + "\">Aktualisieren</a> · <a href=\"/rangliste\">Rangliste</a></p>\n";
    return h + "</main>\n</body></html>\n";
}

}  // namespace vemdo
