// SPDX-License-Identifier: GPL-3.0-or-later
#include "leitung/datei/dateistand.h"

#include "generator/datei_einlesen.h"

#include <sys/stat.h>

namespace vemdo {

namespace {

// Records a file's size, time and checksum, and tells later whether its content is another.
// anders_als() asks the cheap stat first and reads the content only when the size is equal but the
// time is not. Both reads share this limit of 64 MiB.
constexpr std::size_t vergleich_hoechstens = std::size_t{64} << 20;

// FNV-1a: enough to tell one content from another, not meant against intent.
std::uint64_t pruefsumme(const std::string& s) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : s) {
        // Through unsigned char, as a negative char would be sign-extended and change the upper
        // bits of h too.
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

Dateistand nur_stat(const std::string& pfad) {
    struct stat st {};
    Dateistand d;
    if (::stat(pfad.c_str(), &st) != 0) return d;
    d.vorhanden = true;
    d.groesse = static_cast<std::uintmax_t>(st.st_size);
    d.geaendert_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return d;
}

}  // namespace

Dateistand dateistand(const std::string& pfad) {
    Dateistand d = nur_stat(pfad);
    const EingeleseneDatei e = datei_einlesen(pfad, vergleich_hoechstens, Quelle::nur_datei);
    // A file that could not be read keeps the checksum 0.
    if (e.art == EingeleseneDatei::Art::gelesen) d.pruefsumme = pruefsumme(e.inhalt);
    return d;
}

bool anders_als(const std::string& pfad, const Dateistand& stand) {
    const Dateistand jetzt = nur_stat(pfad);
    if (jetzt.vorhanden != stand.vorhanden) return true;
    if (!jetzt.vorhanden) return false;
    if (jetzt.groesse == stand.groesse && jetzt.geaendert_ns == stand.geaendert_ns) return false;
    if (jetzt.groesse != stand.groesse) return true;
    const EingeleseneDatei e = datei_einlesen(pfad, vergleich_hoechstens, Quelle::nur_datei);
    // Content that cannot be read now counts as changed.
    return e.art != EingeleseneDatei::Art::gelesen || pruefsumme(e.inhalt) != stand.pruefsumme;
}

}  // namespace vemdo
