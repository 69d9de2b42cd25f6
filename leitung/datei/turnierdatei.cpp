// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/turnierdatei.h"

#include "generator/anzeigetext.h"
#include "leitung/datei/json_lesen.h"
#include "leitung/datei/lesefehler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace vemdo {

namespace {

using namespace json_lesen;
using ojson = nlohmann::ordered_json;

// 16u << 20 is 16,777,216 bytes. Only turnier_oeffnen applies this limit, by handing it to
// datei_einlesen; turnier_aus_text takes text of any length.
constexpr std::uintmax_t max_dateigroesse = 16u << 20;  // a full tournament takes well under 1 MiB
// Both directions share this value: als_text builds the head of the file from it and
// turnier_aus_text hands it to dokument_lesen, so format name and version cannot drift apart
// between writing and reading.
constexpr Dateiart turnierdatei_art{turnierdatei_format, turnierdatei_version, "Turnierdatei", "Turnierdateien"};

struct Art {
    Auslosungsart art;
    std::string_view name;
};
// Used both ways: art_name looks up the name to write, art_lesen the value to set. A new
// Auslosungsart needs an entry here, otherwise art_name writes it under the name of the first
// entry and the file is read back as a different kind of draw. For the same reason the first entry
// should stay the plain default.
constexpr Art arten[] = {
    {Auslosungsart::schweizer, "schweizer"},
    {Auslosungsart::plan, "plan"},
    {Auslosungsart::plan_gruendlich, "plan-gruendlich"},
};

std::string_view art_name(Auslosungsart a) {
    for (const Art& x : arten)
        if (x.art == a) return x.name;
    return arten[0].name;
}

// ---- writing: one player, one table a line, so that a person can read and compare the file

ojson wertung_json(const FesteEinstellungen& w) {
    // ordered_json keeps the keys in the order given here, where nlohmann::json would sort them by
    // name. The order is for the person reading the file; wertung_lesen finds each value by its
    // key, so the key names are what must match.
    return ojson{{"sieg", w.v_sieg},
                 {"ueber_1000", w.v_sieg_1000},
                 {"unentschieden", w.v_unentschieden},
                 {"freilos", w.v_freilos},
                 {"spielpunkte_freilos", w.v_spielp_freilos},
                 {"punktedifferenz", w.v_siegpdiff},
                 {"tausch_summenoptimiert", w.v_tausch_summenoptimiert}};
}

ojson angaben_json(const Turnierangaben& a) {
    return ojson{{"titel", a.titel},
                 {"datum", a.datum},
                 {"ort", a.ort},
                 {"beginn", a.beginn},
                 {"spielzeilen", a.spielzeilen},
                 {"namensfolge", std::string(namensfolge_name(a.namensfolge))}};
}

ojson spieler_json(const Teilnehmer& t) {
    ojson j{{"nr", t.nr}, {"name", t.name}, {"verein", t.verein}, {"ab_runde", t.ab_runde}, {"bis_runde", t.bis_runde}};
    // Only where known, so that files without member numbers stay as they were.
    if (!t.mitglied.empty()) j["mitglied"] = t.mitglied;
    return j;
}

ojson tisch_json(const Tischbelegung& t) {
    ojson j{{"sitze", t.sitze}};
    // No result is written as null, which differs from a result of 0 to 0, written as [0,0]. Both
    // branches have to be an ojson, hence the wrapped nullptr.
    j["ergebnis"] = t.ergebnis ? ojson::array({t.ergebnis->a, t.ergebnis->b}) : ojson(nullptr);
    return j;
}

// Lays out a JSON array with one element a line, each turned into JSON by als_json and indented by
// einzug. The closing bracket stands two spaces further left: with four spaces for the elements,
// einzug.substr(2) leaves two. So einzug must have at least two characters, since substr throws
// std::out_of_range beyond the end. An empty list becomes [] on the same line.
template <class T, class F>
std::string liste(const std::vector<T>& elemente, const std::string& einzug, F als_json) {
    if (elemente.empty()) return "[]";
    std::string s = "[\n";
    for (std::size_t i = 0; i < elemente.size(); ++i) {
        s += einzug + einzeilig(als_json(elemente[i]));
        // JSON allows no comma after the last element: with three elements, i + 1 is 1, 2 and 3,
        // and only the first two are less than the size.
        s += i + 1 < elemente.size() ? ",\n" : "\n";
    }
    return s + einzug.substr(2) + "]";
}

// Joined as text instead of built as one ojson, because einzeilig would put the whole round on a
// single line. This way liste can give each table its own line, six spaces deep, below the four
// that als_text puts in front of the round.
std::string runde_text(const Rundenbelegung& r) {
    std::string s = "{\"zufall_vorher\":" + std::to_string(r.zufall_vorher) + ",\"freilose\":" + einzeilig(ojson(r.freilose)) +
                    ",\"tische\":" + liste(r.tische, "      ", tisch_json) + "}";
    return s;
}

// Shared by uhr_json and uhr_lesen. A new state of the clock must be added here: uhr_json would
// otherwise write an empty name, which uhr_lesen refuses.
constexpr std::pair<Rundenuhr::Zustand, std::string_view> uhr_zustaende[] = {
    {Rundenuhr::Zustand::aus, "aus"}, {Rundenuhr::Zustand::laeuft, "laeuft"}, {Rundenuhr::Zustand::angehalten, "angehalten"}};

ojson uhr_json(const Rundenuhr& u) {
    std::string zustand;
    for (const auto& [z, name] : uhr_zustaende)
        if (z == u.zustand) zustand = name;
    return ojson{{"dauer", u.dauer_sekunden}, {"zustand", zustand}, {"ende", u.ende}, {"rest", u.rest}};
}

// One team's report as [A, B], or null while that team has sent none; meldung_lesen accepts
// exactly these two forms.
ojson meldung_json(const std::optional<Teammeldung>& m) { return m ? ojson::array({m->a, m->b}) : ojson(nullptr); }

// Kept only once used, so that a tournament without reports keeps its file as before.
bool tischmeldung_leer(const Tischmeldedaten& m) { return m == Tischmeldedaten{}; }

// Assembled by hand for the same reason as a round: liste puts each table on its own line. The
// secret still goes through ojson, so that it is quoted and escaped as JSON.
std::string tischmeldung_text(const Tischmeldedaten& m) {
    const auto tisch = [](const Tischmeldung& x) {
        return ojson{{"tisch", x.tisch}, {"sitze", x.sitze}, {"a", meldung_json(x.von_a)}, {"b", meldung_json(x.von_b)}, {"uebernommen", x.uebernommen}};
    };
    return "{\"geheimnis\":" + einzeilig(ojson(m.geheimnis)) + ",\"sofort\":" + (m.sofort ? "true" : "false") +
           ",\"runde\":" + std::to_string(m.runde) + ",\"tische\":" + liste(m.tische, "    ", tisch) + "}";
}

// A text as a JSON string; plain ASCII (nearly every entry of the history) without building a value.
std::string json_text(std::string_view t) {
    // Quotes, backslashes and control characters need escaping, so a text holding one takes the
    // slow path below. Bytes of 0x80 and above do too, whether char is signed (they are negative
    // and fail the first test) or unsigned (they fail the second). "Tisch 3" is copied as it
    // stands, "zurück" goes through ojson, and an empty text passes the test and becomes a pair of
    // quotes.
    const bool einfach = std::all_of(t.begin(), t.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (einfach) return "\"" + std::string(t) + "\"";
    return einzeilig(ojson(std::string(t)));
}

// One entry a line, as a list in a fixed order: the history is the longest part of the file, and
// so the quickest to write and to read without a key for each value.
std::string verlaufseintrag_text(const Verlaufseintrag& e) {
    // The position is the only key: verlaufseintrag_lesen takes these eight values by index 0 to
    // 7. Changing the order, or inserting a value, would make existing files unreadable or, worse,
    // read them with values swapped.
    std::string s = "[" + std::to_string(e.nr) + "," + std::to_string(e.zeit) + "," + json_text(e.quelle) + "," + json_text(e.schritt) +
                    "," + std::to_string(e.runde) + "," + std::to_string(e.tisch) + "," + json_text(e.vorher) + "," + json_text(e.nachher);
    // The three values for the way back are written together or not at all, so an entry has 8 or
    // 11 values and nothing in between. If only one of them is filled, the others follow as empty
    // texts or an empty list.
    if (!e.zurueck.empty() || !e.wieder.empty() || !e.bezug.empty()) {
        s += "," + json_text(e.zurueck) + "," + json_text(e.wieder) + ",[";
        for (std::size_t i = 0; i < e.bezug.size(); ++i) s += (i > 0 ? "," : "") + std::to_string(e.bezug[i]);
        s += "]";
    }
    return s + "]";
}

// Expects at least one entry; als_text calls it only then. An empty list would still give valid
// JSON, but spread over two lines.
std::string verlauf_text(const std::vector<Verlaufseintrag>& v) {
    std::string s = "[\n";
    for (std::size_t i = 0; i < v.size(); ++i) s += "    " + verlaufseintrag_text(v[i]) + (i + 1 < v.size() ? ",\n" : "\n");
    return s + "  ]";
}

// ---- reading: every value checked where it is taken, the message naming its place

constexpr long long i32_min = std::numeric_limits<std::int32_t>::min();
// Kept as long long so that the limits can be compared with the value before it is narrowed to
// std::int32_t.
constexpr long long i32_max = std::numeric_limits<std::int32_t>::max();

FesteEinstellungen wertung_lesen(const json& j) {
    const std::string ort = "wertung: ";
    FesteEinstellungen w;
    // The cast comes after the range check in ganz, so a number outside 32 bits is refused with
    // its key instead of wrapping round to some other score.
    const auto i32 = [&](std::string_view key) { return static_cast<std::int32_t>(ganz(j, key, i32_min, i32_max, ort)); };
    w.v_sieg = i32("sieg");
    w.v_sieg_1000 = i32("ueber_1000");
    w.v_unentschieden = i32("unentschieden");
    w.v_freilos = i32("freilos");
    w.v_spielp_freilos = i32("spielpunkte_freilos");
    w.v_siegpdiff = i32("punktedifferenz");
    w.v_tausch_summenoptimiert = wahrheit(j, "tausch_summenoptimiert", ort);
    return w;
}

// Files written before the event data had none: they open with an empty event and the defaults.
Turnierangaben angaben_lesen(const json& obj) {
    Turnierangaben a;
    const auto it = obj.find("angaben");
    if (it == obj.end()) return a;
    const std::string ort = "angaben: ";
    // The section is fetched with find instead of objekt because it may be absent, so its type has
    // to be checked here, before text looks for keys in it.
    if (!it->is_object()) throw Fehler{ort + "kein Objekt {…}"};
    a.titel = text(*it, "titel", ort);
    a.datum = text(*it, "datum", ort);
    a.ort = text(*it, "ort", ort);
    a.beginn = text(*it, "beginn", ort);
    a.spielzeilen = static_cast<int>(ganz(*it, "spielzeilen", min_spielzeilen, max_spielzeilen, ort));
    const std::string folge = text(*it, "namensfolge", ort);
    const auto f = namensfolge_lesen(folge);
    // Names are not guessed or replaced by the default: a changed name order would alter how every
    // player is shown, so an unknown value refuses the file. The text from the file passes through
    // anzeigetext before it goes into the message.
    if (!f) throw Fehler{ort + in_anfuehrung("namensfolge") + " ist " + in_anfuehrung(anzeigetext(folge)) + ", erwartet nachname oder wie-eingegeben"};
    a.namensfolge = *f;
    return a;
}

// Files written before the round clock had none: it is off with the default duration.
Rundenuhr uhr_lesen(const json& j) {
    const std::string ort = "rundenuhr: ";
    Rundenuhr u;
    // The limits are given in minutes but the file holds seconds, hence the factor 60 on both.
    u.dauer_sekunden = static_cast<int>(ganz(j, "dauer", Rundenuhr::min_minuten * 60, Rundenuhr::max_minuten * 60, ort));
    const std::string zustand = text(j, "zustand", ort);
    // Needed because u.zustand already holds a valid state before the loop, so it cannot tell by
    // itself whether a name was found.
    bool bekannt = false;
    for (const auto& [z, name] : uhr_zustaende) {
        if (name != zustand) continue;
        u.zustand = z;
        bekannt = true;
    }
    if (!bekannt)
        throw Fehler{ort + in_anfuehrung("zustand") + " ist " + in_anfuehrung(anzeigetext(zustand)) + ", erwartet aus, laeuft oder angehalten"};
    // Both times are read in every state, matching uhr_json, which writes both even when the clock
    // is off.
    u.ende = ganz(j, "ende", 0, Rundenuhr::max_zeitpunkt, ort);
    u.rest = ganz(j, "rest", 0, Rundenuhr::max_zeitpunkt, ort);
    return u;
}

// The place in messages is the position in the list, counted from one, and not the player's nr,
// which may itself be the bad value. For i = 0 a message begins "Spieler 1 der Liste: ".
Teilnehmer spieler_lesen(const json& j, std::size_t i) {
    const std::string ort = "Spieler " + std::to_string(i + 1) + " der Liste: ";
    if (!j.is_object()) throw Fehler{ort + "kein Objekt {…}"};
    Teilnehmer t;
    t.nr = static_cast<int>(ganz(j, "nr", 1, max_spieler, ort));
    t.name = text(j, "name", ort);
    t.verein = text(j, "verein", ort);
    t.ab_runde = static_cast<int>(ganz(j, "ab_runde", 1, max_runden, ort));
    // Unlike ab_runde, 0 is accepted here.
    t.bis_runde = static_cast<int>(ganz(j, "bis_runde", 0, max_runden, ort));
    if (j.contains("mitglied")) t.mitglied = text(j, "mitglied", ort);  // older files have none
    return t;
}

int spieler_nr(const json& v, const std::string& ort) { return static_cast<int>(ganz_wert(v, "Spieler", 1, max_spieler, ort)); }

Tischbelegung tisch_lesen(const json& j, const std::string& ort) {
    if (!j.is_object()) throw Fehler{ort + "kein Objekt {…}"};
    Tischbelegung t;
    const json& sitze = feld(j, "sitze", ort);
    // Must come before the loop: operator[] on a constant json array does not check its index, so
    // a shorter list would be read past its end. The 4 in the message is written out and has to
    // follow if plaetze changes.
    if (sitze.size() != plaetze) throw Fehler{ort + in_anfuehrung("sitze") + " hat nicht 4 Plätze"};
    for (std::size_t s = 0; s < plaetze; ++s) t.sitze[s] = spieler_nr(sitze[s], ort + "Platz " + std::to_string(s + 1) + ": ");
    const json& e = wert(j, "ergebnis", ort);
    // null is a valid value and means no result, so it is tested before the check for a pair;
    // t.ergebnis then stays empty.
    if (e.is_null()) return t;
    if (!e.is_array() || e.size() != 2) throw Fehler{ort + in_anfuehrung("ergebnis") + " ist weder null noch [A, B]"};
    t.ergebnis = Ergebnis{static_cast<std::int32_t>(ganz_wert(e[0], "Team A", i32_min, i32_max, ort + "Ergebnis: ")),
                          static_cast<std::int32_t>(ganz_wert(e[1], "Team B", i32_min, i32_max, ort + "Ergebnis: "))};
    return t;
}

Rundenbelegung runde_lesen(const json& j, std::size_t i) {
    const std::string ort = "Runde " + std::to_string(i + 1) + ": ";
    if (!j.is_object()) throw Fehler{ort + "kein Objekt {…}"};
    Rundenbelegung r;
    // ganz works with signed limits, hence the cast of max_zufall_gezogen. With 0 as the lower
    // limit, the result converts to an unsigned value without change.
    r.zufall_vorher = static_cast<std::uint64_t>(ganz(j, "zufall_vorher", 0, static_cast<long long>(max_zufall_gezogen), ort));
    const json& freilose = feld(j, "freilose", ort);
    // Four byes would fill a table of their own, so with plaetze at 4 the list may hold 0 to 3
    // numbers.
    if (freilose.size() >= plaetze) throw Fehler{ort + "mehr als 3 Freilose"};
    for (std::size_t k = 0; k < freilose.size(); ++k)
        r.freilose.push_back(spieler_nr(freilose[k], ort + "Freilos " + std::to_string(k + 1) + ": "));
    const json& tische = feld(j, "tische", ort);
    if (tische.size() > static_cast<std::size_t>(max_tische)) throw Fehler{ort + "mehr als " + std::to_string(max_tische) + " Tische"};
    // The place is built anew because ort already ends in a colon. With i = 1 and t = 4 a message
    // begins "Runde 2, Tisch 5: ", and tisch_lesen appends the seat where needed.
    for (std::size_t t = 0; t < tische.size(); ++t)
        r.tische.push_back(tisch_lesen(tische[t], "Runde " + std::to_string(i + 1) + ", Tisch " + std::to_string(t + 1) + ": "));
    return r;
}

// The key must be given even when its team has not reported: null stands for no report and becomes
// nullopt, while anything other than null or a pair is refused.
std::optional<Teammeldung> meldung_lesen(const json& j, std::string_view key, const std::string& ort) {
    const json& e = wert(j, key, ort);
    if (e.is_null()) return std::nullopt;
    if (!e.is_array() || e.size() != 2) throw Fehler{ort + in_anfuehrung(key) + " ist weder null noch [A, B]"};
    return Teammeldung{static_cast<std::int32_t>(ganz_wert(e[0], "Team A", i32_min, i32_max, ort)),
                       static_cast<std::int32_t>(ganz_wert(e[1], "Team B", i32_min, i32_max, ort))};
}

Tischmeldedaten tischmeldung_lesen(const json& j) {
    const std::string ort = "tischmeldung: ";
    Tischmeldedaten m;
    m.geheimnis = text(j, "geheimnis", ort);
    // An empty secret skips the test; any other must pass tischgeheimnis_gueltig.
    if (!m.geheimnis.empty() && !tischgeheimnis_gueltig(m.geheimnis)) throw Fehler{ort + in_anfuehrung("geheimnis") + " sind nicht 64 Hex-Ziffern"};
    m.sofort = wahrheit(j, "sofort", ort);
    m.runde = static_cast<int>(ganz(j, "runde", 0, max_runden, ort));
    const json& tische = feld(j, "tische", ort);
    if (tische.size() > static_cast<std::size_t>(max_tische)) throw Fehler{ort + "mehr als " + std::to_string(max_tische) + " Tische"};
    for (std::size_t i = 0; i < tische.size(); ++i) {
        const json& x = tische[i];
        const std::string wo = ort + "Meldung " + std::to_string(i + 1) + ": ";
        if (!x.is_object()) throw Fehler{wo + "kein Objekt {…}"};
        Tischmeldung t;
        t.tisch = static_cast<int>(ganz(x, "tisch", 1, max_tische, wo));
        // Strictly ascending, so one comparison with the last accepted table also rules out a
        // table listed twice. Tables 1, 4, 7 pass with their gaps; 4 after 4 or 3 after 4 is
        // refused.
        if (!m.tische.empty() && t.tisch <= m.tische.back().tisch) throw Fehler{wo + "die Tische folgen nicht aufsteigend"};
        const json& sitze = feld(x, "sitze", wo);
        if (sitze.size() != plaetze) throw Fehler{wo + in_anfuehrung("sitze") + " hat nicht 4 Plätze"};
        for (std::size_t s = 0; s < plaetze; ++s) t.sitze[s] = spieler_nr(sitze[s], wo);
        t.von_a = meldung_lesen(x, "a", wo);
        t.von_b = meldung_lesen(x, "b", wo);
        t.uebernommen = wahrheit(x, "uebernommen", wo);
        m.tische.push_back(t);
    }
    return m;
}

// Eight values in each entry, and eleven when zurueck, wieder and bezug follow. These counts must
// match what verlaufseintrag_text writes.
constexpr std::size_t verlauf_felder = 8, verlauf_felder_mit_rueckweg = 11;
// The numbers are kept as int, so the limit is the largest value that survives the cast.
constexpr long long max_verlaufsnummer = std::numeric_limits<std::int32_t>::max();
constexpr long long max_zeit = 253402300799;  // 9999-12-31 23:59:59

// For values in a list, which have no key to look up: name serves only for the message, for
// example that "Quelle" is not a text.
std::string verlauf_text_lesen(const json& v, std::string_view name, const std::string& ort) {
    if (!v.is_string()) throw Fehler{ort + in_anfuehrung(name) + " ist kein Text"};
    return v.get<std::string>();
}

Verlaufseintrag verlaufseintrag_lesen(const json& j, std::size_t i, int nr_davor) {
    const std::string ort = "verlauf, Eintrag " + std::to_string(i + 1) + ": ";
    // The length is checked first because all values below are taken by index without a further
    // check.
    if (!j.is_array() || (j.size() != verlauf_felder && j.size() != verlauf_felder_mit_rueckweg))
        throw Fehler{ort + "keine Liste mit 8 oder 11 Werten"};
    Verlaufseintrag e;
    e.nr = static_cast<int>(ganz_wert(j[0], "Nummer", 1, max_verlaufsnummer, ort));
    // nr_davor is 0 for the first entry, and numbers start at 1, so the first passes. Equal
    // numbers are refused as well, which keeps each number unique and lets other entries refer to
    // it.
    if (e.nr <= nr_davor) throw Fehler{ort + "die Nummern folgen nicht aufsteigend"};
    e.zeit = ganz_wert(j[1], "Zeit", 0, max_zeit, ort);
    e.quelle = verlauf_text_lesen(j[2], "Quelle", ort);
    e.schritt = verlauf_text_lesen(j[3], "Schritt", ort);
    e.runde = static_cast<int>(ganz_wert(j[4], "Runde", 0, max_runden, ort));
    e.tisch = static_cast<int>(ganz_wert(j[5], "Tisch", 0, max_tische, ort));
    e.vorher = verlauf_text_lesen(j[6], "vorher", ort);
    e.nachher = verlauf_text_lesen(j[7], "nachher", ort);
    // A short entry ends here with zurueck empty. umkehren takes that as the sign that the step
    // can no longer be taken back.
    if (j.size() == verlauf_felder) return e;
    e.zurueck = verlauf_text_lesen(j[8], "zurück", ort);
    e.wieder = verlauf_text_lesen(j[9], "wieder", ort);
    // An entry cannot refer to more steps than a history may hold. Whether the numbers exist in it
    // is not checked here; urschritt stops at one it cannot find.
    if (!j[10].is_array() || j[10].size() > max_verlauf) throw Fehler{ort + "der Bezug ist keine Liste von Nummern"};
    for (const json& n : j[10]) e.bezug.push_back(static_cast<int>(ganz_wert(n, "Bezug", 1, max_verlaufsnummer, ort)));
    return e;
}

std::vector<Verlaufseintrag> verlauf_lesen(const json& j) {
    // This takes the whole document and not a section, because the history is a list, while objekt
    // serves the sections that are objects. The empty place means that messages name the key
    // alone.
    const json& liste = feld(j, "verlauf", "");
    if (liste.size() > max_verlauf) throw Fehler{"der Verlauf hat mehr als " + std::to_string(max_verlauf) + " Einträge"};
    std::vector<Verlaufseintrag> v;
    v.reserve(liste.size());
    // Each entry gets the number of the one before it, which is how the ascending order is checked
    // across the list.
    for (std::size_t i = 0; i < liste.size(); ++i) v.push_back(verlaufseintrag_lesen(liste[i], i, v.empty() ? 0 : v.back().nr));
    return v;
}

Auslosungsart art_lesen(const json& j) {
    // The name must match exactly, including upper and lower case. There is no fallback here,
    // since a wrong guess would change how later rounds are drawn.
    const std::string name = text(j, "auslosung", "");
    for (const Art& x : arten)
        if (x.name == name) return x.art;
    throw Fehler{in_anfuehrung("auslosung") + " ist " + in_anfuehrung(name) + ", erwartet schweizer, plan oder plan-gruendlich"};
}

// Preisart::keine is missing on purpose of the lookup: als_text leaves out the section in that
// case, and preise_lesen uses keine as its mark for a name not found.
constexpr std::pair<Preisart, std::string_view> preisarten[] = {{Preisart::anteile, "anteile"}, {Preisart::fest, "fest"}};

Preisregel preise_lesen(const json& j) {
    const std::string ort = "preise: ";
    Preisregel r;
    const std::string art = text(j, "art", ort);
    r.art = Preisart::keine;
    for (const auto& [a, name] : preisarten)
        if (name == art) r.art = a;
    if (r.art == Preisart::keine) throw Fehler{ort + in_anfuehrung("art") + " ist " + in_anfuehrung(art) + ", erwartet anteile oder fest"};
    const json& werte = feld(j, "werte", ort);
    if (werte.size() > max_preise) throw Fehler{ort + "mehr als " + std::to_string(max_preise) + " Preise"};
    for (const json& w : werte) r.werte.push_back(ganz_wert(w, "Preis", 0, max_betrag, ort));
    // An absent topf stays unset, which is not the same as 0: preise_json tests whether there is a
    // value, so a topf of 0 is written and comes back as 0.
    if (j.contains("topf")) r.topf = ganz(j, "topf", 0, max_betrag, ort);
    return r;
}

ojson preise_json(const Preisregel& r) {
    // Any kind but fest is written as anteile, so this must not be called for Preisart::keine;
    // als_text makes sure of that.
    ojson j{{"art", r.art == Preisart::fest ? "fest" : "anteile"}, {"werte", r.werte}};
    if (r.topf) j["topf"] = *r.topf;
    return j;
}

Netzfreigabe freigabe_lesen(const json& j) {
    const std::string ort = "freigabe: ";
    // Filled by position, and both values are bool: swapping them would compile without a warning
    // and exchange the two permissions. Braces are evaluated from left to right, so a problem with
    // "an" is reported first.
    return {wahrheit(j, "an", ort), wahrheit(j, "tischmeldung", ort)};
}

Anmeldung anmeldung_lesen(const json& j) {
    const std::string ort = "anmeldung: ";
    Anmeldung a;
    a.offen = wahrheit(j, "offen", ort);
    const json& wartend = feld(j, "wartend", ort);
    if (wartend.size() > max_anmeldewuensche) throw Fehler{ort + "mehr als " + std::to_string(max_anmeldewuensche) + " Wartende"};
    for (std::size_t i = 0; i < wartend.size(); ++i) {
        const std::string hier = ort + "wartend " + std::to_string(i + 1) + ": ";
        const json& w = wartend[i];
        if (!w.is_object()) throw Fehler{hier + "kein Objekt"};
        // nr may be 0 here, whereas a player in the list needs at least 1. The three values are
        // again matched by position.
        a.wuensche.push_back({static_cast<int>(ganz(w, "nr", 0, max_spieler, hier)), text(w, "name", hier), text(w, "verein", hier)});
    }
    return a;
}

ojson anmeldung_json(const Anmeldung& a) {
    // Must start as an array: a default ojson is null, so an empty waiting list would be written
    // as null instead of [].
    ojson wartend = ojson::array();
    for (const Anmeldewunsch& w : a.wuensche) wartend.push_back(ojson{{"nr", w.nr}, {"name", w.name}, {"verein", w.verein}});
    return ojson{{"offen", a.offen}, {"wartend", wartend}};
}

Kasse kasse_lesen(const json& j) {
    const std::string ort = "kasse: ";
    Kasse k;
    k.startgeld = ganz(j, "startgeld", 0, max_betrag, ort);
    if (j.contains("mitglieder")) k.mitglieder = ganz(j, "mitglieder", 0, max_betrag, ort);
    const json& bezahlt = feld(j, "bezahlt", ort);
    if (bezahlt.size() > static_cast<std::size_t>(max_spieler)) throw Fehler{ort + "mehr als " + std::to_string(max_spieler) + " Zahler"};
    for (const json& nr : bezahlt) {
        // The type is tested first, because get on a text would throw nlohmann's type_error, which
        // is not a Fehler and carries no place. An unsigned number too large for long long turns
        // negative in the conversion and so fails the test against 1.
        if (!nr.is_number_integer() || nr.get<long long>() < 1 || nr.get<long long>() > max_spieler) throw Fehler{ort + "bezahlt: keine Startnummer"};
        k.bezahlt.push_back(nr.get<int>());
    }
    return k;
}

ojson kasse_json(const Kasse& k) {
    ojson j{{"startgeld", k.startgeld}};
    if (k.mitglieder) j["mitglieder"] = *k.mitglieder;
    // Assigned last so that it follows the optional mitglieder in the file; a new key goes to the
    // end.
    j["bezahlt"] = k.bezahlt;
    return j;
}

// Turns the parsed document into plain data, checking only form and ranges; whether the parts fit
// together is left to Turnierleitung::aus_daten. The first Fehler ends the reading, so the order
// here decides which of several problems is reported. Sections added later are asked for with
// contains and keep their defaults when absent; a new one needs the same, or older files would be
// refused.
Turnierdaten daten_lesen(const json& j) {
    Turnierdaten d;
    d.auslosung = art_lesen(j);
    d.seed = static_cast<std::uint32_t>(ganz(j, "seed", 0, std::numeric_limits<std::uint32_t>::max(), ""));
    d.zufall_gezogen = static_cast<std::uint64_t>(ganz(j, "zufall_gezogen", 0, static_cast<long long>(max_zufall_gezogen), ""));
    d.vereine_trennen = wahrheit(j, "vereine_trennen", "");
    if (j.contains("netzadresse")) d.netzadresse = text(j, "netzadresse", "");  // files before the phone pages have none
    // Files before the pages served again by themselves were shared at their address, without reports.
    if (j.contains("freigabe")) d.freigabe = freigabe_lesen(objekt(j, "freigabe", ""));
    else d.freigabe.an = !d.netzadresse.empty();
    d.wertung = wertung_lesen(objekt(j, "wertung", ""));
    d.angaben = angaben_lesen(j);
    const json& spieler = feld(j, "spieler", "");
    // The size is checked before the loop, so that an overlong list is refused without reading its
    // entries.
    if (spieler.size() > static_cast<std::size_t>(max_spieler)) throw Fehler{"mehr als " + std::to_string(max_spieler) + " Spieler"};
    for (std::size_t i = 0; i < spieler.size(); ++i) d.teilnehmer.push_back(spieler_lesen(spieler[i], i));
    d.gezogene_runden = static_cast<int>(ganz(j, "gezogene_runden", 0, max_runden, ""));
    // Files before planned Swiss rounds have none: open.
    if (j.contains("geplante_runden")) d.schweizer_runden = static_cast<int>(ganz(j, "geplante_runden", 0, max_runden, ""));
    const json& runden = feld(j, "runden", "");
    if (runden.size() > static_cast<std::size_t>(max_runden)) throw Fehler{"mehr als " + std::to_string(max_runden) + " Runden"};
    for (std::size_t i = 0; i < runden.size(); ++i) d.runden.push_back(runde_lesen(runden[i], i));
    if (j.contains("tischmeldung")) d.tischmeldung = tischmeldung_lesen(objekt(j, "tischmeldung", ""));
    if (j.contains("rundenuhr")) d.uhr = uhr_lesen(objekt(j, "rundenuhr", ""));
    if (j.contains("anmeldung")) d.anmeldung = anmeldung_lesen(objekt(j, "anmeldung", ""));
    if (j.contains("kasse")) d.kasse = kasse_lesen(objekt(j, "kasse", ""));
    if (j.contains("verlauf")) d.verlauf = verlauf_lesen(j);  // files before the history have none
    // Files before the end of a tournament was kept are open and without prize money.
    if (j.contains("abgeschlossen")) d.abgeschlossen = wahrheit(j, "abgeschlossen", "");
    if (j.contains("preise")) d.preise = preise_lesen(objekt(j, "preise", ""));
    return d;
}

}  // namespace

namespace {

// Writes the document key by key as text, so that short sections stay on one line while players,
// tables and history entries get a line each. Sections that still hold their default are left out,
// which works because daten_lesen starts from the same defaults. Without the history the result is
// the state that verlaufsbuch compares and patches.
std::string als_text(const Turnierleitung& tl, bool mit_verlauf) {
    const Turnierdaten& d = tl.daten();
    std::string s = kopf_text(turnierdatei_art);
    // The value must already be JSON, since it is copied as it is, and so must the key, which is
    // why only fixed plain names are passed. letzter drops the comma and has to be set for exactly
    // one entry, the final one.
    const auto eintrag = [&s](std::string_view key, const std::string& wert, bool letzter = false) {
        s += "  \"";
        s += key;
        s += "\": " + wert + (letzter ? "\n" : ",\n");
    };
    eintrag("auslosung", einzeilig(ojson(std::string(art_name(d.auslosung)))));
    eintrag("seed", std::to_string(d.seed));
    eintrag("zufall_gezogen", std::to_string(d.zufall_gezogen));
    eintrag("vereine_trennen", d.vereine_trennen ? "true" : "false");
    if (!d.netzadresse.empty()) eintrag("netzadresse", einzeilig(ojson(d.netzadresse)));
    // Left out together with the address: without either, daten_lesen sets freigabe.an to false by
    // itself.
    if (!d.netzadresse.empty())
        eintrag("freigabe", einzeilig(ojson{{"an", d.freigabe.an}, {"tischmeldung", d.freigabe.tischmeldung}}));
    eintrag("wertung", einzeilig(wertung_json(d.wertung)));
    eintrag("angaben", einzeilig(angaben_json(d.angaben)));
    if (d.uhr != Rundenuhr{}) eintrag("rundenuhr", einzeilig(uhr_json(d.uhr)));
    if (d.anmeldung != Anmeldung{}) eintrag("anmeldung", einzeilig(anmeldung_json(d.anmeldung)));
    if (d.kasse != Kasse{}) eintrag("kasse", einzeilig(kasse_json(d.kasse)));
    if (d.preise.art != Preisart::keine) eintrag("preise", einzeilig(preise_json(d.preise)));
    if (d.abgeschlossen) eintrag("abgeschlossen", "true");
    eintrag("spieler", liste(d.teilnehmer, "    ", spieler_json));
    eintrag("gezogene_runden", std::to_string(d.gezogene_runden));
    if (d.schweizer_runden > 0) eintrag("geplante_runden", std::to_string(d.schweizer_runden));
    std::string runden = "[]";
    if (!d.runden.empty()) {
        runden = "[\n";
        for (std::size_t i = 0; i < d.runden.size(); ++i)
            runden += "    " + runde_text(d.runden[i]) + (i + 1 < d.runden.size() ? ",\n" : "\n");
        runden += "  ]";
    }
    // Worked out before the rounds are written, because the comma after them depends on what
    // follows. With reports but no history, "runden" gets a comma and "tischmeldung" is last; with
    // neither, "runden" is last.
    const bool mit_meldungen = !tischmeldung_leer(d.tischmeldung);
    // Only once there is one, so that a file without steps stays as before.
    const bool verlauf = mit_verlauf && !d.verlauf.empty();
    eintrag("runden", runden, !mit_meldungen && !verlauf);
    if (mit_meldungen) eintrag("tischmeldung", tischmeldung_text(d.tischmeldung), !verlauf);
    if (verlauf) eintrag("verlauf", verlauf_text(d.verlauf), true);
    return s + "}\n";
}

}  // namespace

std::string turnier_als_text(const Turnierleitung& tl) { return als_text(tl, true); }

// Were the history included, each step's patches would contain the entry before it, with that
// entry's own patches inside.
std::string turnier_ohne_verlauf_text(const Turnierleitung& tl) { return als_text(tl, false); }

// A file passes three stages: dokument_lesen parses it, daten_lesen checks the values, and
// aus_daten builds the tournament from them. The first two refuse by throwing Fehler, which ends
// here as a message. The third returns its refusal, so an empty turnier with its fehler is passed
// on as it is.
GelesenesTurnier turnier_aus_text(std::string_view inhalt) {
    try {
        Turnierdaten d;
        dokument_lesen(inhalt, turnierdatei_art, [&d](const json& j) { d = daten_lesen(j); });
        Neuanlage n = Turnierleitung::aus_daten(std::move(d));
        return {std::move(n.turnier), n.fehler};
    } catch (const Fehler& f) {
        return {std::nullopt, f.text};
    }
}

Schreibergebnis turnier_speichern(const Turnierleitung& tl, const std::string& pfad) {
    // The whole text exists before datei_ersetzen is called, so an exception while building it
    // leaves the file at pfad as it was.
    return datei_ersetzen(pfad, turnier_als_text(tl));
}

GelesenesTurnier turnier_oeffnen(const std::string& pfad) {
    const EingeleseneDatei e = datei_einlesen(pfad, max_dateigroesse, Quelle::nur_datei);
    // Problems with reading the file and problems with its content both reach the caller as an
    // empty turnier with a message.
    if (e.art != EingeleseneDatei::Art::gelesen) return {std::nullopt, lesefehler_text(e, pfad)};
    return turnier_aus_text(e.inhalt);
}

}  // namespace vemdo
