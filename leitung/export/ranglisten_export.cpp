// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/export/ranglisten_export.h"

#include "wertung/rangliste.h"

namespace vemdo {

namespace {

constexpr int stellen = 2;  // of shared place points and averages

}  // namespace

Exporttabelle abend_exporttabelle(const Rangliste& r, const std::string& turniername) {
    Exporttabelle t;
    t.titel = turniername + (r.nach_runde > 0 ? " – Rangliste nach Runde " + std::to_string(r.nach_runde) : " – Rangliste");
    t.kopf = {"Platz", "Nr", "Name", "Verein", "Siegpunkte", "Spielpunkte", "Siege", "Runden", "Freilose"};
    t.zahlenspalte = {true, true, false, false, true, true, true, true, true};
    for (const Ranglistenzeile& z : r.zeilen)
        t.zeilen.push_back({std::to_string(z.platz), std::to_string(z.nr), z.name, z.verein, std::to_string(z.siegpunkte),
                            std::to_string(z.spielpunkte), std::to_string(z.siege), std::to_string(z.runden), std::to_string(z.freilose)});
    return t;
}

std::string abendzelle_text(const Abendzelle& c, bool eckig) {
    if (!c.gespielt) return {};
    const std::string p = dezimal(c.punkte, stellen);
    if (c.zaehlt) return p;
    return eckig ? "[" + p + "]" : "(" + p + ")";
}

std::string wertung_text(const Serienstand& s, const Serienzeile& z) {
    return dezimal(z.wertung, stellen, s.regel.zaehlweise == Zaehlweise::schnitt);
}

Exporttabelle serien_exporttabelle(const Serienstand& s, bool fuer_tabellenkalkulation) {
    Exporttabelle t;
    t.titel = (s.name.empty() ? std::string("Serie") : s.name) + " – Serienrangliste";
    t.kopf = {"Platz", "Name", "Verein", "Wertung"};
    t.zahlenspalte = {true, false, false, true};
    for (const Abendkopf& a : s.abende) {
        t.kopf.push_back(a.titel);
        t.zahlenspalte.push_back(true);
    }
    for (const Serienzeile& z : s.zeilen) {
        std::vector<std::string> zeile{z.platz > 0 ? std::to_string(z.platz) : std::string(), z.name, z.verein, wertung_text(s, z)};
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
    if (s.regel.zaehlweise == Zaehlweise::beste) h.push_back("Werte in Klammern zählen nicht.");
    if (s.regel.zaehlweise == Zaehlweise::schnitt) h.push_back("Ohne Platz: weniger als " + std::to_string(s.regel.anzahl) + " Abende gespielt.");
    h.insert(h.end(), s.hinweise.begin(), s.hinweise.end());
    return h;
}

std::string serienstand_als_csv(const Serienstand& s) { return als_csv(serien_exporttabelle(s), false); }

std::string serienstand_csv_datei(const Serienstand& s) { return als_csv(serien_exporttabelle(s, true)); }

}  // namespace vemdo
