// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's small JSON files (members list, season): every value checked where it is
// taken, a bad one refused with its place in the message.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace vemdo::json_lesen {

using json = nlohmann::json;

struct Fehler {
    std::string text;
};

std::string in_anfuehrung(std::string_view s);
const json& wert(const json& obj, std::string_view key, const std::string& ort);
std::string text(const json& obj, std::string_view key, const std::string& ort);
bool wahrheit(const json& obj, std::string_view key, const std::string& ort);
long long ganz(const json& obj, std::string_view key, long long min, long long max, const std::string& ort);
const json& feld(const json& obj, std::string_view key, const std::string& ort);
// The file as a whole: JSON with this format name and a version up to the one given.
json dokument_lesen(std::string_view inhalt, std::string_view format, int version, std::string_view was);

}  // namespace vemdo::json_lesen
