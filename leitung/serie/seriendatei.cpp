// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/serie/seriendatei.h"

#include "core/turnier.h"
#include "generator/datei_einlesen.h"
#include "leitung/datei/json_lesen.h"
#include "leitung/datei/lesefehler.h"
#include "leitung/namen/text_pruefung.h"

#include <filesystem>

namespace vemdo {

namespace {

using namespace json_lesen;
using ojson = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Reads and writes the season file as text and translates the paths of its evenings. Reading goes
// from serie_oeffnen through serie_aus_text to daten_lesen, which throws Fehler at the first bad
// part; serie_aus_text catches it and returns its text. Writing lays out the text in
// serie_als_text under the same keys that daten_lesen looks up, so a new field has to be added in
// both.
constexpr std::size_t max_dateigroesse = 4u << 20;
// Limits the number of groups in "verbunden" and of entries in "getrennt", each list for itself.
constexpr std::size_t max_bezuege = 100'000;
constexpr Dateiart seriendatei_art{seriendatei_format, seriendatei_version, "Seriendatei", "Seriendateien"};

ojson bezug_json(const Eintragsbezug& b) { return ojson{{"abend", b.abend}, {"nr", b.nr}}; }

// ort is the place in the file, such as "verbunden, Gruppe 2: ", and goes in front of the error
// text.
Eintragsbezug bezug_lesen(const json& j, const std::string& ort) {
    if (!j.is_object()) throw Fehler{ort + "kein Objekt {…}"};
    return {text(j, "abend", ort), static_cast<int>(ganz(j, "nr", 1, max_spieler, ort))};
}

Serienregel regel_lesen(const json& j) {
    Serienregel r;
    // The key is passed as the source, so that the message names the field in the file.
    if (auto f = zaehlweise_lesen(text(j, "wertung", ""), r, "„wertung“"); !f.ok()) throw Fehler{f.meldung()};
    if (auto f = punkte_lesen(text(j, "punkte", ""), r, "„punkte“"); !f.ok()) throw Fehler{f.meldung()};
    return r;
}

Seriendaten daten_lesen(const json& j) {
    Seriendaten s;
    s.name = text(j, "name", "");
    // true: a season may have an empty name.
    if (auto f = text_pruefen(s.name, "Name", true); !f.ok()) throw Fehler{"„name“: " + f.meldung()};
    s.regel = regel_lesen(j);
    const json& abende = feld(j, "abende", "");
    if (abende.size() > max_abende) throw Fehler{"mehr als " + std::to_string(max_abende) + " Abende"};
    for (std::size_t i = 0; i < abende.size(); ++i) {
        // Only checks for a non-empty string; whether the tournament file exists shows when
        // abende_laden opens it. The message counts evenings from 1.
        if (!abende[i].is_string() || abende[i].get<std::string>().empty())
            throw Fehler{"Abend " + std::to_string(i + 1) + ": kein Dateiname"};
        s.abende.push_back(abende[i].get<std::string>());
    }
    // "verbunden" and "getrennt" may be absent and then stay empty.
    if (j.contains("verbunden")) {
        const json& gruppen = feld(j, "verbunden", "");
        if (gruppen.size() > max_bezuege) throw Fehler{"„verbunden“ ist zu lang"};
        for (std::size_t g = 0; g < gruppen.size(); ++g) {
            const std::string ort = "verbunden, Gruppe " + std::to_string(g + 1) + ": ";
            // One entry alone would join nothing; the upper limit is one entry for each possible
            // player on each possible evening.
            if (!gruppen[g].is_array() || gruppen[g].size() < 2 || gruppen[g].size() > max_abende * max_spieler)
                throw Fehler{ort + "keine Liste von zwei oder mehr Einträgen"};
            std::vector<Eintragsbezug> gruppe;
            for (const json& b : gruppen[g]) gruppe.push_back(bezug_lesen(b, ort));
            s.verbunden.push_back(std::move(gruppe));
        }
    }
    if (j.contains("getrennt")) {
        const json& getrennt = feld(j, "getrennt", "");
        if (getrennt.size() > max_bezuege) throw Fehler{"„getrennt“ ist zu lang"};
        for (std::size_t i = 0; i < getrennt.size(); ++i)
            s.getrennt.push_back(bezug_lesen(getrennt[i], "getrennt, Eintrag " + std::to_string(i + 1) + ": "));
    }
    return s;
}

}  // namespace

// Each evening, group and single reference gets a line of its own, while the strings go through
// the JSON library, which does the quoting and escaping.
std::string serie_als_text(const Seriendaten& s) {
    std::string t = kopf_text(seriendatei_art) + "  \"name\": " + einzeilig(ojson(s.name)) + ",\n  \"wertung\": " + einzeilig(ojson(zaehlweise_text(s.regel))) +
                    ",\n  \"punkte\": " + einzeilig(ojson(punkte_text(s.regel))) + ",\n  \"abende\": [";
    // The comma goes before every element but the first, as JSON allows none after the last.
    for (std::size_t i = 0; i < s.abende.size(); ++i) t += (i ? ",\n    " : "\n    ") + einzeilig(ojson(s.abende[i]));
    // An empty list closes on the same line as "[]".
    t += s.abende.empty() ? "]" : "\n  ]";
    t += ",\n  \"verbunden\": [";
    for (std::size_t g = 0; g < s.verbunden.size(); ++g) {
        ojson gruppe = ojson::array();
        for (const auto& b : s.verbunden[g]) gruppe.push_back(bezug_json(b));
        t += (g ? ",\n    " : "\n    ") + einzeilig(gruppe);
    }
    t += s.verbunden.empty() ? "]" : "\n  ]";
    t += ",\n  \"getrennt\": [";
    for (std::size_t i = 0; i < s.getrennt.size(); ++i) t += (i ? ",\n    " : "\n    ") + einzeilig(bezug_json(s.getrennt[i]));
    t += s.getrennt.empty() ? "]" : "\n  ]";
    return t + "\n}\n";
}

GeleseneSerie serie_aus_text(std::string_view inhalt) {
    try {
        Seriendaten s;
        dokument_lesen(inhalt, seriendatei_art, [&s](const json& j) { s = daten_lesen(j); });
        return {std::move(s), {}};
    } catch (const Fehler& f) {
        return {std::nullopt, f.text};
    }
}

GeleseneSerie serie_oeffnen(const std::string& pfad) {
    const EingeleseneDatei e = datei_einlesen(pfad, max_dateigroesse, Quelle::nur_datei);
    // A file that was not read is reported here and never reaches the parser.
    if (e.art != EingeleseneDatei::Art::gelesen) return {std::nullopt, lesefehler_text(e, pfad)};
    return serie_aus_text(e.inhalt);
}

// The whole text is built before the file is touched. Callers must look at the result, since a
// failed write is reported only there.
Schreibergebnis serie_speichern(const Seriendaten& s, const std::string& pfad) { return datei_ersetzen(pfad, serie_als_text(s)); }

// Works on the paths as text, so neither file has to exist: season "/a/liga/s.vds" and evening
// "/a/abende/eins" give "../abende/eins". Relative arguments count from the current directory.
std::string abend_relativ(const std::string& serienpfad, const std::string& abendpfad) {
    std::error_code e;
    const fs::path ordner = fs::absolute(fs::path(serienpfad), e).parent_path();
    const fs::path abend = fs::absolute(fs::path(abendpfad), e).lexically_normal();
    const fs::path rel = abend.lexically_relative(ordner.lexically_normal());
    // No relative path exists between different roots, such as two Windows drives; then the
    // absolute path is kept.
    return (rel.empty() ? abend : rel).generic_string();
}

// The way back from abend_relativ: an absolute path stays, any other is joined to the season
// file's folder, without resolving "..".
std::string abend_pfad(const std::string& serienpfad, const std::string& abend) {
    const fs::path p(abend);
    if (p.is_absolute()) return p.string();
    return (fs::path(serienpfad).parent_path() / p).string();
}

}  // namespace vemdo
