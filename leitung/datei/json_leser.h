// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the JSON of the program's own files strictly: every error of the JSON text (syntax, a
// number beyond a double, a key twice in one object, nesting deeper than any file of ours) is a
// refusal with its place, and a reader that notes the keys it takes refuses the rest as unknown,
// so that nothing in a file is silently dropped at the next save.
#pragma once

#include "core/resultat.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace vemdo {

struct GelesenesJson {
    nlohmann::json wert;
    std::string fehler;  // empty: read
};

GelesenesJson json_streng_lesen(std::string_view text);

// Which keys of which object the reader took. A key counts as known when the reader took it, or
// when it read keys of the object under it.
class Schluesselbuch {
public:
    void genommen(const nlohmann::json& objekt, std::string_view schluessel);
    // A key that no reader took, with its place; the first in the order of the keys.
    Resultat<void> unbekannter(const nlohmann::json& wurzel) const;

private:
    std::set<std::pair<const nlohmann::json*, std::string>, std::less<>> genommen_;
    std::set<const nlohmann::json*> gelesen_;
};

// "„spieler“ Nr. 3, „name“": a place in a JSON text as a message names it.
std::string json_ort_schluessel(std::string_view schluessel);

}  // namespace vemdo
