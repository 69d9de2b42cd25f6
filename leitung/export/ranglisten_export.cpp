// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/export/ranglisten_export.h"

#include "wertung/rangliste.h"

namespace vemdo {

namespace {

// Builds the export table of an evening's or a season's standings and turns it into CSV. The
// Exportziel given decides how a place is written and, for the season, how an evening that does
// not count is marked. The CSV functions only choose the target, build the table and pass it to
// als_csv, which uses headings and rows but neither title nor notes.
constexpr int stellen = 2;  // of shared place points and averages

}  // namespace

Exporttabelle abend_exporttabelle(const Rangliste& r, const std::string& turniername, Exportziel ziel) {
    Exporttabelle t;
    t.titel = turniername + " – " + wertung::ranglisten_ueberschrift(r);
    t.kopf = wertung::spaltenkoepfe();
    // One flag for each heading of wertung::spaltenkoepfe, in the same order, so a change of the
    // columns has to be made here too. als_html aligns by these flags and takes the first false
    // one, here the third column, as the name that heads a narrow screen's card.
    t.zahlenspalte = {true, true, false, false, true, true, true, true, true, false};
    for (const Ranglistenzeile& z : r.zeilen) {
        std::vector<std::string> zeile = wertung::spaltenwerte(z);
        // Relies on the place being the first of the column values.
        if (ziel == Exportziel::anzeige) zeile.front() = wertung::platz_text(z);
        t.zeilen.push_back(std::move(zeile));
    }
    return t;
}

std::string abend_als_csv(const Rangliste& r, const std::string& turniername, bool datei) {
    return als_csv(abend_exporttabelle(r, turniername, datei ? Exportziel::tabellenkalkulation : Exportziel::ausgabe), datei);
}

std::string abendzelle_text(const Abendzelle& c, bool eckig) {
    if (!c.gespielt) return {};
    const std::string p = dezimal(c.punkte, stellen);
    // A score of 2.5 reads "2,5" when it counts, otherwise "(2,5)" or, with eckig, "[2,5]".
    if (c.zaehlt) return p;
    return eckig ? "[" + p + "]" : "(" + p + ")";
}

std::string wertung_text(const Serienstand& s, const Serienzeile& z) {
    // Averages keep both decimals: 7.5 reads "7,50" under Zaehlweise::schnitt and "7,5" under the
    // other rules.
    return dezimal(z.wertung, stellen, s.regel.zaehlweise == Zaehlweise::schnitt);
}

Exporttabelle serien_exporttabelle(const Serienstand& s, Exportziel ziel) {
    const bool fuer_tabellenkalkulation = ziel == Exportziel::tabellenkalkulation;
    Exporttabelle t;
    t.titel = (s.name.empty() ? std::string("Serie") : s.name) + " – Serienrangliste";
    t.kopf = {"Platz", "Name", "Verein", "Wertung"};
    t.zahlenspalte = {true, false, false, true};
    // The rows below append their cells in the order of z.abende, so that has to match s.abende in
    // order and length.
    for (const Abendkopf& a : s.abende) {
        t.kopf.push_back(a.titel);
        t.zahlenspalte.push_back(true);
    }
    for (const Serienzeile& z : s.zeilen) {
        // A place of 0 means not ranked: a person sees "–", a spreadsheet or script gets an empty
        // cell.
        const std::string platz = ziel == Exportziel::anzeige ? serienplatz_text(z) : z.platz > 0 ? std::to_string(z.platz) : std::string();
        std::vector<std::string> zeile{platz, z.name, z.verein, wertung_text(s, z)};
        for (const Abendzelle& c : z.abende) zeile.push_back(abendzelle_text(c, fuer_tabellenkalkulation));
        t.zeilen.push_back(std::move(zeile));
    }
    t.hinweise = serien_hinweise(s);
    return t;
}

std::string serienplatz_text(const Serienzeile& z) { return z.platz > 0 ? wertung::platz_text(z.platz, z.platz_bis) : "–"; }

std::string serien_regelzeile(const Serienstand& s) { return "Wertung: " + regel_beschreibung(s.regel) + "."; }

std::vector<std::string> serien_hinweise(const Serienstand& s) {
    std::vector<std::string> h = serien_anmerkungen(s);
    h.insert(h.begin(), serien_regelzeile(s));
    return h;
}

std::vector<std::string> serien_anmerkungen(const Serienstand& s) {
    std::vector<std::string> h;
    // The word "Klammern" covers the round as well as the square ones, so the legend fits both
    // forms of abendzelle_text.
    if (s.regel.zaehlweise == Zaehlweise::beste) h.push_back("Werte in Klammern zählen nicht.");
    if (s.regel.zaehlweise == Zaehlweise::schnitt) h.push_back("Ohne Platz: weniger als " + std::to_string(s.regel.anzahl) + " Abende gespielt.");
    h.insert(h.end(), s.hinweise.begin(), s.hinweise.end());
    return h;
}

std::string serienstand_als_csv(const Serienstand& s) { return als_csv(serien_exporttabelle(s, Exportziel::ausgabe), false); }

std::string serienstand_csv_datei(const Serienstand& s) { return als_csv(serien_exporttabelle(s, Exportziel::tabellenkalkulation)); }

}  // namespace vemdo
