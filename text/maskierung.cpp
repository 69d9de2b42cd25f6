// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/maskierung.h"

#include <cstdio>

namespace vemdo {

// Builds escaped copies of text for markup, CSS strings and CSV lines and leaves the input as it
// is. csv_zeile puts each field through csv_feld; the other functions stand alone.
std::string html_text(std::string_view s) {
    std::string aus;
    aus.reserve(s.size());
    for (const char c : s) {
        switch (c) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&#39;"; break;
        default: aus += c;
        }
    }
    return aus;
}

std::string css_text(std::string_view s) {
    std::string c = "\"";
    for (const char z : s) {
        if (z == '"' || z == '\\' || z == '<' || z == '\n' || z == '\r') {
            char hex[8];
            // The blank after the hex digits ends the CSS escape, so that a following letter is
            // not read as one more digit: "<a" becomes "\3c a".
            std::snprintf(hex, sizeof hex, "\\%x ", static_cast<unsigned char>(z));
            c += hex;
        } else {
            c += z;
        }
    }
    return c + '"';
}

std::string csv_feld(std::string_view s) {
    // "#" matters only at the front of the field: "a#1" stays bare, "#1" is quoted.
    if (s.find_first_of(";\"\r\n") == std::string_view::npos && !s.starts_with('#')) return std::string(s);
    std::string f = "\"";
    for (const char c : s) f += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
    return f + '"';
}

std::string csv_zeile(const std::vector<std::string>& felder) {
    std::string z;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        if (i) z += ';';
        z += csv_feld(felder[i]);
    }
    return z + "\n";
}

}  // namespace vemdo
