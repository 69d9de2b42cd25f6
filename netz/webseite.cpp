// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/webseite.h"

#include "generator/anzeigetext.h"
#include "generator/datei_ersetzen.h"
#include "netz/ressourcen.h"
#include "leitung/export/ranglisten_export.h"
#include "leitung/export/tabellen_export.h"
#include "leitung/serie/seriendatei.h"
#include "leitung/serie/serienwertung.h"
#include "netz/html.h"
#include "netz/seiten.h"

#include <filesystem>
#include <system_error>

namespace vemdo {

// Turns a tournament into web pages held in memory, a map from file name to content, and writes
// those files into a folder. webseite_schreiben builds its own map and stores it, stopping at the
// first failure. A season page goes into a map the caller holds: serienseite_beilegen reads and
// scores the season, then mit_serienseite stores the page and links it from index.html, which must
// therefore be in the map already.
Webdateien webseite_dateien(const Turnierleitung& tl, const std::string& stand) {
    Webdateien d;
    for (const char* name : {"seite.css", "favicon.ico"})
        if (const auto r = ressource(name)) d[name] = r->inhalt;
    Seitenstand s = seitenstand_bauen(tl, Verweisart::dateien, stand);
    for (auto& [adresse, seite] : s.seiten) d[verweis(Verweisart::dateien, adresse)] = std::move(seite);
    return d;
}

void mit_serienseite(Webdateien& d, const std::string& seite, const std::string& serienname) {
    d[std::string(serienseite)] = seite;
    const auto start = d.find("index.html");
    if (start == d.end()) return;
    std::string& s = start->second;
    // The entry becomes the last item of the page's first list; a start page without a list gets
    // no link.
    if (const auto ende = s.find("</ul>"); ende != std::string::npos)
        s.insert(ende, "<li><a href=\"" + std::string(serienseite) + "\">Serie: " + html_text(serienname) + "</a></li>");
}

Resultat<void> serienseite_beilegen(Webdateien& d, const std::string& serienpfad) {
    const GeleseneSerie g = serie_oeffnen(serienpfad);
    if (!g.serie) return fehlschlag("Seriendatei " + anzeigetext(serienpfad) + ": " + g.fehler);
    Exporttabelle t = serien_exporttabelle(serie_werten(*g.serie, abende_laden(*g.serie, serienpfad)), Exportziel::anzeige);
    t.verweise.emplace_back("Zum Abend", "index.html");
    mit_serienseite(d, als_html(t), g.serie->name);
    return {};
}

Resultat<void> webseite_schreiben(const Turnierleitung& tl, const std::string& ordner, const std::string& stand) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    // A folder that exists already is no error, so the second test decides whether ordner can take
    // files.
    if (fehler || !fs::is_directory(ordner)) return fehlschlag("der Ordner " + anzeigetext(ordner) + " kann nicht angelegt werden");
    for (const auto& [name, inhalt] : webseite_dateien(tl, stand)) {
        const std::string pfad = (fs::path(ordner) / name).string();
        // The map runs in name order: after a failure the files before this one are written and
        // stay.
        if (datei_ersetzen(pfad, inhalt) != Schreibergebnis::geschrieben) return fehlschlag(anzeigetext(pfad) + " kann nicht geschrieben werden");
    }
    return {};
}

}  // namespace vemdo
