// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/json_lesen.h"

#include "leitung/datei/json_leser.h"

namespace vemdo::json_lesen {

namespace {

// The keys taken while a file is read; every helper goes through wert(), so a key read there is
// declared by that alone.
thread_local Schluesselbuch* schluesselbuch = nullptr;

// Opens a book of taken keys for one run of dokument_lesen() and points the thread's
// schluesselbuch at it. The destructor puts the former pointer back, also when a reader throws, so
// a document read within another notes its keys in its own book. Outside such a run the pointer is
// null and the helpers note nothing.
class Buchfuehrung {
public:
    Buchfuehrung() : vorher_(schluesselbuch) { schluesselbuch = &buch_; }
    ~Buchfuehrung() { schluesselbuch = vorher_; }
    Buchfuehrung(const Buchfuehrung&) = delete;
    Buchfuehrung& operator=(const Buchfuehrung&) = delete;
    const Schluesselbuch& buch() const { return buch_; }

private:
    Schluesselbuch buch_;
    Schluesselbuch* vorher_;
};

void kopf_pruefen(const json& j, const Dateiart& art) {
    const std::string name(art.name);
    if (!j.is_object()) throw Fehler{"keine " + name + ": der Inhalt ist kein JSON-Objekt {…}"};
    // "format" is looked up without wert(), so that a file lacking it is called the wrong kind of
    // file and not one with a missing key. It must therefore be noted here, or the final check
    // would refuse it as unknown.
    if (schluesselbuch) schluesselbuch->genommen(j, "format");
    const auto format = j.find("format");
    if (format == j.end() || !format->is_string() || format->get<std::string>() != art.format)
        throw Fehler{"keine " + name + " von Vemdo Turnier (" + in_anfuehrung("format") + " ist nicht " + in_anfuehrung(art.format) + ")"};
    const json& version = wert(j, "version", "");
    if (!version.is_number_integer()) throw Fehler{in_anfuehrung("version") + " ist keine ganze Zahl"};
    // A value beyond long long would come out negative after conversion and slip past this
    // comparison, so unsigned numbers are compared as unsigned.
    if (version.is_number_unsigned() ? version.get<std::uint64_t>() > static_cast<std::uint64_t>(art.version)
                                     : version.get<long long>() > art.version)
        throw Fehler{"die Datei hat die Version " + version.dump() + " einer neueren Programmversion; diese liest " +
                     std::string(art.mehrzahl) + " bis Version " + std::to_string(art.version)};
    if (version.get<long long>() < 1) throw Fehler{"unbekannte Dateiversion " + version.dump()};
}

}  // namespace

std::string in_anfuehrung(std::string_view s) { return json_ort_schluessel(s); }

// The key is noted with the address of obj, so callers must pass the parsed object itself: keys
// taken from a copy would still be refused as unknown. The reference returned points into obj and
// lives no longer than it does.
const json& wert(const json& obj, std::string_view key, const std::string& ort) {
    if (schluesselbuch) schluesselbuch->genommen(obj, key);
    const auto it = obj.find(key);
    if (it == obj.end()) throw Fehler{ort + in_anfuehrung(key) + " fehlt"};
    return *it;
}

std::string text(const json& obj, std::string_view key, const std::string& ort) {
    const json& v = wert(obj, key, ort);
    if (!v.is_string()) throw Fehler{ort + in_anfuehrung(key) + " ist kein Text"};
    return v.get<std::string>();
}

bool wahrheit(const json& obj, std::string_view key, const std::string& ort) {
    const json& v = wert(obj, key, ort);
    if (!v.is_boolean()) throw Fehler{ort + in_anfuehrung(key) + " ist weder true noch false"};
    return v.get<bool>();
}

long long ganz_wert(const json& v, std::string_view name, long long min, long long max, const std::string& ort) {
    const std::string wer = ort + in_anfuehrung(name);
    if (!v.is_number_integer()) throw Fehler{wer + " ist keine ganze Zahl"};
    // For a max of 10, 18446744073709551615 would turn into -1 as long long; comparing it unsigned
    // first reports it as too large. A number written as 3.0 is already refused above, as it is no
    // integer to the library.
    const bool zu_gross = v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    if (zu_gross || v.get<long long>() < min || v.get<long long>() > max)
        throw Fehler{wer + " = " + v.dump() + " liegt außerhalb von " + std::to_string(min) + " bis " + std::to_string(max)};
    return v.get<long long>();
}

long long ganz(const json& obj, std::string_view key, long long min, long long max, const std::string& ort) {
    return ganz_wert(wert(obj, key, ort), key, min, max, ort);
}

const json& objekt(const json& obj, std::string_view key, const std::string& ort) {
    const json& v = wert(obj, key, ort);
    if (!v.is_object()) throw Fehler{ort + in_anfuehrung(key) + " ist kein Objekt {…}"};
    return v;
}

const json& feld(const json& obj, std::string_view key, const std::string& ort) {
    const json& v = wert(obj, key, ort);
    if (!v.is_array()) throw Fehler{ort + in_anfuehrung(key) + " ist keine Liste […]"};
    return v;
}

// The object is left open after the comma: the caller adds at least one more entry and the closing
// brace.
std::string kopf_text(const Dateiart& art) {
    return "{\n  \"format\": " + einzeilig(std::string(art.format)) + ",\n  \"version\": " + std::to_string(art.version) + ",\n";
}

// Without the replace handler, dump() would throw on invalid UTF-8. The false keeps umlauts as
// they are instead of escaping them.
std::string einzeilig(const nlohmann::ordered_json& j) { return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); }

void dokument_lesen(std::string_view inhalt, const Dateiart& art, const std::function<void(const json&)>& lesen) {
    // Asked before parsing, so that a file of mere white space is called empty and not faulty
    // JSON.
    if (inhalt.find_first_not_of(" \t\r\n") == std::string_view::npos) throw Fehler{"die Datei ist leer"};
    // Strict: a number beyond a double or a key twice is refused with its place, not thrown.
    const GelesenesJson g = json_streng_lesen(inhalt);
    if (!g.fehler.empty()) throw Fehler{g.fehler};
    // The book stores addresses within g.wert, so g must stay alive and unchanged until
    // unbekannter() has walked it.
    const Buchfuehrung buchfuehrung;
    try {
        // The head comes first: a file of another kind or a newer version is refused for that, not
        // for some key that lesen misses.
        kopf_pruefen(g.wert, art);
        lesen(g.wert);
    } catch (const json::exception&) {
        // Fehler is no json::exception, so the more exact messages of the helpers pass this
        // handler unchanged.
        throw Fehler{"ein Wert hat nicht die Form, die eine " + std::string(art.name) + " an dieser Stelle hat"};
    }
    // Only after lesen has returned is the book complete; asked earlier, keys not yet taken would
    // count as unknown.
    if (auto f = buchfuehrung.buch().unbekannter(g.wert); !f.ok()) throw Fehler{f.meldung()};
}

}  // namespace vemdo::json_lesen
