// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's own JSON files (tournament, members list, season) in one way: the text
// strictly, the head (format and version), every value checked where it is taken with its place
// in the message, and at the end every key that no reader took refused as unknown, so that
// nothing in a file is silently dropped at the next save.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace vemdo::json_lesen {

using json = nlohmann::json;

struct Fehler {
    std::string text;
};

// What a file of ours is called in messages, and the head it carries.
struct Dateiart {
    std::string_view format;
    int version;
    std::string_view name;      // "Turnierdatei"
    std::string_view mehrzahl;  // "Turnierdateien"
};

// A key or value for a message: quoted, and through the one echo of file contents.
std::string in_anfuehrung(std::string_view s);

// Each throws Fehler naming the place (ort, e.g. "Mitglied 3: ") and the key.
const json& wert(const json& obj, std::string_view key, const std::string& ort);
std::string text(const json& obj, std::string_view key, const std::string& ort);
bool wahrheit(const json& obj, std::string_view key, const std::string& ort);
long long ganz(const json& obj, std::string_view key, long long min, long long max, const std::string& ort);
const json& objekt(const json& obj, std::string_view key, const std::string& ort);
const json& feld(const json& obj, std::string_view key, const std::string& ort);
// A value already taken (an element of a list), named as the message calls it.
long long ganz_wert(const json& v, std::string_view name, long long min, long long max, const std::string& ort);

// Writing the same files: the head a reader checks ("{", format and version, each on its line),
// and a value on one line, invalid UTF-8 replaced, as the files keep each entry.
std::string kopf_text(const Dateiart& art);
std::string einzeilig(const nlohmann::ordered_json& j);

// The whole file: strict JSON of this kind and a version up to its own, its contents taken by
// `lesen` through the helpers above, and no key left that `lesen` did not take.
void dokument_lesen(std::string_view inhalt, const Dateiart& art, const std::function<void(const json&)>& lesen);

}  // namespace vemdo::json_lesen
