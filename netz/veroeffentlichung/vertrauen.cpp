// SPDX-License-Identifier: GPL-3.0-or-later
#include "netz/veroeffentlichung/vertrauen.h"

#include "generator/anzeigetext.h"
#include "generator/datei_ersetzen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vemdo {

namespace {

// Keeps the pins of accepted server certificates in a plain text file. Looking up and recording
// build the same "host:port " prefix from the target, so user, folder and protocol play no part,
// and both read the file anew on every call.
std::string schluessel(const Veroeffentlichungsziel& z) { return z.host + ":" + std::to_string(z.port); }

}  // namespace

std::string vertrauensdatei() {
    // Set but empty counts as unset, here and below.
    if (const char* d = std::getenv("VEMDO_VERTRAUEN"); d && *d) return d;
    std::string basis;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) basis = x;
    else if (const char* h = std::getenv("HOME"); h && *h) basis = std::string(h) + "/.local/share";
    return basis + "/vemdo/vertraute-zertifikate";
}

std::string zertifikat_pin(const Veroeffentlichungsziel& z) {
    std::ifstream f(vertrauensdatei());
    std::string zeile;
    // The space ends the port: without it a search for "host:22" would also match the line of
    // "host:2222".
    const std::string s = schluessel(z) + " ";
    while (std::getline(f, zeile))
        if (zeile.starts_with(s)) return zeile.substr(s.size());
    return {};
}

Resultat<void> zertifikat_merken(const Veroeffentlichungsziel& z, const std::string& pin) {
    const std::string pfad = vertrauensdatei();
    std::ifstream f(pfad);
    std::ostringstream neu;
    std::string zeile;
    const std::string s = schluessel(z) + " ";
    // Other servers' lines are copied and this server's old one is dropped, so a new pin replaces
    // it.
    while (std::getline(f, zeile))
        if (!zeile.starts_with(s) && !zeile.empty()) neu << zeile << '\n';
    neu << s << pin << '\n';
    std::error_code e;
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), e);
    if (datei_ersetzen(pfad, neu.str()) != Schreibergebnis::geschrieben)
        return fehlschlag("das angenommene Zertifikat kann nicht in " + anzeigetext(pfad) + " gemerkt werden");
    return {};
}

}  // namespace vemdo
