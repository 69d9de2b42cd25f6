// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/json_lesen.h"

#include "leitung/json_leser.h"

#include <algorithm>
#include <limits>

namespace vemdo::json_lesen {

// Takes values out of parsed JSON and throws Fehler with a German message when one is missing, of
// the wrong type or out of range. The typed readers get their value through wert, and each puts
// ort in front of the quoted key, so ort has to bring its own separator, as in "Mitglied 3: ".
// dokument_lesen comes first: it parses the text and checks format and version before the caller
// takes out single values.
std::string in_anfuehrung(std::string_view s) { return "„" + std::string(s) + "“"; }

const json& wert(const json& obj, std::string_view key, const std::string& ort) {
    // find gives end() for a value that is no object too, so that case is also reported as a
    // missing key. The reference returned points into obj and must not outlive it.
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

long long ganz(const json& obj, std::string_view key, long long min, long long max, const std::string& ort) {
    const json& v = wert(obj, key, ort);
    const std::string name = ort + in_anfuehrung(key);
    // A number written with a decimal point, such as 3.0, is stored as floating point and refused
    // here.
    if (!v.is_number_integer()) throw Fehler{name + " ist keine ganze Zahl"};
    // Values beyond the range of long long are stored unsigned and would turn negative when read
    // as one: 18446744073709551615 would become -1 and could pass the check against min. They are
    // therefore compared as unsigned first.
    const bool zu_gross = v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    if (zu_gross || v.get<long long>() < min || v.get<long long>() > max)
        throw Fehler{name + " = " + v.dump() + " liegt außerhalb von " + std::to_string(min) + " bis " + std::to_string(max)};
    return v.get<long long>();
}

const json& feld(const json& obj, std::string_view key, const std::string& ort) {
    const json& v = wert(obj, key, ort);
    if (!v.is_array()) throw Fehler{ort + in_anfuehrung(key) + " ist keine Liste […]"};
    return v;
}

json dokument_lesen(std::string_view inhalt, std::string_view format, int version, std::string_view was) {
    // Gives an empty or blank file a message of its own instead of a parser's complaint.
    if (inhalt.find_first_not_of(" \t\r\n") == std::string_view::npos) throw Fehler{"die Datei ist leer"};
    // Strict: a number beyond a double or a key twice is refused with its place, not thrown.
    GelesenesJson g = json_streng_lesen(inhalt);
    if (!g.fehler.empty()) throw Fehler{g.fehler};
    const json j = std::move(g.wert);
    const auto f = j.is_object() ? j.find("format") : j.end();
    // The order of the tests matters: f may be dereferenced only once it is known to point at an
    // entry.
    if (!j.is_object() || f == j.end() || !f->is_string() || f->get<std::string>() != format)
        throw Fehler{"keine " + std::string(was) + " von Vemdo Turnier (" + in_anfuehrung("format") + " ist nicht " +
                     in_anfuehrung(format) + ")"};
    // Read after the format, so that a file of another kind is refused as such and not for its
    // version. Older versions pass; handling their differences is up to the caller.
    const long long v = ganz(j, "version", 1, std::numeric_limits<int>::max(), "");
    if (v > version)
        throw Fehler{"die Datei hat die Version " + std::to_string(v) + " einer neueren Programmversion; diese liest bis Version " +
                     std::to_string(version)};
    return j;
}

}  // namespace vemdo::json_lesen
