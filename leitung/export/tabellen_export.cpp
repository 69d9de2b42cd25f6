// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/export/tabellen_export.h"

#include "text/maskierung.h"

#include <cmath>
#include <cstdio>

namespace vemdo {

namespace {

constexpr std::string_view bom = "\xEF\xBB\xBF";

constexpr std::string_view html_stil =
    "body{font-family:sans-serif;margin:1em;color:#111}"
    "h1{font-size:1.4em}"
    "table{border-collapse:collapse}"
    "th,td{padding:.25em .5em;border-bottom:1px solid #ccc;text-align:left}"
    "th{background:#eee}"
    "td.z,th.z{text-align:right}"
    "p.hinweis{font-size:.9em;color:#444}"
    "@media print{th{background:none}}";

}  // namespace

std::string als_csv(const Exporttabelle& t, bool mit_bom) {
    std::string s = mit_bom ? std::string(bom) : std::string();
    s += csv_zeile(t.kopf);
    for (const auto& z : t.zeilen) s += csv_zeile(z);
    return s;
}

std::string als_html(const Exporttabelle& t) {
    const auto klasse = [&](std::size_t i) { return i < t.zahlenspalte.size() && t.zahlenspalte[i] ? " class=\"z\"" : ""; };
    std::string h = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                    html_text(t.titel) + "</title>\n<style>" + std::string(html_stil) + "</style></head>\n<body>\n<h1>" +
                    html_text(t.titel) + "</h1>\n<table>\n<thead><tr>";
    for (std::size_t i = 0; i < t.kopf.size(); ++i) h += "<th" + std::string(klasse(i)) + ">" + html_text(t.kopf[i]) + "</th>";
    h += "</tr></thead>\n<tbody>\n";
    for (const auto& z : t.zeilen) {
        h += "<tr>";
        for (std::size_t i = 0; i < z.size(); ++i) h += "<td" + std::string(klasse(i)) + ">" + html_text(z[i]) + "</td>";
        h += "</tr>\n";
    }
    h += "</tbody>\n</table>\n";
    for (const auto& n : t.hinweise) h += "<p class=\"hinweis\">" + html_text(n) + "</p>\n";
    return h + "</body></html>\n";
}

std::string dezimal(double wert, int stellen, bool fest) {
    const double skala = std::pow(10.0, stellen);
    const double gerundet = std::round(wert * skala) / skala;
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, gerundet == 0 ? 0.0 : gerundet);
    std::string s = puffer;
    if (!fest && s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace vemdo
