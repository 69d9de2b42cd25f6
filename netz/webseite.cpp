// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/webseite.h"

#include "generator/anzeigetext.h"
#include "generator/datei_ersetzen.h"
#include "netz/ressourcen.h"
#include "netz/seiten.h"

#include <filesystem>
#include <system_error>

namespace vemdo {

Resultat<void> webseite_schreiben(const Turnierleitung& tl, const std::string& ordner, const std::string& stand) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    fs::create_directories(ordner, fehler);
    if (fehler || !fs::is_directory(ordner)) return fehlschlag("der Ordner " + anzeigetext(ordner) + " kann nicht angelegt werden");
    const Seitenstand s = seitenstand_bauen(tl, Verweisart::dateien, stand);
    const auto schreiben = [&ordner](const std::string& name, std::string_view inhalt) -> Resultat<void> {
        const std::string pfad = (fs::path(ordner) / name).string();
        if (datei_ersetzen(pfad, inhalt) != Schreibergebnis::geschrieben) return fehlschlag(anzeigetext(pfad) + " kann nicht geschrieben werden");
        return {};
    };
    for (const char* name : {"seite.css", "favicon.ico"})
        if (const auto r = ressource(name))
            if (auto f = schreiben(name, r->inhalt); !f.ok()) return f;
    for (const auto& [adresse, seite] : s.seiten)
        if (auto f = schreiben(verweis(Verweisart::dateien, adresse), seite); !f.ok()) return f;
    return {};
}

}  // namespace vemdo
