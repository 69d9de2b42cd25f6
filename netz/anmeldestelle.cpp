// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/anmeldestelle.h"

#include "core/zahl_lesen.h"
#include "netz/tischseite.h"
#include "text/faltung.h"
#include "text/formular.h"
#include "text/maskierung.h"

#include <climits>
#include <optional>

namespace vemdo {

namespace {

// Answers requests to the check-in page with complete HTML pages. beantworten sends a POST to
// eintragen, and a GET or HEAD to suchen while the check-in is open. A search hit leads by its nr
// to a question page, whose form posts the same nr; posting a name instead asks for a new entry.
// eintragen checks size, rate, content type and fields in that order before it calls anmelden_,
// the one step that can change the tournament. Between requests the object itself keeps count only
// in grenze_.
const std::string grenzschluessel = "anmeldung";  // one door: only the phone's address is limited

// titel is escaped here, but inhalt goes in as markup, so whoever builds inhalt must escape names
// and typed text first.
std::string seite(const std::string& titel, const std::string& inhalt) {
    return "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"referrer\" content=\"no-referrer\">\n<title>" +
           html_text(titel) +
           "</title>\n<meta name=\"description\" content=\"Anmeldung am Eingang des Turniers\">\n"
           "<link rel=\"icon\" href=\"/favicon.ico\">\n<link rel=\"stylesheet\" href=\"/tisch/" +
           std::string(tisch_stilblatt_name) + "\">\n</head><body>\n<main>\n<h1>" + html_text(titel) + "</h1>\n" + inhalt +
           "</main>\n</body></html>\n";
}

// text is escaped, klasse is not: pass only fixed class names.
std::string absatz(const std::string& text, const std::string& klasse = {}) {
    return (klasse.empty() ? std::string("<p>") : "<p class=\"" + klasse + "\">") + html_text(text) + "</p>\n";
}

// The result is plain text and has to be escaped where it enters a page.
std::string wer(const std::string& name, const std::string& verein) { return verein.empty() ? name : name + ", " + verein; }

std::string suchformular(const std::string& suche) {
    return "<form method=\"get\" action=\"/anmeldung\" role=\"search\">\n"
           "<label for=\"q\">Ihr Name (mindestens 3 Buchstaben)</label>\n"
           "<input id=\"q\" name=\"q\" type=\"search\" autocomplete=\"off\" maxlength=\"60\" value=\"" +
           html_text(suche) + "\">\n<button type=\"submit\">Suchen</button>\n</form>\n";
}

std::string neuformular() {
    return "<h2>Nicht in der Liste?</h2>\n<form method=\"post\" action=\"/anmeldung\">\n"
           "<label for=\"name\">Name</label>\n<input id=\"name\" name=\"name\" autocomplete=\"name\" maxlength=\"60\" required>\n"
           "<label for=\"verein\">Verein</label>\n<input id=\"verein\" name=\"verein\" maxlength=\"60\">\n"
           "<button type=\"submit\">Neu anmelden</button>\n</form>\n";
}

std::string zurueck() { return "<p class=\"klein\"><a href=\"/anmeldung\">Noch jemanden anmelden</a></p>\n"; }

Tischantwort antwort(int status, const std::string& titel, const std::string& inhalt) { return {status, seite(titel, inhalt)}; }

// The first value of name in a form; nothing when the form is malformed or the field comes twice.
struct Felder {
    // An absent field has no value, while "nr=" gives an empty string; eintragen relies on this
    // difference to choose between nr and name.
    std::optional<std::string> q, nr, name, verein;
};

std::optional<Felder> felder_lesen(std::string_view text) {
    const auto felder = formular_lesen(text);
    if (!felder) return std::nullopt;
    Felder f;
    for (const Formularfeld& feld : *felder) {
        // Points at the member that takes this field; other names give null and are skipped, so an
        // extra field does not spoil the form.
        std::optional<std::string>* ziel = feld.name == "q"        ? &f.q
                                           : feld.name == "nr"     ? &f.nr
                                           : feld.name == "name"   ? &f.name
                                           : feld.name == "verein" ? &f.verein
                                                                   : nullptr;
        if (!ziel) continue;
        // A second value, as in "nr=7&nr=8", makes the whole form unreadable instead of letting
        // one of the two win.
        if (*ziel) return std::nullopt;
        *ziel = feld.wert;
    }
    return f;
}

std::string klein(std::string_view s) {
    // Cuts off parameters, so "Text/Plain ; charset=utf-8" ends as "text/plain"; without a ";"
    // find gives npos and the whole text stays.
    std::string r(s.substr(0, s.find(';')));
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// A missing and an unreadable number give null too, so the caller has a single case to answer.
const Teilnehmer* gemeldeter(const Turnierleitung& tl, const std::optional<std::string>& nr) {
    if (!nr) return nullptr;
    const auto n = zahl_lesen(*nr);
    return n ? tl.teilnehmer_nr(*n) : nullptr;
}

}  // namespace

// INT_MAX leaves the limit per key without effect, since all check-ins share one key; je_adresse
// is the limit that counts.
Anmeldestelle::Anmeldestelle(Lesen lesen, Anmelden anmelden, Meldegrenze::Uhr uhr, int je_adresse)
    : lesen_(std::move(lesen)), anmelden_(std::move(anmelden)), grenze_(std::move(uhr), INT_MAX, je_adresse) {}

Tischantwort Anmeldestelle::beantworten(const Anmeldeanfrage& anfrage) {
    if (anfrage.methode != "GET" && anfrage.methode != "HEAD" && anfrage.methode != "POST")
        return antwort(405, "Nicht erlaubt", absatz("Diese Seite nimmt Anmeldungen nur über ihr Formular an."));
    // A POST skips the test for an open check-in below; whether the entry is accepted is up to
    // anmelden_.
    if (anfrage.methode == "POST") return eintragen(anfrage);
    const Turnierleitung* tl = lesen_();
    // No tournament at all is answered like a closed check-in, and the test for null must come
    // first.
    if (!tl || !tl->anmeldung().offen)
        return antwort(200, "Anmeldung", absatz("Die Anmeldung am Eingang ist geschlossen; bitte bei der Turnierleitung melden."));
    return suchen(*tl, anfrage);
}

Tischantwort Anmeldestelle::suchen(const Turnierleitung& tl, const Anmeldeanfrage& anfrage) const {
    const auto f = felder_lesen(anfrage.abfrage);
    if (!f) return antwort(400, "Anmeldung", absatz("Diese Adresse ist unlesbar.", "fehler") + suchformular({}));
    // nr takes precedence: "?nr=7&q=abc" asks about player 7 and ignores the search. This page
    // changes nothing yet; the check-in happens when its form is posted.
    if (f->nr) {
        const Teilnehmer* t = gemeldeter(tl, f->nr);
        if (!t) return antwort(404, "Anmeldung", absatz("Diesen Spieler gibt es nicht.", "fehler") + suchformular({}));
        return antwort(200, "Anmeldung",
                       "<p class=\"frage\">" + html_text(wer(t->name, t->verein) + " – das bin ich?") +
                           "</p>\n<form method=\"post\" action=\"/anmeldung\">\n<input type=\"hidden\" name=\"nr\" value=\"" +
                           std::to_string(t->nr) + "\">\n<button type=\"submit\">Ja, das bin ich</button>\n</form>\n"
                           "<p><a href=\"/anmeldung\">Nein, zurück zur Suche</a></p>\n");
    }
    const std::string suche = f->q.value_or("");
    std::string h = absatz("Bitte den eigenen Namen suchen und bestätigen.") + suchformular(suche);
    if (!suche.empty()) {
        const auto treffer = tl.anmeldung_suchen(suche);
        // The length is that of the folded search without blanks at its ends, so a search of
        // blanks alone counts as 0 and gets this hint, whatever treffer holds.
        if (suchform(suche).ohne_punkte.size() < anmeldung_suche_ab) h += absatz("Bitte mindestens 3 Buchstaben eingeben.", "klein");
        else if (treffer.empty()) h += absatz("Niemand gefunden, der noch nicht angemeldet ist.", "klein");
        else {
            h += "<ul class=\"treffer\">\n";
            // Each hit is a small GET form carrying just the number, which leads back into the nr
            // branch above.
            for (const Teilnehmer* t : treffer)
                h += "<li><form method=\"get\" action=\"/anmeldung\"><input type=\"hidden\" name=\"nr\" value=\"" + std::to_string(t->nr) +
                     "\"><button type=\"submit\">" + html_text(wer(t->name, t->verein)) + "</button></form></li>\n";
            h += "</ul>\n";
        }
    }
    return antwort(200, "Anmeldung", h + neuformular());
}

Tischantwort Anmeldestelle::eintragen(const Anmeldeanfrage& anfrage) {
    // An oversized body is turned away before grenze_ is asked, so it does not use up the phone's
    // share.
    if (anfrage.inhalt.size() > max_anmeldung_bytes) return antwort(413, "Zu groß", absatz("Eine Anmeldung besteht nur aus Name und Verein."));
    // Asked before type and fields are checked, so malformed forms are subject to the limit as
    // well.
    if (!grenze_.zulassen(grenzschluessel, anfrage.adresse))
        return antwort(429, "Zu viele Anmeldungen", absatz("Bitte eine Minute warten und dann noch einmal anmelden."));
    if (klein(anfrage.inhaltstyp) != "application/x-www-form-urlencoded")
        return antwort(415, "Falsches Format", absatz("Die Anmeldung kommt als Formular (application/x-www-form-urlencoded)."));
    const auto f = felder_lesen(anfrage.inhalt);
    // Exactly one of nr and name must be there: "nr=7&name=Abc" and a lone "verein=Abc" are both
    // refused. An empty "name=" counts as present and is passed on to anmelden_.
    if (!f || (f->nr.has_value() == f->name.has_value()))
        return antwort(400, "Unlesbare Anmeldung", absatz("Die Anmeldung ist kein gültiges Formular.") + zurueck());
    Anmeldewunsch w;
    if (f->nr) {
        const auto nr = zahl_lesen(*f->nr);
        // 0 must not get through, because w.nr == 0 means "no number" when the name is looked up
        // below.
        if (!nr || *nr <= 0) return antwort(400, "Unlesbare Anmeldung", absatz("Die Nummer ist keine Startnummer.") + zurueck());
        w.nr = *nr;
    } else {
        w.name = *f->name;
        w.verein = f->verein.value_or("");
    }
    const Anmeldeeingang e = anmelden_(w);
    // Saving is checked before ergebnis, so a phone is not told "angemeldet" for an entry that was
    // not stored.
    if (!e.gespeichert) {
        Tischantwort x = antwort(503, "Nicht gespeichert", absatz("Nicht gespeichert: " + e.fehler + " Bitte noch einmal anmelden.", "fehler") + zurueck());
        if (e.spaeter) x.erneut_nach = meldung_erneut_nach;
        return x;
    }
    if (!e.ergebnis.ok()) return antwort(409, "Anmeldung", absatz(e.ergebnis.meldung(), "fehler") + zurueck());
    // Prefers the state that came back with the entry and reads the current one only without it; e
    // keeps danach alive while t is in use.
    const Turnierleitung* tl = e.danach ? e.danach.get() : lesen_();
    const Teilnehmer* t = w.nr && tl ? tl->teilnehmer_nr(w.nr) : nullptr;
    // For a new entry w.nr is 0 and t is null, so the name and club as typed are shown.
    const std::string name = t ? wer(t->name, t->verein) : wer(w.name, w.verein);
    if (e.ergebnis.wert() == Anmeldestand::angemeldet)
        return antwort(200, "Angemeldet", "<p class=\"gut\" role=\"status\">" + html_text(name + " ist angemeldet.") + "</p>\n" + zurueck());
    return antwort(200, "Anmeldung", "<p role=\"status\">" + html_text(name + " wartet auf die Turnierleitung.") + "</p>\n" + zurueck());
}

}  // namespace vemdo
