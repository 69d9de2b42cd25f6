// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/formular.h"

namespace vemdo {

namespace {

std::optional<int> hexziffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> formular_dekodiert(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            r += ' ';
        } else if (s[i] == '%') {
            // Both hex digits must lie within the text: "%4" at the end gives 2 >= 2 and is
            // refused, "%41" passes.
            if (i + 2 >= s.size()) return std::nullopt;
            const auto h = hexziffer(s[i + 1]), l = hexziffer(s[i + 2]);
            if (!h || !l) return std::nullopt;
            // "%2B" gives 2 * 16 + 11 = 43, a literal plus that is not turned into a blank.
            r += static_cast<char>(*h * 16 + *l);
            i += 2;
        } else {
            r += s[i];
        }
    }
    return r;
}

// Pairs keep their order and repeated names; one malformed pair discards the whole result, while
// empty input gives an empty list.
std::optional<std::vector<Formularfeld>> formular_lesen(std::string_view inhalt) {
    std::vector<Formularfeld> felder;
    while (!inhalt.empty()) {
        const std::size_t und = inhalt.find('&');
        const std::string_view paar = inhalt.substr(0, und);
        // Without the npos case, und + 1 would wrap to 0 and the last pair would be read forever.
        inhalt = und == std::string_view::npos ? std::string_view() : inhalt.substr(und + 1);
        if (paar.empty()) continue;
        const std::size_t gleich = paar.find('=');
        if (gleich == std::string_view::npos) return std::nullopt;
        // Decoded only after splitting, so "%26" and "%3D" stay part of a name or value.
        auto name = formular_dekodiert(paar.substr(0, gleich));
        auto wert = formular_dekodiert(paar.substr(gleich + 1));
        if (!name || !wert) return std::nullopt;
        felder.push_back({std::move(*name), std::move(*wert)});
    }
    return felder;
}

}  // namespace vemdo
