// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a PDF back as the tests need it: poppler's pdfinfo and pdftotext on a file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vemdo::test {

inline std::string befehl(const std::string& kommando) {
    std::string aus;
    FILE* f = ::popen(kommando.c_str(), "r");
    if (!f) return aus;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, f)) > 0;) aus.append(puffer, n);
    ::pclose(f);
    return aus;
}

inline std::string in_hochkommas(const std::filesystem::path& p) {
    std::string s(1, '\'');
    s += p.string();
    s += '\'';
    return s;
}

struct PdfInfo {
    int seiten = 0;
    double breite_pt = 0, hoehe_pt = 0;
};

inline PdfInfo pdf_info(const std::filesystem::path& pdf) {
    const std::string t = befehl("pdfinfo " + in_hochkommas(pdf) + " 2>&1");
    PdfInfo i;
    std::smatch m;
    if (std::regex_search(t, m, std::regex(R"(Pages:\s+(\d+))"))) i.seiten = std::stoi(m[1]);
    if (std::regex_search(t, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
        i.breite_pt = std::stod(m[1]);
        i.hoehe_pt = std::stod(m[2]);
    }
    return i;
}

// Text of page seite (from 1; 0: all pages), -layout or another mode of pdftotext.
inline std::string pdf_text(const std::filesystem::path& pdf, int seite = 0, const std::string& modus = "-layout") {
    std::string k = "pdftotext " + modus;
    if (seite > 0) k += " -f " + std::to_string(seite) + " -l " + std::to_string(seite);
    return befehl(k + " " + in_hochkommas(pdf) + " - 2>/dev/null");
}

// Text inside a box of a page, in millimetres from the page's top left corner.
inline std::string pdf_text_im_feld(const std::filesystem::path& pdf, int seite, double x_mm, double y_mm, double w_mm,
                                    double h_mm) {
    const auto pt = [](double mm) { return std::to_string(static_cast<int>(mm * 72.0 / 25.4)); };
    return befehl("pdftotext -layout -r 72 -f " + std::to_string(seite) + " -l " + std::to_string(seite) + " -x " +
                  pt(x_mm) + " -y " + pt(y_mm) + " -W " + pt(w_mm) + " -H " + pt(h_mm) + " " + in_hochkommas(pdf) +
                  " - 2>/dev/null");
}

// Every QR code on page seite (from 1) rendered at dpi, as zbarimg reads it.
inline std::multiset<std::string> codes_bei(const std::filesystem::path& pdf, int seite, int dpi) {
    const std::filesystem::path png = pdf.parent_path() / ("s" + std::to_string(seite) + "_" + std::to_string(dpi));
    befehl("pdftoppm -r " + std::to_string(dpi) + " -gray -png -f " + std::to_string(seite) + " -l " + std::to_string(seite) +
           " -singlefile " + in_hochkommas(pdf) + " " + in_hochkommas(png));
    std::istringstream aus(befehl("zbarimg --quiet --raw " + in_hochkommas(png.string() + ".png") + " 2>/dev/null"));
    std::multiset<std::string> texte;
    for (std::string zeile; std::getline(aus, zeile);)
        if (!zeile.empty()) texte.insert(zeile);
    return texte;
}

// Every QR code on page seite, as a phone reads it off the printed page: from two distances, since
// zbar misses the odd code at one particular scale (seen at 300 dpi, read at 200 to 600).
inline std::multiset<std::string> codes(const std::filesystem::path& pdf, int seite) {
    std::multiset<std::string> nah = codes_bei(pdf, seite, 300);
    std::multiset<std::string> fern = codes_bei(pdf, seite, 400);
    return fern.size() > nah.size() ? fern : nah;
}

// What poppler's readers complain of while reading the whole file: nothing for a sound one.
inline std::string poppler_klagen(const std::filesystem::path& pdf) {
    const std::string p = in_hochkommas(pdf);
    const std::string bild = in_hochkommas(pdf.parent_path() / "klagen");
    return befehl("pdfinfo " + p + " 2>&1 >/dev/null") + befehl("pdftotext " + p + " /dev/null 2>&1") +
           befehl("pdftoppm -r 10 -png " + p + " " + bild + " 2>&1");
}

// What qpdf's structural check finds wrong: nothing for a sound file.
inline std::string qpdf_klagen(const std::filesystem::path& pdf) {
    const std::string aus = befehl("qpdf --check " + in_hochkommas(pdf) + " 2>&1; echo \"Ende $?\"");
    const bool gut = aus.find("No syntax or stream encoding errors found") != std::string::npos &&
                     aus.ends_with("Ende 0\n");
    return gut ? "" : aus;
}

inline std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> z;
    std::size_t von = 0;
    for (std::size_t bis; (bis = text.find('\n', von)) != std::string::npos; von = bis + 1) z.push_back(text.substr(von, bis - von));
    if (von < text.size()) z.push_back(text.substr(von));
    return z;
}

inline std::string ohne_leerraum(const std::string& s) {
    std::string t;
    for (const char c : s)
        if (c != ' ' && c != '\n' && c != '\t' && c != '\f' && c != '\r') t += c;
    return t;
}

inline void schreiben(const std::filesystem::path& p, const std::string& daten) {
    std::ofstream(p, std::ios::binary) << daten;
}

}  // namespace vemdo::test
