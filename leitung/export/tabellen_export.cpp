// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/export/tabellen_export.h"

#include "text/maskierung.h"

#include <cmath>
#include <cstdio>

namespace vemdo {

namespace {

// Writes an Exporttabelle as CSV or as a complete HTML page and formats numbers with a decimal
// comma. CSV takes only headings and rows; the page also shows the title, the notes and the links.
// Texts of the table are masked at the point where they are inserted, by csv_zeile, html_text or
// css_text according to the place they go to, so callers hand them over unmasked.
constexpr std::string_view bom = "\xEF\xBB\xBF";

constexpr std::string_view html_stil =
    "body{font-family:sans-serif;margin:1em;color:#111;overflow-wrap:anywhere}"
    "h1{font-size:1.4em}"
    "table{border-collapse:collapse}"
    "th,td{padding:.25em .5em;border-bottom:1px solid #ccc;text-align:left}"
    "th{background:#eee}"
    "td.z,th.z{text-align:right;white-space:nowrap}"
    "p.hinweis{font-size:.9em;color:#444}"
    "@media print{th{background:none}}";

// On a narrow screen every row becomes a card: the name on a line of its own, then the other
// columns, each with its heading, as many to a line as fit; empty ones give way.
constexpr std::string_view schmal_stil =
    "body{margin:.5em}"
    "table,tbody,tr,td{display:block}"
    "thead{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%)}"
    "tr{display:flex;flex-wrap:wrap;column-gap:1em;padding:.4em 0;border-bottom:1px solid #ccc}"
    "td{border:0;padding:.1em 0}"
    "td.z{text-align:left}"
    "td:empty{display:none}"
    "td::before{font-weight:normal;color:#444}";

// The narrow screen's cards for these columns: name is the column that heads each card.
std::string schmal_css(const Exporttabelle& t, std::size_t name) {
    // The rules hold only on a screen up to 40em wide, so wide windows and paper keep the plain
    // table.
    std::string c = "@media screen and (max-width:40em){" + std::string(schmal_stil);
    for (std::size_t i = 0; i < t.kopf.size(); ++i) {
        // nth-child counts from 1: the column with index 2 becomes td:nth-child(3).
        const std::string spalte = "td:nth-child(" + std::to_string(i + 1) + ")";
        // Cells without an order of their own have order 0, so -1 moves the name to the front of
        // its card, and the basis of 100% gives it a full line. It gets no heading before it,
        // unlike the other columns.
        if (i == name) c += spalte + "{order:-1;flex-basis:100%;font-weight:bold}";
        else c += spalte + "::before{content:" + css_text(t.kopf[i] + ": ") + "}";
    }
    return c + "}";
}

}  // namespace

std::string als_csv(const Exporttabelle& t, bool mit_bom) {
    std::string s = mit_bom ? std::string(bom) : std::string();
    s += csv_zeile(t.kopf);
    for (const auto& z : t.zeilen) s += csv_zeile(z);
    return s;
}

std::string als_html(const Exporttabelle& t) {
    // A column without a flag counts as text, so a short or empty zahlenspalte does no harm.
    const auto zahl = [&](std::size_t i) { return i < t.zahlenspalte.size() && t.zahlenspalte[i]; };
    const auto klasse = [&](std::size_t i) { return zahl(i) ? " class=\"z\"" : ""; };
    // The name is the first column of text.
    std::size_t name = t.kopf.size();
    // The number of columns stands for "not found" and also keeps the loop going. If every column
    // holds numbers it stays that way, and schmal_css then gives each column its heading and none
    // the card's first line.
    for (std::size_t i = 0; i < t.kopf.size() && name == t.kopf.size(); ++i)
        if (!zahl(i)) name = i;
    std::string h = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
                    html_text(t.titel) + "</title>\n<meta name=\"description\" content=\"" + html_text(t.titel) + "\">\n<style>" +
                    std::string(html_stil) + schmal_css(t, name) + "</style></head>\n<body>\n<main>\n<h1>" + html_text(t.titel) +
                    "</h1>\n<table>\n<thead><tr>";
    for (std::size_t i = 0; i < t.kopf.size(); ++i) h += "<th" + std::string(klasse(i)) + ">" + html_text(t.kopf[i]) + "</th>";
    h += "</tr></thead>\n<tbody>\n";
    for (const auto& z : t.zeilen) {
        h += "<tr>";
        // An empty value must leave nothing at all between the tags, or td:empty would no longer
        // hide the cell on narrow screens.
        for (std::size_t i = 0; i < z.size(); ++i) h += "<td" + std::string(klasse(i)) + ">" + html_text(z[i]) + "</td>";
        h += "</tr>\n";
    }
    h += "</tbody>\n</table>\n";
    for (const auto& n : t.hinweise) h += "<p class=\"hinweis\">" + html_text(n) + "</p>\n";
    for (const auto& [text, ziel] : t.verweise) h += "<p><a href=\"" + html_text(ziel) + "\">" + html_text(text) + "</a></p>\n";
    return h + "</main>\n</body></html>\n";
}

std::string dezimal(double wert, int stellen, bool fest) {
    // Rounds before printing, with halves going away from zero: 0.125 with two decimals becomes
    // 12.5, then 13, then 0.13, and reads "0,13".
    const double skala = std::pow(10.0, stellen);
    const double gerundet = std::round(wert * skala) / skala;
    char puffer[64];
    // The comparison also matches negative zero, so -0.001 rounded to two decimals prints as "0"
    // and not as "-0".
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, gerundet == 0 ? 0.0 : gerundet);
    std::string s = puffer;
    // Zeros are dropped only behind a decimal point; without that test 10 with no decimals would
    // shrink to "1". 17.50 becomes "17.5", and 17.00 becomes "17." and then "17".
    if (!fest && s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // Comes last because the trimming above looks for the point.
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace vemdo
