// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/tischmeldestelle.h"

#include "core/zahl_lesen.h"
#include "netz/tischseite.h"
#include "text/formular.h"

#include <optional>

namespace vemdo {

namespace {

// Answers requests for a table's page and for its state: the link text is resolved to round, table
// and team in the current tournament, and the answer is a status with a page, a stylesheet, a
// script or JSON. Reading goes from the resolved link straight to the page builder. A report first
// passes the checks of size, rate, link, acceptance and format, in that order; then its two
// numbers go to the callback, whose result decides both the status and the page. The tournament
// pointer is fetched anew for a request and not kept between requests.
struct Meldeformular {
    std::optional<std::string> a, b;
};

// "a=60&b=40" as a browser sends it; nothing when malformed or a field comes twice.
std::optional<Meldeformular> meldeformular_lesen(std::string_view inhalt) {
    const auto felder = formular_lesen(inhalt);
    if (!felder) return std::nullopt;
    Meldeformular f;
    for (const Formularfeld& feld : *felder) {
        std::optional<std::string>* ziel = feld.name == "a" ? &f.a : feld.name == "b" ? &f.b : nullptr;
        if (!ziel) continue;
        // A set optional means the field came before, even with an empty value, so "a=&a=5" is
        // refused instead of the later value winning.
        if (*ziel) return std::nullopt;
        *ziel = feld.wert;
    }
    return f;
}

// Without a semicolon find gives npos and substr keeps the whole text. The result is a view into
// the caller's string and must not outlive it.
std::string_view ohne_parameter(std::string_view typ) { return typ.substr(0, typ.find(';')); }

// Lowers ASCII letters only and drops trailing spaces, so "Application/JSON ;x=1", cut at the
// semicolon, compares as "application/json".
std::string klein(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    while (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

int status_von(Meldeantwort a) {
    switch (a) {
    case Meldeantwort::angenommen: return 200;
    case Meldeantwort::abgeschlossen: return 409;
    case Meldeantwort::abgelehnt: return 422;
    case Meldeantwort::unbekannt: return 404;
    }
    return 500;
}

Tischantwort hinweis(int status, const std::string& titel, const std::string& text) { return {status, tisch_hinweisseite(titel, text)}; }

}  // namespace

// Wraps the callback in one that drops the address, so that the rest of the class knows a single
// form of it.
Tischmeldestelle::Tischmeldestelle(Lesen lesen, Melden melden, Meldegrenze::Uhr uhr, int je_adresse)
    : Tischmeldestelle(
          std::move(lesen),
          MeldenVon([m = std::move(melden)](const std::string&, int r, int t, Team team, std::int32_t a, std::int32_t b) {
              return m(r, t, team, a, b);
          }),
          std::move(uhr), je_adresse) {}

Tischmeldestelle::Tischmeldestelle(Lesen lesen, MeldenVon melden, Meldegrenze::Uhr uhr, int je_adresse)
    : lesen_(std::move(lesen)), melden_(std::move(melden)), grenze_(std::move(uhr), meldungen_je_link, je_adresse) {}

Tischantwort Tischmeldestelle::beantworten(const Tischanfrage& anfrage) {
    if (anfrage.methode != "GET" && anfrage.methode != "HEAD" && anfrage.methode != "POST")
        return hinweis(405, "Nicht erlaubt", "Diese Seite nimmt nur Meldungen über ihr Formular an.");
    if (anfrage.methode == "POST") return melden(anfrage);
    // The two fixed names are matched before the link is resolved, so stylesheet and script are
    // served even while no tournament is loaded.
    if (anfrage.link == tisch_stilblatt_name) return {200, std::string(tisch_stilblatt()), "text/css; charset=utf-8"};
    if (anfrage.link == tisch_skript_name) return {200, std::string(tisch_skript()), "text/javascript; charset=utf-8"};
    const Turnierleitung* tl = lesen_();
    auto tisch = tisch_von(tl, anfrage.link);
    if (auto* fehler = std::get_if<Tischantwort>(&tisch)) return std::move(*fehler);
    return {200, tischseite_html(*tl, {std::get<Tischlink>(tisch), anfrage.link, annehmen_, {}, false, {}})};
}

Tischantwort Tischmeldestelle::stand(const Tischanfrage& anfrage) const {
    if (anfrage.methode != "GET" && anfrage.methode != "HEAD") return hinweis(405, "Nicht erlaubt", "Der Stand eines Tisches wird nur gelesen.");
    const Turnierleitung* tl = lesen_();
    auto tisch = tisch_von(tl, anfrage.link);
    if (auto* fehler = std::get_if<Tischantwort>(&tisch)) return std::move(*fehler);
    const Tischseite seite{std::get<Tischlink>(tisch), anfrage.link, annehmen_, {}, false, {}};
    Tischantwort a{200, {}, "application/json", tischstand_etag(*tl, seite)};
    // The tag must match as a whole; then the body stays empty, otherwise the JSON goes out in the
    // field html.
    if (anfrage.etag_wunsch == a.etag) a.status = 304;
    else a.html = tischstand_json(*tl, seite);
    return a;
}

std::variant<Tischlink, Tischantwort> Tischmeldestelle::tisch_von(const Turnierleitung* tl, const std::string& text) {
    const auto link = tl ? tischlink_lesen(tl->tischmeldedaten().geheimnis, text) : std::nullopt;
    if (!link) return hinweis(403, "Unbekannter Link", "Dieser Link gehört zu keinem Tisch dieses Turniers.");
    // The round is compared first because the table count is read from that round. Tables count
    // from 1: with 12 tables, 12 passes and 13 gets the 404.
    if (link->runde > tl->gezogene_runden() || link->tisch > static_cast<int>(tl->runde(link->runde).tische.size()))
        return hinweis(404, "Kein solcher Tisch", "Diesen Tisch gibt es in dieser Runde nicht.");
    return *link;
}

Tischantwort Tischmeldestelle::melden(const Tischanfrage& anfrage) {
    if (anfrage.inhalt.size() > max_meldung_bytes) return hinweis(413, "Zu groß", "Eine Meldung besteht nur aus zwei Zahlen.");
    // Counted before link and form are looked at, so a report refused further down uses up the
    // allowance too.
    if (!grenze_.zulassen(anfrage.link, anfrage.adresse))
        return hinweis(429, "Zu viele Meldungen", "Bitte eine Minute warten und dann noch einmal melden.");
    const Turnierleitung* tl = lesen_();
    auto tisch = tisch_von(tl, anfrage.link);
    if (auto* fehler = std::get_if<Tischantwort>(&tisch)) return std::move(*fehler);
    const Tischlink* link = &std::get<Tischlink>(tisch);
    Tischseite seite{*link, anfrage.link, annehmen_, {}, true, {}};
    // Captures tl and seite by reference: a later change to either, such as tl moving on to the
    // tournament after the report, shows in the page built here.
    const auto antwort = [&](int status, std::string text) {
        seite.hinweis = std::move(text);
        return Tischantwort{status, tischseite_html(*tl, seite)};
    };
    if (!annehmen_) return antwort(403, "Die Turnierleitung nimmt gerade keine Ergebnisse von den Tischen an.");
    if (klein(ohne_parameter(anfrage.inhaltstyp)) != "application/x-www-form-urlencoded")
        return hinweis(415, "Falsches Format", "Die Meldung kommt als Formular (application/x-www-form-urlencoded).");
    const auto f = meldeformular_lesen(anfrage.inhalt);
    if (!f) return hinweis(400, "Unlesbare Meldung", "Die Meldung ist kein gültiges Formular.");
    if (!f->a || !f->b || f->a->empty() || f->b->empty()) return antwort(422, "Bitte die Summen beider Teams eintragen.");
    const auto a = zahl_lesen(*f->a), b = zahl_lesen(*f->b);
    if (!a || !b) return antwort(422, "Bitte die Summen als ganze Zahlen eintragen.");
    // From here on a refusal shows the typed numbers again; the refusals above leave the form to
    // its usual prefilling.
    seite.eingabe = Teammeldung{*a, *b};
    // Must live until the page is built, since tl may point into what e.danach holds.
    const Meldeeingang e = melden_(anfrage.adresse, link->runde, link->tisch, link->team, *a, *b);
    // The page shows the tournament the report went into, not one a server may still be reloading.
    if (e.danach) tl = e.danach.get();
    if (!e.gespeichert) {
        Tischantwort x = antwort(503, "Nicht gespeichert: " + e.fehler + " Bitte noch einmal melden.");
        if (e.spaeter) x.erneut_nach = meldung_erneut_nach;
        return x;
    }
    if (e.ergebnis.art != Meldeantwort::angenommen) return antwort(status_von(e.ergebnis.art), e.ergebnis.meldung);
    // The typed numbers are cleared on success, so the form shows the state of the reports again
    // and the page's script is free to reload it.
    seite.hinweis_fehler = false;
    seite.eingabe.reset();
    return antwort(200, "Ihre Meldung " + std::to_string(*a) + " : " + std::to_string(*b) + " ist eingegangen.");
}

}  // namespace vemdo
